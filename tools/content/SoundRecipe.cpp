/*
 * Bakes a JSON recipe of sound banks, each with its named events, into one ".bnk" file per bank
 * and one XML file that lists which events each bank has, all in the recipe's folder.
 * `BakeSoundRecipe` checks each bank's name, has `ReadBank` collect its events and sounds, and
 * adds an entry to the XML. One set of event names is shared by all banks, which keeps the names
 * unique and gives the list of events in the result.
 */
#include "content/SoundRecipe.h"

#include <set>

#include <fmt/format.h>

#include "content/Spelling.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/files/Files.h"
#include "engine/scene/types/Describe.h"

namespace orrin::content {
namespace {

/// Names go into paths and into XML as they are.
void CheckName(const std::string& name, JsonValue where) {
    // Nothing escapes a name later: a slash would lead the bank's file into another folder, and a
    // "<" would break the XML.
    if (name.empty() || name.find_first_of("/\\<>&\"") != name.npos) {
        where.Fail("a name must not be empty, nor have any of / \\ < > & \"");
    }
}

Bytes ReadSound(const std::string& path, const std::string& assetsFolder, JsonValue where) {
    try {
        // Comes before any access to the file, so that a path leading out of the assets is never
        // opened.
        if (!Paths::StaysInside(path)) {
            throw FormatError("it is not among the assets");
        }
        RequireAssetFile(assetsFolder, path);
        Bytes file = Files::ReadBytes(Paths::Join(assetsFolder, path));
        // Decoding only looks for damage. The bank gets the file's bytes unchanged.
        if (const std::optional<std::string> damage = SoundSamples::Decode(file).Damage()) {
            throw FormatError(*damage);
        }
        return file;
    } catch (const Error& error) {
        where.Fail(fmt::format("{}: {}", path, error.what()));
    }
}

SoundBank ReadBank(JsonValue json, const std::string& assetsFolder, std::set<std::string>& eventNames) {
    SoundBank bank;
    json.ForEachMember([&](const std::string& name, JsonValue event) {
        CheckName(name, event);
        // `insert` answers false for a name that is already in the set, which also holds the
        // events of earlier banks.
        if (!eventNames.insert(name).second) {
            event.Fail("another bank has this event too");
        }
        ReadValue(bank.events[name], event, {.isStrict = true});
        for (const SoundAction& action : bank.events[name]) {
            if (!action.play.empty()) {
                // Keyed by path, so a sound that several actions play is in the bank once.
                bank.sounds[action.play] = ReadSound(action.play, assetsFolder, event);
            }
        }
    });
    return bank;
}

std::string MapEntryOf(const std::string& fileName, const SoundBank& bank) {
    std::string events;
    for (const auto& [name, actions] : bank.events) {
        events += fmt::format("      <Event Name=\"{}\"/>\n", name);
    }
    return fmt::format(
        "  <SoundBank>\n    <Path>{}</Path>\n    <IncludedEvents>\n{}    </IncludedEvents>\n  </SoundBank>\n", fileName,
        events);
}

} // namespace

Baked BakeSoundRecipe(const AssetFile& source, const std::string& assetsFolder, const NoteSink&) {
    const std::string_view folder = Paths::Folder(source.path);
    Baked baked;
    std::set<std::string> eventNames;
    std::string map = "<SoundBanksInfo>\n";
    JsonDocument(AsText(source.bytes), source.path).root().ForEachMember([&](const std::string& name, JsonValue json) {
        CheckName(name, json);
        const SoundBank bank = ReadBank(json, assetsFolder, eventNames);
        baked.files.push_back({Paths::Join(folder, name + ".bnk"), bank.Write()});
        map += MapEntryOf(name + ".bnk", bank);
    });
    map += "</SoundBanksInfo>\n";
    // Written after the loop, when the map has an entry for each bank.
    baked.files.push_back({Paths::Join(folder, "SoundbanksInfo.xml"), Bytes(map.begin(), map.end())});
    // A set is sorted, so the events come by name and not in the recipe's order.
    baked.soundEvents.assign(eventNames.begin(), eventNames.end());
    return baked;
}

} // namespace orrin::content
