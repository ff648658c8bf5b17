/*
 * Collects the components of an effect's instance by walking its transforms, with one cached list
 * per kind. The accessors go through Read, which does the walk on first use.
 */
#include "fx/effects/EffectComponentContainer.h"

#include "engine/anim/Animator.h"
#include "engine/gfx/particles/ParticleSystem.h"
#include "engine/gfx/renderers/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace orrin {

Ref<EffectComponentContainer> EffectComponentContainer::Get(Ref<SceneObject> gameObject) {
    return gameObject ? gameObject->GetOrAddComponent<EffectComponentContainer>() : nullptr;
}

// One vector is both the queue and the result: visited elements stay in it while their children
// are appended. It is indexed because appending may reallocate it. The root is not tested for a
// container, so a container's own object is included.
std::span<const Ref<SceneElement>> EffectComponentContainer::WalkFrom(Ref<Transform> root) {
    static Immortal<std::vector<Ref<SceneElement>>> queue;
    queue->assign(1, root);
    for (size_t next = 0; next < queue->size(); ++next) {
        const Transform& parent = *(*queue)[next]->transform();
        for (int i = 0; i < parent.childCount(); ++i) {
            if (const Ref<Transform> child = parent.GetChild(i); !child->GetComponent<EffectComponentContainer>()) {
                queue->emplace_back(child);
            }
        }
    }
    return *queue;
}

template <class T>
std::span<const Ref<T>> EffectComponentContainer::Read(Cache<T>& cache) {
    // Tests whether a search was made, not whether it found something: an empty list is kept too
    // and not searched for again.
    if (!cache) {
        cache = GetChildComponent<T>(transform());
    }
    return *cache;
}

std::span<const Ref<Renderer>> EffectComponentContainer::renderers() {
    return Read(m_Renderers);
}

std::span<const Ref<Animator>> EffectComponentContainer::animators() {
    return Read(m_Animators);
}

std::span<const Ref<ParticleSystem>> EffectComponentContainer::particles() {
    return Read(m_Particles);
}

std::span<const Ref<IEffectControlObj>> EffectComponentContainer::effectControlObjs() {
    return Read(m_EffectControlObjs);
}

std::span<const Ref<SpriteMask>> EffectComponentContainer::masks() {
    return Read(m_Masks);
}

std::span<const Ref<IEffectLinkable>> EffectComponentContainer::effectLinkables() {
    return Read(m_IEffectLinkable);
}

} // namespace orrin
