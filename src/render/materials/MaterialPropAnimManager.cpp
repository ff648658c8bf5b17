/*
 * Turns the passing of game time into property values on material sets. `PlayAnim` only files an
 * entry with its start time; the first values are written by a later `Update`, which evaluates the
 * playing entries. An entry that has ended stays filed, not playing, until `StopAnim` or the loss
 * of its target removes it. Writes and callbacks can lead back into this class, so the state is
 * checked again after them.
 */
#include "render/materials/MaterialPropAnimManager.h"

#include <fmt/core.h>

#include "core/app/OrrinTime.h"
#include "core/assets/CustomDatas.h"
#include "core/logging/LOG.h"
#include "render/materials/MaterialAnimData.h"

namespace orrin {
namespace {

/// Each write tells the set's owner, who may go away over it.
template <class Write>
void ForEachChannel(const MaterialAnimClip& clip, const WeakPointer<MaterialPropSet>& target, Write write) {
    for (const MaterialAnimInfo& channel : clip.anims) {
        PropertyId id;
        MaterialPropertyType kind{};
        // The target is tested for each channel, not once before the loop, because the write
        // before may have destroyed it.
        if (target && channel.active && MaterialAnimData::GetShaderIdAndPropType(channel.type, id, kind)) {
            write(channel, id, kind);
        }
    }
}

} // namespace

void MaterialPropAnimManager::OnCreate() {
    m_MaterialAnimData = CustomDatas::Instance().GetCustomData<MaterialAnimData>();
}

bool MaterialPropAnimManager::PlayAnim(uint32_t clipId, MaterialPropSet* target, NonSequenceSetId& id,
                                       MaterialAnimCallback callBack) {
    // Cleared first, so that a failed call doesn't leave the caller with the id of an earlier
    // clip.
    id = {};
    if (!target || !m_MaterialAnimData) {
        return false;
    }
    std::shared_ptr<const MaterialAnimClip> clip = m_MaterialAnimData->GetClip(clipId);
    if (!clip) {
        LOG::WARN(fmt::format("Not Found MaterialPropAnimClip id={0}", clipId));
        return false;
    }
    id = m_TotalPlayInfo.Add(std::make_shared<MaterialPropAnimPlayInfo>(
        MaterialPropAnimPlayInfo{true, OrrinTime::time, std::move(clip), target, std::move(callBack)}));
    return true;
}

void MaterialPropAnimManager::StopAnim(NonSequenceSetId id) {
    std::shared_ptr<MaterialPropAnimPlayInfo> info;
    if (!m_TotalPlayInfo.Remove(id, info) || !info->m_Target) {
        return;
    }
    // Emptying the entry's target matters when a write in `Evaluate` leads here: the remaining
    // channels are skipped, and `Update` doesn't call back with true as well.
    const WeakPointer<MaterialPropSet> target = std::exchange(info->m_Target, nullptr);
    ForEachChannel(*info->m_Clip, target, [&](const MaterialAnimInfo&, PropertyId nameId, MaterialPropertyType kind) {
        kind == MaterialPropertyType::Float ? target->ResetFloat(nameId) : target->ResetVector(nameId);
    });
    if (info->m_EndCallBack) {
        info->m_EndCallBack(false);
    }
}

void MaterialPropAnimManager::Update() {
    const float time = OrrinTime::time;
    for (const auto& [id, info] : m_TotalPlayInfo) {
        if (!info->m_Target) {
            m_TotalPlayInfo.Remove(id);
        } else if (info->m_isPlaying && !Evaluate(*info, time)) {
            // Set before the callback, so that a `ContinueAnim` made in there isn't undone.
            info->m_isPlaying = false;
            if (info->m_Target && info->m_EndCallBack) {
                info->m_EndCallBack(true);
            }
        }
    }
}

void MaterialPropAnimManager::SetPlaying(NonSequenceSetId id, bool isPlaying) {
    if (m_TotalPlayInfo.Contains(id)) {
        m_TotalPlayInfo[id]->m_isPlaying = isPlaying;
    }
}

bool MaterialPropAnimManager::Evaluate(const MaterialPropAnimPlayInfo& info, float time) {
    const MaterialAnimClip& clip = *info.m_Clip;
    const float elapsed = time - info.m_StartTime;
    // Nothing is written during the delay, so the set keeps its own values until then.
    if (elapsed <= clip.delayTime) {
        return true;
    }
    const float active = elapsed - clip.delayTime;
    const bool isOver = active > clip.animTime && !clip.isLoop;
    // Progress counts passes. With an `animTime` of 2, 1 active second gives 0.5, and 5 seconds of
    // a looping clip give 2.5. A clip that doesn't loop is held at exactly 1, so its last write is
    // the curve's end however late the frame comes.
    const float progress = isOver ? 1 : active / clip.animTime;
    ForEachChannel(clip, info.m_Target, [&](const MaterialAnimInfo& channel, PropertyId id, MaterialPropertyType kind) {
        const float weight = Deref(channel.curve).Evaluate(progress);
        MatierialPropertyValue::Lerp(channel.startValue, channel.targetValue, weight)
            .SetupPropertyValue(kind, id, *info.m_Target);
    });
    // With a `loopCount` of 2 and an `animTime` of 2, a looping clip runs until 4 active seconds.
    // The channels have already been written when the end is reported.
    return !isOver && (clip.loopCount <= 0 || progress < static_cast<float>(clip.loopCount));
}

} // namespace orrin
