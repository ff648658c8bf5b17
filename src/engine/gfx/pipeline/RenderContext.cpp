/*
 * Gathers what a camera sees and draws it in sorted order. Cull has to run first: it stores the
 * view's position and axis and fills the item list, which each DrawRenderers call then filters,
 * sorts and draws, so several calls can share one cull. An item's major key comes from its sorting
 * layer, order and queue, its minor key from distance and, unless the draw is transparent,
 * material.
 */
#include "engine/gfx/pipeline/RenderContext.h"

#include <bit>
#include <numeric>

#include "engine/base/app/Console.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/pipeline/CommandBuffer.h"
#include "engine/gfx/resources/Material.h"
#include "engine/scene/Transform.h"

namespace orrin::engine {
namespace {

constexpr uint32_t k_SignBit = 1u << 31;

/// An unsigned number that sorts as the float does, and gives a NaN a place too.
uint32_t SortableBits(float value) {
    // Negative floats have larger bits the smaller they are, so all their bits are flipped; the
    // others only gain the top bit, which puts them above. -1 becomes 0x407FFFFF and 1 becomes
    // 0xBF800000.
    const auto bits = std::bit_cast<uint32_t>(value);
    return bits & k_SignBit ? ~bits : bits | k_SignBit;
}

uint64_t MajorKey(const DrawItem& item) {
    constexpr int k_QueueBits = 24;
    const uint64_t layer = SortingLayers::IsValid(item.sortingLayer) ? item.sortingLayer : SortingLayers::k_Default;
    // Flipping the sign bit makes signed order match unsigned order: -1 becomes 0x7FFFFFFF, just
    // below 0 at 0x80000000.
    const uint64_t order = static_cast<uint32_t>(item.sortingOrder) ^ k_SignBit;
    // From the top: layer, 32 bits of order, 24 bits of queue. The queue is clamped so that it
    // cannot spill into the order.
    return (layer << 32 | order) << k_QueueBits | Clamp(item.queue, 0, (1 << k_QueueBits) - 1);
}

bool Passes(const DrawItem& item, const DrawFilter& filter) {
    return item.queue >= filter.minQueue && item.queue <= filter.maxQueue &&
           (filter.layerMask & Layers::MaskOf(item.layer)) != 0;
}

/// The first pass from `first` on that has one of the tags; -1 when there is none, or when the item is gone.
int NextPass(const DrawItem& item, std::span<const PropertyId> tags, int first) {
    const Shader* shader = item.owner && item.material ? item.material->shader().get() : nullptr;
    for (int pass = first; shader && pass < shader->passCount(); ++pass) {
        if (std::ranges::find(tags, shader->passTag(pass)) != tags.end()) {
            return pass;
        }
    }
    return -1;
}

} // namespace

std::span<const PropertyId> StandardPassTags() {
    static const PropertyId k_Tags[] = {"Unlit", "Forward", "ForwardOnly"};
    return k_Tags;
}

void RenderContext::Cull(const CullingView& view) {
    const Transform& pose = *view.camera.transform();
    m_ViewPosition = pose.position();
    m_ViewAxis = view.camera.orthographic ? std::optional(pose.forward()) : std::nullopt;
    m_Items.clear();
    const std::vector<Drawable*>& drawables = ActiveList<Drawable>::members();
    // By index, with the size read again each time, because Submit may run code that changes the
    // list.
    for (size_t i = 0; i < drawables.size(); ++i) {
        RunGuarded([&] { drawables[i]->Submit(view, m_Items); });
    }
}

void RenderContext::DrawRenderers(std::span<const PropertyId> passTags, Sorting sorting, const DrawFilter& filter) {
    m_Order.clear();
    for (uint32_t i = 0; i < m_Items.size(); ++i) {
        if (const DrawItem& item = m_Items[i]; Passes(item, filter) && NextPass(item, passTags, 0) >= 0) {
            m_Order.push_back({MajorKey(item), MinorKey(item, sorting), i});
        }
    }
    // The less important key goes first. The sort is stable, so the second one keeps the minor
    // order among equal major keys, and items equal in both stay as they were added.
    SortBy(&SortEntry::minor);
    SortBy(&SortEntry::major);
    for (const SortEntry& entry : m_Order) {
        const DrawItem& item = m_Items[entry.item];
        // The next pass is looked up after each draw, which checks again that the owner and
        // material still exist.
        for (int pass = NextPass(item, passTags, 0); pass >= 0; pass = NextPass(item, passTags, pass + 1)) {
            try {
                item.owner->DrawPart(item.part, *item.material, pass);
            } catch (...) {
                Console::CurrentException(item.owner.object(), m_Scope.name());
            }
        }
    }
}

void RenderContext::ExecuteCommandBuffer(const CommandBuffer& commands) {
    commands.Execute(m_Scope);
}

// A radix sort: stable, linear, and free for the many bytes of a key that are the same in all entries.
void RenderContext::SortBy(uint64_t SortEntry::*key) {
    uint64_t differingBits = 0;
    for (const SortEntry& entry : m_Order) {
        // Gathers the bits in which any key differs from the first. With no entries it stays zero,
        // so every byte is skipped below.
        differingBits |= entry.*key ^ m_Order.front().*key;
    }
    m_SortScratch.resize(m_Order.size());
    for (int shift = 0; shift < 64; shift += 8) {
        const auto digitOf = [shift](uint64_t bits) { return static_cast<uint8_t>(bits >> shift); };
        if (digitOf(differingBits) == 0) {
            continue;
        }
        std::array<uint32_t, 256> places{};
        for (const SortEntry& entry : m_Order) {
            ++places[digitOf(entry.*key)];
        }
        // Turns counts into starting places: 2, 0, 3 become 0, 2, 2.
        std::exclusive_scan(places.begin(), places.end(), places.begin(), 0u);
        for (const SortEntry& entry : m_Order) {
            m_SortScratch[places[digitOf(entry.*key)]++] = entry;
        }
        m_Order.swap(m_SortScratch);
    }
}

float RenderContext::DistanceTo(float3 point) const {
    // Without perspective, depth along the axis decides and a sideways offset does not count. It
    // is negative behind the camera.
    return m_ViewAxis ? Dot(point - m_ViewPosition, *m_ViewAxis) : Distance(point, m_ViewPosition);
}

uint64_t RenderContext::MinorKey(const DrawItem& item, Sorting sorting) const {
    const uint32_t distance = SortableBits(DistanceTo(item.position));
    // Transparent items go farthest first, hence the inverted distance. The others are grouped by
    // material, and nearest first within each.
    return sorting == Sorting::Transparent ? ~distance
                                           : static_cast<uint64_t>(item.material.instanceId()) << 32 | distance;
}

} // namespace orrin::engine
