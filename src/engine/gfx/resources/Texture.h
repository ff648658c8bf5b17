#pragma once

#include "engine/base/files/ByteStream.h"
#include "engine/gfx/device/GraphicsDevice.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

/// An image that shaders sample. Rows count from the bottom. Changes to its pixels are made in a CPU copy, which starts
/// as zeros, and are seen after `Apply`. Until then what the GPU has is undefined.
///
/// A PNG file loads as sRGB, bilinear and clamped. JSON gives it other settings, or makes a cube map of six:
///
///     { "$type": "Texture", "images": ["Terrain/MaskImage"], "format": "RGBA8", "filter": "Point", "wrap": "Repeat" }
class Texture : public Asset {
public:
    static void Describe(TypeBuilder<Texture>& type);

    /// Shared textures of one pixel. The normal map is flat.
    static const AssetRef<Texture>& White();
    static const AssetRef<Texture>& Black();
    static const AssetRef<Texture>& Clear();
    static const AssetRef<Texture>& Normal();
    static const AssetRef<Texture>& BlackCube();

    Texture() = default;
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8Srgb);
    /// `pixels` is empty or whole; a cube map's faces are +x, -x, +y, -y, +z, -z.
    explicit Texture(const TextureLayout& layout, Bytes pixels = {});

    int width() const { return m_Layout.size.x; }
    int height() const { return m_Layout.size.y; }
    int2 size() const { return m_Layout.size; }
    TextureFormat format() const { return m_Layout.format; }
    bool isCube() const { return m_Layout.isCube; }

    TextureFilter filter() const { return m_Filter; }
    void SetFilter(TextureFilter filter);
    TextureWrap wrap() const { return m_Wrap; }
    void SetWrap(TextureWrap wrap);

    /// Takes another size and format and loses its pixels; whoever refers to it sees the new one.
    void Reinitialize(int width, int height, TextureFormat format);

    /// Colours are stored as they are given, without conversion; `R8` takes the red channel.
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    /// All of them, row by row.
    void SetPixels(std::span<const Color> colors);
    /// A region in the texture's own format, row by row.
    void SetPixelData(PixelRect region, std::span<const uint8_t> bytes);
    /// The CPU copy in the texture's own format; empty while there is none.
    std::span<const uint8_t> pixelData() const { return m_Pixels; }

    /// Uploads the rows that have changed.
    void Apply(bool keepsCpuCopy = true);

    /// Copies a region on the GPU, at once, from a texture of the same format. The CPU copy does not follow.
    void CopyFrom(Texture& source, PixelRect region, int2 position);
    /// Reads back from the GPU, which is slow: the stored values, bottom row first.
    std::vector<Color32> ReadPixels();

    /// Makes the GPU's texture when there is none.
    GpuHandle gpuTexture();

    /// Kept for whoever streams textures; drawing does not look at them.
    int mipCount = 1;
    bool isStreaming = false;
    std::optional<int> requestedMipLevel;

protected:
    void SetLayout(const TextureLayout& layout);

private:
    void OnLoaded() override;
    void OnUnload() final;
    /// The GPU's texture has been let go.
    virtual void OnGpuTextureLost() {}

    int rowCount() const { return height() * (isCube() ? k_CubeFaceCount : 1); }
    size_t rowSize() const { return width() * BytesPerPixel(format()); }
    size_t OffsetOf(int x, int y) const;
    void CheckRegion(PixelRect region) const;
    void BeginChange(int firstRow, int count);
    void UploadRows(int first, int end);
    void UploadSampling();

    TextureLayout m_Layout;
    TextureFilter m_Filter = TextureFilter::Bilinear;
    TextureWrap m_Wrap = TextureWrap::Clamp;
    /// The faces of a cube map lie one above the other.
    Bytes m_Pixels;
    int m_FirstChangedRow = INT32_MAX;
    int m_EndChangedRow = 0;
    GpuObject m_Texture;
    std::vector<AssetRef<Texture>> m_Images;
};

} // namespace orrin::engine
