#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "server/Backend.h"

/// Prints the package's folder once it serves, and ends with its standard input.
int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs("Usage: orrin-sample-server FOLDER\nServes a copy of the sample from FOLDER until the input ends.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    try {
        const orrin::sample::Backend backend(argv[1]);
        std::puts(backend.packageFolder().c_str());
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "orrin-sample-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
