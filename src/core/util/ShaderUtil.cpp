/*
 * Supplies a fixed shadow direction, rules out colour copies on one graphics device, and sets the
 * shaders of two default materials.
 */
#include "core/util/ShaderUtil.h"

#include "engine/base/app/Application.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/gfx/resources/Material.h"

namespace orrin::ShaderUtil {

float3 ShadowProjectorDir() {
    constexpr float3 k_SunAngles{50, 260, 0};
    // Worked out on the first call and kept, so later calls only return the stored vector.
    static const float3 direction = FromEuler(k_SunAngles) * k_Forward;
    return direction;
}

bool CopyColorEnable() {
    return Application::device().graphicsDeviceName != "PowerVR Rogue GE8320";
}

void InitDefaultShader() {
    Material::DefaultSprite()->SetShader(Shader::Find("CustomSprites/Default"));
    Graphic::sharedDefaultMaterial()->SetShader(Shader::Find("CustomUI/Default"));
}

} // namespace orrin::ShaderUtil
