#pragma once

#include "engine/math/Vector.h"

namespace orrin::ShaderUtil {

/// The direction in which projected shadows fall.
float3 ShadowProjectorDir();

/// Whether screen captures may copy the colour buffer on this graphics device.
bool CopyColorEnable();

/// Gives the default sprite and canvas materials their shaders, for the whole run.
void InitDefaultShader();

} // namespace orrin::ShaderUtil
