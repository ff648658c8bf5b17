#pragma once

#include <map>
#include <string>
#include <string_view>

/// Texts that a developer tries out locally, from lines of "key = value" in a file. Only the module consults them.
namespace orrin::LanguageTemporary {

using Table = std::map<std::string, std::string, std::less<>>;

/// In the application's data folder.
inline constexpr std::string_view s_LanguageTmpFilePath = "~Temp/LocalizationTmp.txt";

/// Reads the file, if there is one, at the first call. When that throws, as it does for a key that occurs twice, later
/// calls answer the pairs before the fault.
const Table& s_Languages();
/// Empties the table, and has the next `s_Languages` read the file again.
void Reset();

/// Turns "\n" into a line feed and "\t" into two ideographic spaces.
std::string TextTransation(std::string_view input);

} // namespace orrin::LanguageTemporary
