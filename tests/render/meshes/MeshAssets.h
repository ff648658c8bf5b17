/*
 * Publishes a small family of mesh assets and loads them for the tests of previews and render
 * objects. A quad and a material are the base, "Houses" builds two objects from them, and "Farm"
 * is a group that refers to "Houses" by name. All of it must be published before the two loads at
 * the end of the constructor.
 */
#pragma once

#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "render/meshes/MeshRenderObjectGroupAsset.h"
#include "support/FrameworkTest.h"
#include "support/Publish.h"

namespace orrin::test {

/// "Houses" has the objects "Hut", of one mesh, and "Tower": a placed flag, the walls and a shadow mesh.
class MeshAssetsTest : public FrameworkTest {
protected:
    MeshAssetsTest() {
        // The JSON below refers to these two by name.
        PublishAsset("Quad", Mesh::Quad());
        Publish("Stone.json", R"({"$type": "Material", "shader": "World/Lit"})");
        Publish("Houses.json", R"({"$type": "MeshRenderObjectAsset", "AdjustColors": ["#FF0000", "#0000FF"], "datas": [
            {"fbxName": "Hut", "TotalMeshes": [{"Mesh": "Quad", "Material": "Stone"}]},
            {"fbxName": "Tower", "BindPoints": ["P_Door", "P_Top"],
             "TotalMeshTransform": [{"name": "Flag", "position": [0, 5, 0]}],
             "TotalMeshes": [{"name": "Flag", "Mesh": "Quad", "Material": "Stone"},
                             {"name": "Walls", "Mesh": "Quad", "Material": "Stone"},
                             {"name": "Shade", "Mesh": "Quad", "Material": "Stone", "MeshType": "ShadowProjector"}]}]})");
        // "Ruin" names an object that "Houses" does not have, so that tests can see how a group
        // treats a missing piece. The clip finds "Barn" by its name and moves just its y, from 0
        // to 2 in two seconds; x must stay at 3.
        Publish("Farm.json", R"({"$type": "MeshRenderObjectGroupAsset", "objects": [
            {"name": "Barn", "fbxName": "Hut", "asset": "Houses", "localPosition": [3, 0, 0]},
            {"name": "Ruin", "fbxName": "Unknown", "asset": "Houses"}],
            "AnimatorController": {"$type": "AnimatorController", "states": [{"name": "Still"}, {"name": "Rise", "clip":
                {"$type": "AnimationClip", "name": "Rise", "tracks": [{"path": "Barn", "property": "localPosition",
                 "y": {"keys": [[0, 0, 1, 1], [2, 2, 1, 1]]}}]}}]}})");
        houses = LoadNow<MeshRenderObjectAsset>("Houses");
        farm = LoadNow<MeshRenderObjectGroupAsset>("Farm");
    }

    // The part must have a MeshRenderer. An inactive parent counts as not drawn, too.
    static bool IsDrawn(Ref<Transform> part) { return part->GetComponent<MeshRenderer>()->isActiveAndEnabled(); }
    // The reference points into the renderer, so it must not be used after the part is destroyed.
    static const PropertyBlock& BlockOf(Ref<Transform> part) {
        return part->GetComponent<MeshRenderer>()->propertyBlock();
    }

    Ref<Transform> parent = SceneObject::Create("Parent")->transform();
    // Tests edit these loaded assets directly, and whatever is made afterwards follows the edit.
    AssetRef<MeshRenderObjectAsset> houses;
    AssetRef<MeshRenderObjectGroupAsset> farm;
};

} // namespace orrin::test
