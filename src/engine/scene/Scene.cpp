#include "engine/scene/Scene.h"

#include "engine/base/time/Clock.h"
#include "engine/scene/SceneCore.h"
#include "engine/scene/SceneReader.h"

namespace orrin::engine::Scene {
namespace {

/// The object at `path`, when the path's first name is that of `start`.
Ref<Transform> FindFrom(Ref<Transform> start, std::string_view path) {
    const size_t slash = path.find('/');
    if (start->name() != path.substr(0, slash)) {
        return nullptr;
    }
    return slash == path.npos ? start : start->Find(path.substr(slash + 1));
}

Ref<Transform> FindAtAnyDepth(Ref<Transform> start, std::string_view path) {
    Ref<Transform> found = FindFrom(start, path);
    for (int i = 0; !found && i < start->childCount(); ++i) {
        found = FindAtAnyDepth(start->GetChild(i), path);
    }
    return found;
}

} // namespace

void Load(JsonValue json, const AssetResolver& findAsset) {
    const std::vector<SceneObject*> loaded = SceneReader::ReadScene(json, findAsset);
    for (const Transform* root : std::vector(SceneCore::Instance().roots)) {
        if (const Ref<SceneObject> object = root->sceneObject(); object && !object->survivesSceneLoads) {
            object->DestroyImmediately();
        }
    }
    Clock::NoteSceneLoad();
    SceneCore::PlaceAtTop(loaded);
}

int rootCount() {
    return static_cast<int>(SceneCore::Instance().roots.size());
}

Ref<Transform> GetRoot(int index) {
    return At(SceneCore::Instance().roots, index);
}

Ref<SceneObject> Find(std::string_view path) {
    for (Transform* root : SceneCore::Instance().roots) {
        const Ref<Transform> found =
            path.starts_with('/') ? FindFrom(root, path.substr(1)) : FindAtAnyDepth(root, path);
        if (found) {
            return found->sceneObject();
        }
    }
    return nullptr;
}

} // namespace orrin::engine::Scene
