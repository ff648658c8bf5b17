#pragma once

#include "engine/gfx/shading/PropertyId.h"

/// The names under which shaders get the scene's light. Colours are linear, directions are in world space.
namespace orrin::engine::SceneUniforms {

/// vec4: the main light's colour times its intensity; black when there is none.
inline const PropertyId k_MainLightColor = "_MainLightColor";
/// vec4: the unit vector toward the main light; w is 1 when it casts shadows.
inline const PropertyId k_MainLightDirection = "_MainLightDirection";

/// vec4: the ambient light from above, from the side and from below. All three are the same in the flat mode.
inline const PropertyId k_AmbientSky = "_AmbientSky";
inline const PropertyId k_AmbientEquator = "_AmbientEquator";
inline const PropertyId k_AmbientGround = "_AmbientGround";
/// vec4.
inline const PropertyId k_SubtractiveShadowColor = "_SubtractiveShadowColor";
/// samplerCube, black unless the reflection mode is custom; and a float to multiply it by.
inline const PropertyId k_ReflectionCube = "_ReflectionCube";
inline const PropertyId k_ReflectionIntensity = "_ReflectionIntensity";

/// vec4: clear when there is no fog.
inline const PropertyId k_ScreenFogColor = "_ScreenFogColor";
/// vec4: start, offset, horizontal scale, vertical scale.
inline const PropertyId k_ScreenFogParams = "_ScreenFogParams";

/// A keyword, on with the custom shadow; and the mat4 from world space to that shadow's clip space.
inline const PropertyId k_CustomShadowKeyword = "CUSTOM_SHADOW";
inline const PropertyId k_WorldToShadow = "_WorldToShadow";

/// A keyword, on for a renderer that has a lightmap, which then also gets the four below.
inline const PropertyId k_LightmapKeyword = "LIGHTMAP_ON";
/// sampler2D, to be sampled at a_UV1 * scaleOffset.xy + scaleOffset.zw.
inline const PropertyId k_LightmapColor = "_LightmapColor";
inline const PropertyId k_LightmapDirection = "_LightmapDirection";
inline const PropertyId k_LightmapShadowMask = "_LightmapShadowMask";
/// vec4.
inline const PropertyId k_LightmapScaleOffset = "_LightmapScaleOffset";

/// vec4: the width and height of the camera's target in pixels, then their reciprocals.
inline const PropertyId k_ScreenSize = "_ScreenSize";
/// float: scaled seconds since start-up.
inline const PropertyId k_Time = "_Time";

/// Sets the globals among these. The pipeline does it for each camera.
void Publish(int width, int height);

} // namespace orrin::engine::SceneUniforms
