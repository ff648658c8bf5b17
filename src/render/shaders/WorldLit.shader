// Models, buildings, props and roads, on the plain path or batched. The colour is
// _BaseMap x vertex colour x _BaseColor, times _AdjustColor as far as the vertex colour's alpha allows.
//
//     _AdjustAlpha        below 1 it dissolves, and so needs no sorting
//     _VertexShake        how far it wobbles, for each unit of height
//     _RimLightColor      added along the silhouette, times its alpha
//     _ShadowStrength     of the shadow that it projects on the plane at the height _ShadowPlane; 0 for none
//     _OutlineScale       times the outline feature's width; 0 for none
//     _FlatShading        1 lights each triangle by its own plane. An outline tears where the normals of a corner differ,
//                         so a faceted model wants smooth normals and this, in place of split normals
//     _ReceivesShadows    1 for what lies on the ground, like a road
//     _Cutoff             texels with less alpha are holes
//
// With ATLAS_TREE the mesh is a card that faces the camera and shows the part _BaseMap_ST of the texture. Its pivot, from
// 0 to 1, and its size are in _AtlasTree_SpritePivot.
//
// With GPU_SKINNING the mesh takes the pose _FrameProperty of _AnimTexture; its second texture coordinates name the bones.
#pragma shader World/Lit
#pragma keywords BATCHED ATLAS_TREE GPU_SKINNING LIGHTMAP_ON _USERLIGHTMAP _POINT_LIGHT_EFFECT
#pragma property texture _BaseMap white
#pragma property vector _BaseMap_ST 1 1 0 0
#pragma property color _BaseColor 1 1 1 1
#pragma property float _Cutoff 0.5
#pragma property color _AdjustColor 1 1 1 1
#pragma property float _AdjustAlpha 1
#pragma property float _VertexShake 0
#pragma property color _RimLightColor 0 0 0 0
#pragma property float _ShadowStrength 1
#pragma property float _ShadowPlane 0
#pragma property float _OutlineScale 1
#pragma property float _FlatShading 0
#pragma property float _ReceivesShadows 0
#pragma property texture _LightMap white
#pragma property float _LightMapOn 0
#pragma property float _UserLightMap 0
#pragma property vector _AtlasTree_SpritePivot 0.5 0 1 1
#pragma property texture _AnimTexture clear
#pragma property float _FrameProperty 0
#include "Batch.glsl"
#include "Skinning.glsl"

VARYING vec2 v_UV;
flat VARYING float v_Alpha;

#ifdef VERTEX
uniform vec4 _BaseMap_ST;
uniform vec4 _BaseMap_ST_Place;
uniform float _AdjustAlpha;
uniform vec4 _AdjustAlpha_Place;
uniform float _VertexShake;
uniform vec4 _VertexShake_Place;
uniform vec4 _AtlasTree_SpritePivot;
uniform vec4 _AtlasTree_SpritePivot_Place;
uniform float _Time;
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_UV0;
in vec4 a_UV1;

// Outside the view: a triangle of these is not drawn.
const vec4 k_Nowhere = vec4(2.0, 2.0, 2.0, 1.0);

struct Vertex {
    vec3 position;
    vec3 normal;
};

// In object space. Whatever changes the mesh's shape goes here, so that all three passes follow it.
Vertex Deform(Vertex vertex) {
#ifdef GPU_SKINNING
    mat3x4 pose = SkinningPose(a_UV1);
    vertex = Vertex(vec4(vertex.position, 1.0) * pose, vec4(vertex.normal, 0.0) * pose);
#endif
    vec2 wobble = vec2(sin(_Time * 31.0), cos(_Time * 23.0));
    vertex.position.xz += wobble * (BatchFloat(_VertexShake_Place, _VertexShake) * vertex.position.y);
    return vertex;
}

// In world space; it also sets the varyings that every pass has. A card is laid out along `right` and `up`.
Vertex PlaceVertex(vec3 right, vec3 up) {
    vec4 scaleOffset = BatchVector(_BaseMap_ST_Place, _BaseMap_ST);
    v_UV = a_UV0 * scaleOffset.xy + scaleOffset.zw;
    v_Alpha = BatchFloat(_AdjustAlpha_Place, _AdjustAlpha);
    mat4 toWorld = ObjectToWorld();
#ifdef ATLAS_TREE
    vec4 sprite = BatchVector(_AtlasTree_SpritePivot_Place, _AtlasTree_SpritePivot);
    vec2 corner = Deform(Vertex(vec3((a_UV0 - sprite.xy) * sprite.zw, 0.0), a_Normal)).position.xy;
    corner *= vec2(length(toWorld[0].xyz), length(toWorld[1].xyz));
    return Vertex(toWorld[3].xyz + right * corner.x + up * corner.y, vec3(0.0, 1.0, 0.0));
#else
    Vertex vertex = Deform(Vertex(a_Position, a_Normal));
    return Vertex((toWorld * vec4(vertex.position, 1.0)).xyz, vertex.normal * mat3(WorldToObject()));
#endif
}

Vertex PlaceVertexForCamera() {
    mat4 axes = transpose(_View);
    return PlaceVertex(axes[0].xyz, axes[1].xyz);
}
#else
uniform sampler2D _BaseMap;
uniform float _Cutoff;

// The texel, unless it is a hole.
vec3 SampleOrDiscard() {
    vec4 texel = texture(_BaseMap, v_UV);
    if (texel.a < _Cutoff) {
        discard;
    }
    return texel.rgb;
}

// By an ordered 4 x 4 pattern.
void Dissolve() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    int mixed = pixel.x ^ pixel.y;
    int rank = (mixed & 1) * 8 + (pixel.y & 1) * 4 + (mixed & 2) + ((pixel.y & 2) >> 1);
    if (v_Alpha * 16.0 < float(rank) + 0.5) {
        discard;
    }
}
#endif

#pragma pass Forward
VARYING vec3 v_Position;
VARYING vec3 v_Normal;
VARYING vec2 v_LightmapUV;
VARYING vec3 v_Color;
flat VARYING vec3 v_Rim;

#pragma vertex
uniform vec4 _BaseColor;
uniform vec4 _AdjustColor;
uniform vec4 _AdjustColor_Place;
uniform vec4 _RimLightColor;
uniform vec4 _RimLightColor_Place;
in vec4 a_Color;

void main() {
    Vertex vertex = PlaceVertexForCamera();
    vec4 rim = BatchVector(_RimLightColor_Place, _RimLightColor);
    v_Position = vertex.position;
    v_Normal = vertex.normal;
    v_LightmapUV = a_UV1.xy;
    v_Color = a_Color.rgb * _BaseColor.rgb * mix(vec3(1.0), BatchVector(_AdjustColor_Place, _AdjustColor).rgb, a_Color.a);
    v_Rim = rim.rgb * rim.a;
    gl_Position = _ViewProjection * vec4(vertex.position, 1.0);
}

#pragma fragment
#include "WorldLight.glsl"
uniform sampler2D _LightMap;
uniform vec4 _LightMap_ST;
uniform float _LightMapOn;
uniform float _UserLightMap;
uniform float _FlatShading;
uniform float _ReceivesShadows;

// Faces that look at the camera get a share too, or a model of few faces would hardly show it.
const float k_LeastRim = 0.2;

void main() {
    vec3 normal = UnitNormal(_FlatShading > 0.0 ? cross(dFdy(v_Position), dFdx(v_Position)) : v_Normal);
    vec3 albedo = SampleOrDiscard() * v_Color;
    Dissolve();
    vec3 light = SkyLight(normal, v_LightmapUV);
#ifdef _USERLIGHTMAP
    light = mix(light, BakedLight(_LightMap, _LightMap_ST, v_LightmapUV), _LightMapOn * _UserLightMap);
#endif
    vec3 color = albedo * (light + PointLights(v_Position, normal));
    if (_ReceivesShadows > 0.0) {
        color = ApplyProjectedShadow(color);
    }
    float grazing = 1.0 - abs(dot(normal, normalize(_CameraPosition - v_Position)));
    o_Color = vec4(ApplyFog(color + v_Rim * mix(k_LeastRim, 1.0, grazing * grazing)), 1.0);
}

// The back faces, pushed outward on the screen.
#pragma pass Outline
#pragma cull Front
#pragma blend SrcAlpha OneMinusSrcAlpha Zero One
#pragma vertex
uniform float _OutlineRange;
uniform float _OutlineScale;
uniform vec4 _ScreenSize;

// A thousandth of the screen's height, in clip space.
const float k_WidthUnit = 0.002;

void main() {
    Vertex vertex = PlaceVertexForCamera();
    vec4 clip = _ViewProjection * vec4(vertex.position, 1.0);
    vec4 along = _ViewProjection * vec4(vertex.normal, 0.0);
    vec2 aspect = vec2(_ScreenSize.x * _ScreenSize.w, 1.0);
    vec2 outward = (along.xy * clip.w - clip.xy * along.w) * aspect;
    clip.xy += outward / max(length(outward), 1e-6) / aspect * (_OutlineRange * _OutlineScale * k_WidthUnit * clip.w);
#ifdef ATLAS_TREE
    gl_Position = k_Nowhere;
#else
    gl_Position = _OutlineScale > 0.0 ? clip : k_Nowhere;
#endif
}

#pragma fragment
#include "WorldLight.glsl"
uniform vec4 _OutlineColor;

void main() {
    SampleOrDiscard();
    Dissolve();
    o_Color = vec4(ApplyFog(_OutlineColor.rgb), _OutlineColor.a);
}

// Flattened along the light into the alpha of the terrain's texture. Written, not blended: overlaps get no darker.
#pragma pass ShadowProjector
#pragma cull Off
#pragma ztest Always
#pragma zwrite Off
#pragma colormask A
#pragma vertex
uniform vec4 _ShadowProjectorDir;
uniform float _ShadowPlane;
uniform float _ShadowStrength;
uniform vec4 _ShadowStrength_Place;

// A lower light would throw shadows without end.
const float k_LowestLight = 0.1;

void main() {
    vec3 toLight = _ShadowProjectorDir.xyz;
    vec3 across = normalize(vec3(-toLight.z, 0.0, toLight.x) + vec3(1e-5, 0.0, 0.0));
    vec3 position = PlaceVertex(across, vec3(0.0, 1.0, 0.0)).position;
    position.xz -= toLight.xz * (max(position.y - _ShadowPlane, 0.0) / max(toLight.y, k_LowestLight));
    position.y = _ShadowPlane;
    v_Alpha *= BatchFloat(_ShadowStrength_Place, _ShadowStrength);
    gl_Position = v_Alpha > 0.0 ? _ViewProjection * vec4(position, 1.0) : k_Nowhere;
}

#pragma fragment
uniform vec4 _ShadowProjectorColor;

void main() {
    SampleOrDiscard();
    o_Color = vec4(0.0, 0.0, 0.0, _ShadowProjectorColor.a * v_Alpha);
}
