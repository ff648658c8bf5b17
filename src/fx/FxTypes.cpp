/*
 * Hands the audio, effect and cutscene types to the TypeRegistry in a single call, one Register
 * list for each group, with the types given as template arguments and so fixed at compile time.
 */
#include "fx/FxTypes.h"

#include "fx/audio/SonraAudioPlayer.h"
#include "fx/audio/SonraSource.h"
#include "fx/cutscenes/MainCameraPositionSync.h"
#include "fx/cutscenes/TimeLinePlayer.h"
#include "fx/cutscenes/tracks/CustomCurveMoveTrack.h"
#include "fx/cutscenes/tracks/CustomEventTrack.h"
#include "fx/cutscenes/tracks/GPUSkinningAnimTrack.h"
#include "fx/cutscenes/tracks/PrefabInstectorTrack.h"
#include "fx/cutscenes/tracks/ShadowDisableTrack.h"
#include "fx/effects/EffectComponentContainer.h"
#include "fx/effects/EffectDataSet.h"
#include "fx/effects/links/EffectParticleLinkShapeModify.h"
#include "fx/effects/links/EffectThunderLighting.h"

namespace orrin {

void RegisterFxTypes() {
    TypeRegistry::Register<SonraAudioPlayer, SonraSource>();
    TypeRegistry::Register<EffectComponentContainer, EffectDataSet, EffectParticleLinkShapeModify,
                           EffectThunderLighting>();
    TypeRegistry::Register<CustomMarker, MainCameraPositionSync, TimeLinePlayer, TimeLineRenderObject>();
    // Every track here is listed together with its clip, so a new pair needs both names in this
    // list and its header among the includes.
    TypeRegistry::Register<CustomCurveMoveClip, CustomCurveMoveTrack, CustomEventClip, CustomEventTrack,
                           GPUSkinningAnimClip, GPUSkinningAnimTrack, PrefabInstectorClip, PrefabInstectorTrack,
                           ShadowDisableClip, ShadowDisableTrack>();
}

} // namespace orrin
