#include "engine/gfx/decoders/Jpeg.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/gfx/decoders/StbDecoding.h"

namespace orrin::engine {
namespace {

/// The byte that opens every marker, and the markers that the walk stops at or reads.
enum Marker : uint8_t {
    k_MarkerByte = 0xFF,
    k_EndOfImage = 0xD9,
    k_StartOfScan = 0xDA,
    k_QuantizationTables = 0xDB,
    k_HuffmanTables = 0xC4,
};

constexpr size_t k_TablesOfAKind = 4;
constexpr size_t k_Coefficients = 64;
constexpr size_t k_CodeLengths = 16;
constexpr size_t k_MostCodes = 256;

/// A marker that no length follows: the restarts, and the temporary one.
bool StandsAlone(uint8_t marker) {
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

/// The frame's start in the forms that the decoder takes: baseline, extended and progressive, in Huffman coding.
bool StartsAHuffmanFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xC2;
}

/// The frame's start in the forms that the decoder refuses by itself: lossless, hierarchical or in arithmetic coding,
/// which have no Huffman tables to miss (0xC4, 0xC8 and 0xCC are other segments).
bool StartsAnotherFrame(uint8_t marker) {
    return marker >= 0xC3 && marker <= 0xCF && marker != k_HuffmanTables && marker != 0xC8 && marker != 0xCC;
}

/// The decoder keeps a table that the file never defines as the memory that it was given, and so reads a missing
/// quantization table's garbage into the pixels, and follows a missing Huffman table's out of its bounds. It also
/// writes a Huffman table of more codes than a byte has values past the end of its arrays.
class TableCheck {
public:
    /// Whether each Huffman table before the end has at most 256 codes, and each scan the tables that it uses. What is
    /// cut short or damaged otherwise is the decoder's to refuse.
    bool Passes(std::span<const uint8_t> file) {
        for (size_t at = NextMarker(file, 2); at < file.size(); at = NextMarker(file, at)) {
            const uint8_t marker = file[at++];
            if (StandsAlone(marker)) {
                continue;
            }
            if (marker == k_EndOfImage || StartsAnotherFrame(marker) || at + 2 > file.size()) {
                return true;
            }
            const size_t length = size_t{file[at]} << 8 | file[at + 1];
            if (length < 2) {
                return true;
            }
            if (!Read(marker, file.subspan(at + 2), length - 2)) {
                return false;
            }
            at += length;
            if (marker == k_StartOfScan) {
                at = AfterEntropyCodedData(file, at);
            }
        }
        return true;
    }

private:
    /// False for a scan that lacks a table, or a Huffman table of too many codes.
    /// The segment is the first `length` bytes of `rest`, the file from it on, or as many as the file still has.
    bool Read(uint8_t marker, std::span<const uint8_t> rest, size_t length) {
        const std::span<const uint8_t> segment = rest.first(std::min(length, rest.size()));
        if (marker == k_QuantizationTables) {
            ReadQuantizationTables(segment);
        } else if (marker == k_HuffmanTables) {
            return ReadHuffmanTables(rest, length);
        } else if (StartsAHuffmanFrame(marker)) {
            ReadFrame(segment);
        } else if (marker == k_StartOfScan) {
            return HasItsTables(segment);
        }
        return true;
    }

    void ReadQuantizationTables(std::span<const uint8_t> segment) {
        for (size_t at = 0; at < segment.size();) {
            const uint8_t precisionAndId = segment[at];
            Define(m_Quantization, precisionAndId & 0x0F);
            at += 1 + k_Coefficients * ((precisionAndId >> 4) != 0 ? 2 : 1);
        }
    }

    /// The decoder reads a table that the segment's length cuts short whole, from the bytes after it, as far as the
    /// file goes.
    bool ReadHuffmanTables(std::span<const uint8_t> rest, size_t length) {
        for (size_t at = 0; at < length && at < rest.size();) {
            const uint8_t kindAndId = rest[at];
            size_t values = 0;
            for (size_t code = 0; code < k_CodeLengths && at + 1 + code < rest.size(); ++code) {
                values += rest[at + 1 + code];
            }
            if (values > k_MostCodes) {
                return false;
            }
            Define(m_Huffman[(kindAndId >> 4) & 1], kindAndId & 0x0F);
            at += 1 + k_CodeLengths + values;
        }
        return true;
    }

    void ReadFrame(std::span<const uint8_t> segment) {
        constexpr size_t k_ComponentsAt = 6;
        for (size_t at = k_ComponentsAt; at + 2 < segment.size(); at += 3) {
            m_QuantizationOf[segment[at]] = segment[at + 2];
        }
    }

    /// A first scan of DC coefficients uses its DC tables, one of AC coefficients its AC tables, and a sequential one
    /// both; a refinement of DC coefficients uses none. Each component also needs its quantization table.
    bool HasItsTables(std::span<const uint8_t> segment) {
        const size_t count = segment.empty() ? 0 : segment[0];
        if (segment.size() < 1 + 2 * count + 2) {
            return true;
        }
        const uint8_t firstCoefficient = segment[1 + 2 * count];
        const uint8_t lastCoefficient = segment[2 + 2 * count];
        const bool refinesDc = segment.size() > 3 + 2 * count && (segment[3 + 2 * count] >> 4) != 0;
        const bool needsDc = firstCoefficient == 0 && !refinesDc;
        const bool needsAc = lastCoefficient > 0;
        for (size_t i = 0; i < count; ++i) {
            const uint8_t tables = segment[2 + 2 * i];
            if (!IsDefined(m_Quantization, m_QuantizationOf[segment[1 + 2 * i]]) ||
                (needsDc && !IsDefined(m_Huffman[0], tables >> 4)) ||
                (needsAc && !IsDefined(m_Huffman[1], tables & 0x0F))) {
                return false;
            }
        }
        return true;
    }

    /// Where the next marker's code is, past its marker bytes. The decoder passes over whatever stands before them, as
    /// some files have padding between their segments.
    static size_t NextMarker(std::span<const uint8_t> file, size_t at) {
        while (at < file.size() && file[at] != k_MarkerByte) {
            ++at;
        }
        while (at < file.size() && file[at] == k_MarkerByte) {
            ++at;
        }
        return at;
    }

    /// Where the next marker begins: a marker byte in the data is followed by a zero, and restarts stand within it.
    static size_t AfterEntropyCodedData(std::span<const uint8_t> file, size_t at) {
        for (; at + 1 < file.size(); ++at) {
            if (file[at] == k_MarkerByte && file[at + 1] != 0 && !StandsAlone(file[at + 1])) {
                return at;
            }
        }
        return file.size();
    }

    using Tables = std::array<bool, k_TablesOfAKind>;

    /// The decoder refuses an id beyond the last table itself.
    static void Define(Tables& tables, size_t id) {
        if (id < tables.size()) {
            tables[id] = true;
        }
    }

    static bool IsDefined(const Tables& tables, size_t id) { return id >= tables.size() || tables[id]; }

    Tables m_Quantization{};
    /// DC tables, then AC tables.
    std::array<Tables, 2> m_Huffman{};
    /// By component id.
    std::array<uint8_t, 256> m_QuantizationOf{};
};

} // namespace

/// The start-of-image marker, and the first byte of the next segment's marker.
bool IsJpeg(std::span<const uint8_t> bytes) {
    constexpr std::array<uint8_t, 3> k_Signature = {0xFF, 0xD8, 0xFF};
    return bytes.size() >= k_Signature.size() && std::ranges::equal(bytes.first(k_Signature.size()), k_Signature);
}

Bitmap DecodeJpeg(std::span<const uint8_t> bytes, std::string_view name) {
    if (bytes.size() > INT32_MAX || !IsJpeg(bytes)) {
        throw FormatError(fmt::format("{}: not a JPEG file", name));
    }
    if (!TableCheck().Passes(bytes)) {
        throw FormatError(fmt::format("{}: a table of the JPEG file is missing or damaged", name));
    }
    return DecodePixels(bytes, name, "JPEG");
}

} // namespace orrin::engine
