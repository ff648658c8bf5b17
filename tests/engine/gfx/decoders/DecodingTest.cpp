#include <numeric>

#include <tiny_gltf.h>
#include <turbojpeg.h>

#include "engine/base/strings/Text.h"
#include "engine/gfx/decoders/Gltf.h"
#include "engine/gfx/decoders/GltfFile.h"
#include "engine/gfx/decoders/Jpeg.h"
#include "engine/io/InputLimits.h"
#include "support/EngineTest.h"
#include "support/Glb.h"
#include "support/Jpeg.h"

namespace orrin::test {
namespace {

using namespace testing;

constexpr std::string_view k_Triangle = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
"nodes":[{"children":[1],"translation":[10,0,0]},{"mesh":0,"scale":[2,2,2]}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1},"indices":2}]}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
{"bufferView":1,"componentType":5121,"normalized":true,"count":3,"type":"VEC2"},
{"bufferView":1,"byteOffset":6,"componentType":5121,"count":3,"type":"SCALAR"}],
"bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":12}],
"buffers":[{"byteLength":48}]})";

/// Its triangle faces +z. Three more indices after its own turn it round.
Bytes MakeGlb(std::string json) {
    constexpr float k_Positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    constexpr uint8_t k_UVsAndIndices[12] = {0, 255, 255, 255, 0, 0, 0, 1, 2, 0, 2, 1};
    Bytes binary(reinterpret_cast<const uint8_t*>(k_Positions),
                 reinterpret_cast<const uint8_t*>(std::end(k_Positions)));
    binary.insert(binary.end(), std::begin(k_UVsAndIndices), std::end(k_UVsAndIndices));
    return GlbOf(std::move(json), binary);
}

Bytes MakePng() {
    return EncodePng(std::array{Color32{1, 2, 3, 4}, Color32{5, 6, 7, 8}}, {1, 2});
}

/// A PNG file's header, which claims the size, and no pixels behind it.
Bytes MakePngHeader(uint32_t width, uint32_t height) {
    const auto appendWord = [](Bytes& bytes, uint32_t word) {
        for (const int shift : {24, 16, 8, 0}) {
            bytes.push_back(static_cast<uint8_t>(word >> shift));
        }
    };
    Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto appendChunk = [&](std::string_view type, Bytes data) {
        appendWord(file, static_cast<uint32_t>(data.size()));
        data.insert(data.begin(), type.begin(), type.end());
        file.insert(file.end(), data.begin(), data.end());
        uint32_t crc = UINT32_MAX;
        for (const uint8_t byte : data) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit) {
                crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
            }
        }
        appendWord(file, ~crc);
    };
    constexpr uint8_t k_EightBitRgba[] = {8, 6, 0, 0, 0};
    Bytes header;
    appendWord(header, width);
    appendWord(header, height);
    header.insert(header.end(), std::begin(k_EightBitRgba), std::end(k_EightBitRgba));
    appendChunk("IHDR", header);
    appendChunk("IDAT", {0x78, 0x9C, 0x63, 0, 0, 0, 1, 0, 1, 0, 0, 0});
    appendChunk("IEND", {});
    return file;
}

/// Every truncation of the file, and the file with a few bits of each byte changed.
std::vector<Bytes> Damaged(const Bytes& file) {
    std::vector<Bytes> files;
    for (size_t i = 0; i < file.size(); ++i) {
        files.emplace_back(file.begin(), file.begin() + i);
        for (const uint8_t bits : {0x01, 0x04, 0x08, 0x80}) {
            files.emplace_back(file)[i] ^= bits;
        }
    }
    return files;
}

TEST(Png, BottomRowComesFirst) {
    const AssetRef<Texture> texture = CreateTexture(DecodePng(MakePng(), "a.png"));
    EXPECT_EQ(texture->size(), int2(1, 2));
    EXPECT_EQ(ToColor32(texture->GetPixel(0, 0)), (Color32{1, 2, 3, 4}));
}

TEST(Png, AnyDamageFailsWithTheName) {
    for (const Bytes& file : Damaged(MakePng())) {
        EXPECT_THAT([&] { DecodePng(file, "a.png"); }, ThrowsMessage<FormatError>(StartsWith("a.png: ")));
    }
}

TEST(Png, AnEmptyChunkOfPixelsAddsNothing) {
    Bytes file = MakePng();
    // Before the chunk of pixels, which begins with its length.
    constexpr std::string_view k_Pixels = "IDAT";
    constexpr ptrdiff_t k_LengthSize = 4;
    const auto pixels = std::ranges::search(file, k_Pixels).begin() - k_LengthSize;
    constexpr uint8_t k_EmptyPixels[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    file.insert(pixels, std::begin(k_EmptyPixels), std::end(k_EmptyPixels));
    const Bitmap bitmap = DecodePng(file, "a.png");
    EXPECT_EQ(bitmap.pixels, DecodePng(MakePng(), "a.png").pixels);
}

TEST(Png, TooManyPixelsAreRefusedFromTheHeaderBeforeDecoding) {
    const Bytes gibibyte = MakePngHeader(16384, 16384);
    EXPECT_EQ(gibibyte.size(), 69);
    EXPECT_THAT([&] { DecodePng(gibibyte, "a.png"); },
                ThrowsMessage<FormatError>(fmt::format(
                    "a.png: 16384x16384 pixels, more than the {} that an image may have", k_MaxImagePixels)));
    EXPECT_THAT(
        [&] { DecodePng(MakePngHeader(16385, 4), "a.png"); },
        ThrowsMessage<FormatError>("a.png: 16385x4 pixels, more than the 16384 on a side that a texture may have"));
    // Within the limit, the header is believed, and the pixels that it promised are missing.
    EXPECT_THAT([&] { DecodePng(MakePngHeader(16384, 4096), "a.png"); },
                ThrowsMessage<FormatError>("a.png: the PNG file's pixels cannot be read"));
}

constexpr Color32 k_Lower{200, 40, 40};
constexpr Color32 k_Upper{40, 40, 200};

Color32 PixelAt(const Bitmap& bitmap, int x, int y) {
    const uint8_t* pixel = &bitmap.pixels.at((static_cast<size_t>(y) * bitmap.size.x + x) * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

/// Where a segment of the file begins, and its length with its marker.
std::pair<ptrdiff_t, size_t> SegmentOf(const Bytes& file, uint8_t marker) {
    const std::array<uint8_t, 2> code = {0xFF, marker};
    const auto at = std::ranges::search(file, code).begin();
    EXPECT_NE(at, file.end()) << marker;
    return {at - file.begin(), size_t{2} + (at[2] << 8 | at[3])};
}

/// Bytes that belong to no segment, before the first marker of the kind, which the library warns of: more than the
/// decoder reads ahead of scan data.
Bytes WithStrayBytesBefore(Bytes file, uint8_t marker) {
    const std::array<uint8_t, 2> code = {0xFF, marker};
    const auto at = std::ranges::search(file, code).begin();
    EXPECT_NE(at, file.end()) << marker;
    constexpr size_t k_StrayCount = 16;
    file.insert(at, k_StrayCount, 0x5A);
    return file;
}

/// Stray bytes before the frame do the picture no harm. A warning after them, from a file cut short, refuses the file.
TEST(Jpeg, DecodesBottomRowFirstPastStrayBytesAndAFileCutAnywhereFailsWithTheName) {
    const Bytes plain = MakeTwoColourJpeg(k_Lower, k_Upper);
    for (const Bytes& file : {plain, WithStrayBytesBefore(plain, 0xC0)}) {
        const Bitmap bitmap = DecodeJpeg(file, "a.jpg");
        EXPECT_EQ(bitmap.size, int2(16, 16));
        EXPECT_THAT(PixelAt(bitmap, 3, 2), IsAbout(k_Lower));
        EXPECT_THAT(PixelAt(bitmap, 3, 13), IsAbout(k_Upper));
        for (size_t length = 0; length < file.size(); ++length) {
            EXPECT_THAT([&] { DecodeJpeg(std::span(file).first(length), "a.jpg"); },
                        ThrowsMessage<FormatError>(StartsWith("a.jpg: ")))
                << length;
        }
    }
    EXPECT_THAT([&] { DecodeJpeg(MakePng(), "a.jpg"); }, ThrowsMessage<FormatError>("a.jpg: not a JPEG file"));
}

TEST(Jpeg, TooManyPixelsAreRefusedFromTheHeaderBeforeDecoding) {
    Bytes file = MakeTwoColourJpeg(k_Lower, k_Upper);
    constexpr std::array<uint8_t, 2> k_StartOfFrame = {0xFF, 0xC0};
    const auto frame = std::ranges::search(file, k_StartOfFrame).begin();
    ASSERT_NE(frame, file.end());
    // Its height and width, big-endian, follow the length and the precision.
    constexpr size_t k_SizeOffset = 5;
    std::fill_n(frame + k_SizeOffset, 4, 0);
    frame[k_SizeOffset] = frame[k_SizeOffset + 2] = 0x40;
    EXPECT_THAT([&] { DecodeJpeg(file, "a.jpg"); },
                ThrowsMessage<FormatError>(fmt::format(
                    "a.jpg: 16384x16384 pixels, more than the {} that an image may have", k_MaxImagePixels)));
}

/// The two colours as the JPEG library writes them, in the subsampling and with the flags given, from pixels of the
/// format given. The library takes how often a restart stands in the data from its environment only.
Bytes CompressTwoColours(int subsampling, int flags, const char* restartInterval = "0", int pixelFormat = TJPF_RGBA) {
    constexpr int k_Side = 16;
    std::vector<Color32> pixels(k_Side * k_Side / 2, k_Lower);
    pixels.resize(k_Side * k_Side, k_Upper);
    EXPECT_EQ(setenv("TJ_RESTART", restartInterval, 1), 0);
    const std::unique_ptr<void, decltype(&tjDestroy)> compressor(tjInitCompress(), tjDestroy);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    constexpr int k_Quality = 95;
    EXPECT_EQ(tjCompress2(compressor.get(), reinterpret_cast<const uint8_t*>(pixels.data()), k_Side, 0, k_Side,
                          pixelFormat, &file, &size, subsampling, k_Quality, flags | TJFLAG_BOTTOMUP),
              0)
        << tjGetErrorStr2(compressor.get());
    const std::unique_ptr<unsigned char, decltype(&tjFree)> owned(file, tjFree);
    return Bytes(file, file + size);
}

/// The file with an EXIF segment after its start, whose thumbnail is the upside-down picture, with markers of its own.
Bytes WithExifThumbnail(Bytes file) {
    Bytes exif = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    const Bytes thumbnail = MakeTwoColourJpeg(k_Upper, k_Lower);
    exif.insert(exif.end(), thumbnail.begin(), thumbnail.end());
    exif[2] = static_cast<uint8_t>((exif.size() - 2) >> 8);
    exif[3] = static_cast<uint8_t>(exif.size() - 2);
    constexpr size_t k_AfterTheStart = 2;
    file.insert(file.begin() + k_AfterTheStart, exif.begin(), exif.end());
    return file;
}

/// Tools write the tables before the frame or after it, and comments and fill bytes between segments.
Bytes WithTablesAfterTheFrame(Bytes file) {
    const auto [tablesAt, tablesLength] = SegmentOf(file, 0xDB);
    Bytes moved(file.begin() + tablesAt, file.begin() + tablesAt + tablesLength);
    file.erase(file.begin() + tablesAt, file.begin() + tablesAt + tablesLength);
    const Bytes commentAndFill = {0xFF, 0xFE, 0x00, 0x06, 0xFF, 0xD9, 0xFF, 0xDA, 0xFF, 0xFF};
    moved.insert(moved.end(), commentAndFill.begin(), commentAndFill.end());
    const auto [frameAt, frameLength] = SegmentOf(file, 0xC0);
    file.insert(file.begin() + frameAt + frameLength, moved.begin(), moved.end());
    return file;
}

TEST(Jpeg, TheFormsThatToolsWriteDecode) {
    const Bytes progressive = CompressTwoColours(TJSAMP_420, TJFLAG_PROGRESSIVE, "1B");
    constexpr std::array<uint8_t, 2> k_Restart = {0xFF, 0xD0};
    ASSERT_FALSE(std::ranges::search(progressive, k_Restart).empty());
    // Grey as the library weighs the colours' channels.
    constexpr Color32 k_GreyLower{88, 88, 88};
    constexpr Color32 k_GreyUpper{58, 58, 58};
    const std::tuple<std::string_view, Bytes, Color32, Color32> forms[] = {
        {"progressive with restarts", progressive, k_Lower, k_Upper},
        {"grey", CompressTwoColours(TJSAMP_GRAY, 0), k_GreyLower, k_GreyUpper},
        {"with an EXIF thumbnail", WithExifThumbnail(MakeTwoColourJpeg(k_Lower, k_Upper)), k_Lower, k_Upper},
        {"with tables after the frame", WithTablesAfterTheFrame(MakeTwoColourJpeg(k_Lower, k_Upper)), k_Lower,
         k_Upper}};
    for (const auto& [form, file, lower, upper] : forms) {
        const Bitmap bitmap = DecodeJpeg(file, "a.jpg");
        EXPECT_EQ(bitmap.size, int2(16, 16)) << form;
        EXPECT_THAT(PixelAt(bitmap, 3, 2), IsAbout(lower)) << form;
        EXPECT_THAT(PixelAt(bitmap, 3, 13), IsAbout(upper)) << form;
    }
}

/// A grey progressive file of the size, whose scans each code every block's first coefficient again, arithmetically
/// and in no bytes: the decoder still walks the whole picture for each, as it does for a hostile file's.
Bytes WithScans(int2 size, int scans) {
    Bytes file = {0xFF, 0xD8};
    const auto append = [&](uint8_t marker, const Bytes& body) {
        const size_t length = body.size() + 2;
        file.insert(file.end(), {0xFF, marker, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
        file.insert(file.end(), body.begin(), body.end());
    };
    // Table 0, of steps of 1.
    Bytes quantization(1 + 64, 1);
    quantization[0] = 0;
    append(0xDB, quantization);
    const auto high = [](int value) { return static_cast<uint8_t>(value >> 8); };
    const auto low = [](int value) { return static_cast<uint8_t>(value); };
    // Progressive and arithmetic: 8 bits, the height and width, one component with no subsampling and table 0.
    append(0xCA, {8, high(size.y), low(size.y), high(size.x), low(size.x), 1, 1, 0x11, 0});
    // The component with tables 0, the first coefficient, no bits held back.
    for (int i = 0; i < scans; ++i) {
        append(0xDA, {1, 1, 0, 0, 0, 0});
    }
    file.insert(file.end(), {0xFF, 0xD9});
    return file;
}

/// Each scan costs a pass over the picture, so the work that a file may ask for is its scans times its pixels. A small
/// picture keeps the library's ceiling.
TEST(Jpeg, AProgressiveFileMayHaveTheScansThatItsSizeAllows) {
    ASSERT_EQ(uint64_t{8192} * 8192, k_MaxImagePixels);
    const int mostForTheLargest = static_cast<int>(k_MaxJpegScanPixels / k_MaxImagePixels);
    const int mostForTheSmall = static_cast<int>(k_MaxJpegScans);
    // A sixteenth of the largest picture may have sixteen times its scans.
    const std::tuple<int2, int, bool> cases[] = {
        {{64, 64}, mostForTheSmall, true},
        {{64, 64}, mostForTheSmall + 1, false},
        {{2048, 2048}, mostForTheLargest * 16, true},
        {{8192, 8192}, mostForTheLargest + 1, false},
    };
    for (const auto& [size, scans, decodes] : cases) {
        const Bytes file = WithScans(size, scans);
        if (decodes) {
            EXPECT_EQ(DecodeJpeg(file, "a.jpg").size, size) << scans;
        } else {
            EXPECT_THAT([&] { DecodeJpeg(file, "a.jpg"); },
                        ThrowsMessage<FormatError>(fmt::format(
                            "a.jpg: the JPEG file has more than {} progressive scans, the most for {}x{} pixels: "
                            "save it again from an image editor, which writes about ten, or as baseline",
                            scans - 1, size.x, size.y)));
        }
    }
}

/// Scan data that a changed bit lets decode in fewer bytes than it has leaves stray bytes before the next marker, and
/// the picture garbled.
TEST(Jpeg, StrayBytesAfterScanDataAreRefused) {
    const Bytes withRestarts = CompressTwoColours(TJSAMP_444, 0, "1B");
    constexpr uint8_t k_Restart = 0xD0;
    constexpr uint8_t k_EndOfImage = 0xD9;
    for (const uint8_t marker : {k_Restart, k_EndOfImage}) {
        EXPECT_THAT([&] { DecodeJpeg(WithStrayBytesBefore(withRestarts, marker), "a.jpg"); },
                    ThrowsMessage<FormatError>(
                        AllOf(StartsWith("a.jpg: the JPEG file's pixels cannot be read: Corrupt JPEG data: "),
                              HasSubstr(fmt::format("extraneous bytes before marker 0x{:x}", marker)))));
    }
}

/// Refused in words that an artist knows, where the library would name a conversion that it lacks.
TEST(Jpeg, CmykIsRefusedByName) {
    const Bytes cmyk = CompressTwoColours(TJSAMP_444, 0, "0", TJPF_CMYK);
    EXPECT_THAT([&] { DecodeJpeg(cmyk, "a.jpg"); },
                ThrowsMessage<FormatError>("a.jpg: the JPEG file is in CMYK, and a texture must be in RGB or grey"));
}

/// Each table of the Huffman segment, after its marker and length, has its kind and id, how many codes there are of
/// each length, and their values. Where the last table begins.
size_t LastHuffmanTable(const Bytes& file) {
    constexpr size_t k_CodeLengths = 16;
    const auto [segment, length] = SegmentOf(file, 0xC4);
    size_t table = segment + 4;
    for (size_t next = table; next < segment + length;
         next += 1 + k_CodeLengths + std::accumulate(&file[next + 1], &file[next + 1 + k_CodeLengths], size_t{0})) {
        table = next;
    }
    return table;
}

/// A Huffman table of more codes than a byte has values: within its segment, beyond its segment's length, and cut short
/// by the end of the file.
std::array<Bytes, 3> WithAHuffmanTableOfTooManyCodes(Bytes file) {
    constexpr size_t k_CodeLengths = 16;
    const size_t table = LastHuffmanTable(file);
    std::fill_n(file.begin() + table + 1, k_CodeLengths, 17);
    Bytes beyondItsSegment = file;
    const auto [segment, length] = SegmentOf(file, 0xC4);
    const size_t toItsCounts = table + 1 - segment - 2;
    beyondItsSegment[segment + 2] = static_cast<uint8_t>(toItsCounts >> 8);
    beyondItsSegment[segment + 3] = static_cast<uint8_t>(toItsCounts);
    Bytes cutShort = file;
    cutShort.resize(table + 1 + k_CodeLengths);
    return {file, beyondItsSegment, cutShort};
}

/// Scan data with a fill byte before a stuffed one, then a table of 280 codes, which a walk over the markers that took
/// the stuffed byte for a marker's code would jump past.
Bytes WithAFillByteBeforeATableOfTooManyCodes(Bytes file) {
    const auto [scan, length] = SegmentOf(file, 0xDA);
    file.resize(scan + length);
    const Bytes dataAndTable = {0xFE, 0xFF, 0xFF, 0x00, 0xFF, 0xC4, 0x00, 0x13, 0x00, 18, 18, 18,   18,  18,
                                18,   18,   18,   17,   17,   17,   17,   17,   17,   17, 17, 0xFF, 0xD9};
    file.insert(file.end(), dataAndTable.begin(), dataAndTable.end());
    return file;
}

/// The tables alone, as a file of several pictures that share them begins.
Bytes TablesOnly(const Bytes& file) {
    const auto [tablesAt, tablesLength] = SegmentOf(file, 0xDB);
    const auto [frameAt, frameLength] = SegmentOf(file, 0xC0);
    Bytes tables = {0xFF, 0xD8};
    tables.insert(tables.end(), file.begin() + tablesAt, file.begin() + frameAt);
    tables.insert(tables.end(), {0xFF, 0xD9});
    return tables;
}

TEST(Jpeg, DamagedTablesAreRefusedWithTheName) {
    const Bytes file = MakeTwoColourJpeg(k_Lower, k_Upper);
    std::vector<std::pair<std::string_view, Bytes>> damaged = {
        {"a fill byte before a table", WithAFillByteBeforeATableOfTooManyCodes(file)},
        {"tables only", TablesOnly(file)}};
    for (Bytes& tooManyCodes : WithAHuffmanTableOfTooManyCodes(file)) {
        damaged.emplace_back("too many codes", std::move(tooManyCodes));
    }
    Bytes withoutQuantization = file;
    const auto [tablesAt, tablesLength] = SegmentOf(file, 0xDB);
    withoutQuantization.erase(withoutQuantization.begin() + tablesAt,
                              withoutQuantization.begin() + tablesAt + tablesLength);
    damaged.emplace_back("no quantization table", std::move(withoutQuantization));
    for (const auto& [damage, bytes] : damaged) {
        EXPECT_THAT([&] { DecodeJpeg(bytes, "a.jpg"); }, ThrowsMessage<FormatError>(StartsWith("a.jpg: "))) << damage;
    }
}

TEST(Gltf, IsPlacedByItsNodesAndMirroredWithItsFacesOutward) {
    const AssetRef<Mesh> mesh = CreateMesh(DecodeGltf(MakeGlb(std::string(k_Triangle)), "a.glb"));
    EXPECT_THAT(mesh->positions()[1], IsNear({-12, 0, 0}));
    EXPECT_THAT(mesh->normals()[0], IsNear(k_Forward));
    EXPECT_EQ(mesh->GetValue(VertexAttribute::UV0, 2), float4(0, 1, 0, 0));
}

TEST(Gltf, InconsistentFilesFailWithTheName) {
    const std::pair<const char*, const char*> edits[] = {
        {R"("mesh":0)", R"("children":[0])"},
        {R"("count":3,"type":"VEC3")", R"("count":4,"type":"VEC3")"},
        {R"("count":3,"type":"VEC3")", R"("count":1537228672809129302,"type":"VEC3")"},
        {R"("count":3,"type":"VEC2")", R"("count":2,"type":"VEC2")"},
        {R"("byteOffset":6)", R"("byteOffset":0)"},
        {R"("indices":2)", R"("indices":2,"mode":1)"},
        {R"("byteLength":48)", R"("byteLength":48,"uri":"/dev/zero")"}};
    for (const auto& [from, to] : edits) {
        const Bytes file = MakeGlb(Text::Replace(k_Triangle, from, to));
        EXPECT_THAT([&] { DecodeGltf(file, "a.glb"); },
                    ThrowsMessage<FormatError>(AllOf(StartsWith("a.glb: "), Not(HasSubstr("whole")))))
            << to;
    }
}

TEST(Gltf, AFileThatRequiresAnExtensionThatIsNotAppliedIsRefusedByName) {
    const auto requiring = [](std::string_view extension, std::string_view json) {
        return MakeGlb(Text::Replace(
            json, R"({"asset")",
            fmt::format(R"({{"extensionsUsed":["{0}"],"extensionsRequired":["{0}"],"asset")", extension)));
    };
    for (const char* extension :
         {"KHR_draco_mesh_compression", "EXT_meshopt_compression", "EXT_texture_webp", "KHR_texture_basisu"}) {
        EXPECT_THAT([&] { DecodeGltf(requiring(extension, k_Triangle), "a.glb"); },
                    ThrowsMessage<FormatError>(
                        fmt::format(R"(a.glb: it requires the extension "{}", which is not supported)", extension)));
    }
    // Its positions may be whole numbers, which the nodes' transforms scale.
    const std::string quantized = Text::Replace(k_Triangle, R"({"bufferView":0,"componentType":5126,)",
                                                R"({"bufferView":1,"componentType":5121,)");
    EXPECT_THAT(DecodeGltf(requiring("KHR_mesh_quantization", quantized), "a.glb").positions,
                ElementsAre(float3(-10, 510, 510), float3(-520, 0, 0), float3(-10, 2, 4)));
    EXPECT_NO_THROW(DecodeGltf(requiring("KHR_texture_transform", k_Triangle), "a.glb"));
}

/// With a second set of texture coordinates, and a material whose base colour texture is `texture`.
Bytes WithBaseColorTexture(std::string_view texture) {
    std::string json =
        Text::Replace(k_Triangle, R"("TEXCOORD_0":1})", R"("TEXCOORD_0":1,"TEXCOORD_1":3},"material":0)");
    return MakeGlb(Text::Replace(json, R"("type":"SCALAR"}],)",
                                 fmt::format(R"("type":"SCALAR"}},
{{"bufferView":1,"byteOffset":1,"componentType":5121,"normalized":true,"count":3,"type":"VEC2"}}],
"materials":[{{"pbrMetallicRoughness":{{"baseColorTexture":{}}}}}],"textures":[{{}}],)",
                                             texture)));
}

/// The base colour texture of one that "KHR_texture_transform" moves.
std::string Transformed(std::string_view transform) {
    return fmt::format(R"({{"index":0,"extensions":{{"KHR_texture_transform":{{{}}}}}}})", transform);
}

TEST(Gltf, TheBaseColourTextureReadsTheSetItNamesPlacedByItsTransform) {
    // In the file, the first set is (0, 1), (1, 1), (0, 0) and the second (1, 1), (1, 0), (0, 0); v counts from the
    // top there, and from the bottom here.
    const std::pair<std::string, std::array<float2, 3>> cases[] = {
        {R"({"index":0})", {{{0, 0}, {1, 0}, {0, 1}}}},
        {R"({"index":0,"texCoord":1})", {{{1, 0}, {1, 1}, {0, 1}}}},
        {Transformed(R"("texCoord":1)"), {{{1, 0}, {1, 1}, {0, 1}}}},
        // The lower left quarter of the texture, turned a quarter clockwise.
        {Transformed(R"("offset":[0,1],"rotation":1.5707964,"scale":[0.5,0.5])"), {{{0.5, 0}, {0.5, 0.5}, {0, 0}}}},
        // Scaled before it is turned.
        {Transformed(R"("rotation":1.5707964,"scale":[2,3])"), {{{3, 1}, {3, 3}, {0, 1}}}},
    };
    for (const auto& [texture, uvs] : cases) {
        const MeshData data = DecodeGltf(WithBaseColorTexture(texture), "a.glb");
        for (size_t i = 0; i < uvs.size(); ++i) {
            EXPECT_THAT(float3(data.uvs[0].at(i), 0), IsNear(float3(uvs[i], 0))) << texture << ", vertex " << i;
        }
    }
    EXPECT_THAT([] { DecodeGltf(WithBaseColorTexture(Transformed(R"("scale":1)")), "a.glb"); },
                ThrowsMessage<FormatError>("a.glb: the extensions of material 0's base colour texture: "
                                           "KHR_texture_transform.scale: expected an array, not a number"));
}

TEST(Gltf, ATurnedTextureShowsWhereThePublishedSampleOfTheTransformPointsIt) {
    // glTF's sample of the transform turns an arrow, whose tip is at (0.7778, 0.7778), by 22.5 degrees on a square
    // whose texture coordinates run from (0, 0) at its top left to (1, 1). Its green marker stands where the tip must
    // then be seen, its red one where a turn the other way would show it; these are the texture coordinates there.
    constexpr float k_Tip = 0.7778175F;
    constexpr float k_Markers[] = {0.4209518F, 1.0162675F, 1.0162675F, 0.4209518F, 0, 0};
    constexpr float k_Positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    Bytes binary(reinterpret_cast<const uint8_t*>(k_Positions),
                 reinterpret_cast<const uint8_t*>(std::end(k_Positions)));
    binary.insert(binary.end(), reinterpret_cast<const uint8_t*>(k_Markers),
                  reinterpret_cast<const uint8_t*>(std::end(k_Markers)));
    const std::string json = fmt::format(R"({{"asset":{{"version":"2.0"}},
"meshes":[{{"primitives":[{{"attributes":{{"POSITION":0,"TEXCOORD_0":1}},"material":0}}]}}],
"materials":[{{"pbrMetallicRoughness":{{"baseColorTexture":{}}}}}],"textures":[{{}}],
"accessors":[{{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"}},
{{"bufferView":0,"byteOffset":36,"componentType":5126,"count":3,"type":"VEC2"}}],
"bufferViews":[{{"buffer":0,"byteLength":60}}],"buffers":[{{"byteLength":60}}]}})",
                                         Transformed(R"("rotation":0.39269908)"));
    const MeshData data = DecodeGltf(GlbOf(json, binary), "a.glb");
    const float3 tip(k_Tip, 1 - k_Tip, 0);
    EXPECT_THAT(float3(data.uvs[0].at(0), 0), IsNear(tip, 1e-5F));
    EXPECT_THAT(float3(data.uvs[0].at(1), 0), Not(IsNear(tip, 0.1F)));
}

TEST(Gltf, APrimitiveWithoutNormalsGetsFlatOnesAlsoWhereItsTrianglesShareCorners) {
    // Back to back, on the same three corners; the node mirrors the second file.
    for (const char* scale : {"[2,2,2]", "[-2,2,2]"}) {
        const std::string json =
            Text::Replace(Text::Replace(k_Triangle, R"("count":3,"type":"SCALAR")", R"("count":6,"type":"SCALAR")"),
                          R"("scale":[2,2,2])", fmt::format(R"("scale":{})", scale));
        const MeshData data = DecodeGltf(MakeGlb(json), "a.glb");
        EXPECT_THAT(data.normals, ElementsAre(IsNear(k_Forward), IsNear(k_Forward), IsNear(k_Forward),
                                              IsNear(-k_Forward), IsNear(-k_Forward), IsNear(-k_Forward)))
            << scale;
        EXPECT_THAT(data.sources.at(0).elements, ElementsAre(0, 1, 2, 0, 2, 1));
        EXPECT_EQ(data.positions.at(4), data.positions[2]);
        EXPECT_EQ(data.uvs[0].at(5), data.uvs[0][1]);
        const AssetRef<Mesh> mesh = CreateMesh(data);
        EXPECT_EQ(mesh->normals()[3], data.normals[3]);
    }
}

TEST(Gltf, AFileThatIsNotGltfIsRefusedInOurWords) {
    const std::pair<std::string, Matcher<std::string>> cases[] = {
        {"", Eq("a.glb: the file is empty")},
        {" \r\n", Eq("a.glb: the file is empty")},
        {"<!DOCTYPE html>\n<html lang=\"en\">",
         Eq(R"(a.glb: it is no glTF file: it begins with "<!DOCTYPE html>\n", and a glTF file with "glTF" or "{")")},
        {std::string(AsText(MakePng())), StartsWith(R"(a.glb: it is no glTF file: it begins with "\x89PNG\r\n)")},
        {std::string(k_Triangle.substr(0, 40)),
         StartsWith("a.glb: its JSON cannot be read: parse error at line 1, column 41: syntax error")},
        {"{}", Eq(R"(a.glb: it has no "asset" with a "version", which every glTF file has)")},
        {R"({"asset": {}, "scenes": []})",
         Eq(R"(a.glb: it has no "asset" with a "version", which every glTF file has)")},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { DecodeGltf(Bytes(text.begin(), text.end()), "a.glb"); }, ThrowsMessage<FormatError>(message));
    }
    // A cut binary file says so first.
    const Bytes glb = MakeGlb(std::string(k_Triangle));
    EXPECT_THAT([&] { DecodeGltf(Bytes(glb.begin(), glb.begin() + 60), "a.glb"); },
                ThrowsMessage<FormatError>(StartsWith("a.glb: this is not a whole glTF binary file")));
}

TEST(Gltf, ShowsTheSceneThatItsSceneNamesOrElseItsFirst) {
    const std::string twoScenes =
        Text::Replace(k_Triangle, R"("scenes":[{"nodes":[0]}])", R"("scenes":[{"nodes":[0]},{"nodes":[1]}])");
    const auto firstX = [](const std::string& json) { return DecodeGltf(MakeGlb(json), "a.glb").positions[1].x; };
    EXPECT_EQ(firstX(twoScenes), -12);
    EXPECT_EQ(firstX(Text::Replace(twoScenes, R"({"asset")", R"({"scene":1,"asset")")), -2);
    const std::pair<std::string, std::string> cases[] = {
        {Text::Replace(twoScenes, R"({"asset")", R"({"scene":2,"asset")"),
         R"(a.glb: "scene" is 2, and the file has 2 scenes, counted from 0)"},
        {Text::Replace(k_Triangle, R"({"asset")", R"({"scene":-2,"asset")"),
         R"(a.glb: "scene" is -2, and the file has 1 scene, counted from 0)"},
        {Text::Replace(k_Triangle, R"("scenes":[{"nodes":[0]}])", R"("scene":0)"),
         R"(a.glb: "scene" is 0, and the file has no scene)"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { DecodeGltf(MakeGlb(json), "a.glb"); }, ThrowsMessage<FormatError>(message));
    }
}

/// The loader takes some damaged files as they are, and would read bytes that have moved.
TEST(Gltf, ABinaryFileThatIsNotWholeSaysSoFirst) {
    const Bytes whole = MakeGlb(std::string(k_Triangle));
    Bytes longer = whole;
    longer.resize(whole.size() + 4);
    const std::pair<Bytes, Matcher<std::string>> cases[] = {
        {CopiedAsText(whole), EndsWith("BIN Chunk end does not aligned to a 4-byte boundary.")},
        {Bytes(whole.begin(), whole.end() - 4), _},
        {longer,
         EndsWith(fmt::format("its header gives a length of {} bytes, and it has {}", whole.size(), longer.size()))},
    };
    for (const auto& [file, problem] : cases) {
        EXPECT_THAT(
            [&] { DecodeGltf(file, "a.glb"); },
            ThrowsMessage<FormatError>(AllOf(
                StartsWith("a.glb: this is not a whole glTF binary file (was it copied as text, or cut short?): "),
                problem)));
    }
}

TEST(Gltf, ImageMustLieInItsBuffer) {
    const auto withImageOf = [](int offset, int length) {
        const std::string view =
            fmt::format(R"(12}},{{"buffer":0,"byteOffset":{},"byteLength":{}}}],)", offset, length);
        return MakeGlb(Text::Replace(k_Triangle, "12}],", view + R"("images":[{"bufferView":2}],)"));
    };
    EXPECT_THAT(GltfFile(withImageOf(42, 3)).model().images.at(0).image, ElementsAre(0, 1, 2));
    for (const int length : {7, 100'000'000}) {
        EXPECT_THAT([&] { DecodeGltf(withImageOf(42, length), "a.glb"); },
                    ThrowsMessage<FormatError>(StartsWith("a.glb: ")));
    }
    // The loader would take the address of its first byte first.
    for (const int offset : {48, 100'000'000}) {
        EXPECT_THAT([&] { GltfFile{withImageOf(offset, 1)}; },
                    ThrowsMessage<FormatError>("an image's buffer view begins past the end of its buffer"));
    }
}

/// The loader would copy into its first byte.
TEST(Gltf, ABufferOfNoBytesIsRefused) {
    const Bytes file = MakeGlb(Text::Replace(k_Triangle, R"("byteLength":48)", R"("byteLength":0)"));
    EXPECT_THAT([&] { GltfFile{file}; }, ThrowsMessage<FormatError>("a buffer has no bytes"));
}

TEST(Gltf, FilesBesideItAreReadOnlyThroughTheReaderWithinTheLimit) {
    const Bytes glb = MakeGlb(std::string(k_Triangle));
    const Bytes buffer(glb.end() - 48, glb.end());
    const std::string outside =
        Text::Replace(k_Triangle, R"("buffers":[{"byteLength":48}])",
                      R"("buffers":[{"byteLength":48,"uri":"a%20b.bin"}],"images":[{"uri":"c.png"}])");
    const Bytes text(outside.begin(), outside.end());
    std::vector<std::pair<std::string, uint64_t>> asked;
    const GltfFile::OutsideFiles read = [&](const std::string& uri, uint64_t mostBytes) {
        asked.emplace_back(uri, mostBytes);
        return uri == "c.png" ? MakePng() : buffer;
    };

    const GltfFile file(text, read);
    EXPECT_EQ(ReadMeshData(file).positions.size(), 3);
    EXPECT_EQ(file.model().images.at(0).image, MakePng());
    EXPECT_THAT(asked, ElementsAre(Pair("a b.bin", k_MaxGltfOutsideBytes), Pair("c.png", k_MaxGltfOutsideBytes - 48)));

    // Without a reader, as a load from a bundle has it, the buffer is refused and the image stays empty.
    EXPECT_THAT([&] { DecodeGltf(text, "a.gltf"); },
                ThrowsMessage<FormatError>(StartsWith(R"(a.gltf: "a b.bin" is a file of its own)")));
    const Bytes imageOnly = MakeGlb(Text::Replace(k_Triangle, R"("buffers":[{"byteLength":48}])",
                                                  R"("buffers":[{"byteLength":48}],"images":[{"uri":"c.png"}])"));
    EXPECT_THAT(GltfFile(imageOnly).model().images.at(0).image, IsEmpty());

    const GltfFile::OutsideFiles refuse = [](const std::string& uri, uint64_t) -> Bytes {
        throw FormatError(uri + " is not there");
    };
    EXPECT_THAT([&] { GltfFile(imageOnly, refuse); }, ThrowsMessage<FormatError>("c.png is not there"));
}

TEST(Gltf, EndlessNestingFailsWithTheName) {
    const std::string extras = R"("extras":)" + std::string(200'000, '[') + std::string(200'000, ']');
    const std::string json = Text::Replace(k_Triangle, R"("mesh":0)", extras);
    const std::string text = R"({"asset":{"version":"2.0"},)" + extras + "}";
    for (const Bytes& file : {MakeGlb(json), Bytes(text.begin(), text.end())}) {
        EXPECT_THAT([&] { DecodeGltf(file, "a.glb"); }, ThrowsMessage<FormatError>(StartsWith("a.glb: ")));
    }
}

/// The file is refused with the message, and decoding it took little memory: the limit held before the copies were
/// made.
void ExpectRefusedWithinAPeak(const Bytes& file, const std::string& message) {
    constexpr size_t k_Slack = 16 << 20;
    const size_t peak = PeakResidentBytes();
    EXPECT_THAT([&] { DecodeGltf(file, "a.glb"); }, ThrowsMessage<FormatError>(StartsWith(message)));
    EXPECT_LT(PeakResidentBytes(), peak + k_Slack);
}

TEST(Gltf, TooManyValuesAreRefusedBeforeTheFileIsParsed) {
    std::string extras = R"("extras":[)";
    for (uint64_t i = 0; i <= k_MaxGltfJsonValues / 3; ++i) {
        extras += "{},{},{},";
    }
    extras += "{}]";
    const Bytes file = MakeGlb(Text::Replace(k_Triangle, R"("mesh":0)", extras));
    ExpectRefusedWithinAPeak(file, fmt::format("a.glb: more than the {} values", k_MaxGltfJsonValues));
}

TEST(Gltf, AMeshThatManyNodesNameIsRefusedBeforeItsCopiesAreMade) {
    constexpr int k_Copies = 1000;
    const auto placedByNodes = [](std::string json) {
        std::vector<std::string> nodes(k_Copies, R"({"mesh":0})");
        std::vector<int> roots(k_Copies);
        std::iota(roots.begin(), roots.end(), 0);
        json = Text::Replace(json, R"({"children":[1],"translation":[10,0,0]},{"mesh":0,"scale":[2,2,2]})",
                             fmt::format("{}", fmt::join(nodes, ",")));
        return Text::Replace(json, R"("nodes":[0])", fmt::format(R"("nodes":[{}])", fmt::join(roots, ",")));
    };
    // A thousand copies of a thousand triangles, from one triangle's data.
    const std::string primitive = R"({"attributes":{"POSITION":0,"TEXCOORD_0":1},"indices":2})";
    std::vector<std::string> primitives(k_Copies, primitive);
    const Bytes file =
        MakeGlb(placedByNodes(Text::Replace(k_Triangle, primitive, fmt::format("{}", fmt::join(primitives, ",")))));
    ASSERT_LT(file.size(), 100'000);
    ExpectRefusedWithinAPeak(file, fmt::format("a.glb: more than the {} vertices", k_MaxMeshVertices));

    // A thousand copies of three vertices, all zero, named by just enough triangles that their corners are more than
    // a mesh's vertices: without normals each corner becomes a vertex of its own.
    constexpr size_t k_Corners = (k_MaxMeshVertices / k_Copies / 3 + 1) * 3;
    std::string json = Text::Replace(k_Triangle, R"("count":3,"type":"SCALAR")",
                                     fmt::format(R"("count":{},"type":"SCALAR")", k_Corners));
    json = Text::Replace(json, R"("byteOffset":36,"byteLength":12)",
                         fmt::format(R"("byteOffset":36,"byteLength":{})", 6 + k_Corners));
    json = Text::Replace(json, R"("byteLength":48)", fmt::format(R"("byteLength":{})", 42 + k_Corners));
    ExpectRefusedWithinAPeak(GlbOf(placedByNodes(json), Bytes(42 + k_Corners)),
                             fmt::format("a.glb: more than the {} vertices", k_MaxMeshVertices));
}

TEST(Gltf, DamageFailsWithTheNameOrStillGivesASoundMesh) {
    for (const Bytes& file : Damaged(MakeGlb(std::string(k_Triangle)))) {
        try {
            CreateMesh(DecodeGltf(file, "a.glb"));
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), StartsWith("a.glb: "));
        }
    }
}

} // namespace
} // namespace orrin::test
