#pragma once

#include <functional>
#include <string>

#include "engine/base/Prelude.h"

namespace orrin {

/// Names one item of one slot set. The default is the empty handle.
struct NonSequenceSetId {
    /// `CompareTo` as an object; calling it is the less-than that the standard algorithms take.
    struct Comparer {
        constexpr int32_t Compare(NonSequenceSetId x, NonSequenceSetId y) const { return x.CompareTo(y); }
        constexpr bool operator()(NonSequenceSetId x, NonSequenceSetId y) const { return Compare(x, y) < 0; }
    };

    static constexpr Comparer CompareObj{};

    constexpr NonSequenceSetId() = default;
    /// The version comes before the index.
    constexpr NonSequenceSetId(int32_t arrayId, uint32_t objVersion, int32_t objIndex)
        : SetId(arrayId), Index(objIndex), Version(objVersion) {}

    /// Whether this is not the empty handle. Whether its item still exists is for the set's `Contains` to say.
    constexpr bool IsVaild() const { return SetId != 0; }

    bool operator==(const NonSequenceSetId&) const = default;

    /// -1, 0 or 1: by version, then by index. The set takes no part.
    constexpr int32_t CompareTo(NonSequenceSetId other) const {
        if (Version != other.Version) {
            return Version < other.Version ? -1 : 1;
        }
        return int32_t{Index > other.Index} - int32_t{Index < other.Index};
    }

    constexpr int32_t GetHashCode() const {
        return static_cast<int32_t>(static_cast<uint32_t>(SetId) * 1283419601U + Version * 1210229737U -
                                    static_cast<uint32_t>(Index) * 1430011299U - 769849019U);
    }

    /// "set-version-index".
    std::string ToString() const;

    int32_t SetId = 0;
    int32_t Index = 0;
    uint32_t Version = 0;
};

static_assert(sizeof(NonSequenceSetId) == 12 && std::is_trivially_copyable_v<NonSequenceSetId>);

} // namespace orrin

template <>
struct std::hash<orrin::NonSequenceSetId> {
    size_t operator()(orrin::NonSequenceSetId id) const noexcept { return static_cast<uint32_t>(id.GetHashCode()); }
};
