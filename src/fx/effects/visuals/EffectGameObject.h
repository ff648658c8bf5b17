#pragma once

#include <functional>
#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "fx/effects/EffectDataSet.h"

namespace orrin {

class EffectComponentContainer;
class IGizmoTarget;

/// The visual of an effect: it stands in for a scene object that loads later, and keeps what is asked of it until then.
/// Colour, speed and simulation reach only a visual that has a container. Pooled.
class EffectGameObject : NonCopyable, public std::enable_shared_from_this<EffectGameObject> {
public:
    using LoadCallBack = std::function<void(EffectGameObject& obj)>;

    /// Null for a visual of no known kind.
    static std::shared_ptr<EffectGameObject> Create(EffectType type, const EffectObjectInfo& objInfo,
                                                    Ref<Transform> customParent);

    virtual ~EffectGameObject() = default;

    /// Empty until it has loaded.
    Ref<SceneObject> gameObject() const { return m_GameObject; }
    virtual Ref<EffectComponentContainer> effectComponentContainer() const { return nullptr; }

    /// The first call starts the load; later ones only replace the callback, which may release the visual.
    void LoadAsset(LoadCallBack callBack);

    void SetActive(bool active);
    /// The pose is relative to the parent.
    void SetPosition(float3 pos);
    void SetRotation(quaternion rot);
    /// In place of the record's.
    void SetScale(float3 scale);
    float3 GetScale() const { return m_Scale; }
    void SetColor(Color color);
    /// One that is set during the load reaches the scene object only with the next change.
    void SetTimeScale(float timeScale);
    void Simulate(float deltaTime);

    /// Moves it under the shared root, where it is.
    void ClearCustomParent();

    template <class T>
    Ref<T> GetComponent() const {
        return m_GameObject ? m_GameObject->GetComponent<T>() : nullptr;
    }
    /// Nothing until it has loaded.
    template <class T>
    std::optional<std::vector<Ref<T>>> GetComponentsInChildren(bool includeInActive) const {
        std::optional<std::vector<Ref<T>>> found;
        if (m_GameObject) {
            m_GameObject->GetComponentsBelow(found.emplace(), includeInActive ? Inactive::Include : Inactive::Skip);
        }
        return found;
    }

    void BindDebugObj(std::weak_ptr<IGizmoTarget> obj) const;

    /// It goes to the next caller, so drop the pointer.
    void Release();

protected:
    /// Ends in `AssetLoadDone`, at once, later or never.
    virtual void BeginLoadAsset() = 0;
    /// Gives back what was loaded, calls off a load under way, and returns the visual to its pool.
    virtual void OnRelease() = 0;

    Ref<Transform> GetEffectRoot() const;
    /// `loaded` is empty after a failed load. The visual may have been released when this returns.
    void AssetLoadDone(Ref<SceneObject> loaded);

    EffectObjectInfo m_Schema;

private:
    enum class LoadStep { None, Loading, LoadDone };

    void Prepare(EffectType type, const EffectObjectInfo& objInfo, Ref<Transform> customParent);
    void PostAudio(const std::string& eventName) const;
    void DoSimulate();
    void RefreshColor() const;

    EffectType m_Type = EffectType::BindEffect;
    LoadStep m_LoadStep = LoadStep::None;
    LoadCallBack m_LoadCallBack;
    Ref<SceneObject> m_GameObject;
    Ref<Transform> m_Transform;
    Ref<Transform> m_CustomParent;
    bool m_IsActive = true;
    float3 m_Position{};
    quaternion m_Rotation;
    quaternion m_LocalRotation;
    float3 m_Scale{1};
    float m_TimeScale = 1;
    float m_SimulateTime = 0;
    std::optional<Color> m_Color;
};

/// Calls a method of the visual, if there is one.
template <class Method, class Argument>
void IfPresent(const std::shared_ptr<EffectGameObject>& visual, Method method, Argument argument) {
    if (visual) {
        std::invoke(method, *visual, std::move(argument));
    }
}

/// Releases the visual, if there is one, and empties the pointer.
inline void ReleaseVisual(std::shared_ptr<EffectGameObject>& visual) {
    if (const std::shared_ptr<EffectGameObject> taken = std::exchange(visual, nullptr)) {
        taken->Release();
    }
}

} // namespace orrin
