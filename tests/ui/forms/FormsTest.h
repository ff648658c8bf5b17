#pragma once

#include "core/events/EventManager.h"
#include "engine/canvas/Canvas.h"
#include "support/UITest.h"
#include "ui/forms/IUIFormObject.h"
#include "ui/forms/UIFormBase.h"
#include "ui/forms/UIFormMono.h"

namespace orrin::test {

/// Hears every hook of the probes below, as "Bag.Awake".
inline std::function<void(const std::string& hook)> g_OnHook;

inline void Tell(std::string_view formName, std::string_view hook) {
    if (g_OnHook) {
        g_OnHook(fmt::format("{}.{}", formName, hook));
    }
}

class ProbeForm : public UIFormBase<ProbeForm, int> {
public:
    std::string_view uiName() const override { return name; }
    bool isMainUI() const override { return isMain; }
    bool isAsyncLoad() const override { return isAsync; }
    bool isCache() const override { return isCached; }

    int args() const { return m_OpenArgs; }
    int order() const { return formMono->canvas()->sortingOrder(); }

    std::string name;
    bool isMain = false;
    bool isAsync = false;
    bool isCached = false;

private:
    void OnAwake() override { Tell(name, "Awake"); }
    void OnEnable() override { Tell(name, "Enable"); }
    void OnRefresh() override { Tell(name, "Refresh"); }
    void OnUpdate() override { Tell(name, "Update"); }
    void OnDisable() override { Tell(name, "Disable"); }
    void OnDestroy() override { Tell(name, "Destroy"); }
};

/// A part that is not ready the first `waits` times it is asked. Its hooks are told under its object's name.
class ProbePart : public Component, public IUIFormObject {
public:
    static void Describe(TypeBuilder<ProbePart>& type);

    int waits = 0;

private:
    void OnEnabled() override { Tell(name(), "Enabled"); }
    void OnDisabled() override { Tell(name(), "Disabled"); }
    void BeginPreShow() override {
        m_WaitsLeft = waits;
        Tell(name(), "BeginPreShow");
    }
    bool IsPreShowReadly() override {
        Tell(name(), "Poll");
        return m_WaitsLeft-- <= 0;
    }
    void SetLayer(std::string_view, int) override { Tell(name(), "SetLayer"); }
    void OnUIShow() override { Tell(name(), "Show"); }
    void OnUIHide() override { Tell(name(), "Hide"); }
    void OnUIRelease() override { Tell(name(), "Release"); }

    int m_WaitsLeft = 0;
};

class FormsTest : public UITest, IEventSink {
protected:
    static constexpr float k_CloseSeconds = 0.1f;
    static constexpr std::string_view k_CloseAnimation = R"({"$type": "UIAnimation", "mClips": [
        {"mName": "Close", "mAnimationType": 2, "mScaleEndValue": [0, 0, 0], "mScaleDuration": 0.1}]})";

    FormsTest();
    void TearDown() override;

    ProbeForm& AddForm(const std::string& name, UILayer layer, UIType type, std::string_view components = {},
                       std::string_view children = {});
    /// Another logic object for a form that `AddForm` has published.
    ProbeForm& MakeForm(const std::string& name);
    void DestroyForm(const ProbeForm& form) {
        std::erase_if(m_Forms, [&form](const auto& made) { return made.get() == &form; });
    }
    /// The JSON of a child called "Part".
    static std::string Part(int waits);

    /// The hooks since the last call, but for those of every frame and of activation.
    std::vector<std::string> TakeHooks() { return std::exchange(m_Hooks, {}); }
    /// Runs the action from inside the hook, the next time that is called.
    void Once(std::string hook, std::function<void()> action);
    [[nodiscard]] bool WaitForLoads() {
        return RunUntil([this] { return ui.LoadingCount() == 0; });
    }

    std::string pendingHook;

private:
    bool OnEvent(uint32_t eventId, EventContextBase* context) override;

    std::vector<std::unique_ptr<ProbeForm>> m_Forms;
    std::vector<std::string> m_Hooks;
    std::function<void()> m_PendingAction;
};

} // namespace orrin::test
