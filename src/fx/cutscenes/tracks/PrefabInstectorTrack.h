#pragma once

#include "engine/anim/timeline/ClipOf.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/scene/SceneTemplate.h"

namespace orrin {

enum class BindCameraType : int32_t { None, MainCamera, UICamera };

/// Keeps a copy of a template under the cut-scene while the clip plays. A pause removes it too.
class PrefabInstectorBehaviour final : public ClipBehaviour {
public:
    static void Describe(TypeBuilder<PrefabInstectorBehaviour>& type);

    void OnPlay() override;
    void OnPause() override;

    Ref<Camera> GetBindCamera() const;

    AssetRef<SceneTemplate> prefab;
    /// These two are for the copy's first canvas.
    BindCameraType BindCamera = BindCameraType::None;
    std::string SortingLayer = "Guide";
    Ref<SceneObject> instence;
    Ref<Transform> root;

private:
    Ref<SceneObject> CloneInactive() const;
    void BindCanvas() const;
};

class PrefabInstectorClip final : public ClipOf<PrefabInstectorBehaviour> {
public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Ref<SceneObject> owner) override;
};

class PrefabInstectorTrack final : public TimelineTrack {};

} // namespace orrin
