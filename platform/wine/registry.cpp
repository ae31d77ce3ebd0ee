// user.reg as Wine writes it: the Shell Folders key's folder values, with the registry's
// escapes undone.
#include "platform/wine/registry.h"

#include "platform/text/ascii.h"
#include "platform/text/utf16.h"
#include "platform/text/utf8.h"

namespace kestrova {
namespace {

constexpr std::string_view kShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr char32_t kReplacement = 0xFFFD;

// Appends the character that starts at `pos` (raw UTF-8; an invalid byte becomes U+FFFD)
// and moves past it.
void AppendRawCharacter(std::string_view line, std::size_t& pos, std::u16string& units) {
  AppendUtf16(units, NextUtf8CodePoint(line, pos).value_or(kReplacement));
}

// Reads registry text from `pos` up to the first unescaped `terminator` and moves past it.
// Wine escapes a backslash, the quote or bracket that ends the text, control characters (C
// escapes or octal) and, in the files it writes, every unit above 127 (\x and up to four hex
// digits, four when a hex digit follows). nullopt when the line ends first.
std::optional<std::u16string> ReadEscaped(std::string_view line, std::size_t& pos,
                                          char terminator) {
  std::u16string units;
  while (pos < line.size()) {
    const char c = line[pos];
    if (c == terminator) {
      ++pos;
      return units;
    }
    if (c != '\\') {
      AppendRawCharacter(line, pos, units);
      continue;
    }
    if (++pos >= line.size()) return std::nullopt;
    const char escaped = line[pos];
    switch (escaped) {
      case 'a': units += u'\a'; ++pos; continue;
      case 'b': units += u'\b'; ++pos; continue;
      case 'e': units += char16_t{27}; ++pos; continue;
      case 'f': units += u'\f'; ++pos; continue;
      case 'n': units += u'\n'; ++pos; continue;
      case 'r': units += u'\r'; ++pos; continue;
      case 't': units += u'\t'; ++pos; continue;
      case 'v': units += u'\v'; ++pos; continue;
      default: break;
    }
    if (escaped == 'x' && pos + 1 < line.size() && HexDigitValue(line[pos + 1]) >= 0) {
      ++pos;
      unsigned value = 0;
      for (int digits = 0; digits < 4 && pos < line.size() && HexDigitValue(line[pos]) >= 0;
           ++digits, ++pos) {
        value = value * 16 + static_cast<unsigned>(HexDigitValue(line[pos]));
      }
      units += static_cast<char16_t>(value);
    } else if (escaped >= '0' && escaped <= '7') {
      unsigned value = 0;
      for (int digits = 0; digits < 3 && pos < line.size() && line[pos] >= '0' && line[pos] <= '7';
           ++digits, ++pos) {
        value = value * 8 + static_cast<unsigned>(line[pos] - '0');
      }
      units += static_cast<char16_t>(value);
    } else {
      AppendRawCharacter(line, pos, units);  // \\, \", \] and any other character as itself
    }
  }
  return std::nullopt;
}

// UTF-16 units to UTF-8; surrogate pairs are joined and a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view units) {
  std::string text;
  for (std::size_t i = 0; i < units.size();) {
    const char32_t code_point = NextCodePoint(units, i);
    AppendUtf8(text, IsSurrogate(code_point) ? kReplacement : code_point);
  }
  return text;
}

// True when `units` spell the ASCII text `ascii`, letter case aside.
bool EqualsIgnoringAsciiCase(std::u16string_view units, std::string_view ascii) {
  if (units.size() != ascii.size()) return false;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i] >= 0x80 || AsciiLower(static_cast<char>(units[i])) != AsciiLower(ascii[i])) {
      return false;
    }
  }
  return true;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// The value of a `"name"="text"` line when `name` is `wanted`: the text, or nullopt when
// the value is not a plain string. Lines for other names give `keep`.
std::optional<std::string> ValueFromLine(std::string_view line, std::string_view wanted,
                                         std::optional<std::string> keep) {
  std::size_t pos = 1;  // past the opening quote
  const std::optional<std::u16string> name = ReadEscaped(line, pos, '"');
  if (!name || !EqualsIgnoringAsciiCase(*name, wanted)) return keep;
  if (pos + 1 >= line.size() || line[pos] != '=' || line[pos + 1] != '"') return std::nullopt;
  pos += 2;
  const std::optional<std::u16string> value = ReadEscaped(line, pos, '"');
  if (!value || !TrimLeft(line.substr(pos)).empty()) return std::nullopt;
  return ToUtf8(*value);
}

// True when the `[key] timestamp` line names the Shell Folders key.
bool IsShellFoldersHeader(std::string_view line) {
  std::size_t pos = 1;  // past the bracket
  const std::optional<std::u16string> key = ReadEscaped(line, pos, ']');
  return key && EqualsIgnoringAsciiCase(*key, kShellFoldersKey);
}

}  // namespace

std::optional<std::string> ParseUserRegShellFolder(std::string_view user_reg_text,
                                                   std::string_view value_name) {
  std::optional<std::string> app_data;
  bool in_shell_folders = false;
  while (!user_reg_text.empty()) {
    const std::size_t end = user_reg_text.find('\n');
    std::string_view line = user_reg_text.substr(0, end);
    user_reg_text.remove_prefix(end == std::string_view::npos ? user_reg_text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = TrimLeft(line);
    if (line.empty()) continue;
    if (line.front() == '[') {
      in_shell_folders = IsShellFoldersHeader(line);
    } else if (in_shell_folders && line.front() == '"') {
      app_data = ValueFromLine(line, value_name, std::move(app_data));
    }
  }
  return app_data;
}

}  // namespace kestrova
