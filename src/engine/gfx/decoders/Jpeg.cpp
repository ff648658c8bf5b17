#include "engine/gfx/decoders/Jpeg.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio> // FILE, which the library's header names

#include <fmt/format.h>
#include <jerror.h>
#include <jpeglib.h>

#include "engine/io/InputLimits.h"

namespace orrin::engine {
namespace {

constexpr size_t k_ChannelCount = 4;

/// The library's state and what its callbacks report. The library's errors, and the warnings that this decoder does
/// not let pass, leave its calls by `longjmp`; `Call` is the frame they land in, so that no destructor is skipped, and
/// throws from there.
class Decoder {
public:
    explicit Decoder(std::string_view name);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// Reads the segments up to the first scan. Throws for a file of no picture, one in CMYK, or one too large.
    int2 ReadHeader(std::span<const uint8_t> bytes);
    /// A progressive file's scans are all read before the bitmap is made, so that one of too many scans is refused
    /// holding only the library's buffer of coefficients.
    Bitmap Decode(int2 size);

private:
    [[noreturn]] static void Leave(j_common_ptr info);
    static void OnMessage(j_common_ptr info, int level);
    static void CheckScans(j_common_ptr info);

    template <typename Calls>
    void Call(const Calls& calls);
    /// Runs inside `Call`, and holds nothing that a `longjmp` would have to destroy.
    void ReadRows(Bitmap& bitmap);
    [[noreturn]] void Refuse() const;

    jpeg_decompress_struct m_Info{};
    jpeg_error_mgr m_Errors{};
    jpeg_progress_mgr m_Progress{};
    std::jmp_buf m_Exit{};
    std::array<char, JMSG_LENGTH_MAX> m_Reason{};
    std::string_view m_Name;
    int m_MostScans = 0;
    bool m_TooManyScans = false;
};

Decoder::Decoder(std::string_view name) : m_Name(name) {
    m_Info.err = jpeg_std_error(&m_Errors);
    m_Errors.error_exit = Leave;
    m_Errors.emit_message = OnMessage;
    m_Progress.progress_monitor = CheckScans;
    m_Info.client_data = this;
}

// Safe before the library has made its state, which it frees whole.
Decoder::~Decoder() {
    jpeg_destroy_decompress(&m_Info);
}

void Decoder::Leave(j_common_ptr info) {
    auto& decoder = *static_cast<Decoder*>(info->client_data);
    info->err->format_message(info, decoder.m_Reason.data());
    std::longjmp(decoder.m_Exit, 1);
}

/// A warning tells of damage that the library would mend, as it makes grey the rows of a file cut short, so it refuses
/// the file. Stray bytes between the segments before the first scan are the one harmless kind: they lie outside the
/// picture's data. After it they are what is left of scan data that a changed bit let decode short, and the picture
/// is garbled.
void Decoder::OnMessage(j_common_ptr info, int level) {
    constexpr int k_Trace = 0;
    const auto& decoder = *static_cast<const Decoder*>(info->client_data);
    const bool beforeTheFirstScan = decoder.m_Info.input_scan_number == 0;
    if (level < k_Trace && !(info->err->msg_code == JWRN_EXTRANEOUS_DATA && beforeTheFirstScan)) {
        Leave(info);
    }
}

/// Called before each row of blocks that a scan reads: each scan of a progressive file is a pass over its picture.
void Decoder::CheckScans(j_common_ptr info) {
    auto& decoder = *static_cast<Decoder*>(info->client_data);
    if (decoder.m_Info.input_scan_number > decoder.m_MostScans) {
        decoder.m_TooManyScans = true;
        std::longjmp(decoder.m_Exit, 1);
    }
}

template <typename Calls>
void Decoder::Call(const Calls& calls) {
    if (setjmp(m_Exit) != 0) {
        Refuse();
    }
    calls();
}

void Decoder::Refuse() const {
    if (m_TooManyScans) {
        throw FormatError(fmt::format(
            "{}: the JPEG file has more than {} progressive scans, the most for {}x{} pixels: save it again from an "
            "image editor, which writes about ten, or as baseline",
            m_Name, m_MostScans, m_Info.image_width, m_Info.image_height));
    }
    throw FormatError(fmt::format("{}: the JPEG file's pixels cannot be read: {}", m_Name, m_Reason.data()));
}

/// The work allowed is scans times pixels, so that a small picture may have as many scans as any encoder writes and a
/// large one no more than its few; the library's own ceiling holds where a scan's overhead outweighs its pixels.
int MostScans(int2 size) {
    const uint64_t pixels = static_cast<uint64_t>(size.x) * static_cast<uint64_t>(size.y);
    return static_cast<int>(std::min(k_MaxJpegScans, k_MaxJpegScanPixels / pixels));
}

int2 Decoder::ReadHeader(std::span<const uint8_t> bytes) {
    int header = 0;
    Call([&] {
        jpeg_create_decompress(&m_Info);
        jpeg_mem_src(&m_Info, bytes.data(), bytes.size());
        constexpr boolean k_PictureRequired = FALSE;
        header = jpeg_read_header(&m_Info, k_PictureRequired);
    });
    // A file of tables alone has no picture.
    if (header == JPEG_HEADER_TABLES_ONLY) {
        throw FormatError(fmt::format("{}: the JPEG file has no picture", m_Name));
    }
    // The library has no conversion from ink to light, and would refuse it only in words of its own.
    if (m_Info.jpeg_color_space == JCS_CMYK || m_Info.jpeg_color_space == JCS_YCCK) {
        throw FormatError(fmt::format("{}: the JPEG file is in CMYK, and a texture must be in RGB or grey", m_Name));
    }
    const int2 size(static_cast<int>(m_Info.image_width), static_cast<int>(m_Info.image_height));
    CheckImageSize(size, m_Name);
    return size;
}

Bitmap Decoder::Decode(int2 size) {
    m_MostScans = MostScans(size);
    m_Info.progress = &m_Progress;
    m_Info.out_color_space = JCS_EXT_RGBA;
    Call([&] { jpeg_start_decompress(&m_Info); });
    Bitmap bitmap{size, Bytes(static_cast<size_t>(size.x) * size.y * k_ChannelCount)};
    Call([&] {
        ReadRows(bitmap);
        jpeg_finish_decompress(&m_Info);
    });
    return bitmap;
}

/// Bottom row first, as a `Bitmap` has it.
void Decoder::ReadRows(Bitmap& bitmap) {
    constexpr JDIMENSION k_RowsACall = 16;
    std::array<JSAMPROW, k_RowsACall> rows{};
    const size_t rowSize = static_cast<size_t>(bitmap.size.x) * k_ChannelCount;
    const JDIMENSION height = m_Info.output_height;
    while (m_Info.output_scanline < height) {
        const JDIMENSION first = m_Info.output_scanline;
        const JDIMENSION count = std::min(k_RowsACall, height - first);
        for (JDIMENSION row = 0; row < count; ++row) {
            rows[row] = bitmap.pixels.data() + (height - 1 - first - row) * rowSize;
        }
        jpeg_read_scanlines(&m_Info, rows.data(), count);
    }
}

} // namespace

/// The start-of-image marker, and the first byte of the next segment's marker.
bool IsJpeg(std::span<const uint8_t> bytes) {
    constexpr std::array<uint8_t, 3> k_Signature = {0xFF, 0xD8, 0xFF};
    return bytes.size() >= k_Signature.size() && std::ranges::equal(bytes.first(k_Signature.size()), k_Signature);
}

Bitmap DecodeJpeg(std::span<const uint8_t> bytes, std::string_view name) {
    if (!IsJpeg(bytes)) {
        throw FormatError(fmt::format("{}: not a JPEG file", name));
    }
    Decoder decoder(name);
    return decoder.Decode(decoder.ReadHeader(bytes));
}

} // namespace orrin::engine
