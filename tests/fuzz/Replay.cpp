// The main of a harness outside the fuzzers' build: it runs files, or every file in folders, through the harness and
// prints each one's peak resident memory. A check that fails ends the process, so the exit code tells.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/Harness.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const std::vector<fs::path>& arguments) {
    std::vector<fs::path> files;
    for (const fs::path& argument : arguments) {
        if (!fs::is_directory(argument)) {
            files.push_back(argument);
            continue;
        }
        const size_t folderStart = files.size();
        for (const fs::directory_entry& entry : fs::directory_iterator(argument)) {
            files.push_back(entry.path());
        }
        std::sort(files.begin() + static_cast<std::ptrdiff_t>(folderStart), files.end());
    }
    return files;
}

std::vector<uint8_t> ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The system keeps the peak since the last reset, which is the reason for the process's own status file.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::string PeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return line.substr(line.find_first_not_of(" \t", line.find(':') + 1));
        }
    }
    return "unknown";
}

} // namespace

int main(int argumentCount, char** arguments) {
    const std::vector<fs::path> files = FilesIn({arguments + 1, arguments + argumentCount});
    if (files.empty()) {
        std::fprintf(stderr, "Usage: %s FILE_OR_FOLDER...\n", arguments[0]);
        return 2;
    }
    for (const fs::path& file : files) {
        const std::vector<uint8_t> input = ReadWhole(file);
        std::printf("%s: %zu bytes", file.c_str(), input.size());
        std::fflush(stdout);
        ResetPeakMemory();
        LLVMFuzzerTestOneInput(input.data(), input.size());
        std::printf(", peak resident memory %s\n", PeakMemory().c_str());
    }
}
