#pragma once

#include <span>
#include <utility>

#include "engine/gfx/pipeline/Drawable.h"
#include "engine/gfx/shading/PropertyId.h"

namespace orrin::engine {

class CommandBuffer;

/// Both go by sorting layer, sorting order and queue first.
enum class Sorting {
    /// Then by material, and front to back.
    Opaque,
    /// Then back to front.
    Transparent,
};

struct DrawFilter {
    /// Both ends are included.
    int minQueue = INT32_MIN;
    int maxQueue = INT32_MAX;
    LayerMask layerMask = Layers::k_All;
};

/// "Unlit", "Forward" and "ForwardOnly": the passes that the pipeline draws by itself.
std::span<const PropertyId> StandardPassTags();

/// What a pass draws with: the things that the current camera sees. Everything is done at once, in call order.
class RenderContext : NonCopyable {
public:
    /// Draws each pass with one of the tags, of everything that was culled and passes the filter. A draw that fails is
    /// reported with the label of the context's `ProfilingScope`, and the others are made all the same.
    void DrawRenderers(std::span<const PropertyId> passTags, Sorting sorting, const DrawFilter& filter = {});

    /// Its commands are reported in the context's `ProfilingScope` unless the buffer has its own.
    void ExecuteCommandBuffer(const CommandBuffer& commands);

    /// For the pipeline: asks every drawable for what the view sees, in place of what was culled before.
    void Cull(const CullingView& view);

private:
    friend class ProfilingScope;

    struct SortEntry {
        uint64_t major;
        uint64_t minor;
        uint32_t item;
    };

    /// Answers the scope that was open.
    PropertyId SetScope(PropertyId label) { return std::exchange(m_Scope, label); }
    void SortBy(uint64_t SortEntry::*key);
    float DistanceTo(float3 point) const;
    uint64_t MinorKey(const DrawItem& item, Sorting sorting) const;

    std::vector<DrawItem> m_Items;
    std::vector<SortEntry> m_Order;
    std::vector<SortEntry> m_SortScratch;
    float3 m_ViewPosition{};
    /// Only of an orthographic view, whose distances run along it.
    std::optional<float3> m_ViewAxis;
    PropertyId m_Scope;
};

} // namespace orrin::engine
