#pragma once

#include <string>
#include <vector>

#include "core/objects/IRenderObject.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace orrin::engine {
class Director;
class TimelineTrack;
} // namespace orrin::engine

namespace orrin {

class GPUSkinningPlayer;
class MeshRenderObjectAsset;
class MeshRenderObjectPreview;

struct ShadowDisableTrackInfo {
    bool operator==(const ShadowDisableTrackInfo&) const = default;

    Ref<Director> director;
    AssetRef<TimelineTrack> track;
};

/// An actor of a cut-scene: it hosts a render object, keeps children as its bind points, and shows the animation and
/// the shadow that the timeline's tracks ask for.
///
///     { "$type": "TimeLineRenderObject", "m_RenderData": "Figures/Guide", "m_MeshName": "Guide", "m_IsAnim": true }
class TimeLineRenderObject final : public Component,
                                   public IShadowProjectorObject,
                                   public IGPUSkinningBindPointGroup,
                                   public IBindPointGroup {
public:
    static void Describe(TypeBuilder<TimeLineRenderObject>& type);

    /// On a new scene object.
    static Ref<TimeLineRenderObject> Create(const AssetRef<MeshRenderObjectAsset>& renderData, std::string meshName);

    /// Builds the bind points, keeping those whose names remain, and the render object. Waking builds only the latter.
    void Init();

    const AssetRef<MeshRenderObjectAsset>& renderData() const { return m_RenderData; }
    /// Whether the actor is animated stays as it was.
    void SetRenderData(const AssetRef<MeshRenderObjectAsset>& renderData);
    const std::string& meshName() const { return m_MeshName; }
    void SetMeshName(std::string_view meshName);

    /// With `continuePlay` the animation runs on in frames without a request, and that time stays added until another
    /// animation is asked for.
    void SetAnimPose(std::string_view animName, float timeLen, bool animLoop, bool continuePlay);
    std::vector<std::string> GetAnimNames() const;

    void SetShadowEnable(bool shadowEnable) override;
    void RefreshShadowEnable();
    /// The actor casts no shadow while the director is strictly inside a clip of the track.
    void AddShadowDisableTrack(Ref<Director> director, const AssetRef<TimelineTrack>& track);
    void RefreshShadowDisableTrack();
    static bool GetShadowDisable(const ShadowDisableTrackInfo& trackInfo);

    Ref<Transform> rootTransform() const override;
    Ref<Transform> GetBindPointTransform(int32_t index) override;
    Ref<Transform> GetBindPointTransform(std::string_view name) override;
    bool TryGetBindPointTransform(int32_t index, Ref<Transform>& transform) const override;
    bool TryGetBindPointTransform(std::string_view name, Ref<Transform>& transform) const override;

    /// These two are notes for authors.
    std::string defaltAnimName;
    bool defaultAnimLoop = false;
    int32_t adjustColorIndex = 0;

private:
    void OnLoaded() override { m_RealShadowEnable = m_ShadowEnable; }
    void OnWake() override { CreateRender(); }
    void OnLateFrame() override;
    void OnDestroying() override;

    void CreateBindPoints();
    void CreateRender();
    std::shared_ptr<GPUSkinningPlayer> animPlayer() const;
    void ShowPose() const;

    AssetRef<MeshRenderObjectAsset> m_RenderData;
    std::string m_MeshName;
    bool m_IsAnim = false;
    std::vector<Ref<Transform>> m_BindPoints;
    /// When there is one, it is what is animated.
    Ref<MeshRenderObjectPreview> m_PreViewObject;
    std::shared_ptr<IRenderObject> m_RenderObject;

    bool m_ShadowEnable = true;
    bool m_ShadowDisableTrack = false;
    bool m_RealShadowEnable = true;
    std::vector<ShadowDisableTrackInfo> m_ShadowDisableTracks;

    int32_t m_LastSetPosFrame = -1;
    bool m_ContinueWhenSetPose = false;
    std::string m_CurAnimName;
    bool m_AnimLoop = false;
    float m_ContinueAnimTime = 0;
    float m_LastSetPosAnimTime = 0;
};

} // namespace orrin
