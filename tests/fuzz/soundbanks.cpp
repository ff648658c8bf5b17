// The sound bank list from a bundle, "SoundbanksInfo.xml", read as the audio layer reads it at start, and asked what a
// post of the sample's events asks: which bank holds the event, and which of its files are streamed.
#include "fuzz/Harness.h"
#include "fx/audio/SoundBanksInfo.h"

namespace orrin::fuzz {
namespace {

constexpr std::string_view k_Events[] = {"UI_Common_Click_Button", "Waves", "Stop_Theme", "Theme", ""};
constexpr std::string_view k_StreamedEnding = ".wem";

void Ask(const SoundBanksInfo& banks, std::string_view event) {
    const std::optional<std::string_view> bank = banks.GetBankNameWithEventName(event);
    Check(!bank || banks.ContainsEvent(event), "only a listed event has a bank");
    Check(!bank || bank->find('\\') == bank->npos, "a bank's name is what follows the last backslash of its path");
    for (const std::string& file : banks.GetStreamedFiles(event)) {
        Check(banks.ContainsEvent(event) && file.ends_with(k_StreamedEnding), "a listed event streams files by id");
    }
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    std::optional<SoundBanksInfo> banks;
    if (!Parses<FormatError, KeyError>([&] { banks.emplace(AsText(input)); })) {
        return;
    }
    for (const std::string_view event : k_Events) {
        Ask(*banks, event);
    }
    for (const std::string& file : banks->GetAllStreamedFiles()) {
        Check(file.ends_with(k_StreamedEnding), "a streamed file is named by its id");
    }
}

} // namespace orrin::fuzz
