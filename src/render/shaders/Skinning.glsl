// Poses a vertex from the texture that "PoseTexture.h" describes. Include it after "Batch.glsl".

#if defined(VERTEX) && defined(GPU_SKINNING)
uniform sampler2D _AnimTexture;
uniform vec4 _AnimTexture_TexelSize;
uniform float _FrameProperty;
uniform vec4 _FrameProperty_Place;

// The three upper rows of the blended matrix, so multiply from the left: vec4(position, 1.0) * pose.
// Each influence is a bone's number plus half its weight.
mat3x4 SkinningPose(vec4 influences) {
    vec2 texel = _AnimTexture_TexelSize.xy;
    float row = (BatchFloat(_FrameProperty_Place, _FrameProperty) + 0.5) * texel.y;
    mat3x4 pose = mat3x4(0.0);
    for (int i = 0; i < 4; ++i) {
        float weight = fract(influences[i]) * 2.0;
        if (weight > 0.0) {
            float column = (floor(influences[i]) * 3.0 + 0.5) * texel.x;
            pose += weight * mat3x4(textureLod(_AnimTexture, vec2(column, row), 0.0),
                                    textureLod(_AnimTexture, vec2(column + texel.x, row), 0.0),
                                    textureLod(_AnimTexture, vec2(column + 2.0 * texel.x, row), 0.0));
        }
    }
    return pose;
}
#endif
