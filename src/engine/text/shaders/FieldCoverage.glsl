#ifdef FRAGMENT
// How much of the pixel a shape covers whose distance field, read at `uv`, is `field` plus `growth`. The field runs from
// 0 to 1 over `range` texture coordinates. The edge is one pixel wide at any scale.
float FieldCoverage(float field, vec2 uv, float range, float growth) {
    float pixel = 0.5 * (length(dFdx(uv)) + length(dFdy(uv)));
    // At very small sizes the edge would grow wider than the field, and the quad's own outline would show.
    float edge = 0.5 - growth;
    float sharpness = max(range / max(pixel, 1e-7), 0.5 / max(edge, 1e-3));
    return clamp((field - edge) * sharpness + 0.5, 0.0, 1.0);
}
#endif
