/*
 * Holds the effect records and looks them up by id. The tables are the described data; OnEnabled
 * builds an index from each, and the getters read just those indexes, so a lookup finds nothing
 * before OnEnabled or after OnDisabled. The flight record also computes the pose along its own
 * arc.
 */
#include "fx/effects/EffectDataSet.h"

#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

template <class Config>
std::unordered_map<uint32_t, Config> IndexById(const std::vector<Config>& table) {
    std::unordered_map<uint32_t, Config> records;
    for (const Config& config : table) {
        // try_emplace leaves an existing entry alone, whereas assigning by key would let the last
        // duplicate win.
        records.try_emplace(config.id, config);
    }
    return records;
}

template <class Config>
bool CopyRecord(const std::unordered_map<uint32_t, Config>& records, uint32_t id, Config& result) {
    const auto found = records.find(id);
    if (found == records.end()) {
        // Resets the output on a miss, so a caller that reuses its config object is not left with
        // the previous record.
        result = {};
        return false;
    }
    result = found->second;
    return true;
}

} // namespace

// The builder gets each field under a name, so a member added to the struct stays unknown to it
// until it is listed here.
void EffectObjectInfo::Describe(TypeBuilder<EffectObjectInfo>& builder) {
    builder.Field("type", &EffectObjectInfo::type)
        .Field("aasKey", &EffectObjectInfo::aasKey)
        .Field("modelId", &EffectObjectInfo::modelId)
        .Field("scale", &EffectObjectInfo::scale)
        .Field("localRotation", &EffectObjectInfo::localRotation)
        .Field("AudioEventName", &EffectObjectInfo::AudioEventName)
        .Field("StopAudioEventName", &EffectObjectInfo::StopAudioEventName);
}

void EffectBindConfig::Describe(TypeBuilder<EffectBindConfig>& type) {
    type.Field("id", &EffectBindConfig::id)
        .Field("bindPointName", &EffectBindConfig::bindPointName)
        .Field("openBindOffset", &EffectBindConfig::openBindOffset)
        .Field("bindOffset", &EffectBindConfig::bindOffset)
        .Field("objInfo", &EffectBindConfig::objInfo)
        .Field("rotateWithObject", &EffectBindConfig::rotateWithObject)
        .Field("moveWithObject", &EffectBindConfig::moveWithObject)
        .Field("bindInUISpace", &EffectBindConfig::bindInUISpace)
        .Field("lifeTime", &EffectBindConfig::lifeTime)
        .Field("delayTime", &EffectBindConfig::delayTime)
        .Field("hideTime", &EffectBindConfig::hideTime);
}

void EffectFlyConfig::Describe(TypeBuilder<EffectFlyConfig>& type) {
    type.Field("id", &EffectFlyConfig::id)
        .Field("objInfo", &EffectFlyConfig::objInfo)
        .Field("startPointName", &EffectFlyConfig::startPointName)
        .Field("targetPointName", &EffectFlyConfig::targetPointName)
        .Field("heightVal", &EffectFlyConfig::heightVal)
        .Field("angle", &EffectFlyConfig::angle)
        .Field("delayTime", &EffectFlyConfig::delayTime)
        .Field("lifeTime", &EffectFlyConfig::lifeTime)
        .Field("needEndEffect", &EffectFlyConfig::needEndEffect)
        .Field("endEffectObjInfo", &EffectFlyConfig::endEffectObjInfo)
        .Field("endEffectLifeTime", &EffectFlyConfig::endEffectLifeTime)
        .Field("endEffectRotWithFlyobj", &EffectFlyConfig::endEffectRotWithFlyobj);
}

// Works in a frame that looks from start to target, with lengths as fractions of the distance. For
// a distance of 10, a heightVal of 0.2 and a timer of 0.25, fromPeak is -0.5 and height is 0.15,
// so the offset is 1.5 up and 2.5 forward. "Up" is that frame's, and tilts when the target lies
// higher or lower.
void EffectFlyConfig::GetPositionAndRotation(float timer, float3 startPos, float3 targetPos, float3& position,
                                             quaternion& rotation) const {
    const float3 way = targetPos - startPos;
    const quaternion look = LookRotation(Normalize(way));
    const float fromPeak = 2 * timer - 1;
    // A parabola that is 0 at both ends and peaks at a timer of 0.5. The clamp keeps it from
    // dipping below the line for a timer outside 0 to 1.
    const float height = Clamp01(1 - fromPeak * fromPeak) * heightVal;
    position = startPos + look * (float3(0, height, timer) * Length(way));
    // With an angle of 30, the pitch is -30 at the start, -15 at a quarter, 0 halfway and 30 at
    // the target.
    rotation = look * FromEuler({Clamp01(timer) * 2 * angle - angle, 0, 0});
}

void EffectDataSet::Describe(TypeBuilder<EffectDataSet>& type) {
    type.Field("totalBindData", &EffectDataSet::totalBindData).Field("totalFlyData", &EffectDataSet::totalFlyData);
}

// Hands out a copy, which stays usable after OnDisabled has cleared the index.
bool EffectDataSet::GetBindEffectData(uint32_t id, EffectBindConfig& result) const {
    return CopyRecord(m_BindDataDic, id, result);
}

bool EffectDataSet::GetFlyEffectData(uint32_t id, EffectFlyConfig& result) const {
    return CopyRecord(m_FlyDataDic, id, result);
}

void EffectDataSet::OnEnabled() {
    m_BindDataDic = IndexById(totalBindData);
    m_FlyDataDic = IndexById(totalFlyData);
}

void EffectDataSet::OnDisabled() {
    m_BindDataDic.clear();
    m_FlyDataDic.clear();
}

} // namespace orrin
