/*
 * Keeps a graphic's meshes and rebuilds them when they are out of date. Setters mark what is stale
 * and put the graphic in the CanvasLoop's queue; Rebuild then has the meshes populated, modified
 * and checked. Each step that alters them raises the mesh version, by which the batcher knows to
 * read bounds, material and texture again.
 */
#include "engine/canvas/graphics/Graphic.h"

#include "engine/base/app/Console.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasLoop.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/gfx/resources/Material.h"
#include "engine/scene/EnabledComponents.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<CanvasBehaviour>()
        .Field("color", &Graphic::m_Color)
        .Field("material", &Graphic::m_Material)
        .Field("maskable", &Graphic::m_Maskable)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

AssetRef<Material> Graphic::sharedDefaultMaterial() {
    static Immortal<AssetRef<Material>> material;
    // Also true once the material has been destroyed, in which case a new one takes its place.
    if (!*material) {
        *material = MakeAsset<Material>(Shader::Find("CustomUI/Default"));
        (*material)->SetName("Default Canvas Material");
    }
    return *material;
}

void Graphic::SetColor(Color color) {
    if (std::exchange(m_Color, color) != color) {
        SetVerticesDirty();
    }
}

void Graphic::SetMaterial(AssetRef<Material> material) {
    if (m_Material != material) {
        m_Material = std::move(material);
        SetMaterialDirty();
    }
}

void Graphic::SetMaskable(bool maskable) {
    if (std::exchange(m_Maskable, maskable) != maskable) {
        NoteDrawnContentChanged();
    }
}

Ref<Canvas> Graphic::canvas() const {
    return FindEnabledAbove<Canvas>(transform());
}

// The mark is set even while the graphic is disabled and cannot be queued.
void Graphic::SetVerticesDirty() {
    m_AreVerticesDirty = true;
    Enqueue();
}

void Graphic::SetLayoutDirty() {
    if (isActiveAndEnabled()) {
        Layout::MarkForRebuild(rectTransform());
    }
}

// Raises the version without a rebuild: the batcher fetches the material again, and the geometry
// stays.
void Graphic::SetMaterialDirty() {
    ++m_MeshVersion;
    Enqueue();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetMaterialDirty();
    SetVerticesDirty();
}

void Graphic::Rebuild(RebuildStage stage) {
    // The mark is cleared before the build, so one set during it survives for a later rebuild.
    if (stage == RebuildStage::PreRender && std::exchange(m_AreVerticesDirty, false)) {
        RebuildMeshes();
    }
}

void Graphic::SubmitMeshes() {
    ++m_MeshVersion;
    try {
        for (int i = 0; i < m_MeshCount; ++i) {
            mesh(i).geometry.CheckIndices();
        }
    } catch (...) {
        // Batches shift indices into a shared mesh, where a bad one could reach another graphic's
        // vertices, so one unsound mesh drops them all.
        ClearMeshes();
        throw;
    }
}

void Graphic::PopulateMesh(VertexHelper& mesh) {
    mesh.AddQuad(pixelAdjustedRect(), ToColor32(m_Color), {0, 0, 1, 1});
}

// Takes up a slot that ClearMeshes has emptied before making a new one. Meshes are allocated
// singly, so references to earlier ones outlast the growth of the list.
CanvasMesh& Graphic::AddMesh() {
    if (m_MeshCount == std::ssize(m_Meshes)) {
        m_Meshes.push_back(std::make_unique<CanvasMesh>());
    }
    return mesh(m_MeshCount++);
}

void Graphic::SetFixedSize(float2 size) {
    const Ref<RectangleTransform> rectangle = rectTransform();
    // With both anchors at one point, the parent's size has no part in the rectangle's.
    rectangle->SetAnchorMax(rectangle->anchorMin());
    rectangle->SetSizeDelta(size);
}

void Graphic::OnEnabled() {
    SetAllDirty();
    NoteDrawnContentChanged();
}

void Graphic::OnDisabled() {
    // Called directly, as SetLayoutDirty does nothing for a graphic that is no longer enabled.
    Layout::MarkForRebuild(rectTransform());
    NoteDrawnContentChanged();
}

void Graphic::Enqueue() {
    if (isActiveAndEnabled() && !std::exchange(m_IsQueued, true)) {
        CanvasLoop::Instance().Enqueue(*this);
    }
}

void Graphic::ClearMeshes() {
    ++m_MeshVersion;
    while (m_MeshCount > 0) {
        CanvasMesh& old = *m_Meshes[--m_MeshCount];
        old.geometry.Clear();
        old.material = nullptr;
        old.texture = nullptr;
    }
}

void Graphic::RebuildMeshes() {
    ClearMeshes();
    const auto build = [this] {
        PopulateMeshes();
        // Modifiers work on the same geometry in turn, each on what the one before has left.
        ForEachEnabled<MeshModifier>(*this, [this](MeshModifier& modifier) {
            for (int i = 0; i < m_MeshCount; ++i) {
                modifier.ModifyMesh(mesh(i).geometry);
            }
        });
    };
    // What was built before a failure is still drawn, if it is sound.
    RunGuarded(build, this);
    SubmitMeshes();
}

} // namespace orrin::engine
