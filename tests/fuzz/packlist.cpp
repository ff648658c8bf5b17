// The list of downloadable packs, "DLCListConfig.json", with the list of the first update's pack and the persistent
// list of the packs whose download was started: the input holds the three, parted by zero bytes. They are read as the
// hot-fix stage reads them at start, and each listed pack is asked how far it has come, which starts no download. Every
// pack of the list is known by its name, and the started packs read back as they were saved.
#include <chrono>

#include "engine/base/files/Files.h"
#include "engine/host/FrameLoop.h"
#include "engine/scene/types/JsonMapper.h"
#include "fuzz/Harness.h"
#include "startup/download/DLCManager.h"
#include "startup/download/PathManagerRuntime.h"

namespace orrin::fuzz {
namespace {

using namespace std::chrono_literals;

/// The list is read in the background; it is a small local file.
constexpr auto k_ListArrival = 10s;

/// The input's parts, in order; those that it lacks are empty.
std::array<std::string_view, 3> Parts(std::string_view text) {
    std::array<std::string_view, 3> parts;
    for (std::string_view& part : parts) {
        const size_t end = std::min(text.find('\0'), text.size());
        part = text.substr(0, end);
        text = text.substr(std::min(end + 1, text.size()));
    }
    return parts;
}

void WriteOrDelete(const std::string& path, std::string_view text) {
    text.empty() ? Files::Delete(path) : Files::WriteText(path, text);
}

void AwaitList(const DLCManager& packs, const std::vector<DLCEntry>& listed) {
    const auto deadline = std::chrono::steady_clock::now() + k_ListArrival;
    const auto isListed = [&](const DLCEntry& entry) { return packs.ExistDLC(entry.name); };
    while (!std::ranges::all_of(listed, isListed)) {
        Check(std::chrono::steady_clock::now() < deadline, "the list arrives");
        FrameLoop::RunFrame();
    }
}

void AskEachPack(const DLCManager& packs) {
    for (const std::string& name : packs.GetAllDLCNames()) {
        packs.GetStatusByDLCName(name);
        packs.GetDownloadLengthByDLCName(name);
        packs.GetUnzipProgressByDLCName(name);
        const float progress = packs.GetDownloadProgressByDLCName(name);
        Check(progress >= 0 && progress <= 1, "a pack's progress is a share of it");
    }
    packs.GetAllDownloadProgress();
    packs.IsAllDownloaded();
    packs.GetDLCNameDownloadedByType(ZIPEnterDefine::DLCType::firstUpdate);
    if (packs.IsExistFirstUpdateZip()) {
        packs.NeedDownloadFirstUpdateZip();
        packs.GetFirstUpdateDLCLength();
    }
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    const std::array<std::string_view, 3> parts = Parts(AsText(input));
    const std::string_view list = parts[0];
    WriteOrDelete(PathManagerRuntime::DLCConfigPath(), list);
    WriteOrDelete(PathManagerRuntime::DLCForFirstUpdateConfigPath(), parts[1]);
    WriteOrDelete(PathManagerRuntime::DLCDownloadingConfigPath(), parts[2]);

    std::optional<DLCData> listed;
    const bool isRead = Parses<FormatError>([&] { listed = FromJson<DLCData>(list, "DLCListConfig.json"); });
    // A manager of its own for each input, so that nothing of an earlier one is left.
    DLCManager packs;
    if (!Parses<FormatError>([&] { packs.InitDLCConfig(); })) {
        return;
    }
    if (isRead && listed) {
        AwaitList(packs, listed->allDLC);
    }
    AskEachPack(packs);

    const DLCManager::Names startedNames = packs.GetAllDLCStartDownloadNames();
    packs.SaveDownloadingConfig();
    packs.InitDLCConfig();
    Check(packs.GetAllDLCStartDownloadNames() == startedNames, "the started packs read back as they were saved");
}

} // namespace orrin::fuzz
