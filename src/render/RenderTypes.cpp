#include "render/RenderTypes.h"

#include "render/batched/BRGRenderManager.h"
#include "render/batched/BRGRenderer.h"
#include "render/batched/CustomMeshRenderer.h"
#include "render/features/CaptureScreenRenderFeature.h"
#include "render/features/CustomFunctionRenderFeature.h"
#include "render/features/CustomObjectRender.h"
#include "render/features/OutlineRenderFeature.h"
#include "render/features/TerrainShadowPreRender.h"
#include "render/materials/MaterialAnimData.h"

namespace orrin {

void RegisterRenderTypes() {
    TypeRegistry::Register<BRGRender::BRGRenderer, BRGRender::BRGRenderManager, BRGRender::BRGRenderProperticesSchema,
                           CustomMeshRenderer>();
    TypeRegistry::Register<CaptureScreenRenderFeature, CustomFunctionRenderFeature, CustomObjectRender,
                           OutlineRenderFeature, TerrainShadowPreRender>();
    TypeRegistry::Register<MaterialAnimData>();
}

} // namespace orrin
