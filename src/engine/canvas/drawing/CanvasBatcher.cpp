/*
 * Turns a canvas's flat list of graphics into a short list of draws, doing on each update only the
 * steps that a change calls for. Update first works out an alpha and a clip for each scope, then
 * refreshes the items whose stamp or clip differs, and stops if nothing has changed. Otherwise it
 * compares the visible meshes with the previous ones, groups them anew if they differ, and refills
 * just the batches whose contents no longer match. Looks, items and pieces are referred to by
 * index, so these steps have to run in this order.
 */
#include "engine/canvas/drawing/CanvasBatcher.h"

#include <algorithm>

#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/RectangleMask.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"

namespace orrin::engine {
namespace {

/// A batch takes no more meshes beyond this, which bounds what one changed label has to upload again.
constexpr int k_BatchVertices = 4096;

constexpr float k_Far = 1e6f;
// Stands for no clip. It is finite because it reaches the shader as _ClipRect too, and a mask
// inside it comes out of Intersection unchanged.
constexpr Rect k_NoClip = Rect::FromMinMax({-k_Far, -k_Far}, {k_Far, k_Far});

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromMinMax(Min(a.min(), b.min()), Max(a.max(), b.max()));
}

// Rectangles that do not meet give an empty one, not one of negative size: on one axis, 0 to 10
// and 20 to 30 give min 20 and max(20, 10) = 20.
Rect Intersection(const Rect& a, const Rect& b) {
    const float2 min = Max(a.min(), b.min());
    return Rect::FromMinMax(min, Max(min, Min(a.max(), b.max())));
}

/// With its rectangle, so that a label whose digits change keeps its bounds, and the batches their members.
Rect LocalBoundsOf(Graphic& graphic) {
    const Rect own = graphic.pixelAdjustedRect();
    // Orders the corners first, in case the rectangle has a negative width or height.
    float2 min = Min(own.min(), own.max());
    float2 max = Max(own.min(), own.max());
    for (int i = 0; i < graphic.meshCount(); ++i) {
        for (const CanvasVertex& vertex : graphic.mesh(i).geometry.vertices()) {
            min = glm::min(min, float2(vertex.position));
            max = glm::max(max, float2(vertex.position));
        }
    }
    return Rect::FromMinMax(min, max);
}

/// A batch's vertices on their way into its mesh.
struct Staging {
    void Clear() {
        positions.clear();
        colors.clear();
        uv0.clear();
        uv1.clear();
        indices.clear();
    }

    void Add(const VertexHelper& geometry, const float4x4& toRoot, float alpha) {
        const auto first = static_cast<uint32_t>(positions.size());
        for (const CanvasVertex& vertex : geometry.vertices()) {
            positions.push_back(TransformPoint(toRoot, vertex.position));
            colors.push_back(vertex.color);
            // The 0.5 is for rounding: 255 at alpha 0.5 gives 127.5 + 0.5 = 128.
            colors.back().a = ToInt<uint8_t>(static_cast<float>(vertex.color.a) * alpha + 0.5f);
            uv0.push_back(vertex.uv0);
            uv1.push_back(vertex.uv1);
        }
        // Each mesh counts its vertices from 0. After a quad of four, `first` is 4, and index 2 of
        // the next mesh becomes 6.
        for (const int32_t index : geometry.indices()) {
            indices.push_back(first + static_cast<uint32_t>(index));
        }
    }

    void CopyTo(Mesh& mesh) const {
        mesh.Clear();
        mesh.SetPositions(positions);
        mesh.SetColors(colors);
        mesh.SetUVs(0, uv0);
        mesh.SetUVs(1, uv1);
        mesh.SetTriangles(indices);
    }

    std::vector<float3> positions;
    std::vector<Color32> colors;
    std::vector<float4> uv0;
    std::vector<float4> uv1;
    std::vector<uint32_t> indices;
};

} // namespace

void CanvasBatcher::Update(const CanvasContent& content, const Transform& root, float alpha) {
    bool hasChanged = std::exchange(m_ContentVersion, content.version()) != content.version();
    if (HasLostMaterial()) {
        // Its graphics fall back to their default, and do not say so.
        m_Items.clear();
    }
    const float4x4 worldToRoot = root.worldToLocalMatrix();
    UpdateLooks(content, worldToRoot, alpha);
    m_Items.resize(content.elements().size());
    for (size_t i = 0; i < m_Items.size(); ++i) {
        // `|=` does not short-circuit, so every item is brought up to date even after a change has
        // been found.
        hasChanged |= UpdateItem(m_Items[i], content.elements()[i], worldToRoot);
    }
    if (!hasChanged) {
        return;
    }

    // Equal pieces keep their batches, so a new color on a mesh with the same bounds and key costs
    // only the refill below.
    if (UpdatePieces(content)) {
        Regroup(content);
    }
    for (Batch& batch : std::span(m_Batches).first(m_BatchCount)) {
        if (!IsFilled(batch)) {
            Fill(batch, content);
        }
    }
}

// Parents precede their children, so the parent's look is there to copy. With 0.5 from above the
// canvas, a group of 0.5 comes to 0.25, or to 0.5 if it ignores its parents.
void CanvasBatcher::UpdateLooks(const CanvasContent& content, const float4x4& worldToRoot, float alpha) {
    m_Looks.assign(1, {alpha, k_NoClip});
    for (const CanvasContent::Scope& scope : content.scopes().subspan(1)) {
        Look look = m_Looks[scope.parent];
        if (scope.group) {
            look.alpha = scope.group->Combine(look.alpha);
        }
        if (scope.mask) {
            const RectangleTransform& mask = *scope.mask->rectTransform();
            look.clip = Intersection(look.clip, TransformRect(worldToRoot * mask.localToWorldMatrix(), mask.rect()));
        }
        m_Looks.push_back(look);
    }
}

// Returns whether anything that the draws depend on has changed. The clip is kept out of the stamp
// because it belongs to the batch key, not to the vertices: a new clip alone regroups pieces, but
// calls for no refill where a batch keeps its members.
bool CanvasBatcher::UpdateItem(Item& item, const CanvasContent::Element& element, const float4x4& worldToRoot) const {
    Graphic& graphic = *element.graphic;
    const Look& look = m_Looks[element.scope];
    const Stamp stamp{graphic.instanceId(), graphic.meshVersion(), element.rectangle->worldVersion(), look.alpha};
    const Rect& clip = graphic.maskable() ? look.clip : k_NoClip;
    if (stamp == item.stamp && clip == item.clip) {
        return false;
    }
    // Moving and fading touch neither the local bounds nor the material, so the walk over all
    // vertices is kept for a new mesh version or another graphic at this index.
    if (stamp.graphicId != item.stamp.graphicId || stamp.meshVersion != item.stamp.meshVersion) {
        item.localBounds = LocalBoundsOf(graphic);
        item.material = graphic.materialForRendering();
        item.texture = graphic.mainTexture();
    }
    item.stamp = stamp;
    item.clip = clip;
    item.toRoot = worldToRoot * element.rectangle->localToWorldMatrix();
    item.bounds = TransformRect(item.toRoot, item.localBounds);
    return true;
}

// Writes the new list over the old one while comparing the two. Bounds are part of a piece, since
// a move can begin or end an overlap and so change the grouping.
bool CanvasBatcher::UpdatePieces(const CanvasContent& content) {
    size_t count = 0;
    bool hasChanged = false;
    const auto add = [&](const Piece& piece) {
        // A slot added here holds a default piece, whose null material no added piece has, so a
        // longer list counts as changed.
        m_Pieces.resize(Max(m_Pieces.size(), count + 1));
        hasChanged |= std::exchange(m_Pieces[count++], piece) != piece;
    };
    for (int element = 0; element < std::ssize(m_Items); ++element) {
        const Item& item = m_Items[element];
        Graphic& graphic = *content.elements()[element].graphic;
        const bool isVisible = item.stamp.alpha > 0 && item.bounds.Overlaps(item.clip);
        for (int i = 0; isVisible && i < graphic.meshCount(); ++i) {
            const CanvasMesh& mesh = graphic.mesh(i);
            const Key key{(mesh.material ? mesh.material : item.material).get(),
                          (mesh.texture ? mesh.texture : item.texture).get(), item.clip};
            if (key.material && mesh.geometry.indexCount() > 0) {
                add({element, i, key, item.bounds});
            }
        }
    }
    // Catches a list that has only lost pieces from its end.
    hasChanged |= count != m_Pieces.size();
    m_Pieces.resize(count);
    return hasChanged;
}

void CanvasBatcher::Regroup(const CanvasContent& content) {
    m_BatchCount = 0;
    for (int i = 0; i < std::ssize(m_Pieces); ++i) {
        const Piece& piece = m_Pieces[i];
        const int vertexCount = content.elements()[piece.element].graphic->mesh(piece.mesh).geometry.vertexCount();
        Batch& batch = BatchFor(piece);
        batch.bounds = Union(batch.bounds, piece.bounds);
        batch.vertexCount += vertexCount;
        batch.pieces.push_back(i);
    }
    for (Batch& unused : std::span(m_Batches).subspan(m_BatchCount)) {
        unused.draw.material = nullptr;
        unused.draw.block.Clear();
    }
}

// Searches from the last batch back, and passes over one only if the piece overlaps nothing in it.
// Say A and C share a key and B lies between them: C joins A's batch if it is clear of B, else it
// starts a third.
CanvasBatcher::Batch& CanvasBatcher::BatchFor(const Piece& piece) {
    for (int i = m_BatchCount; i-- > 0;) {
        Batch& batch = m_Batches[i];
        // Tested before the overlap, which does no harm within a batch, as its triangles keep the
        // order they were added in. The count is that before joining: at 4000 vertices a mesh of
        // 400 still gets in, and the batch closes at 4400.
        if (batch.key == piece.key && batch.vertexCount < k_BatchVertices) {
            return batch;
        }
        if (Overlaps(batch, piece.bounds)) {
            break;
        }
    }
    return BeginBatch(piece);
}

// The reference holds only until the next call, which may grow m_Batches and move its elements. A
// reused batch keeps `filledWith`, so that IsFilled can spare the upload if the same stamps come
// back.
CanvasBatcher::Batch& CanvasBatcher::BeginBatch(const Piece& piece) {
    if (m_BatchCount == std::ssize(m_Batches)) {
        m_Batches.emplace_back().draw.mesh = MakeAsset<Mesh>();
    }
    Batch& batch = m_Batches[m_BatchCount++];
    batch.key = piece.key;
    batch.bounds = piece.bounds;
    batch.vertexCount = 0;
    batch.pieces.clear();

    static const PropertyId mainTex = "_MainTex";
    static const PropertyId clipRect = "_ClipRect";
    // From here on HasLostMaterial watches this reference, which turns null when the material is
    // destroyed.
    batch.draw.material = piece.key.material;
    batch.draw.block.Clear();
    batch.draw.block.SetVector(clipRect, {piece.key.clip.min(), piece.key.clip.max()});
    if (piece.key.texture) {
        batch.draw.block.SetTexture(mainTex, piece.key.texture);
    }
    return batch;
}

bool CanvasBatcher::Overlaps(const Batch& batch, const Rect& bounds) const {
    // From the back, where the neighbours in the hierarchy are.
    return batch.bounds.Overlaps(bounds) && std::any_of(batch.pieces.rbegin(), batch.pieces.rend(), [&](int piece) {
               return m_Pieces[piece].bounds.Overlaps(bounds);
           });
}

bool CanvasBatcher::IsFilled(const Batch& batch) const {
    return std::ranges::equal(batch.pieces, batch.filledWith, [this](int index, const std::pair<Stamp, int>& filled) {
        const Piece& piece = m_Pieces[index];
        return m_Items[piece.element].stamp == filled.first && piece.mesh == filled.second;
    });
}

void CanvasBatcher::Fill(Batch& batch, const CanvasContent& content) const {
    // Shared by all batchers, so that the vectors keep their capacity from one fill to the next;
    // two fills must not run at once.
    static Immortal<Staging> staging;
    staging->Clear();
    batch.filledWith.clear();
    for (const int index : batch.pieces) {
        const Piece& piece = m_Pieces[index];
        const Item& item = m_Items[piece.element];
        const CanvasMesh& mesh = content.elements()[piece.element].graphic->mesh(piece.mesh);
        staging->Add(mesh.geometry, item.toRoot, item.stamp.alpha);
        batch.filledWith.emplace_back(item.stamp, piece.mesh);
    }
    staging->CopyTo(*batch.draw.mesh);
}

bool CanvasBatcher::HasLostMaterial() const {
    return std::any_of(m_Batches.begin(), m_Batches.begin() + m_BatchCount,
                       [](const Batch& batch) { return !batch.draw.material; });
}

} // namespace orrin::engine
