/*
 * Times decoding a JPEG through the engine and through TurboJPEG directly, both on the same 1024
 * by 1024 picture, which MakeTexture computes and compresses before the timing starts. The
 * baseline reuses one decompressor and one pixel buffer, so setting those up is not in its time.
 * Both report milliseconds.
 */
#include <turbojpeg.h>

#include "engine/gfx/decoders/Jpeg.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

constexpr int k_Side = 1024;
constexpr int k_ChannelCount = 4;

using TurboHandle = std::unique_ptr<void, decltype(&tjDestroy)>;

/// A texture of the size that figures ship with, as exporters write it: shades with fine detail over them, in 4:2:0.
Bytes MakeTexture() {
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t{k_Side} * k_Side * k_ChannelCount);
    for (int y = 0; y < k_Side; ++y) {
        for (int x = 0; x < k_Side; ++x) {
            // Multiplication binds before the xor, and the mask keeps the detail in 0 to 63.
            const auto detail = static_cast<uint8_t>((x * 7 ^ y * 13) & 0x3F);
            // Values outside 0 to 255 wrap in the casts: at x = 1020 a detail of 10 gives 265,
            // which is stored as 9.
            pixels.insert(pixels.end(), {static_cast<uint8_t>(x / 4 + detail), static_cast<uint8_t>(y / 4),
                                         static_cast<uint8_t>(255 - y / 4 - detail), 255});
        }
    }
    const TurboHandle compressor(tjInitCompress(), tjDestroy);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    constexpr int k_Quality = 90;
    // Given a null buffer and size 0, the library allocates the output itself, which is why tjFree
    // has to free it. The pitch of 0 stands for tightly packed rows.
    tjCompress2(compressor.get(), pixels.data(), k_Side, 0, k_Side, TJPF_RGBA, &file, &size, TJSAMP_420, k_Quality, 0);
    const std::unique_ptr<unsigned char, decltype(&tjFree)> owned(file, tjFree);
    // The bytes are copied out before owned frees the library's buffer on return.
    return Bytes(file, file + size);
}

void DecodeTexture(benchmark::State& state) {
    const Bytes file = MakeTexture();
    Measure(
        state, [&] { benchmark::DoNotOptimize(engine::DecodeJpeg(file, "texture.jpg")); }, 1);
}

/// The library alone, into a buffer made once.
void DecodeTextureByTheLibrary(benchmark::State& state) {
    const Bytes file = MakeTexture();
    const TurboHandle decompressor(tjInitDecompress(), tjDestroy);
    Bytes pixels(size_t{k_Side} * k_Side * k_ChannelCount);
    Measure(
        state,
        [&] {
            tjDecompress2(decompressor.get(), file.data(), file.size(), pixels.data(), k_Side, 0, k_Side, TJPF_RGBA,
                          TJFLAG_BOTTOMUP);
            benchmark::DoNotOptimize(pixels.data());
        },
        1);
}

ORRIN_BENCHMARK("Jpeg/Decode", DecodeTexture)->Unit(benchmark::kMillisecond);
ORRIN_BENCHMARK("Jpeg/Decode/baseline", DecodeTextureByTheLibrary)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orrin::bench
