/*
 * Registers the fields of a group asset and makes the whole group as a single render object, so
 * names and indices play no part in the choice.
 */
#include "render/meshes/MeshRenderObjectGroupAsset.h"

#include "engine/anim/AnimatorController.h"
#include "engine/scene/types/Describe.h"
#include "render/meshes/MeshRenderGroupObject.h"

namespace orrin {

void MeshRenderObjectGroupAsset::MeshObjectInfo::Describe(TypeBuilder<MeshObjectInfo>& type) {
    type.Field("name", &MeshObjectInfo::name)
        .Field("fbxName", &MeshObjectInfo::fbxName)
        .Field("localPosition", &MeshObjectInfo::localPosition)
        .Field("localRotation", &MeshObjectInfo::localRotation)
        .Field("localScale", &MeshObjectInfo::localScale)
        .Field("asset", &MeshObjectInfo::asset);
}

void MeshRenderObjectGroupAsset::Describe(TypeBuilder<MeshRenderObjectGroupAsset>& type) {
    type.Field("objects", &MeshRenderObjectGroupAsset::objects)
        .Field("AnimatorController", &MeshRenderObjectGroupAsset::AnimatorController);
}

bool MeshRenderObjectGroupAsset::GetRenderObjectIndex(std::string_view /*objName*/, int32_t& index) const {
    // A caller that stores the result, as map art does for its nested objects, gets 0 even for a
    // name that no entry has.
    index = 0;
    return true;
}

std::shared_ptr<IRenderObject> MeshRenderObjectGroupAsset::CreateRenderObject(Ref<Transform> parent,
                                                                              int32_t /*objIndex*/, bool shadowEnable) {
    // The group object holds a reference to this asset until its OnRelease. There is no range
    // check, so an index such as 7 also gives the group and not null.
    return MeshRenderGroupObject::CreateObject(parent, this, shadowEnable);
}

} // namespace orrin
