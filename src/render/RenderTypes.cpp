/*
 * Makes the drawing types known to the engine's registries in one call. Three kinds of
 * registration happen here: types go to TypeRegistry in groups, a file ending with its decoder
 * goes to AssetKinds, and the game object kinds go to GameObjectPool. The lists are explicit, so a
 * type is registered by this function only if it is named here or in RegisterHUDTypes.
 */
#include "render/RenderTypes.h"

#include "core/objects/GameObjectPool.h"
#include "engine/gfx/resources/Texture.h"
#include "render/batched/BRGRenderManager.h"
#include "render/batched/BRGRenderer.h"
#include "render/batched/CustomMeshRenderer.h"
#include "render/features/CaptureScreenRenderFeature.h"
#include "render/features/CustomFunctionRenderFeature.h"
#include "render/features/CustomObjectRender.h"
#include "render/features/OutlineRenderFeature.h"
#include "render/features/TerrainShadowPreRender.h"
#include "render/hud/HUDTypes.h"
#include "render/lighting/DirectionalLightEffect.h"
#include "render/lighting/EnviromentSetting.h"
#include "render/lighting/HighQualityShadow.h"
#include "render/lighting/MapFlashLightEffect.h"
#include "render/lighting/MapLightingData.h"
#include "render/lighting/PointLightEffect.h"
#include "render/materials/MaterialAnimData.h"
#include "render/meshes/BakeBuildLightMapAsset.h"
#include "render/meshes/MeshRenderAtlasTreeAsset.h"
#include "render/meshes/MeshRenderBakeBuildAsset.h"
#include "render/meshes/MeshRenderMapArtPrefabAsset.h"
#include "render/meshes/MeshRenderObjectGroupAsset.h"
#include "render/models/GameObjectAnimator.h"
#include "render/objects/GameObjectLineRenderer.h"
#include "render/objects/GameObjectRenderer.h"
#include "render/objects/GameObjectSpriteRenderer.h"
#include "render/previews/GPUSkinningMeshObjectPreview.h"
#include "render/previews/MaterialPropertyArea.h"
#include "render/previews/RenderDataGroupPreview.h"
#include "render/roads/LoftRoadBehaviour.h"
#include "render/skinning/GPUSkinningMeshRenderAsset.h"
#include "render/skinning/PoseTexture.h"

namespace orrin {

void RegisterRenderTypes() {
    // A type can describe its fields through a static Describe function, as BRGRenderManager does
    // for m_Schema. The schema that this field refers to is registered in the same call as the
    // manager.
    TypeRegistry::Register<BRGRender::BRGRenderer, BRGRender::BRGRenderManager, BRGRender::BRGRenderProperticesSchema,
                           CustomMeshRenderer>();
    TypeRegistry::Register<CaptureScreenRenderFeature, CustomFunctionRenderFeature, CustomObjectRender,
                           OutlineRenderFeature, TerrainShadowPreRender>();
    TypeRegistry::Register<MaterialAnimData>();
    TypeRegistry::Register<MeshRenderSingleObjectPreview, MeshRenderAtlasTreePreview, GPUSkinningMeshObjectPreview,
                           RenderDataGroupPreview, MaterialPropertyArea>();
    // Ties the pose texture ending to its decoder and gives Texture as the type, so no separate
    // asset type is registered for such files. TypeOf is handed over by address rather than called
    // here.
    AssetKinds::Add(std::string(PoseTexture::k_Ending), PoseTexture::Decode, &TypeOf<Texture>);
    // LightMapRenderData stands in the same list as the assets: the registry call takes them all
    // alike, whatever their role.
    TypeRegistry::Register<MeshRenderObjectAsset, MeshRenderAtlasTreeAsset, MeshRenderBakeBuildAsset,
                           GPUSkinningMeshRenderAsset, MeshRenderObjectGroupAsset, MeshRenderMapArtPrefabAsset,
                           BakeBuildLightMapAsset, LightMapRenderData>();
    TypeRegistry::Register<MapLightingData, DirectionalLightEffect, EnviromentSetting, MapFlashLightEffect,
                           PointLightEffect, LoftRoadBehaviour, SplineWidthDataContainer, HighQualityShadow>();
    // The HUD types keep their own list; a new one belongs there rather than here.
    RegisterHUDTypes();
    // Pooled kinds go to a different registry from the types above, with one call for each kind.
    // Adding a type to a TypeRegistry list does not make it a pooled kind.
    GameObjectPool::RegisterKind<GameObjectRenderer>();
    GameObjectPool::RegisterKind<GameObjectLineRenderer>();
    GameObjectPool::RegisterKind<GameObjectSpriteRenderer>();
    GameObjectPool::RegisterKind<GameObjectAnimator>();
}

} // namespace orrin
