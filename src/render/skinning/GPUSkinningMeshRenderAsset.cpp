/*
 * Looks clips up by name and reports a name that isn't there, with a set of the names already
 * reported to keep the log line from repeating.
 */
#include "render/skinning/GPUSkinningMeshRenderAsset.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/containers/IndexOf.h"
#include "core/logging/LOG.h"
#include "engine/gfx/resources/Texture.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void GPUSkinningMeshRenderAsset::Describe(TypeBuilder<GPUSkinningMeshRenderAsset>& type) {
    type.Base<MeshRenderObjectAsset>()
        .Field("AnimTexture", &GPUSkinningMeshRenderAsset::AnimTexture)
        .Field("Clips", &GPUSkinningMeshRenderAsset::Clips)
        .Field("BindPoints", &GPUSkinningMeshRenderAsset::BindPoints);
}

float GPUSkinningMeshRenderAsset::GetClipLength(std::string_view clipName) const {
    const int32_t index = IndexOf(Clips, clipName, &GPUSkinningClip::name);
    return index < 0 ? 0 : Clips[index].length;
}

std::vector<std::string> GPUSkinningMeshRenderAsset::GetClipNames() const {
    std::vector<std::string> names;
    std::ranges::transform(Clips, std::back_inserter(names), &GPUSkinningClip::name);
    return names;
}

void GPUSkinningMeshRenderAsset::WarnOfMissingClip(std::string_view clipName) const {
    // The insertion succeeds just the first time for a name, so repeated calls don't flood the
    // log. The set is mutable because this method is const.
    if (m_MissingClipNames.emplace(clipName).second) {
        // The separator closes one quote and opens the next, so clips Idle and Run print as
        // "Idle", "Run".
        LOG::WARN(fmt::format(R"({} has no clip "{}"; its clips are "{}")", name(), clipName,
                              fmt::join(GetClipNames(), R"(", ")")));
    }
}

} // namespace orrin
