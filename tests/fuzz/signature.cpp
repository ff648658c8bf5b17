// A module and its signature, as the launcher gets them from a bundle or the cache: the input's first line is the
// signature's text and the rest the module's image. Only the module that the harness signed, unchanged, may pass.
#include "engine/assets/ModuleSignature.h"
#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

/// A key of this harness alone; its seeds are signed with it.
constexpr std::string_view k_PrivateKey = "AQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eHyA=";
constexpr std::string_view k_Module =
    "\x7f"
    "ELF the module that was signed";

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    static const std::string publicKey = ModuleSignature::PublicKeyOf(k_PrivateKey);
    static const bool isSigned =
        ModuleSignature::Verify(publicKey, AsBytes(k_Module), ModuleSignature::Sign(k_PrivateKey, AsBytes(k_Module)));
    Check(isSigned, "the module that was signed passes");

    const std::string_view text = AsText(input);
    const size_t lineEnd = std::min(text.find('\n'), text.size());
    const std::string_view image = text.substr(std::min(lineEnd + 1, text.size()));
    if (ModuleSignature::Verify(publicKey, AsBytes(image), text.substr(0, lineEnd))) {
        Check(image == k_Module, "no changed module passes");
    }
}

} // namespace orrin::fuzz
