/*
 * Asks a painter for the colour of each pixel, row by row from y = 0, and writes the result as a
 * PNG.
 */
#include "art/Paint.h"

#include "engine/base/files/Files.h"
#include "engine/gfx/decoders/Png.h"

namespace orrin::sample::art {

void Paint(const std::string& path, int side, const Painter& painter) {
    std::vector<Color32> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Samples pixel centres: with a side of 4, x runs 0.125, 0.375, 0.625, 0.875.
            pixels.push_back(ToColor32(painter((float2(x, y) + 0.5f) / static_cast<float>(side))));
        }
    }
    Files::WriteBytes(path, EncodePng(pixels, int2(side)));
}

} // namespace orrin::sample::art
