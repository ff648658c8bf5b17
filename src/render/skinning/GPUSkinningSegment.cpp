/*
 * Derives the frame from a timer in real seconds: `SetSpeed` works out the scaled length and the
 * factor, which `MoveTo` then uses, so it must run before any move.
 */
#include "render/skinning/GPUSkinningSegment.h"

#include <algorithm>

#include "render/skinning/GPUSkinningClip.h"

namespace orrin {

GPUSkinningSegment::GPUSkinningSegment(const GPUSkinningClip& clip)
    : name(clip.name), m_TotalFrame(clip.totalFrames), m_FrameOffset(clip.frameStart), m_Length(clip.length) {
    SetSpeed(1);
}

void GPUSkinningSegment::Enter(float offset, bool isLooping) {
    m_isLooping = isLooping;
    const float time = offset * m_ActualLength;
    const float timeBeyondEnd = isLooping ? 0 : m_ActualLength;
    MoveTo(time > m_ActualLength ? timeBeyondEnd : time);
}

void GPUSkinningSegment::SetPose(float normalizeTime) {
    // In this order a NaN becomes 1.
    MoveTo(std::max(0.0F, std::min(1.0F, normalizeTime)) * m_ActualLength);
}

bool GPUSkinningSegment::Update(float deltaTime) {
    const bool isPastEnd = m_Timer > m_ActualLength;
    if (isPastEnd && !m_isLooping) {
        MoveTo(m_ActualLength);
        return false;
    }
    // A loop restarts at exactly 0 and drops the time beyond the end.
    MoveTo(isPastEnd ? 0 : m_Timer);
    m_Timer += deltaTime;
    return true;
}

void GPUSkinningSegment::SetSpeed(float speed) {
    m_ActualLength = m_Length / speed;
    // With 31 frames over 2 seconds the factor is 15, so the end shows frame 30, the last.
    m_Factor = m_ActualLength == 0 ? 0 : (static_cast<float>(m_TotalFrame) - 1) / m_ActualLength;
}

void GPUSkinningSegment::MoveTo(float time) {
    m_Timer = time;
    CurrentFrame = time * m_Factor;
}

} // namespace orrin
