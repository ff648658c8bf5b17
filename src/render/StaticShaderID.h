/*
 * Builds one PropertyId from each shader property name, so that drawing code can pass a shared
 * constant in place of a string. The string is what ties a constant to a shader: the C++ name may
 * be changed together with its uses, while a changed string addresses a different property. Being
 * inline, each constant is one object for the whole program, where a plain const at namespace
 * scope would give every including source file its own copy.
 */
#pragma once

#include "engine/gfx/shading/PropertyId.h"

/// The ids of the shader properties that the framework's drawing code writes.
namespace orrin::StaticShaderID {

// An ordinary namespace-scope object defined below the include of this header is initialized after
// these ids, so its constructor may use them. Code that runs during static initialization in a
// source file without the include has no such guarantee.
inline const PropertyId ID_MapMetallicWeight = "_MapMetallicWeight";
inline const PropertyId ID_MapSmoothnessWeight = "_MapSmoothnessWeight";
inline const PropertyId ID_TerrainMipMaxLevel = "_TerrainMipMaxLevel";
inline const PropertyId ID_TerrainMipMapStart = "_TerrainMipMapStart";
inline const PropertyId ID_TerrainMipMapDistance = "_TerrainMipMapDistance";
inline const PropertyId ID_ConnectPathMask = "_ConnectPathMask";
inline const PropertyId ID_VillageOffset = "_VillageOffset";
// The constant and the string differ here: the property is "_RotateAngle", without the "Village"
// of its neighbour "_VillageOffset". Search the shaders for the string, not for the constant's
// name.
inline const PropertyId ID_VillageRotateAngle = "_RotateAngle";
inline const PropertyId ID_InnerCityMistMask = "_InnerCityMistMask";
inline const PropertyId ID_InnerCityMistOffset = "_InnerCityMistOffset";
inline const PropertyId ID_InnerCityMistColor = "_InnerCityMistColor";
inline const PropertyId ID_FrameProperty = "_FrameProperty";
inline const PropertyId ID_ShadowStrength = "_ShadowStrength";
inline const PropertyId ID_TopBlendColor = "_TopBlendColor";
inline const PropertyId ID_TopBlendMap = "_TopBlendMap";
inline const PropertyId ID_TerrainAndShadowTexture = "_TerrainAndShadowTexture";
inline const PropertyId ID_ShadowProjectorTexture = "_ShadowProjectorTexture";
inline const PropertyId ID_DirectionalLightDir = "_DirectionalLightDir";
inline const PropertyId ID_DirectionalLightColor = "_DirectionalLightColor";
inline const PropertyId ID_CustomShadowOpenState = "_CustomShadowOpenState";
inline const PropertyId ID_ShadowProjectorDir = "_ShadowProjectorDir";
inline const PropertyId ID_ShadowProjectorColor = "_ShadowProjectorColor";
// Spelled out as "Direction", while "_DirectionalLightDir" and "_ShadowProjectorDir" end in "Dir".
inline const PropertyId ID_WaterLightDirection = "_WaterLightDirection";
inline const PropertyId ID_MapAmbientSkyColor = "_MapAmbientSkyColor";
inline const PropertyId ID_MapAmbientEquatorColor = "_MapAmbientEquatorColor";
inline const PropertyId ID_MapAmbientGroundColor = "_MapAmbientGroundColor";
// The spelling is part of the property's name and has to match the shader letter for letter. This
// group has three forms, "BillBorad" here, "Billboard" and "Billborad" further down, so one can't
// be inferred from another.
inline const PropertyId ID_BillBoradAmbientColor = "_BillBoradAmbientColor";
inline const PropertyId ID_MapReflectionColor = "_MapReflectionColor";
inline const PropertyId ID_MapReflectionMatcap = "_MapReflectionMatcap";
inline const PropertyId ID_TerrainCloudMask = "_TerrainCloudMask";
inline const PropertyId ID_TerrainCloudColor = "_TerrainCloudColor";
inline const PropertyId ID_TerrainCloudSizeParam = "_TerrainCloudSizeParam";
inline const PropertyId ID_TerrainCloudOffsetParam = "_TerrainCloudOffsetParam";
inline const PropertyId ID_FogColor = "_FogColor";
inline const PropertyId ID_FogStart = "_FogStart";
inline const PropertyId ID_FogRange = "_FogRange";
inline const PropertyId ID_FogParameter = "_FogParameter";
// "Emmision" is likewise part of the name, here and in the intensity below.
inline const PropertyId ID_BillboardEmmisionColor = "_BillboardEmmisionColor";
inline const PropertyId ID_BillboardEmmisionIntensity = "_BillboardEmmisionIntensity";
inline const PropertyId ID_BillboradLightScale = "_BillboradLightScale";
inline const PropertyId ID_Slice = "_Slice";
inline const PropertyId ID_ZTest = "_ZTest";
inline const PropertyId ID_Color = "_Color";
// Begins with a lower-case letter after the underscore, unlike the names around it.
inline const PropertyId ID_uvRect = "_uvRect";
inline const PropertyId ID_WorldRect = "_WorldRect";
inline const PropertyId ID_SliderRect = "_SliderRect";
inline const PropertyId ID_RadianClip = "_RadianClip";
// From here on some constants end in "PropertyID", which the string doesn't have: this one is
// "_BaseMap".
inline const PropertyId ID_BaseMapPropertyID = "_BaseMap";
inline const PropertyId ID_NormalMapPropertyID = "_NormalMap";
inline const PropertyId ID_GlossMapPropertyID = "_GlossMap";
inline const PropertyId ID_LightMapPropertyID = "_LightMap";
inline const PropertyId ID_LightMapDarkness = "_LightMapDarkness";
// A property apart from "_LightMap", of which it is only a longer spelling; "_UserLightMap" below
// is a third one.
inline const PropertyId ID_LightMapOnPropertyID = "_LightMapOn";
inline const PropertyId ID_UserLightMapPropertyID = "_UserLightMap";
inline const PropertyId ID_SeaWaveColorPropertyID = "_SeaWaveColor";
// Written "Strenth", as in "_CausticStrenth" below, whereas "_ShadowStrength" has the usual
// spelling.
inline const PropertyId ID_SeaWaveStrenthPropertyID = "_SeaWaveStrenth";
inline const PropertyId ID_SeaWaveEffectColorPropertyID = "_SeaWaveEffectColor";
inline const PropertyId ID_CausticStrenthPropertyID = "_CausticStrenth";
inline const PropertyId ID_AccumulatedWaterPropertyID = "_AccumulatedWater";
inline const PropertyId ID_Day2NightLerpValuePropertyID = "_Day2NightLerpValue";
inline const PropertyId ID_VertexShake = "_VertexShake";
inline const PropertyId ID_AdjustColor = "_AdjustColor";
inline const PropertyId ID_AdjustAlpha = "_AdjustAlpha";
inline const PropertyId ID_RimLightColor = "_RimLightColor";
inline const PropertyId ID_OutlineColor = "_OutlineColor";
inline const PropertyId ID_OutlineRange = "_OutlineRange";
inline const PropertyId ID_UIClip = "_UIClip";
inline const PropertyId ID_Radius = "_Radius";
inline const PropertyId ID_ProgressValue = "_ProgressValue";
inline const PropertyId ID_FanShaped = "_FanShaped";
inline const PropertyId ID_FanAngle = "_FanAngle";
inline const PropertyId ID_VisiblePointLightCount = "_VisiblePointLightCount";
inline const PropertyId ID_PointLightPositions = "_PointLightPositions";
inline const PropertyId ID_PointLightColors = "_PointLightColors";
inline const PropertyId ID_CaptureScreenBlurTexture = "_CaptureScreenBlurTexture";
inline const PropertyId ID_TextureMipmapOffset = "_TextureMipmapOffset";
inline const PropertyId ID_ObjectToWorld = "_ObjectToWorld";
inline const PropertyId ID_WorldToObject = "_WorldToObject";
// This name is also the beginning of "_HUDFontTextureMapping", so a plain text search for it finds
// both; the sprite pair below behaves the same way.
inline const PropertyId ID_HUDFontTexture = "_HUDFontTexture";
inline const PropertyId ID_HUDFontTextureMapping = "_HUDFontTextureMapping";
inline const PropertyId ID_HUDSpriteTexture = "_HUDSpriteTexture";
inline const PropertyId ID_HUDSpriteTextureMapping = "_HUDSpriteTextureMapping";
inline const PropertyId ID_AtlasTreeScaleParam = "_AtlasTreeScaleParam";
// Has a second underscore after "AtlasTree", which "_AtlasTreeScaleParam" lacks.
inline const PropertyId ID_AtlasTree_SpritePivot = "_AtlasTree_SpritePivot";

} // namespace orrin::StaticShaderID
