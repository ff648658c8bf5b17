#pragma once

#include <memory>

#include "engine/canvas/CanvasBehaviour.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/canvas/graphics/VertexHelper.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

class Canvas;
class Material;
class Texture;

/// Triangles that are drawn with one material and one texture.
struct CanvasMesh {
    VertexHelper geometry;
    /// Left empty, they are the graphic's `materialForRendering` and `mainTexture`.
    AssetRef<Material> material;
    AssetRef<Texture> texture;
};

/// All that is dirty goes through the first stage before any goes through the second.
enum class RebuildStage { PreRender, LatePreRender };

/// The base of all that a canvas draws and that pointers can hit. As it is, it draws its rectangle in its colour.
///
///     class Bar : public Graphic {
///         void PopulateMesh(VertexHelper& mesh) override;
///     };
///
/// Call `SetVerticesDirty` when the mesh would come out differently; it is rebuilt once, in the frame's graphics step,
/// with or without a canvas. An override of a hook must call the one it overrides.
class Graphic : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    /// The one material of every graphic that has no other.
    static AssetRef<Material> sharedDefaultMaterial();

    Color color() const { return m_Color; }
    void SetColor(Color color);

    /// The default material when none is set.
    AssetRef<Material> material() const { return m_Material ? m_Material : defaultMaterial(); }
    void SetMaterial(AssetRef<Material> material);
    virtual AssetRef<Material> defaultMaterial() const { return sharedDefaultMaterial(); }
    /// Call `SetMaterialDirty` when this or the next would answer differently.
    virtual AssetRef<Material> materialForRendering() const { return material(); }
    /// The shader's "_MainTex". Empty leaves that to the material, which makes it white unless it has its own.
    virtual AssetRef<Texture> mainTexture() const { return nullptr; }

    /// Whether the rectangle masks above it clip it.
    bool maskable() const { return m_Maskable; }
    void SetMaskable(bool maskable);

    /// The nearest enabled canvas at or above it.
    Ref<Canvas> canvas() const;
    /// The rectangle that the mesh is to cover. Canvases do not snap to pixels, so it is the transform's own.
    Rect pixelAdjustedRect() const { return rectTransform()->rect(); }

    /// Gives the rectangle the size at which the content is neither stretched nor shrunk.
    virtual void SetNativeSize() {}

    virtual void SetVerticesDirty();
    virtual void SetLayoutDirty();
    virtual void SetMaterialDirty();
    void SetAllDirty();

    /// The first stage makes the meshes anew, if they are dirty.
    virtual void Rebuild(RebuildStage stage);

    /// What was built last, in drawing order. An edit shows after `SubmitMeshes` and lasts until the next rebuild.
    int meshCount() const { return m_MeshCount; }
    CanvasMesh& mesh(int index) { return *m_Meshes[CheckIndex(index, m_MeshCount)]; }
    /// Throws, and drops them, if a triangle names a vertex that is not there.
    void SubmitMeshes();
    /// Changes whenever the canvas has to take the meshes again.
    uint32_t meshVersion() const { return m_MeshVersion; }

    /// Whether pointers hit its rectangle, whatever it draws there.
    bool raycastTarget = true;

protected:
    /// Fills the empty mesh of a graphic that has one.
    virtual void PopulateMesh(VertexHelper& mesh);
    /// For a graphic that has several: override this instead, and call `AddMesh` for each.
    virtual void PopulateMeshes() { PopulateMesh(AddMesh().geometry); }
    /// An empty mesh, which stays where it is when more are added.
    CanvasMesh& AddMesh();

    /// For `SetNativeSize`: brings the anchors together, so that the size no longer follows the parent's.
    void SetFixedSize(float2 size);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDimensionsChanged() override { SetVerticesDirty(); }

private:
    friend class CanvasLoop;

    void Enqueue();
    void ClearMeshes();
    void RebuildMeshes();

    Color m_Color = k_White;
    AssetRef<Material> m_Material;
    /// Those beyond the count keep their capacity for later.
    std::vector<std::unique_ptr<CanvasMesh>> m_Meshes;
    int m_MeshCount = 0;
    uint32_t m_MeshVersion = 0;
    bool m_Maskable = true;
    bool m_AreVerticesDirty = false;
    bool m_IsQueued = false;
};

} // namespace orrin::engine
