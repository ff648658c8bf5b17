// An image that an artist's glTF file holds, decoded as the content tool does. Whatever decodes must have four bytes
// for each pixel.
#include "engine/gfx/decoders/Jpeg.h"

#include "fuzz/Harness.h"

namespace orrin::fuzz {

void TestOneInput(std::span<const uint8_t> input) {
    Bitmap bitmap;
    if (Parses<FormatError>([&] { bitmap = DecodeJpeg(input, "input.jpg"); })) {
        Check(bitmap.size.x > 0 && bitmap.size.y > 0, "a picture has pixels");
        Check(bitmap.pixels.size() == static_cast<size_t>(bitmap.size.x) * bitmap.size.y * sizeof(Color32),
              "a picture has four bytes for each pixel");
    }
}

} // namespace orrin::fuzz
