#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "core/app/AppSettings.h"
#include "server/Backend.h"

namespace {

/// A package reaches the server through the two files, which are new at every start, as its port is. `./dev run` takes
/// the folder from the end of the line.
void SayWhereItServes(const orrin::sample::Backend& backend) {
    fmt::print("Serving at {}; copy {} and {} from {}\n", backend.web.Url(), orrin::AppSettings::k_FileName,
               orrin::sample::Backend::k_CertificateFile, backend.packageFolder());
    std::fflush(stdout);
}

} // namespace

/// Serves until its standard input ends.
int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs("Usage: orrin-sample-server FOLDER\nServes a copy of the sample from FOLDER until the input ends.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    try {
        const orrin::sample::Backend backend(std::filesystem::absolute(argv[1]).lexically_normal().string());
        SayWhereItServes(backend);
        while (std::getchar() != EOF) {
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "orrin-sample-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
