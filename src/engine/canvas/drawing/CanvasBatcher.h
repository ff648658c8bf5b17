#pragma once

#include "engine/canvas/drawing/CanvasContent.h"
#include "engine/gfx/shading/ShaderValues.h"

namespace orrin::engine {

class Material;
class Mesh;

/// Merges the meshes of a canvas's graphics into few draws, and redoes only what a change touches.
///
/// A mesh joins an earlier draw of the same material, texture and clip when it overlaps nothing that is drawn in
/// between, so the picture is that of hierarchy order.
class CanvasBatcher {
public:
    /// One draw, in the space of the root canvas.
    struct Draw {
        AssetRef<Mesh> mesh;
        AssetRef<Material> material;
        /// "_MainTex" and "_ClipRect".
        PropertyBlock block;
    };

    /// `alpha` is that of the groups above the canvas.
    void Update(const CanvasContent& content, const Transform& root, float alpha);

    /// In order.
    int drawCount() const { return m_BatchCount; }
    const Draw& draw(int index) const { return m_Batches[CheckIndex(index, m_BatchCount)].draw; }

private:
    /// What the groups and masks of a scope come to.
    struct Look {
        float alpha = 1;
        Rect clip;
    };

    /// Equal stamps mean equal vertices.
    struct Stamp {
        bool operator==(const Stamp&) const = default;

        int32_t graphicId = 0;
        uint32_t meshVersion = 0;
        uint32_t worldVersion = 0;
        float alpha = 0;
    };

    /// What is known of one element of the content.
    struct Item {
        Stamp stamp;
        Rect clip;
        float4x4 toRoot{1};
        Rect localBounds;
        Rect bounds;
        AssetRef<Material> material;
        AssetRef<Texture> texture;
    };

    /// What meshes must share to be drawn together.
    struct Key {
        bool operator==(const Key&) const = default;

        Material* material = nullptr;
        Texture* texture = nullptr;
        Rect clip;
    };

    /// One visible mesh of one element.
    struct Piece {
        bool operator==(const Piece&) const = default;

        int element = 0;
        int mesh = 0;
        Key key;
        Rect bounds;
    };

    struct Batch {
        Key key;
        Rect bounds;
        int vertexCount = 0;
        std::vector<int> pieces;
        /// The stamp and the mesh index of each piece, when the draw's mesh was filled.
        std::vector<std::pair<Stamp, int>> filledWith;
        Draw draw;
    };

    void UpdateLooks(const CanvasContent& content, const float4x4& worldToRoot, float alpha);
    bool UpdateItem(Item& item, const CanvasContent::Element& element, const float4x4& worldToRoot) const;
    bool UpdatePieces(const CanvasContent& content);
    void Regroup(const CanvasContent& content);
    Batch& BatchFor(const Piece& piece);
    Batch& BeginBatch(const Piece& piece);
    bool Overlaps(const Batch& batch, const Rect& bounds) const;
    bool IsFilled(const Batch& batch) const;
    void Fill(Batch& batch, const CanvasContent& content) const;
    bool HasLostMaterial() const;

    uint32_t m_ContentVersion = 0;
    std::vector<Look> m_Looks;
    std::vector<Item> m_Items;
    std::vector<Piece> m_Pieces;
    /// Those beyond the count are kept for their memory.
    std::vector<Batch> m_Batches;
    int m_BatchCount = 0;
};

} // namespace orrin::engine
