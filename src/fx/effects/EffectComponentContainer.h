#pragma once

#include <optional>
#include <span>

#include "engine/scene/Component.h"

namespace orrin::engine {
class Animator;
class ParticleSystem;
class Renderer;
class SpriteMask;
} // namespace orrin::engine

namespace orrin {

struct EffectPlayerPointInfo;

/// A component of an effect's template that takes part in its fast-forward and its fade.
class IEffectControlObj {
public:
    virtual void Simulate(float deltaTime) = 0;
    /// 1 is fully shown.
    virtual void SetCurrentAlpha(float alpha) = 0;

protected:
    ~IEffectControlObj() = default;
};

/// A component of an effect's template that spans from the effect's anchor to its target.
class IEffectLinkable {
public:
    virtual void SetLinkPosition(const EffectPlayerPointInfo& startPoint, const EffectPlayerPointInfo& targetPoint) = 0;
    virtual void ClearLinkPosition() = 0;

protected:
    ~IEffectLinkable() = default;
};

/// The components at and below the root of an instance, as `GetChildComponent` finds them. Each list is collected when
/// it is first read and then kept, so an entry may have been destroyed since.
///
///     ForEachLive(EffectComponentContainer::Get(instance)->renderers(), [](Renderer& renderer) { ... });
class EffectComponentContainer : public Component {
public:
    /// The one on that object, added if need be; none for none.
    static Ref<EffectComponentContainer> Get(Ref<SceneObject> gameObject);

    /// Breadth first, the first `T` of each object, inactive ones too. A child that has a container of its own is left
    /// out with all below it.
    template <class T>
    static std::vector<Ref<T>> GetChildComponent(Ref<Transform> transform) {
        std::vector<Ref<T>> found;
        for (const Ref<SceneElement> element : WalkFrom(transform)) {
            if (const Ref<T> component = element->GetComponent<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }

    std::span<const Ref<Renderer>> renderers();
    std::span<const Ref<Animator>> animators();
    std::span<const Ref<ParticleSystem>> particles();
    std::span<const Ref<IEffectControlObj>> effectControlObjs();
    std::span<const Ref<SpriteMask>> masks();
    std::span<const Ref<IEffectLinkable>> effectLinkables();

private:
    template <class T>
    using Cache = std::optional<std::vector<Ref<T>>>;

    /// Valid until the next call.
    static std::span<const Ref<SceneElement>> WalkFrom(Ref<Transform> root);

    template <class T>
    std::span<const Ref<T>> Read(Cache<T>& cache);

    Cache<Renderer> m_Renderers;
    Cache<Animator> m_Animators;
    Cache<ParticleSystem> m_Particles;
    Cache<IEffectControlObj> m_EffectControlObjs;
    Cache<SpriteMask> m_Masks;
    Cache<IEffectLinkable> m_IEffectLinkable;
};

/// Calls `visit` with each of a container's entries that still exists.
template <class T, class Visit>
void ForEachLive(std::span<const Ref<T>> components, Visit visit) {
    for (const Ref<T> component : components) {
        if (component) {
            visit(*component);
        }
    }
}

} // namespace orrin
