#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/files/ByteStream.h"
#include "engine/scene/Asset.h"

/// What libFuzzer and the replay call with each input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

/// The harnesses' shared part. A harness runs its parser the way the program does, lets through only the errors that
/// the parser documents for bad input, and checks what must hold whatever the input. Anything else that goes wrong
/// ends the process, which libFuzzer reports with the input and the replay as a failure.
namespace orrin::fuzz {

/// Ends the process unless `condition` holds, naming what did not.
void Check(bool condition, std::string_view what);

/// Runs `parse`, and answers false when it threw one of the `Documented` errors. Any other error goes on up.
template <class Documented, class... MoreDocumented, class Parse>
bool Parses(const Parse& parse) {
    try {
        if constexpr (sizeof...(MoreDocumented) == 0) {
            parse();
            return true;
        } else {
            return Parses<MoreDocumented...>(parse);
        }
    } catch (const Documented&) {
        return false;
    }
}

/// Defined by each harness: one input, of any bytes, through its parser. The process is a device with empty folders by
/// then, and quiet, since a parser logs what it refuses.
void TestOneInput(std::span<const uint8_t> input);

/// Makes the asset that a bundle's file of this path makes, as a load does: the framework's types are registered, and
/// every reference to another asset finds `findAsset`'s answer, or none without it. Throws `FormatError` for bad
/// content.
AssetRef<Asset> LoadAsset(std::string_view path, std::span<const uint8_t> input, const AssetResolver& findAsset = {});

/// The input but its first byte, and mended by `mend` first when that byte is odd: for a format with sums that a fuzzer
/// would rarely get right. None for an empty input.
std::optional<Bytes> Mended(std::span<const uint8_t> input, const std::function<void(Bytes&)>& mend);

/// Writes the input to a file of this name in a folder of its own, for a parser that reads files, and answers its path.
std::string WriteInput(std::span<const uint8_t> input, std::string_view name);

} // namespace orrin::fuzz
