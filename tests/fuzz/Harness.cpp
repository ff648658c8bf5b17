/*
 * Prepares the process once, on the first input, then hands each input to the harness's
 * TestOneInput. The helpers serve that function: they turn raw bytes into a loaded asset, a mended
 * copy or a file on disk, and abort when a rule does not hold. WriteInput depends on the
 * application's folders, so it belongs inside TestOneInput, after the preparation.
 */
#include "fuzz/Harness.h"

#include <cstdio>
#include <cstdlib>

#include "engine/assets/AssetKinds.h"
#include "engine/base/app/Application.h"
#include "engine/base/app/Console.h"
#include "engine/base/files/Files.h"
#include "startup/Framework.h"
#include "support/Sandbox.h"

namespace orrin::fuzz {

void Check(bool condition, std::string_view what) {
    if (!condition) {
        // The precision bounds the print, since a string_view need not end in a null.
        std::fprintf(stderr, "Check failed: %.*s\n", static_cast<int>(what.size()), what.data());
        std::abort();
    }
}

AssetRef<Asset> LoadAsset(std::string_view path, std::span<const uint8_t> input, const AssetResolver& findAsset) {
    static const bool isRegistered = (RegisterFrameworkTypes(), true);
    static_cast<void>(isRegistered);
    const AssetResolver findNone = [](const std::string&) { return nullptr; };
    const std::string key(path);
    const AssetCreator create = AssetKinds::DecoderFor(key)({key, {input.begin(), input.end()}});
    return AssetKinds::Create(key, create, findAsset ? findAsset : findNone);
}

std::optional<Bytes> Mended(std::span<const uint8_t> input, const std::function<void(Bytes&)>& mend) {
    if (input.empty()) {
        return std::nullopt;
    }
    Bytes file(input.begin() + 1, input.end());
    // Input {3, 10, 20} hands {10, 20} to `mend`; {2, 10, 20} gives {10, 20} untouched.
    if (input[0] % 2 == 1) {
        mend(file);
    }
    return file;
}

std::string WriteInput(std::span<const uint8_t> input, std::string_view name) {
    const std::string path = Paths::Join(Paths::Join(Application::folders().data, "input"), name);
    Files::WriteBytes(path, input);
    return path;
}

} // namespace orrin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool isPrepared = [] {
        orrin::Console::SetPrinting(false);
        // Static, so that the sandbox outlives this lambda and lasts until the process exits.
        static const orrin::test::Sandbox sandbox;
        return true;
    }();
    static_cast<void>(isPrepared);
    orrin::fuzz::TestOneInput({data, size});
    return 0;
}
