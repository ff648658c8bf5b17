/*
 * Blends two authored sets of map lighting into one and hands the result to the renderer. The
 * `FieldsOf` lists drive both the type descriptions and the blending, which descends from the
 * group through its nested records to single values. `GetRuntimeData` fills a record from two
 * others and publishes nothing; `SetRenderInfo` then writes it to shader globals, pipeline values,
 * render feature settings and the main light. Blending therefore has to come first for its result
 * to be seen.
 */
#include "render/lighting/MapLightDataSingleGroup.h"

#include <tuple>

#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/gfx/shading/ShaderValues.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"
#include "render/StaticShaderID.h"
#include "render/features/OutlineRenderFeatureSetting.h"
#include "render/features/TerrainShadowPreRenderSetting.h"
#include "render/lighting/DirectionalLightEffect.h"

namespace orrin {
namespace {

using namespace StaticShaderID;

// Ties a field's name to its member pointer. The constructor lets both template arguments be
// deduced, so one tuple can hold fields of different types.
template <class Record, class Value>
struct Field {
    Field(std::string_view fieldName, Value Record::*fieldMember) : name(fieldName), member(fieldMember) {}

    // The view owns no text. The names passed in this code are string literals, which live as long
    // as the program.
    std::string_view name;
    Value Record::*member;
};

// Every field is both authored and blended, so each record lists its fields once, for both.
auto FieldsOf(const MapGIData&) {
    // The unnamed parameter only selects the overload, and nothing is read from it. A member
    // missing from such a list is neither described nor blended, so a blend would leave its old
    // value in the result.
    return std::tuple{Field("skyColor", &MapGIData::skyColor),
                      Field("equatorColor", &MapGIData::equatorColor),
                      Field("groundColor", &MapGIData::groundColor),
                      Field("billBoradAmbientColor", &MapGIData::billBoradAmbientColor),
                      Field("reflectionColor", &MapGIData::reflectionColor),
                      Field("cloudColor", &MapGIData::cloudColor),
                      Field("innterMistColor", &MapGIData::innterMistColor)};
}

auto FieldsOf(const MapFogData&) {
    return std::tuple{
        Field("screenFogColor", &MapFogData::screenFogColor), Field("screenFogStart", &MapFogData::screenFogStart),
        Field("screenFogScaleX", &MapFogData::screenFogScaleX), Field("screenFogScaleY", &MapFogData::screenFogScaleY),
        Field("screenFogOffset", &MapFogData::screenFogOffset)};
}

auto FieldsOf(const MapOutlineData&) {
    return std::tuple{Field("outlineColor", &MapOutlineData::outlineColor),
                      Field("outlineRange", &MapOutlineData::outlineRange)};
}

auto FieldsOf(const MapLightData&) {
    // The three directions are stored as rotations, so `Blend` turns them along an arc, where the
    // numbers and colours are mixed in a straight line.
    return std::tuple{Field("lightDir", &MapLightData::lightDir),
                      Field("shadowDir", &MapLightData::shadowDir),
                      Field("waterLightDir", &MapLightData::waterLightDir),
                      Field("lightIntensity", &MapLightData::lightIntensity),
                      Field("billboradLightScale", &MapLightData::billboradLightScale),
                      Field("lightMapDarkness", &MapLightData::lightMapDarkness),
                      Field("lightColor", &MapLightData::lightColor),
                      Field("shadowColor", &MapLightData::shadowColor),
                      Field("billboardEmmisionIntensity", &MapLightData::billboardEmmisionIntensity),
                      Field("seaWaveColor", &MapLightData::seaWaveColor),
                      Field("seaWaveStrenth", &MapLightData::seaWaveStrenth),
                      Field("seaWaveEffectColor", &MapLightData::seaWaveEffectColor),
                      Field("seaCausticStrenth", &MapLightData::seaCausticStrenth),
                      Field("day2NightLerpValue", &MapLightData::day2NightLerpValue),
                      Field("accumulatedWater", &MapLightData::accumulatedWater)};
}

auto FieldsOf(const MapGlossWeightData&) {
    return std::tuple{Field("SmoothnessWeight", &MapGlossWeightData::SmoothnessWeight),
                      Field("MetallicWeight", &MapGlossWeightData::MetallicWeight)};
}

auto FieldsOf(const MapLightDataSingleGroup&) {
    // These entries are records themselves. Where a record has a `GetRuntimeData`, `Blend` calls
    // it, and that is how one blend of the group reaches the single values.
    return std::tuple{Field("GIData", &MapLightDataSingleGroup::GIData),
                      Field("FogData", &MapLightDataSingleGroup::FogData),
                      Field("OutlineData", &MapLightDataSingleGroup::OutlineData),
                      Field("LightData", &MapLightDataSingleGroup::LightData),
                      Field("GlossWeightData", &MapLightDataSingleGroup::GlossWeightData),
                      Field("LightMapGenerateData", &MapLightDataSingleGroup::LightMapGenerateData)};
}

template <class Record>
void DescribeFields(TypeBuilder<Record>& type) {
    // The fold over the comma operator runs from left to right, so the fields are described in the
    // order of their list. A default-made record is enough to select that list.
    std::apply([&](auto... field) { (type.Field(field.name, field.member), ...); }, FieldsOf(Record()));
}

template <class Value>
void Blend(Value& result, const Value& src, const Value& dst, float time) {
    // The way of blending is chosen at compile time: a nested record blends itself, a rotation
    // uses `Slerp`, and anything else `LerpClamped`. The branches not taken are discarded, so a
    // record needs no `LerpClamped` of its own. A number going from 2 to 6 at time 0.25 becomes 3.
    if constexpr (requires { result.GetRuntimeData(src, dst, time); }) {
        result.GetRuntimeData(src, dst, time);
    } else if constexpr (std::same_as<Value, quaternion>) {
        result = Slerp(src, dst, time);
    } else {
        result = LerpClamped(src, dst, time);
    }
}

template <class Record>
void BlendFields(Record& result, const Record& src, const Record& dst, float time) {
    // The same member pointer is applied to all three records, so a field can only be mixed with
    // its own counterpart.
    std::apply([&](auto... field) { (Blend(result.*field.member, src.*field.member, dst.*field.member, time), ...); },
               FieldsOf(result));
}

void SetLinear(PropertyId id, Color color) {
    // Colours are blended as authored and converted only on their way out. Converting before the
    // blend as well would darken them twice; a gamma value of 0.5 is already only about 0.21 in
    // linear light.
    ShaderGlobals().SetVector(id, ToFloat4(GammaToLinear(color)));
}

float4 TowardLight(quaternion rotation) {
    // Light travels along the rotation's forward axis, so the negated axis points back to its
    // source. The zero in w marks a direction, which a translation does not move.
    return {rotation * -k_Forward, 0};
}

} // namespace

void MapGIData::Describe(TypeBuilder<MapGIData>& type) {
    DescribeFields(type);
}

// Overwrites the listed fields of this record whatever they held before, so one record can be
// reused for every step of a transition.
void MapGIData::GetRuntimeData(const MapGIData& src, const MapGIData& dst, float time) {
    BlendFields(*this, src, dst, time);
}

void MapGIData::SetRenderInfo() const {
    SetLinear(ID_MapAmbientSkyColor, skyColor);
    SetLinear(ID_MapAmbientEquatorColor, equatorColor);
    SetLinear(ID_MapAmbientGroundColor, groundColor);
    SetLinear(ID_BillBoradAmbientColor, billBoradAmbientColor);
    SetLinear(ID_MapReflectionColor, reflectionColor);
    SetLinear(ID_TerrainCloudColor, cloudColor);
    SetLinear(ID_InnerCityMistColor, innterMistColor);
}

void MapFogData::Describe(TypeBuilder<MapFogData>& type) {
    DescribeFields(type);
}

void MapFogData::GetRuntimeData(const MapFogData& src, const MapFogData& dst, float time) {
    BlendFields(*this, src, dst, time);
}

void MapFogData::SetRenderInfo() const {
    // The whole struct is assigned, so a member of `screenFog` not named here goes back to its
    // default. The colour is converted here because it does not pass through `SetLinear`.
    PipelineValues::current().screenFog = {.color = GammaToLinear(screenFogColor),
                                           .start = screenFogStart,
                                           .offset = screenFogOffset,
                                           .scaleX = screenFogScaleX,
                                           .scaleY = screenFogScaleY};
}

void MapOutlineData::Describe(TypeBuilder<MapOutlineData>& type) {
    DescribeFields(type);
}

void MapOutlineData::GetRuntimeData(const MapOutlineData& src, const MapOutlineData& dst, float time) {
    BlendFields(*this, src, dst, time);
}

void MapOutlineData::SetRenderInfo() const {
    auto& outline = Deref(
        RenderFeatureSettings::GetOrCreateFeatureSetting<OutlineRenderFeatureSetting>(RenderFeatureType::Outline));
    // The colour is handed over as authored, without a conversion to linear at this step.
    outline.OutlineColor = outlineColor;
    outline.OutlineRange = outlineRange;
}

void MapLightData::Describe(TypeBuilder<MapLightData>& type) {
    DescribeFields(type);
}

void MapLightData::GetRuntimeData(const MapLightData& src, const MapLightData& dst, float time) {
    BlendFields(*this, src, dst, time);
}

void MapLightData::SetRenderInfo(DirectionalLightEffect& mainLight) const {
    // Only the transform turns here. The light publishes the new direction when its own `OnFrame`
    // next notices the turn, while the two setters below publish at once. They ignore the call if
    // this light is not the registered instance.
    mainLight.transform()->SetRotation(lightDir);
    mainLight.SetColor(lightColor);
    mainLight.SetIntensity(lightIntensity);

    auto& shadows = Deref(RenderFeatureSettings::GetOrCreateFeatureSetting<TerrainShadowPreRenderSetting>(
        RenderFeatureType::TerrainAndShadowPreRender));
    // Together with the light's colour and intensity, this is the base from which
    // `MapFlashLightEffect` pulls. Running this after a lightning has been applied would wipe out
    // its pull.
    shadows.ShadowProjectorColor = shadowColor;
    shadows.ShadowProjectorDir = TowardLight(shadowDir);

    ShaderInputs& globals = ShaderGlobals();
    // Water has a light direction of its own, as the projected shadows do, so turning `lightDir`
    // alone moves neither of them.
    globals.SetVector(ID_WaterLightDirection, TowardLight(waterLightDir));
    globals.SetFloat(ID_BillboardEmmisionIntensity, billboardEmmisionIntensity);
    globals.SetFloat(ID_BillboradLightScale, billboradLightScale);
    globals.SetFloat(ID_LightMapDarkness, lightMapDarkness);
    SetLinear(ID_SeaWaveColorPropertyID, seaWaveColor);
    globals.SetFloat(ID_SeaWaveStrenthPropertyID, seaWaveStrenth);
    SetLinear(ID_SeaWaveEffectColorPropertyID, seaWaveEffectColor);
    globals.SetFloat(ID_CausticStrenthPropertyID, seaCausticStrenth);
    globals.SetFloat(ID_AccumulatedWaterPropertyID, accumulatedWater);
    globals.SetFloat(ID_Day2NightLerpValuePropertyID, day2NightLerpValue);
}

void MapGlossWeightData::Describe(TypeBuilder<MapGlossWeightData>& type) {
    DescribeFields(type);
}

void MapGlossWeightData::GetRuntimeData(const MapGlossWeightData& src, const MapGlossWeightData& dst, float time) {
    BlendFields(*this, src, dst, time);
}

void MapGlossWeightData::SetRenderInfo() const {
    ShaderGlobals().SetFloat(ID_MapSmoothnessWeight, SmoothnessWeight);
    ShaderGlobals().SetFloat(ID_MapMetallicWeight, MetallicWeight);
}

void LightMapGenerateData::Describe(TypeBuilder<LightMapGenerateData>& type) {
    // This record has no `FieldsOf` overload, so its flag is described directly and
    // `DescribeFields` cannot be used on it.
    type.Field("isGenerated", &LightMapGenerateData::isGenerated);
}

void MapLightDataSingleGroup::Describe(TypeBuilder<MapLightDataSingleGroup>& type) {
    DescribeFields(type);
}

void MapLightDataSingleGroup::GetRuntimeData(const MapLightDataSingleGroup& src, const MapLightDataSingleGroup& dst,
                                             float time) {
    // One `time` serves all nested records, so fog, outline and light move through a transition in
    // step.
    BlendFields(*this, src, dst, time);
}

void MapLightDataSingleGroup::SetRenderInfo(DirectionalLightEffect& mainLight) const {
    GIData.SetRenderInfo();
    FogData.SetRenderInfo();
    OutlineData.SetRenderInfo();
    // Only this part needs the main light. `LightMapGenerateData` is on the blended list but has
    // nothing to hand over here.
    LightData.SetRenderInfo(mainLight);
    GlossWeightData.SetRenderInfo();
}

} // namespace orrin
