/*
 * Keeps an image as a CPU copy and as a GPU texture that is made on demand. Writes go into the
 * copy and widen one range of changed rows, which `Apply` uploads; the first call of `gpuTexture`
 * uploads the whole copy instead. A cube map is handled as one tall image, and only the upload
 * splits it into faces. A change of layout drops both the copy and the GPU's texture.
 */
#include "engine/gfx/resources/Texture.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>
#include <glm/gtc/packing.hpp>

#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

/// Makes it again when somebody has destroyed it.
const AssetRef<Texture>& SharedPixel(AssetRef<Texture>& texture, const char* name, Color color, bool isCube = false) {
    if (!texture) {
        texture = MakeAsset<Texture>(TextureLayout{.format = TextureFormat::RGBA8, .isCube = isCube});
        texture->SetName(name);
        // No `Apply` is needed: the texture is new, so the first `gpuTexture` uploads the copy.
        texture->SetPixels(std::vector(isCube ? k_CubeFaceCount : 1, color));
    }
    return texture;
}

void EncodePixel(Color color, TextureFormat format, uint8_t* pixel) {
    if (format == TextureFormat::RGBAHalf) {
        const uint64_t halves = glm::packHalf4x16(ToFloat4(color));
        // Copied as bytes, because the pixel's address need not be aligned for a 64-bit value.
        std::memcpy(pixel, &halves, sizeof halves);
    } else {
        const Color32 bytes = ToColor32(color);
        // Copies only as many bytes as the format has, so `R8` keeps just the first, which is red.
        std::memcpy(pixel, &bytes, BytesPerPixel(format));
    }
}

Color DecodePixel(const uint8_t* pixel, TextureFormat format) {
    if (format == TextureFormat::RGBAHalf) {
        uint64_t halves = 0;
        std::memcpy(&halves, pixel, sizeof halves);
        return ToColor(glm::unpackHalf4x16(halves));
    }
    // `R8` has a single byte per pixel, and reading four would run past the end at the last one.
    return ToColor(format == TextureFormat::R8 ? Color32{pixel[0]} : Color32{pixel[0], pixel[1], pixel[2], pixel[3]});
}

void CheckCount(size_t count, size_t expected) {
    if (count != expected) {
        throw ArgumentOutOfRangeError(fmt::format("The texture takes {} values, not {}.", expected, count));
    }
}

} // namespace

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Field("images", &Texture::m_Images)
        .Property("format", &Texture::format,
                  [](Texture& texture, TextureFormat format) { texture.m_Layout.format = format; })
        .Field("filter", &Texture::m_Filter)
        .Field("wrap", &Texture::m_Wrap)
        .Field("mipCount", &Texture::mipCount)
        .Field("isStreaming", &Texture::isStreaming);
}

const AssetRef<Texture>& Texture::White() {
    static Immortal<AssetRef<Texture>> texture;
    return SharedPixel(*texture, "White", k_White);
}

const AssetRef<Texture>& Texture::Black() {
    static Immortal<AssetRef<Texture>> texture;
    return SharedPixel(*texture, "Black", k_Black);
}

const AssetRef<Texture>& Texture::Clear() {
    static Immortal<AssetRef<Texture>> texture;
    return SharedPixel(*texture, "Clear", k_Clear);
}

const AssetRef<Texture>& Texture::Normal() {
    static Immortal<AssetRef<Texture>> texture;
    // Read as a normal, by doubling and subtracting 1, this is (0, 0, 1), which points straight
    // out of the surface.
    return SharedPixel(*texture, "Normal", {0.5f, 0.5f, 1});
}

const AssetRef<Texture>& Texture::BlackCube() {
    static Immortal<AssetRef<Texture>> texture;
    return SharedPixel(*texture, "BlackCube", k_Black, true);
}

Texture::Texture(int width, int height, TextureFormat format) : Texture(TextureLayout{{width, height}, format}) {}

Texture::Texture(const TextureLayout& layout, Bytes pixels) {
    // Comes first, because the expected count is worked out from the layout and because it empties
    // `m_Pixels`.
    SetLayout(layout);
    if (!pixels.empty()) {
        CheckCount(pixels.size(), rowCount() * rowSize());
    }
    m_Pixels = std::move(pixels);
}

void Texture::SetFilter(TextureFilter filter) {
    m_Filter = filter;
    // Reaches the GPU without `Apply`. With no GPU texture yet it does nothing, and `gpuTexture`
    // passes the setting on later.
    UploadSampling();
}

void Texture::SetWrap(TextureWrap wrap) {
    m_Wrap = wrap;
    UploadSampling();
}

void Texture::Reinitialize(int width, int height, TextureFormat format) {
    SetLayout({{width, height}, format, m_Layout.isCube, m_Layout.hasMips});
}

void Texture::SetPixel(int x, int y, Color color) {
    // Worked out before `BeginChange`, so an index refused here leaves the copy and the changed
    // range as they were.
    const size_t offset = OffsetOf(x, y);
    BeginChange(y, 1);
    EncodePixel(color, format(), &m_Pixels[offset]);
}

Color Texture::GetPixel(int x, int y) const {
    const size_t offset = OffsetOf(x, y);
    return m_Pixels.empty() ? k_Clear : DecodePixel(&m_Pixels[offset], format());
}

void Texture::SetPixels(std::span<const Color> colors) {
    CheckCount(colors.size(), static_cast<size_t>(width()) * rowCount());
    BeginChange(0, rowCount());
    for (size_t i = 0; i < colors.size(); ++i) {
        // Rows have no padding, so the running index alone gives the offset.
        EncodePixel(colors[i], format(), &m_Pixels[i * BytesPerPixel(format())]);
    }
}

void Texture::SetPixelData(PixelRect region, std::span<const uint8_t> bytes) {
    // Must come before the sizes below, which need a width and height that are not negative.
    CheckRegion(region);
    const size_t regionRowSize = region.width * BytesPerPixel(format());
    CheckCount(bytes.size(), regionRowSize * region.height);
    BeginChange(region.y, region.height);
    // A region of no width may start at x = width, which `CheckRegion` allows but which is no
    // valid index for `OffsetOf`. Such a region is skipped here.
    for (int row = 0; row < region.height && regionRowSize > 0; ++row) {
        // Tolerates overlap, as the bytes may be a part of this texture's own `pixelData`.
        std::memmove(&m_Pixels[OffsetOf(region.x, region.y + row)], &bytes[row * regionRowSize], regionRowSize);
    }
}

void Texture::Apply(bool keepsCpuCopy) {
    // If this makes the texture, it uploads everything and empties the changed range, so the next
    // line has nothing left to do.
    gpuTexture();
    UploadRows(m_FirstChangedRow, m_EndChangedRow);
    // A write after this starts a new copy of zeros, and the next `Apply` uploads the written rows
    // whole, zeros included.
    if (!keepsCpuCopy) {
        m_Pixels = Bytes();
    }
}

void Texture::CopyFrom(Texture& source, PixelRect region, int2 position) {
    if (source.format() != format() || source.isCube() || isCube() || &source == this) {
        throw InvalidOperationError(fmt::format("{} cannot be copied into {}.", source.ToString(), ToString()));
    }
    source.CheckRegion(region);
    CheckRegion({position.x, position.y, region.width, region.height});
    // Either GPU texture is made here if there is none, with its CPU copy uploaded. Changes to a
    // source that is already on the GPU are copied only if they were applied before.
    Gpu::device().CopyTexture(source.gpuTexture(), region, gpuTexture(), position);
}

std::vector<Color32> Texture::ReadPixels() {
    if (isCube()) {
        throw InvalidOperationError("A cube map cannot be read back.");
    }
    std::vector<Color32> pixels(static_cast<size_t>(width()) * height());
    Gpu::device().ReadTexture(gpuTexture(), {0, 0, width(), height()}, pixels);
    return pixels;
}

GpuHandle Texture::gpuTexture() {
    if (!m_Texture) {
        // Stored before the two uploads, which work on `m_Texture`. Without a CPU copy no rows are
        // uploaded, and the contents stay undefined.
        m_Texture.Reset(Gpu::device().CreateTexture(m_Layout));
        UploadSampling();
        UploadRows(0, m_Pixels.empty() ? 0 : rowCount());
    }
    return m_Texture.handle();
}

void Texture::SetLayout(const TextureLayout& layout) {
    const int2 size = layout.size;
    // Checked before anything is let go, so a refused layout leaves the texture as it was.
    if (Min(size.x, size.y) < 1 || Max(size.x, size.y) > k_MaxTextureSide || (layout.isCube && size.x != size.y)) {
        throw ArgumentOutOfRangeError(fmt::format("A texture cannot be {}x{} pixels.", size.x, size.y));
    }
    OnUnload();
    m_Layout = layout;
}

void Texture::OnUnload() {
    // Comes before the reset, so that a derived class can drop what it built on the texture while
    // that still exists.
    OnGpuTextureLost();
    m_Texture.Reset();
    m_Pixels = Bytes();
    // These two values stand for an empty range: the first change replaces both through `Min` and
    // `Max`. Changes to rows 3 and 7 then give the range from 3 up to, but not including, 8.
    m_FirstChangedRow = INT32_MAX;
    m_EndChangedRow = 0;
}

void Texture::OnLoaded() {
    // A value without an enumerator's name is one the enum does not have.
    if (EnumeratorName(format()).empty() || EnumeratorName(m_Filter).empty() || EnumeratorName(m_Wrap).empty()) {
        throw FormatError("the format, the filter or the wrap is unknown");
    }
    // Moved out of the member, so the source images are not held after loading.
    const std::vector<AssetRef<Texture>> images = std::exchange(m_Images, {});
    if (images.empty()) {
        return;
    }
    if (images.size() != 1 && images.size() != k_CubeFaceCount) {
        throw FormatError("a texture has one image, or six for a cube map");
    }
    // Six images make a cube map, for which `SetLayout` also demands square faces. It drops any
    // GPU texture too, so the pixels written below go up with the next `gpuTexture`.
    SetLayout({images[0]->size(), format(), images.size() > 1});
    for (int face = 0; face < std::ssize(images); ++face) {
        const Texture& image = *images[face];
        if (image.size() != size()) {
            throw FormatError("the faces of a cube map must be of one size");
        }
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                // With faces 64 rows high, row 5 of face 2 lands in row 133. Going through `Color`
                // converts between the formats of image and texture. The image is read from its
                // CPU copy, and one without a copy gives `k_Clear`.
                SetPixel(x, face * height() + y, image.GetPixel(x, y));
            }
        }
    }
}

size_t Texture::OffsetOf(int x, int y) const {
    // Here y counts through all faces of a cube map. In an `RGBA8` texture 4 pixels wide, (2, 3)
    // lies at 3 * 16 + 2 * 4 = 56.
    return CheckIndex(y, rowCount()) * rowSize() + CheckIndex(x, width()) * BytesPerPixel(format());
}

void Texture::CheckRegion(PixelRect region) const {
    // Compared by subtraction, because the sum of position and size could overflow. The test for
    // negative numbers comes first, which keeps the differences in range.
    if (std::min({region.x, region.y, region.width, region.height}) < 0 || region.width > width() - region.x ||
        region.height > rowCount() - region.y) {
        throw ArgumentOutOfRangeError(fmt::format("{}x{} pixels at ({}, {}) do not lie in {}.", region.width,
                                                  region.height, region.x, region.y, ToString()));
    }
}

void Texture::BeginChange(int firstRow, int count) {
    // Makes the copy at the first write. Later it has this size already, since `SetLayout` empties
    // it whenever the layout changes.
    m_Pixels.resize(rowCount() * rowSize());
    // There is one range only, so changes to rows 2 and 90 upload all the rows between them too.
    m_FirstChangedRow = Min(m_FirstChangedRow, firstRow);
    m_EndChangedRow = Max(m_EndChangedRow, firstRow + count);
}

void Texture::UploadRows(int first, int end) {
    // Each write stays within one face. With faces 64 rows high, rows 60 to 129 go up as 4 rows of
    // face 0, all 64 of face 1 and 2 of face 2.
    while (first < end) {
        const int rowInFace = first % height();
        const int count = Min(end - first, height() - rowInFace);
        Gpu::device().WriteTexture(m_Texture.handle(), first / height(), {0, rowInFace, width(), count},
                                   std::span(m_Pixels).subspan(first * rowSize(), count * rowSize()));
        first += count;
    }
    m_FirstChangedRow = INT32_MAX;
    m_EndChangedRow = 0;
}

void Texture::UploadSampling() {
    if (m_Texture) {
        Gpu::device().SetSampling(m_Texture.handle(), m_Filter, m_Wrap);
    }
}

} // namespace orrin::engine
