/*
 * Paints ground and cloud pictures as PNG files. The painters turn a place in the picture into a
 * colour by cutting tiling noise at soft edges, and `DrawLandscape` hands them to `Paint`, which
 * calls them once per pixel. They keep no state, so a colour depends on the place alone.
 */
#include "art/Art.h"
#include "art/Paint.h"
#include "engine/math/Noise.h"

namespace orrin::sample::art {
namespace {

/// Noise from 0 to 1 with so many cells across, which joins up when the picture is tiled.
float Tiling(float2 uv, float cells, float seed) {
    // At uv.x = 1 the blend takes just the copy shifted by one tile, whose argument is (1 - 1) *
    // cells + seed, the same as at uv.x = 0. So opposite edges match even for a fractional number
    // of cells.
    const auto at = [&](float x, float y) { return PerlinNoise((uv.x - x) * cells + seed, (uv.y - y) * cells + seed); };
    return Lerp(Lerp(at(0, 0), at(1, 0), uv.x), Lerp(at(0, 1), at(1, 1), uv.x), uv.y);
}

/// 0 where the value is below the edge, and 1 a little above it.
float Above(float value, float edge, float softness) {
    return Clamp01((value - edge) / softness);
}

Painter Mottled(Color32 dark, Color32 light, float cells) {
    return [=](float2 uv) { return Lerp(ToColor(dark), ToColor(light), Above(Tiling(uv, cells, 3.3f), 0.25f, 0.5f)); };
}

Color Flowers(float2 uv) {
    const Color grass = Mottled({128, 176, 76, 255}, {146, 188, 84, 255}, 9)(uv);
    return Lerp(grass, Color(1, 0.96f, 0.72f), Above(Tiling(uv, 34, 7.7f), 0.76f, 0.03f));
}

/// Where each of the three layers lies.
Color Patches(float2 uv) {
    // One fine noise, at most 0.07 either way, frays the edges of all three layers.
    const float ragged = (Tiling(uv, 110, 1.5f) - 0.5f) * 0.14f;
    return {Above(Tiling(uv, 17, 11.4f) + ragged, 0.54f, 0.08f), Above(Tiling(uv, 21, 23.6f) + ragged, 0.58f, 0.08f),
            Above(Tiling(uv, 13, 41.2f) + ragged, 0.7f, 0.1f)};
}

/// Across its width, with ragged edges.
Color Road(float2 uv) {
    // 0 in the middle and about 1 at both sides. The verge comes in from 0.8, and alpha falls to 0
    // between 0.9 and 0.94.
    const float fromMiddle = std::abs(uv.x * 2 - 1) + (Tiling(uv, 12, 2.9f) - 0.5f) * 0.16f;
    const Color sand = Mottled({214, 188, 136, 255}, {228, 206, 156, 255}, 16)(uv);
    return Lerp(Lerp(sand, Color(0.68f, 0.62f, 0.38f), Above(fromMiddle, 0.8f, 0.1f)), Color(0.6f, 0.6f, 0.35f, 0),
                Above(fromMiddle, 0.9f, 0.04f));
}

Color Clouds(float2 uv) {
    // The weights add up to 1, so the sum keeps the range of the noise.
    const float cover = Above(Tiling(uv, 4, 5.5f) * 0.8f + Tiling(uv, 11, 9.1f) * 0.2f, 0.55f, 0.12f);
    return {cover, cover, cover};
}

} // namespace

void DrawLandscape(const std::string& assets) {
    Paint(assets + "/Art/Grass.png", 256, Mottled({116, 168, 72, 255}, {138, 182, 80, 255}, 40));
    Paint(assets + "/Art/Clover.png", 128, Mottled({96, 152, 70, 255}, {112, 166, 74, 255}, 14));
    Paint(assets + "/Art/Flowers.png", 256, Flowers);
    Paint(assets + "/Art/Earth.png", 128, Mottled({160, 164, 88, 255}, {182, 172, 104, 255}, 12));
    Paint(assets + "/Art/Patches.png", 512, Patches);
    Paint(assets + "/Art/Road.png", 128, Road);
    Paint(assets + "/Art/Clouds.png", 128, Clouds);
}

} // namespace orrin::sample::art
