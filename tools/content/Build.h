#pragma once

#include <functional>
#include <string>

#include "content/Bakers.h"

/// Turns a source folder into a package and into what the content server holds; docs/content.md has the formats. The
/// same input gives the same bytes. Bad content throws an `Error` that names the file, before anything is published.
/// The engine's types must be registered, and the framework's if the content is to be checked against them.
namespace orrin::content {

struct BuildOptions {
    /// Holds "content.json", "assets/" and "package/".
    std::string sourceFolder;
    /// Written by `BuildPackage`, read by `BuildUpdate`.
    std::string packageFolder;
    /// What the remote load path serves. Its earlier files stay, for the installs that still use them.
    std::string serverFolder;
    std::string version;

    /// The game-rules module and the key to sign it with; both or neither.
    std::string moduleFile;
    std::string privateKeyFile;

    /// Hears that `done` of the `total` items of a step are finished. May be empty.
    std::function<void(std::string_view step, size_t done, size_t total)> onProgress;
    /// Hears what the author should know of the content, such as the clips that each figure has. May be empty.
    NoteSink onNote;
};

void BuildPackage(const BuildOptions& options);

/// Publishes the source folder as a newer version of the content of an existing package.
void BuildUpdate(const BuildOptions& options);

} // namespace orrin::content
