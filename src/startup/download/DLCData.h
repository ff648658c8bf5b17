#pragma once

#include <string>
#include <vector>

#include "engine/scene/types/TypeInfo.h"

namespace orrin {

namespace ZIPEnterDefine {

/// The name of a `fromAASGroup` pack is also a label of the catalogue.
enum class DLCType : int32_t { firstUpdate = 1, fromAASGroup = 2 };

} // namespace ZIPEnterDefine

struct DLCEntry {
    static void Describe(TypeBuilder<DLCEntry>& type);

    std::string name;
    /// Of the zip, in bytes; with 0 the server is asked.
    int64_t length = 0;
    ZIPEnterDefine::DLCType dlcType{};
    /// Unpacked, in bytes.
    int64_t contentLength = 0;
    /// Of the zip, in lower-case hexadecimal; a list without it has the zip checked by its length alone.
    std::string sha256;
};

/// The packaged "DLCListConfig.json".
struct DLCData {
    static void Describe(TypeBuilder<DLCData>& type);

    /// The base address of the packs, with its placeholders.
    std::string RemoteDLCLoadPath;
    std::vector<DLCEntry> allDLC;
};

/// The packaged "DLCForFirstUpdateConfig.json".
struct DLCForFirstUpdateData {
    static void Describe(TypeBuilder<DLCForFirstUpdateData>& type);

    std::string name;
    int64_t size = 0;
};

struct DLCDownloadingEntry {
    static void Describe(TypeBuilder<DLCDownloadingEntry>& type);

    std::string name;
};

/// The persistent "DLCDownloadingConfig.json": the packs whose download was started.
struct DLCDownloadingData {
    static void Describe(TypeBuilder<DLCDownloadingData>& type);

    std::vector<DLCDownloadingEntry> allDLC;
};

} // namespace orrin
