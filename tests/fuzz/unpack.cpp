// A pack from the content server, unpacked into the download folder as a finished download is. Whatever its entries
// are named, nothing outside that folder may change, none of the framework's files in it, and only a whole unpack
// leaves the pack's flag file.
#include <filesystem>
#include <set>

#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "fuzz/Harness.h"
#include "startup/download/MyHttp.h"
#include "startup/download/PathManagerRuntime.h"

namespace orrin::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view k_Pack = "Desert";

/// Every path below the sandbox but those in the download folder, and whether each is a link.
std::set<std::pair<std::string, bool>> Outside(const std::string& target) {
    const fs::path sandbox = fs::path(Application::folders().persistent).parent_path();
    std::set<std::pair<std::string, bool>> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sandbox)) {
        if (const std::string path = entry.path(); path != target && !path.starts_with(target + '/')) {
            paths.emplace(path, entry.is_symlink());
        }
    }
    return paths;
}

/// A catalogue, its hash or a flag file other than the pack's own, which the framework alone writes there.
bool HoldsAFrameworkFile(const std::string& target, const std::string& flag) {
    for (const std::string& file : Files::ListFiles(target, Files::Depth::Recursive)) {
        const std::string name = Text::ToLower(Paths::Below(target, file));
        const bool isCatalogue = name.find('/') == std::string::npos && name.starts_with("catalog_") &&
                                 (name.ends_with(".json") || name.ends_with(".hash"));
        if (file != flag && (isCatalogue || (name.starts_with("dlc_") && name.ends_with(".txt")))) {
            return true;
        }
    }
    return false;
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    const std::string target = PathManagerRuntime::downloadPath();
    const std::string archive = Paths::Join(PathManagerRuntime::savePath(), std::string(k_Pack) + ".zip");
    fs::remove_all(target);
    Files::WriteBytes(archive, input);

    const auto download = std::make_shared<MyHttp>(std::string(k_Pack), "http://127.0.0.1/Desert.zip",
                                                   PathManagerRuntime::savePath(), 0, true, 0);
    const auto outsideBefore = Outside(target);
    const bool isUnpacked =
        Parses<FormatError, IoError>([&] { download->UnpackFiles(std::string(k_Pack), archive, target); });
    Check(Outside(target) == outsideBefore, "an unpack writes nothing outside its folder");

    const std::string flag = Paths::Join(target, PathManagerRuntime::GetDLCFlagFileName(std::string(k_Pack)));
    Check(Files::Exists(flag) == isUnpacked, "the flag file is there when the unpack succeeded, and only then");
    Check(!isUnpacked || !HoldsAFrameworkFile(target, flag), "a pack brings none of the framework's own files");
}

} // namespace orrin::fuzz
