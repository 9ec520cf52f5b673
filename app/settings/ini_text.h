// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of an INI file as the profile routines see them: kept whole, so that a rewrite sets
// its own keys and leaves every other line (keys, sections, comments) as it stood.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarrion {

struct IniLine {
  enum class Kind { Other, Section, Entry };
  std::string text;
  Kind kind = Kind::Other;
  std::string name;  // section name or key
  std::string value;
};

std::string_view TrimBlanks(std::string_view text);
// Section and key names compare without regard to ASCII case.
bool SameIniName(std::string_view a, std::string_view b);
// A whole decimal number with an optional sign and blanks around it; nothing else.
std::optional<long long> ParseIniInteger(std::string_view text);

std::vector<IniLine> SplitIniLines(std::string_view text);
std::string JoinIniLines(const std::vector<IniLine>& lines);

// First value of the key in the first matching section, as the profile routines find it.
std::optional<std::string> IniLookup(const std::vector<IniLine>& lines, std::string_view section,
                                     std::string_view key);
// Replaces the key where it stands, or adds it after the section's last key, or adds the section
// at the end. A value holding a line break is written empty: it could forge keys of its own.
void SetIniKey(std::vector<IniLine>& lines, std::string_view section, std::string_view key, const std::string& value);

}  // namespace quarrion
