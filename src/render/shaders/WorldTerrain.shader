// The ground. The colour is _BaseMap, with the three layers over it by the red, green and blue of _SplatMap, times the
// vertex colour and _BaseColor. It is lit in the pre-render pass; the forward pass adds the shadows and the fog.
//
//     _LayerSize      the side of a layer's tile in world units
//     _IsInnerCity    1 takes the layers of the lighting group, when that has them
//     _HasRelief      1 for hills that hide other ground, which the pre-render pass, having no depth, cannot sort
#pragma shader World/Terrain
#pragma queue 2450
#pragma keywords BATCHED LIGHTMAP_ON _POINT_LIGHT_EFFECT _TERRAIN_CLOUD_OPEN _INNER_LEYER_OVERRIDE
#pragma property texture _BaseMap white
#pragma property color _BaseColor 1 1 1 1
#pragma property texture _SplatMap black
#pragma property texture _Layer1 white
#pragma property texture _Layer2 white
#pragma property texture _Layer3 white
#pragma property float _LayerSize 8
#pragma property float _IsInnerCity 0
#pragma property float _HasRelief 0
#include "Batch.glsl"
#include "WorldLight.glsl"

VARYING vec3 v_Position;
VARYING vec3 v_Normal;
VARYING vec4 v_UVs;
VARYING vec3 v_Color;

#ifdef VERTEX
uniform vec4 _BaseColor;
in vec3 a_Position;
in vec3 a_Normal;
in vec4 a_Color;
in vec2 a_UV0;
in vec2 a_UV1;

void main() {
    v_Position = (ObjectToWorld() * vec4(a_Position, 1.0)).xyz;
    v_Normal = a_Normal * mat3(WorldToObject());
    v_UVs = vec4(a_UV0, a_UV1);
    v_Color = a_Color.rgb * _BaseColor.rgb;
    gl_Position = _ViewProjection * vec4(v_Position, 1.0);
}
#else
uniform sampler2D _BaseMap;
uniform vec4 _BaseMap_ST;
uniform sampler2D _SplatMap;
uniform sampler2D _Layer1;
uniform sampler2D _Layer2;
uniform sampler2D _Layer3;
uniform float _LayerSize;
uniform float _IsInnerCity;
uniform sampler2D _InnerAlbedoPack1;
uniform sampler2D _InnerAlbedoPack2;
uniform sampler2D _InnerAlbedoPack3;
uniform sampler2D _TerrainCloudMask;
uniform vec4 _TerrainCloudColor;
// For two sheets of cloud: the first's tile in world units, then the second's over the first's.
uniform vec4 _TerrainCloudSizeParam;
// Their speeds, in tenths of a unit a second.
uniform vec4 _TerrainCloudOffsetParam;
uniform float _Time;

vec3 AddLayers(vec3 color, sampler2D first, sampler2D second, sampler2D third) {
    vec3 weights = texture(_SplatMap, v_UVs.xy).rgb;
    vec2 uv = fract(v_Position.xz / _LayerSize);
    color = mix(color, texture(first, uv).rgb, weights.r);
    color = mix(color, texture(second, uv).rgb, weights.g);
    return mix(color, texture(third, uv).rgb, weights.b);
}

vec3 Albedo() {
    vec3 base = texture(_BaseMap, v_UVs.xy * _BaseMap_ST.xy + _BaseMap_ST.zw).rgb;
#ifdef _INNER_LEYER_OVERRIDE
    if (_IsInnerCity > 0.0) {
        return AddLayers(base, _InnerAlbedoPack1, _InnerAlbedoPack2, _InnerAlbedoPack3) * v_Color;
    }
#endif
    return AddLayers(base, _Layer1, _Layer2, _Layer3) * v_Color;
}

vec3 CloudShade() {
#ifdef _TERRAIN_CLOUD_OPEN
    vec4 tiles = _TerrainCloudSizeParam.xyxy * vec4(1.0, 1.0, _TerrainCloudSizeParam.zw);
    vec4 uvs = fract((v_Position.xzxz + _TerrainCloudOffsetParam * (_Time * 0.1)) / tiles);
    float cover = max(texture(_TerrainCloudMask, uvs.xy).r, texture(_TerrainCloudMask, uvs.zw).r);
    return mix(vec3(1.0), _TerrainCloudColor.rgb, cover * _TerrainCloudColor.a);
#else
    return vec3(1.0);
#endif
}

vec3 LitGround() {
    vec3 normal = UnitNormal(v_Normal);
    return Albedo() * (SkyLight(normal, v_UVs.zw) * CloudShade() + PointLights(v_Position, normal));
}
#endif

#pragma pass TerrainPreRender
#pragma ztest Always
#pragma zwrite Off
#pragma fragment
void main() {
    o_Color = vec4(LitGround(), 0.0);
}

#pragma pass Forward
#pragma fragment
uniform float _HasRelief;

void main() {
    // Only open shadows vouch that this camera has been pre-rendered.
    bool isPreRendered = _CustomShadowOpenState > 0.0 && _HasRelief == 0.0;
    vec3 color = isPreRendered ? texture(_TerrainAndShadowTexture, ScreenUV()).rgb : LitGround();
    o_Color = vec4(ApplyFog(ApplyProjectedShadow(color)), 1.0);
}
