/*
 * Builds an actor's render object and bind points from its render data and mesh name, and updates
 * pose and shadow while a timeline runs. Waking and Init create the render object, and a change of
 * data or mesh goes through Init again. SetAnimPose stores a requested pose and shows it at once;
 * OnLateFrame can carry it on in frames without a request. The shadow depends on the actor's own
 * switch and on the registered tracks, which OnLateFrame checks against their directors' times.
 */
#include "fx/cutscenes/TimeLineRenderObject.h"

#include <algorithm>

#include "core/app/OrrinTime.h"
#include "core/containers/PooledOwners.h"
#include "core/util/LayerUtil.h"
#include "core/util/OrrinExtUtil.h"
#include "core/util/Util.h"
#include "engine/anim/timeline/Director.h"
#include "engine/scene/types/Describe.h"
#include "render/StaticShaderID.h"
#include "render/materials/MaterialPropSet.h"
#include "render/meshes/BindPoints.h"
#include "render/previews/GPUSkinningMeshObjectPreview.h"
#include "render/skinning/GPUSkinningMeshRenderAsset.h"
#include "render/skinning/GPUSkinningPlayer.h"

namespace orrin {

void TimeLineRenderObject::Describe(TypeBuilder<TimeLineRenderObject>& type) {
    type.Field("m_RenderData", &TimeLineRenderObject::m_RenderData)
        .Field("m_MeshName", &TimeLineRenderObject::m_MeshName)
        .Field("m_IsAnim", &TimeLineRenderObject::m_IsAnim)
        .Field("m_BindPoints", &TimeLineRenderObject::m_BindPoints)
        .Field("m_ShadowEnable", &TimeLineRenderObject::m_ShadowEnable)
        .Field("m_PreViewObject", &TimeLineRenderObject::m_PreViewObject)
        .Field("defaltAnimName", &TimeLineRenderObject::defaltAnimName)
        .Field("defaultAnimLoop", &TimeLineRenderObject::defaultAnimLoop)
        .Field("adjustColorIndex", &TimeLineRenderObject::adjustColorIndex);
}

Ref<TimeLineRenderObject> TimeLineRenderObject::Create(const AssetRef<MeshRenderObjectAsset>& renderData,
                                                       std::string meshName) {
    // The fields are filled in only after the component is added, so Init has to be called here to
    // build from them.
    const auto actor = SceneObject::Create("TimeLineRenderObject")->AddComponent<TimeLineRenderObject>();
    actor->m_RenderData = renderData;
    actor->m_MeshName = std::move(meshName);
    const Asset* asset = renderData.asset();
    // Compares the exact type: an asset of a class derived from GPUSkinningMeshRenderAsset counts
    // as not animated, and so does a missing asset.
    actor->m_IsAnim = asset && typeid(*asset) == typeid(GPUSkinningMeshRenderAsset);
    actor->Init();
    return actor;
}

void TimeLineRenderObject::Init() {
    // Set before CreateRender, which hands this value to the new render object.
    // RefreshShadowEnable then finds a difference only if a track hides the shadow.
    m_RealShadowEnable = m_ShadowEnable;
    CreateBindPoints();
    CreateRender();
    // A clip that hides the shadow just now goes on doing so.
    RefreshShadowEnable();
}

void TimeLineRenderObject::SetRenderData(const AssetRef<MeshRenderObjectAsset>& renderData) {
    if (renderData != m_RenderData) {
        m_RenderData = renderData;
        Init();
    }
}

void TimeLineRenderObject::SetMeshName(std::string_view meshName) {
    if (meshName != m_MeshName) {
        m_MeshName = meshName;
        Init();
    }
}

void TimeLineRenderObject::CreateBindPoints() {
    int32_t index = -1;
    // Without render data, or with an unknown mesh name, the present bind points stay as they are.
    if (!m_RenderData || !m_RenderData->GetRenderObjectIndex(m_MeshName, index)) {
        return;
    }
    std::vector<Ref<Transform>> unused = std::exchange(m_BindPoints, {});
    // Old points Head and Hand with new names Hand and Foot keep Hand, create Foot and leave Head
    // in the unused list, to be destroyed below. A kept point leaves that list, so a repeated name
    // cannot take it twice.
    for (const std::string& name : At(m_RenderData->datas, index).BindPoints) {
        const Ref<Transform> kept = BindPointAt(unused, name);
        const Ref<Transform> point = kept ? kept : SceneObject::Create(name, transform())->transform();
        std::erase(unused, point);
        point->SetSiblingIndex(static_cast<int>(m_BindPoints.size()));
        m_BindPoints.push_back(point);
    }
    for (const Ref<Transform> point : unused) {
        Util::Destroy(point ? point->sceneObject() : nullptr);
    }
}

void TimeLineRenderObject::CreateRender() {
    ReleaseAndClear(m_RenderObject);
    if (!m_RenderData) {
        return;
    }
    m_RenderObject = m_RenderData->CreateRenderObject(transform(), m_MeshName, m_RealShadowEnable);
    auto* tinted = dynamic_cast<IMaterialPropObject*>(m_RenderObject.get());
    if (Color color; tinted && m_RenderData->GetAdjustColor(adjustColorIndex, color)) {
        tinted->materialPropSet().SetVector(StaticShaderID::ID_AdjustColor, ToFloat4(color));
    }
    // The player may have come with the new render object, so the checker is set again after each
    // rebuild.
    if (const auto player = animPlayer()) {
        player->SetBindPointChecker(this);
    }
}

void TimeLineRenderObject::OnDestroying() {
    // A preview's player outlives the actor.
    if (const auto player = animPlayer()) {
        player->SetBindPointChecker(nullptr);
    }
    EndBindPointLife();
    ReleaseAndClear(m_RenderObject);
}

std::shared_ptr<GPUSkinningPlayer> TimeLineRenderObject::animPlayer() const {
    // A preview that is not skinned gives null; the render object's player is not tried in its
    // place.
    if (m_PreViewObject) {
        const auto skinned = m_PreViewObject.As<GPUSkinningMeshObjectPreview>();
        return skinned ? skinned->AnimPlayer() : nullptr;
    }
    const auto* animated = dynamic_cast<const IAnimObject*>(m_RenderObject.get());
    return animated ? std::dynamic_pointer_cast<GPUSkinningPlayer>(animated->animPlayer()) : nullptr;
}

void TimeLineRenderObject::SetAnimPose(std::string_view animName, float timeLen, bool animLoop, bool continuePlay) {
    if (!m_IsAnim) {
        return;
    }
    // Time gathered for one animation means nothing for another, so it is dropped when the name
    // changes. The same name keeps it.
    if (animName != m_CurAnimName) {
        m_CurAnimName = animName;
        m_ContinueAnimTime = 0;
    }
    m_AnimLoop = animLoop;
    m_ContinueWhenSetPose = continuePlay;
    m_LastSetPosAnimTime = timeLen;
    m_LastSetPosFrame = OrrinTime::frameCount;
    ShowPose();
}

void TimeLineRenderObject::ShowPose() const {
    if (const auto player = animPlayer()) {
        player->SetPoseWithTime(m_CurAnimName, m_ContinueAnimTime + m_LastSetPosAnimTime, m_AnimLoop);
    }
}

void TimeLineRenderObject::OnLateFrame() {
    RefreshShadowDisableTrack();
    // The frame of the request adds nothing. A request for 1.0 s and then two frames of 0.02 s
    // without one show 1.04 s; a new request for the same animation at 1.1 s shows 1.14 s.
    if (m_ContinueWhenSetPose && OrrinTime::frameCount > m_LastSetPosFrame) {
        m_ContinueAnimTime += OrrinTime::deltaTime;
        ShowPose();
    }
}

std::vector<std::string> TimeLineRenderObject::GetAnimNames() const {
    const auto skinned = m_RenderData.As<GPUSkinningMeshRenderAsset>();
    return m_IsAnim && skinned ? skinned->GetClipNames() : std::vector<std::string>();
}

void TimeLineRenderObject::SetShadowEnable(bool shadowEnable) {
    m_ShadowEnable = shadowEnable;
    RefreshShadowEnable();
}

void TimeLineRenderObject::RefreshShadowEnable() {
    const bool wanted = m_ShadowEnable && !m_ShadowDisableTrack;
    // Stores the new state and stops if it is the old one, so the render object and the preview's
    // layer are touched only on a change.
    if (std::exchange(m_RealShadowEnable, wanted) == wanted) {
        return;
    }
    if (auto* projector = dynamic_cast<IShadowProjectorObject*>(m_RenderObject.get())) {
        projector->SetShadowEnable(wanted);
    }
    OrrinExtUtil::ExtSetLayer(m_PreViewObject, wanted ? LayerUtil::Layer_Default : LayerUtil::Layer_ShadowDisable,
                              true);
}

void TimeLineRenderObject::AddShadowDisableTrack(Ref<Director> director, const AssetRef<TimelineTrack>& track) {
    const ShadowDisableTrackInfo info{director, track};
    if (std::ranges::find(m_ShadowDisableTracks, info) == m_ShadowDisableTracks.end()) {
        m_ShadowDisableTracks.push_back(info);
    }
}

void TimeLineRenderObject::RefreshShadowDisableTrack() {
    m_ShadowDisableTrack = std::ranges::any_of(m_ShadowDisableTracks, GetShadowDisable);
    RefreshShadowEnable();
}

bool TimeLineRenderObject::GetShadowDisable(const ShadowDisableTrackInfo& trackInfo) {
    // An entry whose director or track is gone does not hide the shadow.
    if (!trackInfo.director || !trackInfo.track) {
        return false;
    }
    // For a clip from 2 to 5 s, the times 2 and 5 keep the shadow and 3 hides it.
    return std::ranges::any_of(trackInfo.track->clips, [time = trackInfo.director->time()](const TimelineClip& clip) {
        return clip.start < time && time < clip.end();
    });
}

Ref<Transform> TimeLineRenderObject::rootTransform() const {
    return transform();
}

Ref<Transform> TimeLineRenderObject::GetBindPointTransform(int32_t index) {
    return BindPointAt(m_BindPoints, index);
}

Ref<Transform> TimeLineRenderObject::GetBindPointTransform(std::string_view name) {
    return BindPointAt(m_BindPoints, name);
}

bool TimeLineRenderObject::TryGetBindPointTransform(int32_t index, Ref<Transform>& transform) const {
    // Overwrites the caller's reference on failure too, leaving it empty.
    transform = BindPointAt(m_BindPoints, index);
    return static_cast<bool>(transform);
}

bool TimeLineRenderObject::TryGetBindPointTransform(std::string_view name, Ref<Transform>& transform) const {
    transform = BindPointAt(m_BindPoints, name);
    return static_cast<bool>(transform);
}

} // namespace orrin
