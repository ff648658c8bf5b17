// Reads a glyph's distance field. v_Glyph holds the texture coordinates, the distance in them over which the field runs
// from 0 to 1, and what bold adds to the field.

VARYING vec4 v_Glyph;

#ifdef FRAGMENT
uniform sampler2D _MainTex;

// How much of the pixel the glyph covers once `growth` has been added to its field. The edge is one pixel wide at any
// scale. A blank, whose values are all 0, covers nothing.
float GlyphCoverage(float growth) {
    float field = texture(_MainTex, v_Glyph.xy).r;
    float pixel = 0.5 * (length(dFdx(v_Glyph.xy)) + length(dFdy(v_Glyph.xy)));
    // At very small sizes the edge would grow wider than the field, and the quad's own outline would show.
    float edge = 0.5 - v_Glyph.w - growth;
    float sharpness = max(v_Glyph.z / max(pixel, 1e-7), 0.5 / max(edge, 1e-3));
    return clamp((field - edge) * sharpness + 0.5, 0.0, 1.0);
}
#endif
