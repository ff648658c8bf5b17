#include "fx/FxTypes.h"

#include "fx/audio/SonraAudioPlayer.h"
#include "fx/audio/SonraSource.h"

namespace orrin {

void RegisterFxTypes() {
    TypeRegistry::Register<SonraAudioPlayer, SonraSource>();
}

} // namespace orrin
