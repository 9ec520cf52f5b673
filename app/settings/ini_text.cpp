// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/ini_text.h"

#include <charconv>
#include <system_error>

namespace quarrion {
namespace {

// A value with blanks at either end, or one that is quoted itself, is written in quotes; the
// reader takes one pair of quotes off, so both come back as they were.
std::string Unquote(std::string_view value) {
  // Only one outer pair is removed; a lone '"' is kept because the size must be at least 2.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  return std::string(value);
}

std::string Quote(const std::string& value) {
  // a line break would end the line and could forge keys or sections of its own
  if (value.find_first_of(std::string_view("\n\r\0", 3)) != std::string::npos) return {};
  if (value.empty()) return value;
  // " a" is written as "\" a\"", since the reader trims outside the quotes. "\"x\"" becomes
  // "\"\"x\"\"", so Unquote gives "\"x\"" back.
  const bool blankAtEnd = value.front() == ' ' || value.front() == '\t' || value.back() == ' ' || value.back() == '\t';
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return blankAtEnd || quoted ? '"' + value + '"' : value;
}

IniLine ClassifyLine(std::string_view raw) {
  IniLine line;
  // Raw text is kept for every kind, so JoinIniLines gives comments, blanks and unrecognised lines
  // back unchanged.
  line.text = std::string(raw);
  const std::string_view trimmed = TrimBlanks(raw);
  // ';' and '#' start a comment only as the first non-blank, so a ';' after '=' stays in the
  // value.
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') return line;
  if (trimmed.front() == '[') {
    const auto close = trimmed.find(']');
    // A '[' without ']' stays Other, so the entries after it still count in the section before it.
    if (close == std::string_view::npos) return line;
    line.kind = IniLine::Kind::Section;
    // Text after ']' is ignored: "[ Data ] x" names Data.
    line.name = std::string(TrimBlanks(trimmed.substr(1, close - 1)));
    return line;
  }
  const auto equals = trimmed.find('=');
  if (equals == std::string_view::npos) return line;
  const std::string_view key = TrimBlanks(trimmed.substr(0, equals));
  // A line such as "=5" has no key and stays Other.
  if (key.empty()) return line;
  line.kind = IniLine::Kind::Entry;
  line.name = std::string(key);
  line.value = Unquote(TrimBlanks(trimmed.substr(equals + 1)));
  return line;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // Only spaces and tabs count as blanks; an all-blank text gives an empty view.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool SameIniName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // ASCII letters only; other bytes, UTF-8 included, must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::optional<long long> ParseIniInteger(std::string_view text) {
  text = TrimBlanks(text);
  // from_chars takes '-' but not '+', so one '+' is removed first; "++5" still fails.
  if (text.starts_with('+')) text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text, trailing characters such as "14ms", and values beyond long long all give nothing.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<IniLine> SplitIniLines(std::string_view text) {
  // a UTF-8 mark from a text editor, perhaps more than one: the rewrite drops them all, so the
  // first read must not see a line the next read would take as a section
  while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<IniLine> lines;
  // A final newline leaves nothing to split, so no empty last line appears. JoinIniLines adds '\n'
  // after every line, which turns CRLF endings into LF.
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    // Only one '\r' before the '\n' is removed.
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    lines.push_back(ClassifyLine(raw));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string JoinIniLines(const std::vector<IniLine>& lines) {
  std::string text;
  for (const IniLine& line : lines) text += line.text + '\n';
  return text;
}

std::optional<std::string> IniLookup(const std::vector<IniLine>& lines, std::string_view section,
                                     std::string_view key) {
  bool inSection = false;
  for (const IniLine& line : lines) {
    // Every header resets inSection, so all sections of that name are searched and the first entry
    // in file order wins.
    if (line.kind == IniLine::Kind::Section) inSection = SameIniName(line.name, section);
    if (inSection && line.kind == IniLine::Kind::Entry && SameIniName(line.name, key)) return line.value;
  }
  return std::nullopt;
}

void SetIniKey(std::vector<IniLine>& lines, std::string_view section, std::string_view key, const std::string& value) {
  IniLine line;
  line.kind = IniLine::Kind::Entry;
  line.name = std::string(key);
  // value stays empty on the new line; only text is written out.
  line.text = std::string(key) + '=' + Quote(value);

  std::size_t header = 0;
  // Only the first header with this name is used, so a missing key goes into the first of repeated
  // sections.
  while (header < lines.size() &&
         !(lines[header].kind == IniLine::Kind::Section && SameIniName(lines[header].name, section)))
    ++header;
  if (header == lines.size()) {
    // A blank line separates the new section from a last line that is not blank.
    if (!lines.empty() && !TrimBlanks(lines.back().text).empty()) lines.push_back(IniLine{});
    IniLine heading;
    heading.kind = IniLine::Kind::Section;
    heading.name = std::string(section);
    heading.text = '[' + std::string(section) + ']';
    lines.push_back(heading);
    lines.push_back(line);
    return;
  }
  std::size_t insertAt = header + 1;
  for (std::size_t i = header + 1; i < lines.size() && lines[i].kind != IniLine::Kind::Section; ++i) {
    if (lines[i].kind != IniLine::Kind::Entry) continue;
    if (SameIniName(lines[i].name, key)) {
      // The whole old line is replaced, including its spacing and quoting, with the caller's
      // spelling of the key.
      lines[i] = line;
      return;
    }
    // insertAt follows the last entry, so a new key goes before any blank or comment lines that
    // end the section.
    insertAt = i + 1;
  }
  lines.insert(lines.begin() + std::ptrdiff_t(insertAt), line);
}

}  // namespace quarrion
