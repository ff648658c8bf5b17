#pragma once

#include <array>
#include <vector>

#include "core/app/SingletonObj.h"
#include "engine/scene/Ref.h"

namespace orrin {

namespace engine {
class Camera;
class PipelineCameraData;
} // namespace engine

/// A higher type wins when both are enabled.
enum class BaseCameraType : int32_t { MainCamera, EmptyCamera, UIModelCamera, Max };

/// Decides which base camera draws, and which overlay cameras draw over it. It starts at first use, with the scene's
/// main camera and that camera's stack. Destroyed cameras are dropped. Main thread only.
class CameraStackManager : public SingletonObj<CameraStackManager> {
public:
    /// The mask of an overlay camera that draws over every type.
    static constexpr int32_t k_EveryBaseType = -1;

    /// Within a type the camera that was registered last draws.
    void RegistCamera(BaseCameraType type, Ref<Camera> camera);
    void SetCameraEnable(BaseCameraType type, bool enable);

    /// Adds it, or moves it, above those of the same or a lower order. Bit i of `renderMask` stands for base type i.
    void AddOverlayCamera(Ref<Camera> camera, int32_t sortingOrder, int32_t renderMask = k_EveryBaseType);
    void RemoveOverlayCamera(Ref<Camera> camera);

    BaseCameraType GetCurBaseCameraType() const { return m_CurBaseCameraType; }

private:
    static constexpr size_t k_TypeCount = static_cast<size_t>(BaseCameraType::Max);

    struct OverlayCameraInfo {
        int32_t sortingOrder;
        Ref<Camera> camera;
        int32_t baseCameraMask;
    };

    bool mAutoInit() const override { return true; }
    void OnCreate() override;
    void OnRelease() override { m_BaseCameras.clear(); }

    bool ForgetOverlayCamera(Ref<Camera> camera);
    void FlushCameraEnable();
    void ChooseBaseCamera(BaseCameraType type, Ref<Camera> camera);
    void FlushOverlayList();

    /// One list for each type, the newest camera last; none once released.
    std::vector<std::vector<Ref<Camera>>> m_BaseCameras;
    std::array<bool, k_TypeCount> m_CameraEnable{};
    Ref<Camera> m_CurBaseCamera;
    BaseCameraType m_CurBaseCameraType = BaseCameraType::MainCamera;
    int32_t m_CurActiveBaseCameraType = 0;
    Ref<PipelineCameraData> m_CurBaseCameraAdditionalData;
    std::vector<OverlayCameraInfo> m_OverlayCameraInfoList;
};

} // namespace orrin
