#pragma once

// What lights the scene as a whole. The pipeline reads all of it anew for each camera, and hands it to shaders under
// the names in "SceneUniforms.h". Colours are gamma values. Main thread only.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

class Material;
class Texture;

/// With `Skybox` the three gradient colours stand for the sky's light, scaled by the ambient intensity.
enum class AmbientMode { Skybox, Trilight, Flat };

enum class ReflectionMode { Skybox, Custom };

struct RenderSettings {
    static RenderSettings& current();

    /// Drawn behind the opaque objects by a base camera that clears to the skybox, on a cube around the camera.
    AssetRef<Material> skybox;
    Color subtractiveShadowColor{0.42f, 0.48f, 0.63f};
    AmbientMode ambientMode = AmbientMode::Skybox;
    float ambientIntensity = 1;
    Color ambientLight{0.2f, 0.2f, 0.2f};
    Color ambientSkyColor{0.21f, 0.23f, 0.26f};
    Color ambientEquatorColor{0.11f, 0.13f, 0.13f};
    Color ambientGroundColor{0.05f, 0.04f, 0.04f};
    ReflectionMode defaultReflectionMode = ReflectionMode::Skybox;
    int defaultReflectionResolution = 128;
    int reflectionBounces = 1;
    float reflectionIntensity = 1;
    AssetRef<Texture> customReflectionTexture;
};

struct Lightmap {
    AssetRef<Texture> color;
    AssetRef<Texture> direction;
    AssetRef<Texture> shadowMask;
};

/// The list that a renderer's lightmap index points into. With an index outside it a renderer has no lightmap.
namespace Lightmaps {

const std::vector<Lightmap>& all();
void Set(std::vector<Lightmap> lightmaps);

} // namespace Lightmaps

/// Fog laid over the world by where it is on the screen. A clear colour means none.
struct ScreenFog {
    /// Linear, unlike the other colours here.
    Color color = k_Clear;
    float start = 0;
    float offset = 0;
    float scaleX = 1;
    float scaleY = 1;
};

/// A shadow view that the game fits itself.
struct CustomShadow {
    bool enabled = false;
    /// On a device without reversed depth the pipeline negates its third row.
    float4x4 view = k_IdentityMatrix;
    float4x4 projection = k_IdentityMatrix;
};

struct PipelineValues {
    static PipelineValues& current();

    /// The size of the cameras' intermediate target over that of the screen. Setting a pipeline asset sets it.
    float renderScale = 1;
    ScreenFog screenFog;
    CustomShadow customShadow;
};

} // namespace orrin::engine
