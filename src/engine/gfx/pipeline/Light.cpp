/*
 * Describes a light's fields and picks the main light by searching the list of enabled ones.
 */
#include "engine/gfx/pipeline/Light.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("lightType", &Light::lightType)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("castsShadows", &Light::castsShadows);
}

Ref<Light> Light::main() {
    Light* brightest = nullptr;
    for (Light* light : ActiveList<Light>::members()) {
        // The comparison is strict, so of two equally intense lights the one earlier in the list
        // stays.
        if (light->lightType == LightType::Directional && (!brightest || light->intensity > brightest->intensity)) {
            brightest = light;
        }
    }
    return brightest;
}

} // namespace orrin::engine
