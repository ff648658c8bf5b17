#pragma once

#include <string>

#include "engine/base/Prelude.h"

namespace orrin {

struct GPUSkinningClip;

/// The playback of one clip: it turns time into a frame. A clip of length 0 stays at frame 0.
class GPUSkinningSegment {
public:
    GPUSkinningSegment() = default;
    explicit GPUSkinningSegment(const GPUSkinningClip& clip);

    /// Starts at a share of the length. Beyond the end, a loop starts at 0 and any other clip at its end.
    void Enter(float offset, bool isLooping);
    /// `normalizeTime` is clamped.
    void SetPose(float normalizeTime);
    /// Shows the frame of the time before `deltaTime`. False once a clip that does not loop has ended.
    bool Update(float deltaTime);
    /// Keeps the timer, so the frame jumps.
    void SetSpeed(float speed);

    float GetNormalizedTime(float offset) const { return (m_Timer + offset) / m_ActualLength; }
    /// Counted from the top of the pose texture.
    float textureFrame() const { return CurrentFrame + static_cast<float>(m_FrameOffset); }

    std::string name;
    /// Within the clip.
    float CurrentFrame = 0;

private:
    void MoveTo(float time);

    int32_t m_TotalFrame = 0;
    int32_t m_FrameOffset = 0;
    /// In real seconds, as is `m_ActualLength`.
    float m_Timer = 0;
    float m_Length = 0;
    float m_ActualLength = 0;
    /// Frames in a real second.
    float m_Factor = 0;
    bool m_isLooping = false;
};

} // namespace orrin
