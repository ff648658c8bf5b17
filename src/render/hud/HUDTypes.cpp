/*
 * Hands the HUD's classes to the type registry in two lists, the first with the components and the
 * render schema, the second with the renderer, order and text mesh types, so a new HUD class is
 * added to one of them.
 */
#include "render/hud/HUDTypes.h"

#include "render/hud/HUDCanvas.h"
#include "render/hud/HUDRenderSchema.h"
#include "render/hud/components/HUDClickComponent.h"
#include "render/hud/components/HUDRenderContent.h"
#include "render/hud/components/HUDSpriteRenderComponent.h"
#include "render/hud/components/HUDTextRenderComponent.h"
#include "render/hud/quads/CustomTextMesh.h"
#include "render/hud/quads/HUDOrderRoot.h"
#include "render/hud/quads/HUDSpriteRenderer.h"

namespace orrin {

void RegisterHUDTypes() {
    TypeRegistry::Register<UIHUD, HUDCanvas, HUDRenderSchema, HUDSpriteRenderComponent, HUDTextRenderComponent,
                           HUDEmptyRenderComponent, HUDRenderContent, HUDClickComponent>();
    TypeRegistry::Register<HUDSpriteRenderer, HUDOrderRoot, HUDOrderNode, CustomTextMesh>();
}

} // namespace orrin
