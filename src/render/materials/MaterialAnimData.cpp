/*
 * Lists the fields of the clip types, indexes the clips by id and maps each animation type to the
 * shader property that it drives. The index is built from copies when the asset is enabled, so
 * later changes to `animClips` don't reach `GetClip` until it is enabled again.
 */
#include "render/materials/MaterialAnimData.h"

#include <fmt/core.h>

#include "engine/gfx/resources/Texture.h"
#include "engine/scene/types/Describe.h"
#include "render/StaticShaderID.h"

namespace orrin {

void MaterialAnimInfo::Describe(TypeBuilder<MaterialAnimInfo>& type) {
    type.Field("active", &MaterialAnimInfo::active)
        .Field("type", &MaterialAnimInfo::type)
        .Field("curve", &MaterialAnimInfo::curve)
        .Field("startValue", &MaterialAnimInfo::startValue)
        .Field("targetValue", &MaterialAnimInfo::targetValue);
}

void MaterialAnimClip::Describe(TypeBuilder<MaterialAnimClip>& type) {
    type.Field("id", &MaterialAnimClip::id)
        .Field("animTime", &MaterialAnimClip::animTime)
        .Field("delayTime", &MaterialAnimClip::delayTime)
        .Field("isLoop", &MaterialAnimClip::isLoop)
        .Field("loopCount", &MaterialAnimClip::loopCount)
        .Field("anims", &MaterialAnimClip::anims);
}

void MaterialAnimData::Describe(TypeBuilder<MaterialAnimData>& type) {
    type.Field("animClips", &MaterialAnimData::animClips);
}

bool MaterialAnimData::GetShaderIdAndPropType(MaterialAnimType type, PropertyId& shaderId,
                                              MaterialPropertyType& propType) {
    const auto answer = [&](PropertyId id, MaterialPropertyType kind) {
        shaderId = id;
        propType = kind;
        // Both outputs are written even when the answer is false. An empty id stands for no
        // property.
        return id != PropertyId();
    };
    switch (type) {
        case MaterialAnimType::VertexShake:
            return answer(StaticShaderID::ID_VertexShake, MaterialPropertyType::Float);
        case MaterialAnimType::AdjustColor:
            return answer(StaticShaderID::ID_AdjustColor, MaterialPropertyType::Vector);
        case MaterialAnimType::AdjustAlpha:
            return answer(StaticShaderID::ID_AdjustAlpha, MaterialPropertyType::Float);
        case MaterialAnimType::RimLight:
            return answer(StaticShaderID::ID_RimLightColor, MaterialPropertyType::Vector);
        // `Max` and numbers outside the enum end up here.
        default:
            return answer({}, MaterialPropertyType::Float);
    }
}

std::shared_ptr<const MaterialAnimClip> MaterialAnimData::GetClip(uint32_t id) const {
    const auto found = m_TotalClip.find(id);
    // The caller shares ownership, so a clip in use outlives `OnDisabled`, which clears the index.
    return found == m_TotalClip.end() ? nullptr : found->second;
}

void MaterialAnimData::OnEnabled() {
    m_TotalClip.reserve(animClips.size());
    for (const MaterialAnimClip& clip : animClips) {
        // `emplace` leaves an existing entry alone and reports false. With the ids 3, 5, 3 the
        // third clip throws, and the first two are in the index by then.
        if (!m_TotalClip.emplace(clip.id, std::make_shared<MaterialAnimClip>(clip)).second) {
            throw KeyError(fmt::format("animClips: two clips have the id {}", clip.id));
        }
    }
}

} // namespace orrin
