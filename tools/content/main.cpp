/*
 * Parses the command line and runs the one subcommand that it names: building a package or an
 * update, making keys, signing a module or listing types. The subcommands share one
 * `BuildOptions`, which the parser fills by reference and their callbacks read once the parse is
 * done. Progress, notes and errors go to stderr but the list of types to stdout, so that it can be
 * piped. What the content code throws passes through the parser to `main`, which turns it into
 * messages and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "content/Build.h"
#include "content/ErrorLog.h"
#include "content/Module.h"
#include "content/TypeReference.h"
#include "engine/base/Error.h"
#include "engine/base/app/Application.h"
#include "startup/Framework.h"

namespace orrin::content {
namespace {

/// A terminal sees the count run; a build log gets one line for each step.
void ShowProgress(std::string_view step, size_t done, size_t total) {
    if (isatty(STDERR_FILENO)) {
        // The "\r" writes each count over the last, and the newline comes only with the final one:
        // 1/3, 2/3 and 3/3 share a line.
        fmt::print(stderr, "\r{} {}/{}{}", step, done, total, done == total ? "\n" : "");
    } else if (done == total) {
        fmt::print(stderr, "{} {}/{}\n", step, done, total);
    }
}

/// On a terminal, a note takes the line of the count first, which the next count draws again below it.
void ShowNote(std::string_view note) {
    constexpr std::string_view k_ClearLine = "\r\033[K";
    fmt::print(stderr, "{}{}\n", isatty(STDERR_FILENO) ? k_ClearLine : "", note);
}

// Ties the two options to each other, so that giving either alone is a parse error while leaving
// out both is allowed. Returns the module's option, so that a caller can demand the pair by
// requiring it alone.
CLI::Option* AddModuleOptions(CLI::App& command, BuildOptions& options) {
    CLI::Option* image = command.add_option("--module", options.moduleFile, "The game-rules module")->type_name("FILE");
    CLI::Option* key = command.add_option("--key", options.privateKeyFile, "The private key")->type_name("FILE");
    key->needs(image);
    return image->needs(key);
}

void AddBuildOptions(CLI::App& command, BuildOptions& options) {
    const auto addFolder = [&](const char* name, std::string& folder, const char* description) {
        command.add_option(name, folder, description)->type_name("FOLDER")->required();
    };
    addFolder("--source", options.sourceFolder, "The folder with content.json, assets/ and package/");
    addFolder("--package", options.packageFolder, "The package's folder");
    addFolder("--server", options.serverFolder, "The folder that the content server serves");
    command.add_option("--version", options.version, "The version to make, such as 1.0.0")->required();
    AddModuleOptions(command, options);
}

int Run(int argc, char** argv) {
    Application::SetPlaying(false);
    // `types` lists what the registry holds, so the types are registered before the parse, which
    // runs the callbacks.
    RegisterFrameworkTypes();

    // Stands outside the parser, whose options and callbacks hold references into it.
    BuildOptions options{.onProgress = ShowProgress, .onNote = ShowNote};
    CLI::App app("Makes packages and updates for Orrin.", "orrin-content");
    app.require_subcommand(1);

    CLI::App& package = *app.add_subcommand("package", "Make a package, and its content for the server");
    AddBuildOptions(package, options);
    bool isContentOnly = false;
    package.add_flag("--content-only", isContentOnly, "Make a package without a module")->excludes("--module");
    package.callback([&] {
        // Without a module the player stops at its launch, so leaving one out must be meant.
        if (options.moduleFile.empty() && !isContentOnly) {
            throw Error("the package would hold no module: give --module and --key, or --content-only");
        }
        BuildPackage(options);
    });

    CLI::App& update = *app.add_subcommand("update", "Publish newer content for an existing package");
    AddBuildOptions(update, options);
    update.callback([&] { BuildUpdate(options); });

    CLI::App& keygen = *app.add_subcommand("keygen", "Make a signing key pair: FILE and FILE.pub");
    keygen.add_option("--key", options.privateKeyFile, "The new private key")->type_name("FILE")->required();
    keygen.callback([&] { MakeKeyPair(options.privateKeyFile); });

    CLI::App& sign = *app.add_subcommand("sign", "Write FILE.sig beside a loose module");
    // Requiring the module requires the key as well, through `needs`.
    AddModuleOptions(sign, options)->required();
    sign.callback([&] { SignModule(options.moduleFile, options.privateKeyFile); });

    std::vector<std::string> typeNames;
    CLI::App& types = *app.add_subcommand("types", "List the types that content may name, with their fields");
    types.add_option("NAME", typeNames, "Only these types")->type_name("NAME");
    // Without names the list stays empty, which stands for all types.
    types.callback([&] { fmt::print("{}", TypeReference(typeNames)); });

    // The macro handles the parser's own errors, a call for help among them, and returns their
    // exit code from here; other exceptions go on to `main`.
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace orrin::content

int main(int argc, char** argv) {
    try {
        return orrin::content::Run(argc, argv);
    } catch (const orrin::content::ContentErrors& errors) {
        for (const std::string& message : errors.messages()) {
            orrin::content::ShowNote("error: " + message);
        }
        const size_t count = errors.messages().size();
        fmt::print(stderr, "orrin-content: {} error{}, so nothing is written\n", count, count == 1 ? "" : "s");
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        orrin::content::ShowNote(fmt::format("orrin-content: {}", error.what()));
        return EXIT_FAILURE;
    }
}
