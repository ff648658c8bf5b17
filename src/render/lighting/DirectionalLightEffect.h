#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace orrin {

/// The world's main light: it publishes its colour and its direction to the world's shaders when they change. The first
/// one to wake is the instance; any other publishes only when it is enabled.
class DirectionalLightEffect final : public Component {
public:
    static void Describe(TypeBuilder<DirectionalLightEffect>& type);

    /// Found in the scene, or else made.
    static Ref<DirectionalLightEffect> Instance();

    /// The setters act only on the instance.
    Color color() const { return LightColor; }
    void SetColor(Color value);
    float intensity() const { return LightIntensity; }
    void SetIntensity(float value);

    /// Publishes the direction if its object has turned. The instance does this every frame.
    void SetRotation();

    void OnDrawGizmosSelected() const;

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnFrame() override;

    void PublishColor() const;
    void PublishDirection();

    static Ref<DirectionalLightEffect> m_instance;

    Color LightColor = k_White;
    float LightIntensity = 1;
    /// As last published.
    quaternion m_Rotation;
};

} // namespace orrin
