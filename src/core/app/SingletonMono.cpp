/*
 * Supplies the scene objects that host component singletons: a shared "Singleton" parent, and a
 * named child for a manager that is asked for before it exists. `Release` destroys the object the
 * component sits on.
 */
#include "core/app/SingletonMono.h"

#include "core/app/Core.h"
#include "core/app/Main.h"
#include "engine/scene/Scene.h"

namespace orrin {
namespace {

constexpr HideFlags k_NotSavedOrSwept = HideFlags::NotSaved | HideFlags::NotSwept;

} // namespace

Ref<Transform> SingletonMonoBase::GetSingletonRoot() {
    if (Main::Instance()) {
        const Ref<Transform> root = Core::GetRoot("Singleton");
        root->sceneObject()->hideFlags = k_NotSavedOrSwept;
        return root;
    }
    Ref<SceneObject> root = Scene::Find("/Singleton");
    // Looked up by path first, so the second manager made without an entry object reuses the root
    // of the first.
    if (!root) {
        root = SceneObject::Create("Singleton");
        root->hideFlags = k_NotSavedOrSwept | HideFlags::HiddenInHierarchy;
    }
    return root->transform();
}

void SingletonMonoBase::Release() {
    sceneObject()->Destroy();
}

Ref<SceneObject> SingletonMonoBase::MakeHost(std::string_view name) {
    const Ref<SceneObject> host = SceneObject::Create(std::string(name), GetSingletonRoot());
    host->hideFlags = k_NotSavedOrSwept;
    return host;
}

} // namespace orrin
