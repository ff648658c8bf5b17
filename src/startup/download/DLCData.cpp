/*
 * Binds the fields of the download lists to their keys in the JSON files. The strings must match
 * the files, whatever the members are called.
 */
#include "startup/download/DLCData.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void DLCEntry::Describe(TypeBuilder<DLCEntry>& type) {
    type.Field("name", &DLCEntry::name)
        .Field("length", &DLCEntry::length)
        .Field("dlcType", &DLCEntry::dlcType)
        .Field("contentLength", &DLCEntry::contentLength)
        .Field("sha256", &DLCEntry::sha256);
}

void DLCData::Describe(TypeBuilder<DLCData>& type) {
    type.Field("RemoteDLCLoadPath", &DLCData::RemoteDLCLoadPath).Field("allDLC", &DLCData::allDLC);
}

void DLCForFirstUpdateData::Describe(TypeBuilder<DLCForFirstUpdateData>& type) {
    type.Field("name", &DLCForFirstUpdateData::name).Field("size", &DLCForFirstUpdateData::size);
}

void DLCDownloadingEntry::Describe(TypeBuilder<DLCDownloadingEntry>& type) {
    type.Field("name", &DLCDownloadingEntry::name);
}

// This type is written as well as read, so a changed key would also miss the lists saved by
// earlier runs.
void DLCDownloadingData::Describe(TypeBuilder<DLCDownloadingData>& type) {
    type.Field("allDLC", &DLCDownloadingData::allDLC);
}

} // namespace orrin
