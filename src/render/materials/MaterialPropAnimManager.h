#pragma once

#include "core/app/SingletonObj.h"
#include "core/containers/HeapNonSequenceSet.h"
#include "render/materials/MaterialPropSet.h"

namespace orrin {

class MaterialAnimData;
struct MaterialAnimClip;

/// Plays the clips of the `MaterialAnimData` into property sets; most callers go through
/// `MaterialPropSet::PlayMaterialPropAnim`. A finished clip keeps its last values until it is stopped. The clips of a
/// set that has been destroyed are dropped without a callback. A stale id is ignored. Main thread only.
class MaterialPropAnimManager final : public SingletonObj<MaterialPropAnimManager> {
public:
    /// False, without calling back, when there is no target, no table or no such clip.
    bool PlayAnim(uint32_t clipId, MaterialPropSet* target, NonSequenceSetId& id, MaterialAnimCallback callBack = {});

    /// The clip's time runs on, so it continues where it would have been without the pause.
    void PauseAnim(NonSequenceSetId id) { SetPlaying(id, false); }
    void ContinueAnim(NonSequenceSetId id) { SetPlaying(id, true); }

    /// Removes the clip's overrides, then calls back with false.
    void StopAnim(NonSequenceSetId id);

    void Update();

private:
    static constexpr int32_t k_InitialCapacity = 10;

    struct MaterialPropAnimPlayInfo {
        bool m_isPlaying = true;
        float m_StartTime = 0;
        std::shared_ptr<const MaterialAnimClip> m_Clip;
        WeakPointer<MaterialPropSet> m_Target;
        MaterialAnimCallback m_EndCallBack;
    };

    void OnCreate() override;
    void OnRelease() override { m_MaterialAnimData = nullptr; }

    void SetPlaying(NonSequenceSetId id, bool isPlaying);
    /// Answers whether the clip is still running.
    static bool Evaluate(const MaterialPropAnimPlayInfo& info, float time);

    /// Shared, so that an entry outlasts a callback that stops it.
    HeapNonSequenceSet<std::shared_ptr<MaterialPropAnimPlayInfo>> m_TotalPlayInfo{k_InitialCapacity};
    AssetRef<MaterialAnimData> m_MaterialAnimData;
};

} // namespace orrin
