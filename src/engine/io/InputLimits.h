#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

// How much a file from outside may make the program hold. A bundle or pack is vouched for only by a catalogue that the
// same server publishes, so a few bytes of it may claim any size: each reader checks its limit before it allocates,
// and refuses what lies beyond with an error that names the file and the limit. Every limit lies well above what a
// phone game ships, and well below the 3 to 4 GB that a phone has in all.

namespace orrin::engine {

/// A zip entry read into memory whole, as an asset's file is read from its bundle. The largest files that content
/// holds whole (a 4096-pixel texture, a sound of some minutes) take tens of MiB.
inline constexpr uint64_t k_MaxEntryBytes = uint64_t{256} << 20;

/// A decoded image's pixels, at 4 bytes each: 8192 × 8192, four times a 4096-pixel atlas, which is the most that the
/// phones' content uses.
inline constexpr uint64_t k_MaxImagePixels = uint64_t{8192} * 8192;

/// A JPEG's scans times its pixels. Each scan of a progressive file is a pass over its picture, and a file of a few
/// kilobytes may have hundreds; image editors write about ten. The largest image may have sixteen.
inline constexpr uint64_t k_MaxJpegScanPixels = 16 * k_MaxImagePixels;
/// A JPEG's scans however small its picture, where a scan's own overhead outweighs its pixels: the JPEG library's
/// ceiling.
inline constexpr uint64_t k_MaxJpegScans = 500;

/// A mesh's vertices, once each node that names it has placed its copy. A phone draws a few hundred thousand vertices
/// in a whole frame, so no one mesh of shipped content nears two million.
inline constexpr uint64_t k_MaxMeshVertices = uint64_t{1} << 21;
/// A mesh's indices, counted as its vertices are: six a vertex is what a closed surface of triangles has.
inline constexpr uint64_t k_MaxMeshIndices = 6 * k_MaxMeshVertices;

/// The values of a JSON text, each of which takes from 16 to some 64 bytes parsed, where a text takes 1 or 2 bytes for
/// one. A scene or a catalogue spends 10 to 20 bytes of text on a value, so one of 80 MiB still fits.
inline constexpr uint64_t k_MaxJsonValues = uint64_t{1} << 23;
/// The values of a glTF file's JSON, which its loader turns into records of some hundreds of bytes for each value. A
/// figure or a piece of map art has some thousands.
inline constexpr uint64_t k_MaxGltfJsonValues = uint64_t{1} << 20;

/// A sound file's frames: ten minutes at 48 kHz, where a game's longest music runs a few minutes.
inline constexpr uint64_t k_MaxSoundFrames = uint64_t{10} * 60 * 48'000;
/// A sound bank's frames, of all its sounds together, which are held decoded: half an hour at 48 kHz, or 330 MiB in
/// stereo.
inline constexpr uint64_t k_MaxBankFrames = 3 * k_MaxSoundFrames;
/// A sound file's channels: the mixer plays mono or stereo.
inline constexpr int k_MaxSoundChannels = 2;

/// A glTF file's buffers and images in files beside it, all together, which the content tool reads as an artist's
/// tools export them: as much as a bundle's file, since what is made of them ships in bundles.
inline constexpr uint64_t k_MaxGltfOutsideBytes = k_MaxEntryBytes;

/// The passes of a shader. The built-in shaders have at most three, and every pass is one more draw of each object.
inline constexpr uint64_t k_MaxShaderPasses = 16;
/// The lines of a shader's passes, each stage of each pass counted with the lines shared before the first pass and
/// those of its includes, and the lines of the file itself. The largest built-in shader holds fewer than 3,000 in all.
inline constexpr uint64_t k_MaxShaderLines = uint64_t{1} << 16;
/// The text of those lines: GLSL that some tens of bytes a line make of that many lines.
inline constexpr uint64_t k_MaxShaderTextBytes = uint64_t{4} << 20;

/// A font's page, the texture that its glyphs are drawn into: 16 MiB. A glyph larger than a page, whose outline may
/// span 32,767 pixels a side, is measured and left out before it is drawn.
inline constexpr int k_MaxFontPageSize = 4096;

/// The elements, attributes and texts of an XML text, each of which takes some 40 to 70 bytes parsed, where a text may
/// spend 4 bytes on one. The sound bank map of a game with some thousands of events has some tens of thousands.
inline constexpr uint64_t k_MaxXmlNodes = uint64_t{1} << 20;
/// The nesting of an XML text. An element's inner text holds that of the elements inside it, so the inner texts of a
/// document's elements together hold its text as many times as it is deep.
inline constexpr int k_MaxXmlDepth = 256;
/// "SoundbanksInfo.xml", the sound bank map, which spends some hundred bytes on each event.
inline constexpr int64_t k_MaxBankMapBytes = int64_t{16} << 20;
/// A bank's path in that map: the bank tool writes some tens of bytes. Each bank holds its own, which may be the inner
/// text of an element that holds other banks.
inline constexpr uint64_t k_MaxBankPathBytes = 1024;

/// "notice.json", as the content server sends it.
inline constexpr int64_t k_MaxNoticeBytes = int64_t{4} << 20;
/// "version.json", both copies.
inline constexpr int64_t k_MaxVersionFileBytes = int64_t{64} << 10;
/// Each of the override files beside it, such as "RemoteVersion.txt" and "HotFixUrl.txt".
inline constexpr int64_t k_MaxOverrideFileBytes = int64_t{64} << 10;
/// A catalogue or its hash file, from the server or from the disk: about 800,000 assets.
inline constexpr int64_t k_MaxCatalogueBytes = int64_t{64} << 20;

/// An unpack may write more than its pack list declares by this part of it (an eighth), for what the list leaves out.
inline constexpr int64_t k_UnpackMarginDivisor = 8;
/// And by this much at least, so that a small pack has some room too.
inline constexpr int64_t k_UnpackMarginFloor = int64_t{1} << 20;
/// What an unpack may write when its list declares no size, as for a catalogue's zip.
inline constexpr int64_t k_UndeclaredUnpackBytes = int64_t{256} << 20;
/// What an unpack leaves free on the disk, for the logs, the settings and the game.
inline constexpr int64_t k_FreeDiskReserve = int64_t{64} << 20;

/// The message of the error that refuses a file larger than its limit in bytes.
inline std::string InputTooLarge(std::string_view source, int64_t limit) {
    return fmt::format("{} is larger than {} bytes, the most that is taken of such a file.", source, limit);
}

} // namespace orrin::engine
