/*
 * Turns one light component into two shader globals, a colour scaled by intensity and a direction.
 * `Instance` finds or makes the component that the setters and the frame check answer to, and
 * `OnWake` registers itself if none is known yet. Later changes are published only when a
 * comparison with the stored value shows a difference.
 */
#include "render/lighting/DirectionalLightEffect.h"

#include "engine/gfx/pipeline/DebugDraw.h"
#include "engine/gfx/shading/ShaderValues.h"
#include "engine/scene/Scene.h"
#include "engine/scene/types/Describe.h"
#include "render/StaticShaderID.h"

namespace orrin {

Ref<DirectionalLightEffect> DirectionalLightEffect::m_instance;

void DirectionalLightEffect::Describe(TypeBuilder<DirectionalLightEffect>& type) {
    type.Field("LightColor", &DirectionalLightEffect::LightColor)
        .Field("LightIntensity", &DirectionalLightEffect::LightIntensity);
}

Ref<DirectionalLightEffect> DirectionalLightEffect::Instance() {
    if (!m_instance) {
        m_instance = Scene::FindFirst<DirectionalLightEffect>();
    }
    if (!m_instance) {
        m_instance = SceneObject::Create("DirectionalLightEffect")->AddComponent<DirectionalLightEffect>();
    }
    return m_instance;
}

void DirectionalLightEffect::SetColor(Color value) {
    // A nearly equal colour is not stored either, so small steps add up against the old value
    // until one counts.
    if (m_instance == this && !NearlyEqual(ToFloat4(value), ToFloat4(LightColor))) {
        LightColor = value;
        PublishColor();
    }
}

void DirectionalLightEffect::SetIntensity(float value) {
    if (m_instance == this && value != LightIntensity) {
        LightIntensity = value;
        PublishColor();
    }
}

void DirectionalLightEffect::SetRotation() {
    constexpr float k_SameRotation = 0.999999f;
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // turns below about 0.16 degrees pass. They are measured from the last published rotation, so
    // a slow turn still gets through.
    if (Dot(transform()->rotation(), m_Rotation) <= k_SameRotation) {
        PublishDirection();
    }
}

void DirectionalLightEffect::OnDrawGizmosSelected() const {
    constexpr float k_Radius = 0.1f;
    constexpr int k_RayCount = 8;
    const Transform& pose = *transform();
    DebugDraw::DrawWireSphere(pose.position(), k_Radius);
    for (int i = 0; i < k_RayCount; ++i) {
        // Eight rays stand 45 degrees apart around the forward axis.
        const quaternion around = AngleAxis(360.0f * static_cast<float>(i) / k_RayCount, pose.forward());
        const float3 start = pose.position() + around * pose.right() * k_Radius;
        DebugDraw::DrawLine(start, start + pose.forward());
    }
}

void DirectionalLightEffect::OnWake() {
    if (!m_instance) {
        m_instance = this;
    }
    PublishDirection();
}

void DirectionalLightEffect::OnEnabled() {
    PublishDirection();
    PublishColor();
}

void DirectionalLightEffect::OnFrame() {
    if (m_instance == this) {
        SetRotation();
    }
}

void DirectionalLightEffect::PublishColor() const {
    const float3 light = float3(ToFloat4(LightColor)) * LightIntensity;
    ShaderGlobals().SetVector(StaticShaderID::ID_DirectionalLightColor, {light, 1});
}

void DirectionalLightEffect::PublishDirection() {
    // Storing the rotation here gives `SetRotation` its next reference.
    m_Rotation = transform()->rotation();
    ShaderGlobals().SetVector(StaticShaderID::ID_DirectionalLightDir, -transform()->localToWorldMatrix()[2]);
}

} // namespace orrin
