#pragma once

#include <string>

#include "engine/base/Names.h"
#include "ui/forms/FormBase.h"

namespace orrin {

/// What all kinds of `UIFormBase` share. Any hook may open or close any form, its own too.
class UIFormLogic : public FormBase {
public:
    /// The name of its class; that of its object, when it was bound to one before anything asked.
    std::string_view uiName() const override;
    bool isCache() const override { return false; }
    std::string ToString() const;

    /// During a close it waits for the end of that, and then opens on the form's own layer.
    void Open(std::optional<UILayer> dynamicLayer = std::nullopt);
    /// Plays the animation "Close" first, unless `immediate`.
    void Close(bool immediate = false) override;

    void DoAwake() override;
    void DoRefreshArgs() override { OnRefresh(); }
    void DoDestroy() override;
    void SetVisible(bool isActive) override;
    /// Takes the place of a running animation, whose `endCall` is dropped; but none takes that of the closing one.
    /// With nothing of that name to play, `endCall` runs at once.
    void PlayAnimation(std::string_view animName, Callback endCall) override;
    void PostDestroy() override;
    void OnUpdate() override {}

protected:
    explicit UIFormLogic(std::string_view className) : m_ClassName(className) {}
    ~UIFormLogic() override;

    /// Whenever it is newly shown, also from the cache.
    virtual void OnAwake() = 0;
    virtual void OnEnable() = 0;
    /// After `OnEnable`, and for every further open while it is shown.
    virtual void OnRefresh() = 0;
    virtual void OnDisable() = 0;
    /// Once for each close, also when the instance goes into the cache.
    virtual void OnDestroy() = 0;

    /// Whether it is shown or on its way there.
    bool isOpen() const;

    bool isDestroyed = false;

private:
    void OnAnimPlayEnd();

    std::string_view m_ClassName;
    mutable std::string m_uiName;
    Callback m_AnimEndCall;
};

/// The base of the form class `F`, which is opened with an argument of type `A` if it names one:
///
///     class UIHeroForm : public UIFormBase<UIHeroForm, HeroId> {
///         void OnAwake() override { m_Name = formMono->GetComponent<UICustomText>(0); }
///         void OnRefresh() override { Show(m_OpenArgs); }
///         ...
///     };
///
///     UIHeroForm::Instance().Open(hero);
template <class F, class A = void>
class UIFormBase;

template <class F>
class UIFormBase<F, void> : public UIFormLogic {
public:
    static F& Instance() {
        if (!m_Instance) {
            m_Instance = new F();
        }
        return *m_Instance;
    }

protected:
    UIFormBase() : UIFormLogic(TypeName<F>()) {}

private:
    static inline F* m_Instance = nullptr;
};

template <class F, class A>
class UIFormBase : public UIFormBase<F, void> {
public:
    using UIFormLogic::Open;

    void Open(A args, std::optional<UILayer> dynamicLayer = std::nullopt) {
        (this->isInClose() ? m_CacheOpenArgs : m_OpenArgs) = std::move(args);
        UIFormLogic::Open(dynamicLayer);
    }

    void PostDestroy() override {
        if (std::exchange(this->m_OpenWhenClosed, false)) {
            Open(std::exchange(m_CacheOpenArgs, A()));
        } else if (!this->isOpen()) {
            m_OpenArgs = A();
        }
    }

protected:
    A m_OpenArgs{};

private:
    A m_CacheOpenArgs{};
};

} // namespace orrin
