#pragma once

// One complete light of the map and its parts. Colours are gamma values. Each part's `GetRuntimeData` makes it the
// blend of two: colours and numbers stop at the ends, and rotations go on beyond them. `SetRenderInfo` puts it on the
// screen.

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin {

class DirectionalLightEffect;

/// The light that comes from all around.
struct MapGIData {
    static void Describe(TypeBuilder<MapGIData>& type);

    void GetRuntimeData(const MapGIData& src, const MapGIData& dst, float time);
    void SetRenderInfo() const;

    Color skyColor = k_Clear;
    Color equatorColor = k_Clear;
    Color groundColor = k_Clear;
    Color billBoradAmbientColor = k_Clear;
    Color reflectionColor = k_Clear;
    Color cloudColor = k_Clear;
    Color innterMistColor = k_Clear;
};

struct MapFogData {
    static void Describe(TypeBuilder<MapFogData>& type);

    void GetRuntimeData(const MapFogData& src, const MapFogData& dst, float time);
    void SetRenderInfo() const;

    Color screenFogColor = k_Clear;
    float screenFogStart = 0;
    float screenFogScaleX = 0;
    float screenFogScaleY = 0;
    float screenFogOffset = 0;
};

struct MapOutlineData {
    static void Describe(TypeBuilder<MapOutlineData>& type);

    void GetRuntimeData(const MapOutlineData& src, const MapOutlineData& dst, float time);
    void SetRenderInfo() const;

    Color outlineColor = k_Clear;
    float outlineRange = 0;
};

/// The main light, the projected shadows, billboards and the sea.
struct MapLightData {
    static void Describe(TypeBuilder<MapLightData>& type);

    void GetRuntimeData(const MapLightData& src, const MapLightData& dst, float time);
    void SetRenderInfo(DirectionalLightEffect& mainLight) const;

    quaternion lightDir;
    quaternion shadowDir;
    quaternion waterLightDir;
    float lightIntensity = 0;
    float billboradLightScale = 0;
    float lightMapDarkness = 0;
    Color lightColor = k_Clear;
    Color shadowColor = k_Clear;
    float billboardEmmisionIntensity = 0;
    Color seaWaveColor = k_Clear;
    float seaWaveStrenth = 0;
    Color seaWaveEffectColor = k_Clear;
    float seaCausticStrenth = 0;
    float day2NightLerpValue = 0;
    float accumulatedWater = 0;
};

struct MapGlossWeightData {
    static void Describe(TypeBuilder<MapGlossWeightData>& type);

    void GetRuntimeData(const MapGlossWeightData& src, const MapGlossWeightData& dst, float time);
    void SetRenderInfo() const;

    float SmoothnessWeight = 0;
    float MetallicWeight = 0;
};

/// For tools. It is not applied, and a blend has its destination's.
struct LightMapGenerateData {
    static void Describe(TypeBuilder<LightMapGenerateData>& type);

    void GetRuntimeData(const LightMapGenerateData& /*src*/, const LightMapGenerateData& dst, float /*time*/) {
        *this = dst;
    }

    bool isGenerated = false;
};

struct MapLightDataSingleGroup {
    static void Describe(TypeBuilder<MapLightDataSingleGroup>& type);

    void GetRuntimeData(const MapLightDataSingleGroup& src, const MapLightDataSingleGroup& dst, float time);
    void SetRenderInfo(DirectionalLightEffect& mainLight) const;

    MapGIData GIData;
    MapFogData FogData;
    MapOutlineData OutlineData;
    MapLightData LightData;
    MapGlossWeightData GlossWeightData;
    orrin::LightMapGenerateData LightMapGenerateData;
};

} // namespace orrin
