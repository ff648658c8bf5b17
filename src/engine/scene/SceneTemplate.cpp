/*
 * Holds a subtree apart from the scene as an asset, and destroys it on unloading.
 */
#include "engine/scene/SceneTemplate.h"

#include "engine/scene/SceneReader.h"

namespace orrin::engine {

AssetRef<SceneTemplate> SceneTemplate::Read(JsonValue json, const AssetResolver& findAsset) {
    return MakeAsset<SceneTemplate>(&SceneReader::ReadTemplate(json, findAsset));
}

SceneTemplate::SceneTemplate(Ref<SceneObject> root) : m_Root(root) {
    SetName(root->name());
    root->m_Transform->Unlink();
    // Must follow `Unlink`: without a parent or a place at the top, the root now computes as
    // inactive.
    root->RefreshActivation();
}

void SceneTemplate::OnUnload() {
    if (m_Root) {
        m_Root->DestroyImmediately();
    }
}

} // namespace orrin::engine
