#pragma once

#include <functional>
#include <stop_token>
#include <string>

#include "engine/base/Prelude.h"

namespace orrin::engine {

class Digest;

/// A file that comes from a server into a partial file, going on from the bytes that an earlier run, stopped, cut or
/// killed, left there. Bundles and packs both come through it. It blocks, so it is for workers; one at a time writes a
/// partial file, and another that asks for the same one waits.
///
///     Digest digest(Digest::Kind::Sha256);
///     const ResumableFile file{.url = url, .partialPath = partial, .size = size, .stop = stop, .digest = &digest};
///     file.Fetch();
///     if (!file.MoveIfSound(listedSha256, cachePath)) { ... }
struct ResumableFile {
    std::string url;
    /// Keeps what has arrived, also after a failure, for the next run.
    std::string partialPath;
    /// Of the whole file; 0 when it is not known, and then the answer's length tells when the body is whole.
    int64_t size = 0;
    std::stop_token stop;
    /// Told the bytes in the partial file whenever they change.
    std::function<void(int64_t bytesOnDisk)> onProgress;
    /// When given, a fresh one is fed the whole file of this run: the bytes that it goes on from, read back, then each
    /// piece as it arrives, so that its digest needs no second read of the file.
    Digest* digest = nullptr;

    /// Asks for the bytes that the partial file lacks. A server that sends the whole file instead starts it afresh, and
    /// one whose partial answer starts elsewhere is asked for the whole file. Answers false when there was nothing to
    /// ask for. Throws `HttpError` or `Error` for a failure, a stop or a body that ends early; the bytes stay.
    bool Fetch() const;

    /// After a `Fetch` through a SHA-256 `digest`: moves the partial file to `path` when it has `size` bytes and that
    /// digest, in lower-case hexadecimal, is `sha256`. Otherwise deletes it, so that the next run starts afresh, and
    /// answers false.
    bool MoveIfSound(const std::string& sha256, const std::string& path) const;
};

} // namespace orrin::engine
