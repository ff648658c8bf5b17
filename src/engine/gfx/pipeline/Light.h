#pragma once

#include "engine/math/Color.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Component.h"

namespace orrin::engine {

enum class LightType { Spot, Directional, Point };

/// A light that shines along its object's forward axis. Only the main light reaches shaders.
class Light : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    /// The most intense of the enabled directional lights. There may be none.
    static Ref<Light> main();

    LightType lightType = LightType::Directional;
    Color color = k_White;
    float intensity = 1;
    bool castsShadows = false;

private:
    void OnEnabled() override { m_Entry.Join(*this); }
    void OnDisabled() override { m_Entry.Leave(); }

    ActiveList<Light>::Entry m_Entry;
};

} // namespace orrin::engine
