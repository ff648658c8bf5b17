#pragma once

#include <map>
#include <set>
#include <string>

#include "content/Bakers.h"
#include "engine/assets/AssetKinds.h"

namespace orrin::content {

using Keys = std::set<std::string>;
/// The "$type" names that no registered type has, each with the first place that gives it.
using UnknownTypes = std::map<std::string, std::string>;

/// Checks a file as far as that can be done without loading it, and answers the keys among `keys` that it refers to.
///
/// An object of a registered type is checked field by field. Of any other type the fields are not known: its references
/// are those of its "$references" list or, without that, every text in it that is a key.
///
/// Throws a `FormatError` that names the file and the field, also for a reference that is in neither set. Adds the
/// types that it does not know to `unknownTypes`.
Keys CheckFile(const AssetFile& file, const Keys& keys, const Keys& builtInNames, UnknownTypes& unknownTypes);

/// Tells the author which types the module must register, and which of them look like a misspelt registered one.
void NoteUnknownTypes(const UnknownTypes& unknownTypes, const NoteSink& onNote);

} // namespace orrin::content
