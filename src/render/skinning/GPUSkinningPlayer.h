#pragma once

#include <vector>

#include "core/objects/IRenderObject.h"
#include "engine/scene/Asset.h"
#include "render/models/IAnimPlayer.h"
#include "render/skinning/GPUSkinningSegment.h"

namespace orrin {

class GPUSkinningMeshRenderAsset;
class MaterialPropSet;
struct BindPointTranslation;

/// Plays baked clips by writing one float, the frame, into an object's overrides. It also fires the clips' events and
/// moves the bind points that the object has made. A new one shows its first clip's first frame and is not playing.
/// Asking for a clip that the asset lacks selects none. Main thread only.
class GPUSkinningPlayer final : public IAnimPlayer, public std::enable_shared_from_this<GPUSkinningPlayer> {
public:
    /// The least speed.
    static constexpr float kEpsilon = 0.0001F;

    /// `renderObj` gets the bind points' poses if it is an `IGPUSkinningBindPointGroup`. It and the set are held
    /// weakly.
    static std::shared_ptr<GPUSkinningPlayer> Create(AssetRef<GPUSkinningMeshRenderAsset> data,
                                                     MaterialPropSet* propertySet, IBindPointGroup* renderObj);
    static std::shared_ptr<GPUSkinningPlayer> Create(AssetRef<GPUSkinningMeshRenderAsset> data,
                                                     IBindPointGroup* renderObj = nullptr) {
        return Create(std::move(data), nullptr, renderObj);
    }
    /// Gives it back to its pool. Repeating it does nothing.
    void Release();

    Ref<SceneObject> owner() const override;
    bool Readly() const override { return m_Readly; }
    float GetClipLength(std::string_view state) override;
    void Play(std::string_view state, float normalizedTime, bool isLooping) override;
    void SetSpeed(float speed) override;
    void AnimUpdate(float deltaTime) override;
    void BindAnimEventCallBack(IAnimatioEventCallBack* callBack) override { m_EventCallBack = callBack; }
    void Pause() override { m_IsPlaying = false; }
    void Continue() override { m_IsPlaying = true; }

    /// These two neither start nor stop the playing. `time` is in the clip's own seconds.
    void SetPose(std::string_view state, float normalizeTime);
    void SetPoseWithTime(std::string_view state, float time, bool animLoop);

    void SetBindPointChecker(IGPUSkinningBindPointGroup* bindPointChecker);
    void SetMaterialPropSet(MaterialPropSet* propertySet);

    /// `offset` is in real seconds. 0 without a clip.
    float GetNormlizeTime(float offset) const { return curClip() ? m_CurSegment.GetNormalizedTime(offset) : 0; }
    bool isPlaying() const { return m_IsPlaying && curClip(); }
    /// The pose of a bind point in the current frame, and whether it is shown.
    bool GetBindPointTranslation(int32_t bindPointIndex, BindPointTranslation& translation, bool& active) const;

    AssetRef<GPUSkinningMeshRenderAsset> AnimaData;
    /// What the shader gets: the frame's row in the pose texture, with a fraction.
    float frameProperty = 0;

private:
    void Init(AssetRef<GPUSkinningMeshRenderAsset> data, MaterialPropSet* propertySet, IBindPointGroup* renderObj);
    void Clear();

    /// Null while none is selected. Do not keep it across a callback.
    const GPUSkinningClip* curClip() const;
    int32_t wholeFrame() const;
    bool SetSegment(std::string_view name);
    void RefreshFrameProperty();
    void CallAnimEvent(int32_t targetFrame);
    void RefreshBindPointTransform();

    int32_t m_CurClipIndex = -1;
    GPUSkinningSegment m_CurSegment;
    bool m_Readly = false;
    bool m_IsPlaying = false;
    float m_Speed = 1;
    WeakPointer<MaterialPropSet> m_PropertySet;
    WeakPointer<IGPUSkinningBindPointGroup> m_BindPointChecker;
    std::vector<bool> m_BindPointActive;
    int32_t m_LastEventFrame = -1;
    bool m_ShadowDisable = false;
    WeakPointer<IAnimatioEventCallBack> m_EventCallBack;
};

} // namespace orrin
