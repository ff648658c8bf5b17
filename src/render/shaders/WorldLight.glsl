// The light, the fog and the projected shadows that the world's shaders share. Colours are linear. The map's lighting
// comes first; until it has been set, the scene's own light and ambient colours stand in.

#ifdef FRAGMENT
uniform vec4 _DirectionalLightColor;
uniform vec4 _DirectionalLightDir;
uniform vec4 _MapAmbientSkyColor;
uniform vec4 _MapAmbientEquatorColor;
uniform vec4 _MapAmbientGroundColor;
uniform vec4 _MainLightColor;
uniform vec4 _MainLightDirection;
uniform vec4 _AmbientSky;
uniform vec4 _AmbientEquator;
uniform vec4 _AmbientGround;

uniform int _VisiblePointLightCount;
// w is 1 / range^2 in a position, and the intensity in a colour.
uniform vec4 _PointLightPositions[8];
uniform vec4 _PointLightColors[8];

uniform sampler2D _LightmapColor;
uniform vec4 _LightmapScaleOffset;
uniform float _LightMapDarkness;

// The lit terrain, with the strength of the projected shadows in alpha.
uniform sampler2D _TerrainAndShadowTexture;
uniform float _CustomShadowOpenState;
uniform vec4 _ShadowProjectorColor;

uniform vec4 _ScreenSize;
uniform vec4 _ScreenFogColor;
uniform vec4 _ScreenFogParams;

// How far the main light reaches round to the far side, which softens the edge of the shade.
const float k_LightWrap = 0.25;

vec2 ScreenUV() {
    return gl_FragCoord.xy * _ScreenSize.zw;
}

// A mesh without normals faces up.
vec3 UnitNormal(vec3 normal) {
    return dot(normal, normal) > 0.0 ? normalize(normal) : vec3(0.0, 1.0, 0.0);
}

vec3 MapOrScene(vec4 map, vec4 scene) {
    return map == vec4(0.0) ? scene.rgb : map.rgb;
}

vec3 AmbientLight(vec3 normal) {
    vec3 pole = normal.y > 0.0 ? MapOrScene(_MapAmbientSkyColor, _AmbientSky)
                               : MapOrScene(_MapAmbientGroundColor, _AmbientGround);
    return mix(MapOrScene(_MapAmbientEquatorColor, _AmbientEquator), pole, abs(normal.y));
}

vec3 MainLight(vec3 normal) {
    float facing = dot(normal, UnitNormal(MapOrScene(_DirectionalLightDir, _MainLightDirection)));
    return MapOrScene(_DirectionalLightColor, _MainLightColor) * max(facing + k_LightWrap, 0.0) / (1.0 + k_LightWrap);
}

vec3 PointLights(vec3 position, vec3 normal) {
    vec3 sum = vec3(0.0);
#ifdef _POINT_LIGHT_EFFECT
    for (int i = 0; i < _VisiblePointLightCount; ++i) {
        vec3 toLight = _PointLightPositions[i].xyz - position;
        float reach = max(1.0 - dot(toLight, toLight) * _PointLightPositions[i].w, 0.0);
        float facing = dot(normal, UnitNormal(toLight)) * 0.5 + 0.5;
        sum += _PointLightColors[i].rgb * (_PointLightColors[i].w * reach * reach * facing);
    }
#endif
    return sum;
}

// A lightmap takes the place of the main and the ambient light, so the time of day has to dim it.
vec3 BakedLight(sampler2D lightmap, vec4 scaleOffset, vec2 uv) {
    return texture(lightmap, uv * scaleOffset.xy + scaleOffset.zw).rgb * max(1.0 - _LightMapDarkness, 0.0);
}

vec3 SkyLight(vec3 normal, vec2 lightmapUV) {
#ifdef LIGHTMAP_ON
    return BakedLight(_LightmapColor, _LightmapScaleOffset, lightmapUV);
#else
    return AmbientLight(normal) + MainLight(normal);
#endif
}

// For what lies on the ground. Four reads soften the edge.
vec3 ApplyProjectedShadow(vec3 color) {
    if (_CustomShadowOpenState == 0.0) {
        return color;
    }
    float shadow = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 pixel = clamp(gl_FragCoord.xy + vec2(i & 1, i >> 1), vec2(0.5), _ScreenSize.xy - 0.5);
        shadow += texture(_TerrainAndShadowTexture, pixel * _ScreenSize.zw).a * 0.25;
    }
    return mix(color, _ShadowProjectorColor.rgb, shadow);
}

// The fog closes in from the screen's edges. Distances are in half screens, times the two scales, from the middle moved
// up by the offset: it begins at the start, and is whole one further out.
vec3 ApplyFog(vec3 color) {
    float reach = length((ScreenUV() * 2.0 - 1.0 - vec2(0.0, _ScreenFogParams.y)) * _ScreenFogParams.zw);
    return mix(color, _ScreenFogColor.rgb, smoothstep(0.0, 1.0, reach - _ScreenFogParams.x) * _ScreenFogColor.a);
}
#endif
