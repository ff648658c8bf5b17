/*
 * Gathers the draws of all canvases into one sorted list and brings them to the screen by two
 * ways. Prepare fills the list; Submit then offers a camera the parts whose root canvas has it as
 * event camera, and DrawOverlays draws those without an event camera itself. Both ways end in
 * DrawPart, which takes an index into the list, so the list must not change between Submit and the
 * drawing.
 */
#include "engine/canvas/drawing/CanvasDrawer.h"

#include <algorithm>
#include <tuple>

#include "engine/base/app/Application.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/drawing/CanvasBatcher.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/pipeline/RenderPipeline.h"
#include "engine/gfx/resources/Drawing.h"
#include "engine/scene/SceneObject.h"

namespace orrin::engine {

CanvasDrawer::CanvasDrawer() {
    SetVisibleToCameras(true);
    RenderPipeline::onOverlay().Add([drawer = Ref(this)] { drawer->DrawOverlays(); });
}

void CanvasDrawer::Prepare() {
    m_Parts.clear();
    const std::vector<Canvas*>& canvases = ActiveList<Canvas>::members();
    // The size is read anew on each pass, so the index stays in range if the list changes while a
    // canvas prepares.
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas& canvas = *canvases[i];
        // A canvas that fails to prepare adds no parts, and the others still get their turn.
        if (canvas.drawingCanvas() == &canvas && RunGuarded([&] { canvas.PrepareDrawing(); }, &canvas)) {
            for (int draw = 0; draw < canvas.m_Batcher->drawCount(); ++draw) {
                m_Parts.push_back({&canvas, draw});
            }
        }
    }
    // The sort is not stable, so the id and the draw index settle ties: canvases 5 and 9 that sort
    // alike give 5/0, 5/1, 9/0, with 9 in front.
    std::ranges::sort(m_Parts, {}, [](const Part& part) {
        return std::tuple(part.canvas->sortingLayerId(), part.canvas->sortingOrder(), part.canvas.instanceId(),
                          part.draw);
    });
}

void CanvasDrawer::Submit(const CullingView& view, std::vector<DrawItem>& items) {
    for (int i = 0; i < std::ssize(m_Parts); ++i) {
        const Part& part = m_Parts[i];
        Material* material = MaterialOf(part);
        const Ref<Canvas> root = material ? part.canvas->rootCanvas() : nullptr;
        if (root && root->eventCamera() == &view.camera &&
            (view.layerMask & Layers::MaskOf(root->sceneObject()->layer())) != 0) {
            items.push_back({.owner = this,
                             .material = material,
                             .part = i,
                             .queue = RenderQueue::k_Transparent,
                             .position = root->transform()->position(),
                             .layer = root->sceneObject()->layer(),
                             .sortingLayer = part.canvas->sortingLayerId(),
                             .sortingOrder = part.canvas->sortingOrder()});
        }
    }
}

void CanvasDrawer::DrawPart(int part, const Material& material, int pass) {
    if (const Ref<Canvas> canvas = At(m_Parts, part).canvas) {
        const CanvasBatcher::Draw& draw = canvas->m_Batcher->draw(m_Parts[part].draw);
        const float4x4& rootToWorld = canvas->rootCanvas()->transform()->localToWorldMatrix();
        Drawing::Draw(*draw.mesh, material, {.objectToWorld = rootToWorld, .pass = pass, .block = &draw.block});
    }
}

void CanvasDrawer::DrawOverlays() {
    if (m_Parts.empty()) {
        return;
    }
    const float3 halfExtents(float2(Screen::width(), Screen::height()) / 2.0f, ScreenPoints::k_OverlayDepth);
    // Maps pixels to the range -1 to 1: at a width of 1920, x = 0 gives -1, 960 gives 0 and 1920
    // gives 1.
    Drawing::SetViewProjection(k_IdentityMatrix, TRS({-1, -1, 0}, {}, 1.0f / halfExtents));
    for (int i = 0; i < std::ssize(m_Parts); ++i) {
        const Material* material = MaterialOf(m_Parts[i]);
        const Shader* shader = material && !m_Parts[i].canvas->eventCamera() ? material->shader().get() : nullptr;
        // All passes of a part come before the next part, which keeps the order from back to
        // front.
        for (int pass = 0; shader && pass < shader->passCount(); ++pass) {
            DrawPart(i, *material, pass);
        }
    }
}

Material* CanvasDrawer::MaterialOf(const Part& part) const {
    return part.canvas ? part.canvas->m_Batcher->draw(part.draw).material.get() : nullptr;
}

} // namespace orrin::engine
