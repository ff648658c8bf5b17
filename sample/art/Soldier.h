#pragma once

#include "art/Model.h"

namespace orrin::sample::art {

/// A little foot soldier, about 1.3 units tall, who faces +z. Write him as "Soldier.skin.gltf". His clips are "idle",
/// "run", "attack01", which strikes with event 1, and "dead". His right hand is the bind point "P_Hand". His livery
/// takes the tints: blue, red, green.
Model Soldier();

/// For his hand: the grip is at the origin and the blade along +z.
Model Sword();

} // namespace orrin::sample::art
