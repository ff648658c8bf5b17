#pragma once

#include <set>
#include <string>

#include "engine/assets/AssetKinds.h"

namespace orrin::content {

using Keys = std::set<std::string>;

/// Checks a file as far as that can be done without loading it, and answers the keys among `keys` that it refers to.
///
/// An object of a registered type is checked field by field. Of any other type the fields are not known: its references
/// are those of its "$references" list or, without that, every text in it that is a key.
///
/// Throws a `FormatError` that names the file and the field, also for a reference that is in neither set.
Keys CheckFile(const AssetFile& file, const Keys& keys, const Keys& builtInNames);

} // namespace orrin::content
