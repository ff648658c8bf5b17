#include "fx/FxTypes.h"

#include "fx/audio/SonraAudioPlayer.h"
#include "fx/audio/SonraSource.h"
#include "fx/effects/EffectComponentContainer.h"
#include "fx/effects/EffectDataSet.h"
#include "fx/effects/links/EffectParticleLinkShapeModify.h"
#include "fx/effects/links/EffectThunderLighting.h"

namespace orrin {

void RegisterFxTypes() {
    TypeRegistry::Register<SonraAudioPlayer, SonraSource>();
    TypeRegistry::Register<EffectComponentContainer, EffectDataSet, EffectParticleLinkShapeModify,
                           EffectThunderLighting>();
}

} // namespace orrin
