/*
 * Turns the playing of a baked clip into a frame number for the shader. `Play` and `SetPose`
 * select a clip through `SetSegment`, move the segment and then call `RefreshFrameProperty`, which
 * fires events, poses bind points and writes the overrides; `AnimUpdate` advances a clip already
 * selected. Events and activation hooks may call back into the player, so code that runs after
 * them asks `curClip()` again. Objects are pooled, so a new field needs its reset in `Clear`.
 */
#include "render/skinning/GPUSkinningPlayer.h"

#include "core/containers/IndexOf.h"
#include "core/containers/ObjectPool.h"
#include "core/util/OrrinExtTransform.h"
#include "core/util/OrrinExtUtil.h"
#include "engine/math/Scalar.h"
#include "render/StaticShaderID.h"
#include "render/materials/MaterialPropSet.h"
#include "render/skinning/GPUSkinningMeshRenderAsset.h"

namespace orrin {
namespace {

/// Whether going forwards from `last` to `target`, round the clip's end if need be, passes `frame`.
bool IsPassed(int32_t frame, int32_t last, int32_t target) {
    // The start is left out and the target included, so no frame counts twice: from 8 to 2 passes
    // 9 and up, then 0, 1 and 2.
    return target >= last ? frame > last && frame <= target : frame > last || frame <= target;
}

} // namespace

std::shared_ptr<GPUSkinningPlayer> GPUSkinningPlayer::Create(AssetRef<GPUSkinningMeshRenderAsset> data,
                                                             MaterialPropSet* propertySet, IBindPointGroup* renderObj) {
    auto player = ObjectPool<GPUSkinningPlayer>::Get();
    player->Init(std::move(data), propertySet, renderObj);
    return player;
}

void GPUSkinningPlayer::Release() {
    // `Clear` resets the flag, so a second call cannot put the same object into the pool twice.
    if (m_Readly) {
        Clear();
        ObjectPool<GPUSkinningPlayer>::Recycle(*this);
    }
}

void GPUSkinningPlayer::Init(AssetRef<GPUSkinningMeshRenderAsset> data, MaterialPropSet* propertySet,
                             IBindPointGroup* renderObj) {
    // A former user may have called it after its release.
    Clear();
    m_Readly = true;
    AnimaData = std::move(data);
    m_PropertySet = propertySet;
    m_BindPointChecker = dynamic_cast<IGPUSkinningBindPointGroup*>(renderObj);
    if (AnimaData && !AnimaData->Clips.empty()) {
        // All flags start false, so the first refresh activates the made points that the pose
        // shows. Their count bounds that refresh, so they must be there before `SetPose`.
        m_BindPointActive.assign(AnimaData->BindPoints.size(), false);
        SetPose(AnimaData->Clips.front().name, 0);
    }
}

void GPUSkinningPlayer::Clear() {
    AnimaData = nullptr;
    frameProperty = 0;
    m_CurClipIndex = -1;
    m_CurSegment = {};
    m_Readly = false;
    m_IsPlaying = false;
    m_Speed = 1;
    m_PropertySet = nullptr;
    m_BindPointChecker = nullptr;
    m_BindPointActive.clear();
    m_LastEventFrame = -1;
    m_ShadowDisable = false;
    m_EventCallBack = nullptr;
}

Ref<SceneObject> GPUSkinningPlayer::owner() const {
    const auto* group = dynamic_cast<const IBindPointGroup*>(m_BindPointChecker.get());
    const Ref<Transform> root = group ? group->rootTransform() : nullptr;
    return root ? root->sceneObject() : nullptr;
}

float GPUSkinningPlayer::GetClipLength(std::string_view state) {
    return AnimaData ? AnimaData->GetClipLength(state) : 0;
}

void GPUSkinningPlayer::Play(std::string_view state, float normalizedTime, bool isLooping) {
    if (SetSegment(state)) {
        m_IsPlaying = true;
        m_CurSegment.Enter(normalizedTime, isLooping);
        RefreshFrameProperty();
    }
}

void GPUSkinningPlayer::SetSpeed(float speed) {
    // Zero, a negative speed and, in this order of arguments, a NaN become the least speed. The
    // value is kept for clips selected later.
    m_Speed = std::max(kEpsilon, speed);
    m_CurSegment.SetSpeed(m_Speed);
}

void GPUSkinningPlayer::AnimUpdate(float deltaTime) {
    if (isPlaying() && m_CurSegment.Update(deltaTime)) {
        RefreshFrameProperty();
    }
}

void GPUSkinningPlayer::SetPose(std::string_view state, float normalizeTime) {
    if (SetSegment(state)) {
        m_CurSegment.SetPose(normalizeTime);
        RefreshFrameProperty();
    }
}

void GPUSkinningPlayer::SetPoseWithTime(std::string_view state, float time, bool animLoop) {
    // With a length of 2, a time of 2.5 is 1.25 passes: a loop shows 0.25 of the clip, and
    // otherwise `SetPose` clamps it to the end.
    const float passes = time / GetClipLength(state);
    SetPose(state, animLoop ? passes - std::floor(passes) : passes);
}

void GPUSkinningPlayer::SetBindPointChecker(IGPUSkinningBindPointGroup* bindPointChecker) {
    if (m_BindPointChecker != bindPointChecker) {
        m_BindPointChecker = bindPointChecker;
        RefreshBindPointTransform();
    }
}

void GPUSkinningPlayer::SetMaterialPropSet(MaterialPropSet* propertySet) {
    if (m_PropertySet != propertySet) {
        m_PropertySet = propertySet;
        RefreshFrameProperty();
    }
}

bool GPUSkinningPlayer::GetBindPointTranslation(int32_t bindPointIndex, BindPointTranslation& translation,
                                                bool& active) const {
    const GPUSkinningClip* clip = curClip();
    if (!clip || !HasIndex(clip->bindPoints, bindPointIndex) ||
        clip->bindPoints[bindPointIndex].transformArray.empty()) {
        translation = {float3(0), float3(0), quaternion{0, 0, 0, 0}};
        active = true;
        return false;
    }
    const BindPointGroup& group = clip->bindPoints[bindPointIndex];
    const int32_t frame = wholeFrame();
    // The last pose serves all later frames, so with 30 poses frame 31 uses pose 29, while hiding
    // still goes by the unclamped frame.
    translation = group.transformArray[std::clamp<int64_t>(frame, 0, std::ssize(group.transformArray) - 1)];
    active = !group.hideState.Contains(frame);
    return true;
}

const GPUSkinningClip* GPUSkinningPlayer::curClip() const {
    const GPUSkinningMeshRenderAsset* data = AnimaData.get();
    return data && HasIndex(data->Clips, m_CurClipIndex) ? &data->Clips[m_CurClipIndex] : nullptr;
}

int32_t GPUSkinningPlayer::wholeFrame() const {
    return ToInt(std::floor(m_CurSegment.CurrentFrame));
}

bool GPUSkinningPlayer::SetSegment(std::string_view name) {
    if (name.empty() || !AnimaData) {
        return false;
    }
    // Selecting the current clip again keeps its segment and the last event frame; the caller then
    // moves the timer.
    if (curClip() && m_CurSegment.name == name) {
        return true;
    }
    // From -1, the first refresh also passes frame 0: a start at frame 5 fires the events of
    // frames 0 to 5.
    m_LastEventFrame = -1;
    m_CurClipIndex = IndexOf(AnimaData->Clips, name, &GPUSkinningClip::name);
    const GPUSkinningClip* clip = curClip();
    m_CurSegment = clip ? GPUSkinningSegment(*clip) : GPUSkinningSegment();
    // A fresh segment runs at speed 1, so the player's speed is applied anew.
    m_CurSegment.SetSpeed(m_Speed);
    if (!clip) {
        AnimaData->WarnOfMissingClip(name);
    }
    return clip != nullptr;
}

void GPUSkinningPlayer::RefreshFrameProperty() {
    const GPUSkinningClip* clip = curClip();
    if (!clip) {
        return;
    }
    frameProperty = m_CurSegment.textureFrame();
    CallAnimEvent(ToInt(frameProperty - static_cast<float>(clip->frameStart)));
    RefreshBindPointTransform();

    // An event may have changed the clip or released the player.
    clip = curClip();
    if (!clip || !m_PropertySet) {
        return;
    }
    const bool isShadowOff = clip->shadowDisableState.Contains(wholeFrame());
    // If an event has started another clip, the nested refresh has already updated this field, so
    // the newer frame is written.
    m_PropertySet->SetFloat(StaticShaderID::ID_FrameProperty, frameProperty);
    // The strength is sent only when the state flips. The flag starts as false, so a first clip
    // with its shadow on sends nothing.
    if (m_PropertySet && std::exchange(m_ShadowDisable, isShadowOff) != isShadowOff) {
        m_PropertySet->SetFloat(StaticShaderID::ID_ShadowStrength, isShadowOff ? 0 : 1);
    }
}

void GPUSkinningPlayer::CallAnimEvent(int32_t targetFrame) {
    // Stored before any event fires, so that a receiver which refreshes the same frame does not
    // fire its events again.
    const int32_t last = std::exchange(m_LastEventFrame, targetFrame);
    if (last == targetFrame || curClip()->m_AnimEvents.empty()) {
        return;
    }
    // A receiver that releases the player may be dropping the last reference to the asset.
    const AssetRef<GPUSkinningMeshRenderAsset> data = AnimaData;
    for (const GPUSkinningAnimationEventInfo& event : curClip()->m_AnimEvents) {
        // Checked for each event, since a receiver may release the player. If it only plays
        // another clip, the rest of this list still fires.
        if (IsPassed(event.frameIndex, last, targetFrame) && m_EventCallBack && curClip()) {
            m_EventCallBack->OnAnimEvent(event.eventFlag);
        }
    }
}

void GPUSkinningPlayer::RefreshBindPointTransform() {
    // Showing or hiding a bind point runs the hooks of whatever hangs under it.
    for (int32_t i = 0; curClip() && m_BindPointChecker && HasIndex(m_BindPointActive, i); ++i) {
        Ref<Transform> point;
        BindPointTranslation pose;
        bool isActive = true;
        if (!m_BindPointChecker->TryGetBindPointTransform(At(AnimaData->BindPoints, i), point)) {
            // It will be active when its owner makes it.
            m_BindPointActive[i] = true;
        } else if (GetBindPointTranslation(i, pose, isActive)) {
            // The pose is set before the point is shown, so its hooks see it in place; a hidden
            // point is not moved.
            if (isActive) {
                OrrinExtUtil::SetLocalPose(point, pose.position, pose.rotation, pose.scale);
            }
            if (m_BindPointActive[i] != isActive) {
                // Set first, because the hooks may clear this vector or refresh it again.
                m_BindPointActive[i] = isActive;
                OrrinExtUtil::ExtSetActive(point, isActive);
            }
        }
    }
}

} // namespace orrin
