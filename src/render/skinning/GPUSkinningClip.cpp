/*
 * Lists the fields of the baked-clip types for the type system, from the clip down to its windows,
 * events and bind-point poses; a member without a Field line stays unknown to it.
 */
#include "render/skinning/GPUSkinningClip.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void GPUSkinningAnimationEventInfo::Describe(TypeBuilder<GPUSkinningAnimationEventInfo>& type) {
    type.Field("frameIndex", &GPUSkinningAnimationEventInfo::frameIndex)
        .Field("eventFlag", &GPUSkinningAnimationEventInfo::eventFlag);
}

void GPUSkinningAnimState::Describe(TypeBuilder<GPUSkinningAnimState>& type) {
    // Both ends count, so 3 to 5 holds three frames. The two numbers have no effect on Contains
    // while Enabled is false.
    type.Field("Enabled", &GPUSkinningAnimState::Enabled)
        .Field("StartFrame", &GPUSkinningAnimState::StartFrame)
        .Field("EndFrame", &GPUSkinningAnimState::EndFrame);
}

void BindPointTranslation::Describe(TypeBuilder<BindPointTranslation>& type) {
    type.Field("scale", &BindPointTranslation::scale)
        .Field("position", &BindPointTranslation::position)
        .Field("rotation", &BindPointTranslation::rotation);
}

void BindPointGroup::Describe(TypeBuilder<BindPointGroup>& type) {
    type.Field("hideState", &BindPointGroup::hideState).Field("transformArray", &BindPointGroup::transformArray);
}

void GPUSkinningClip::Describe(TypeBuilder<GPUSkinningClip>& type) {
    // The first and last frames lie at time 0 and at length, so 31 frames over 1 second are 1/30
    // second apart, not 1/31.
    type.Field("name", &GPUSkinningClip::name)
        .Field("length", &GPUSkinningClip::length)
        .Field("isLooping", &GPUSkinningClip::isLooping)
        .Field("totalFrames", &GPUSkinningClip::totalFrames)
        .Field("frameStart", &GPUSkinningClip::frameStart)
        .Field("bindPoints", &GPUSkinningClip::bindPoints)
        .Field("m_AnimEvents", &GPUSkinningClip::m_AnimEvents)
        .Field("shadowDisableState", &GPUSkinningClip::shadowDisableState);
}

} // namespace orrin
