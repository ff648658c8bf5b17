/*
 * Turns the scene's light, fog, shadow and time into global shader inputs. Publish gets the
 * globals once, hands them to a helper for each group, and adds the target's size and the time
 * itself. Absent things are written as well, as black or null, so that nothing lingers from the
 * camera before.
 */
#include "engine/gfx/pipeline/SceneUniforms.h"

#include "engine/base/time/Clock.h"
#include "engine/gfx/pipeline/Light.h"
#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/gfx/resources/Texture.h"
#include "engine/gfx/shading/ShaderValues.h"
#include "engine/scene/Transform.h"

namespace orrin::engine::SceneUniforms {
namespace {

float4 Radiance(Color color, float intensity) {
    // Converted to linear before it is scaled: a gamma value of 0.5 at intensity 2 gives about
    // 0.43, while scaling first would give 1.
    return {float3(ToFloat4(GammaToLinear(color))) * intensity, 1};
}

void PublishMainLight(ShaderInputs& globals) {
    const Ref<Light> light = Light::main();
    globals.SetVector(k_MainLightColor, light ? Radiance(light->color, light->intensity) : ToFloat4(k_Black));
    // Forward is the way the light travels, hence the minus sign. Without a light the vector is
    // still of unit length, and w is 0.
    globals.SetVector(k_MainLightDirection,
                      light ? float4(-light->transform()->forward(), light->castsShadows) : float4(k_Up, 0));
}

void PublishEnvironment(const RenderSettings& settings, ShaderInputs& globals) {
    const auto ambient = [&](Color gradientColor) {
        // The intensity counts in the Skybox mode alone; Trilight and Flat use their colours
        // unscaled.
        return Radiance(settings.ambientMode == AmbientMode::Flat ? settings.ambientLight : gradientColor,
                        settings.ambientMode == AmbientMode::Skybox ? settings.ambientIntensity : 1);
    };
    globals.SetVector(k_AmbientSky, ambient(settings.ambientSkyColor));
    globals.SetVector(k_AmbientEquator, ambient(settings.ambientEquatorColor));
    globals.SetVector(k_AmbientGround, ambient(settings.ambientGroundColor));
    globals.SetColor(k_SubtractiveShadowColor, settings.subtractiveShadowColor);
    const bool isCustom = settings.defaultReflectionMode == ReflectionMode::Custom;
    globals.SetTexture(k_ReflectionCube, isCustom ? settings.customReflectionTexture : nullptr);
    globals.SetFloat(k_ReflectionIntensity, settings.reflectionIntensity);
}

void PublishFog(const ScreenFog& fog, ShaderInputs& globals) {
    globals.SetVector(k_ScreenFogColor, ToFloat4(fog.color));
    globals.SetVector(k_ScreenFogParams, {fog.start, fog.offset, fog.scaleX, fog.scaleY});
}

void PublishShadow(const CustomShadow& shadow, ShaderInputs& globals) {
    const float depthSign = Gpu::device().capabilities.usesReversedDepth ? 1 : -1;
    globals.SetKeyword(k_CustomShadowKeyword, shadow.enabled);
    // Applied from right to left, so the sign flips z in view space, before the projection.
    globals.SetMatrix(k_WorldToShadow, shadow.projection * TRS({}, {}, {1, 1, depthSign}) * shadow.view);
}

} // namespace

void Publish(int width, int height) {
    ShaderInputs& globals = ShaderGlobals();
    PublishMainLight(globals);
    PublishEnvironment(RenderSettings::current(), globals);
    PublishFog(PipelineValues::current().screenFog, globals);
    PublishShadow(PipelineValues::current().customShadow, globals);
    const float2 size(width, height);
    globals.SetVector(k_ScreenSize, {size, 1.0f / size});
    globals.SetFloat(k_Time, Clock::frame().time);
}

} // namespace orrin::engine::SceneUniforms
