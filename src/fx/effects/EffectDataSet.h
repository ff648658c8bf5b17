#pragma once

#include <unordered_map>

#include "core/assets/ILoadAsset.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/DataAsset.h"
#include "fx/effects/EffectEnums.h"

namespace orrin {

/// What an effect shows.
struct EffectObjectInfo {
    static void Describe(TypeBuilder<EffectObjectInfo>& builder);

    EffectObjType type = EffectObjType::Prefab;
    /// Of the template or the atmosphere data.
    std::string aasKey;
    uint32_t modelId = 0;
    float3 scale{1};
    /// Euler angles in degrees.
    float3 localRotation{};
    /// Posted on the visual when it has loaded, and when it is released.
    std::string AudioEventName;
    std::string StopAudioEventName;
};

/// An effect that stays on an anchor. Times are in seconds.
struct EffectBindConfig {
    static void Describe(TypeBuilder<EffectBindConfig>& type);

    uint32_t Id() const { return id; }
    float GetTotalTime() const { return lifeTime + delayTime + hideTime; }

    uint32_t id = 0;
    std::string bindPointName;
    bool openBindOffset = false;
    /// In the bind point's space.
    float3 bindOffset{};
    EffectObjectInfo objInfo;
    bool rotateWithObject = false;
    bool moveWithObject = false;
    bool bindInUISpace = false;
    /// At 0 or less it never ends by itself.
    float lifeTime = 0;
    float delayTime = 0;
    /// Of the fade at its end.
    float hideTime = 0;
};

/// An effect that flies from one anchor to another. Times are in seconds.
struct EffectFlyConfig {
    static void Describe(TypeBuilder<EffectFlyConfig>& type);

    uint32_t Id() const { return id; }
    float GetTotalTime() const { return lifeTime + delayTime + (needEndEffect ? endEffectLifeTime : 0); }

    /// The pose on the arc, for a `timer` from 0 at the start to 1 at the target.
    void GetPositionAndRotation(float timer, float3 startPos, float3 targetPos, float3& position,
                                quaternion& rotation) const;

    uint32_t id = 0;
    EffectObjectInfo objInfo;
    std::string startPointName;
    std::string targetPointName;
    /// The arc's height as a fraction of the distance.
    float heightVal = 0;
    /// The pitch runs from minus this to plus this, in degrees.
    float angle = 0;
    float delayTime = 0;
    float lifeTime = 0;
    bool needEndEffect = false;
    EffectObjectInfo endEffectObjInfo;
    float endEffectLifeTime = 0;
    bool endEffectRotWithFlyobj = false;
};

/// The records of all effects; one of the `CustomDatas`. Of two records with one id in a table, the first counts.
class EffectDataSet : public DataAsset, public ILoadAsset {
public:
    static void Describe(TypeBuilder<EffectDataSet>& type);

    bool GetBindEffectData(uint32_t id, EffectBindConfig& result) const;
    bool GetFlyEffectData(uint32_t id, EffectFlyConfig& result) const;

    std::vector<EffectBindConfig> totalBindData;
    std::vector<EffectFlyConfig> totalFlyData;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::unordered_map<uint32_t, EffectBindConfig> m_BindDataDic;
    std::unordered_map<uint32_t, EffectFlyConfig> m_FlyDataDic;
};

} // namespace orrin
