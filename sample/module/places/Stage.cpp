/*
 * Keeps all that a small scene loads under one root, offers a fixed view of it as a virtual
 * camera, and takes everything down together.
 */
#include "places/Stage.h"

#include "core/assets/AssetManager.h"
#include "engine/scene/SceneObject.h"
#include "render/lighting/MapLightingManager.h"
#include "world/camera/CameraManager.h"

namespace orrin::sample {

Stage::Stage(float3 eye, float3 target) : m_Root(SceneObject::Create("Stage")->transform()) {
    Look(eye, target);
    CameraManager::Instance().AddVirtualCamera(this);
}

Stage::~Stage() {
    // The instances hang below the root, so they are released before it is destroyed.
    for (InstanceHandlerPtr& instance : m_Instances) {
        ReleaseHandler(instance, true);
    }
    m_Root->sceneObject()->Destroy();
    MapLightingManager::Instance().SetLightInfo(k_Day, 0);
}

void Stage::Look(float3 eye, float3 target) {
    m_Eye = eye;
    // The eye and the target must differ, for a zero vector has no direction.
    m_Rotation = LookRotation(Normalize(target - eye));
}

void Stage::Add(const std::string& templateKey, InstanceCallback onLoaded) {
    m_Instances.push_back(AssetManager::Instance().Instantiate(templateKey, AssetType::MapScene, std::move(onLoaded),
                                                               InstantiationMode::Imediate, m_Root));
}

} // namespace orrin::sample
