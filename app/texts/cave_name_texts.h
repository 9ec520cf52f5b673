// The texts of the editor's cave names: the Edit menu item, the dialog with each language's name
// and line, and why an entry cannot be kept, in the three languages.
#pragma once
#include <string>
#include <string_view>

#include "core/cave_names.h"

namespace quarrion {

enum class CaveNameText {
  Menu,        // the Edit menu item
  Title,       // the dialog's caption; %1 is the cave's letter
  NameColumn,  // the column of names
  LineColumn,  // the column of lines on what the cave asks
  Hint,        // under the fields: where the names are shown and when they are written
  Refused,     // the caption of a refusal
};
inline constexpr int kCaveNameTextCount = 6;

// The text in a language; an unknown language reads as English.
std::string_view CaveNameTextOf(CaveNameText text, int language);
// Why an entry in a language (0 English, 1 German, 2 Polish) was refused, naming the language.
std::string CaveNameFaultText(CaveNameFault fault, int entryLanguage, int language);
// The names file could not be written, so the set was not saved: the file's path and the reason.
std::string CaveNameWriteFailedText(const std::string& path, const std::string& reason, int language);

}  // namespace quarrion
