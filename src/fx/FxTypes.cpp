#include "fx/FxTypes.h"

#include "fx/audio/SonraAudioPlayer.h"
#include "fx/audio/SonraSource.h"
#include "fx/effects/EffectComponentContainer.h"

namespace orrin {

void RegisterFxTypes() {
    TypeRegistry::Register<SonraAudioPlayer, SonraSource>();
    TypeRegistry::Register<EffectComponentContainer>();
}

} // namespace orrin
