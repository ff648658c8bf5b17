// Reads a glyph's distance field. v_Glyph holds the texture coordinates, the distance in them over which the field runs
// from 0 to 1, and what bold adds to the field.

#include "FieldCoverage.glsl"

VARYING vec4 v_Glyph;

#ifdef FRAGMENT
uniform sampler2D _MainTex;

// Once `growth` has been added to the field. A blank, whose values are all 0, covers nothing.
float GlyphCoverage(float growth) {
    return FieldCoverage(texture(_MainTex, v_Glyph.xy).r, v_Glyph.xy, v_Glyph.z, v_Glyph.w + growth);
}
#endif
