#pragma once

#include <string_view>
#include <vector>

#include "engine/base/json/Json.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace orrin::engine {

/// The one scene: the top-level objects and everything below them. Main thread only.
namespace Scene {

/// Destroys the top-level objects that do not survive scene loads, and makes those of `{"objects": [ ... ]}`. They are
/// written as in a `SceneTemplate`, and the paths of their references begin with a top-level name. Bad content throws
/// before anything has changed.
void Load(JsonValue json, const AssetResolver& findAsset = {});

int rootCount();
Ref<Transform> GetRoot(int index);

/// The first object of that name, or at that '/' path; a path may begin at any depth unless it starts with '/'.
/// Inactive objects count.
Ref<SceneObject> Find(std::string_view path);

/// Every `T` in the scene, parents before their children. Empties `results` first.
template <class T>
void FindAll(std::vector<Ref<T>>& results, Inactive inactive = Inactive::Skip) {
    results.clear();
    std::vector<Ref<T>> below;
    for (int i = 0; i < rootCount(); ++i) {
        if (const Ref<SceneObject> root = GetRoot(i)->sceneObject();
            inactive == Inactive::Include || root->activeSelf()) {
            root->GetComponentsBelow(below, inactive);
            results.insert(results.end(), below.begin(), below.end());
        }
    }
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    FindAll(all, inactive);
    return all.empty() ? nullptr : all.front();
}

} // namespace Scene

} // namespace orrin::engine
