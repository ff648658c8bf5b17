/*
 * Keeps mesh renderers under one child of a canvas, so that a tool can show the HUD mesh with the
 * canvas's material. The child is found or made on first demand, and renderers already below it
 * join the same list that later takes the new ones. Both kinds pass through one setup step, which
 * reads the canvas's material at that moment.
 */
#include "render/hud/HUDCanvasPreview.h"

#include "core/util/LayerUtil.h"
#include "core/util/OrrinExtTransform.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "render/hud/HUDCanvas.h"
#include "render/hud/batch/HUDRenderCommand.h"

namespace orrin {
namespace {

constexpr const char* k_ObjectName = "Preview";

} // namespace

void HUDCanvasPreview::CreateRoot() {
    if (m_Root) {
        return;
    }
    m_Root = m_Target->transform()->Find(k_ObjectName);
    if (!m_Root) {
        m_Root = SceneObject::Create(k_ObjectName, m_Target->transform())->transform();
    }
    OrrinExtUtil::ResetLocalPose(m_Root);
    m_Root->sceneObject()->SetLayer(LayerUtil::Layer_SceneViewOnly);
    m_Root->sceneObject()->hideFlags = HideFlags::HiddenInHierarchy | HideFlags::NotSaved;

    const AssetRef<Mesh> mesh = HUDRenderCommand::CreateHUDMesh();
    m_Root->GetComponentsBelow(m_RendererList, Inactive::Include);
    for (const Ref<MeshRenderer> renderer : m_RendererList) {
        Adopt(renderer, mesh);
        renderer->sceneObject()->SetActive(false);
    }
}

Ref<MeshRenderer> HUDCanvasPreview::CreateMeshRenderer() {
    // Must run before the new object exists: it supplies the parent, and its search below the root
    // would otherwise find the new renderer and switch it off.
    CreateRoot();
    m_RendererList.push_back(SceneObject::Create(k_ObjectName, m_Root)->AddComponent<MeshRenderer>());
    Adopt(m_RendererList.back(), HUDRenderCommand::CreateHUDMesh());
    return m_RendererList.back();
}

void HUDCanvasPreview::Adopt(Ref<MeshRenderer> renderer, const AssetRef<Mesh>& mesh) {
    const Ref<SceneObject> object = renderer->sceneObject();
    object->hideFlags = HideFlags::NotSaved;
    object->SetLayer(LayerUtil::Layer_SceneViewOnly);
    // A renderer that was found may already have its filter, a new one has none.
    object->GetOrAddComponent<MeshFilter>()->sharedMesh = mesh;
    renderer->sharedMaterial = m_Target->material();
}

} // namespace orrin
