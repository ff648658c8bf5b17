#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/Bakers.h"
#include "engine/assets/AssetKinds.h"

namespace orrin::content {

using Keys = std::set<std::string>;

/// What the checks know of an asset.
struct KnownAsset {
    /// What it loads as where the tool can tell without loading it; null elsewhere.
    const TypeInfo* type = nullptr;
    /// The file that it is made from, for messages.
    std::string file;
};

/// Each asset by its key.
using KnownAssets = std::map<std::string, KnownAsset>;

/// What the checks of the files found that does not stop the build, but that the author should hear of.
struct Findings {
    /// The "$type" names that no registered type has, each with the first place that gives it.
    std::map<std::string, std::string> unknownTypes;
    std::vector<std::string> warnings;
};

/// The type that the file loads as, or null where that cannot be told without the module.
const TypeInfo* TypeOfFile(const AssetFile& file);

/// What a file's references and names are checked against.
struct KnownNames {
    const KnownAssets& keys;
    const Keys& builtInNames;
    /// The events that the sound recipes define; null where they are not known, which leaves cues unchecked.
    const Keys* soundEvents = nullptr;
};

/// Checks a file as far as that can be done without loading it, and answers the keys among `known.keys` that it refers
/// to.
///
/// An object of a registered type is checked field by field, and a reference in it must name an asset of the type that
/// the field takes. Of any other type the fields are not known: its references are those of its "$references" list
/// or, without that, every text in it that is a key.
///
/// Throws a `FormatError` that names the file and the field, also for a reference to no known asset or resource, and
/// for a component of a template without "$type". Adds to `findings` the types that it does not know and what else is
/// suspect, such as a cue whose event no sound recipe defines.
Keys CheckFile(const AssetFile& file, const KnownNames& known, Findings& findings);

/// Tells the author what the checks found: the types that the module must register, and which of them look like a
/// misspelt registered one.
void NoteFindings(const Findings& findings, const NoteSink& onNote);

} // namespace orrin::content
