// The Wine prefix on Linux: its folder, its drive links, and the registry and attribute texts
// that Wine writes.
#include "platform/wine_prefix_posix.h"

#include <dirent.h>
#include <glib.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/wildcard.h"
#include "platform/ascii.h"
#include "platform/utf16.h"

namespace kestrova {
namespace {

constexpr std::string_view kShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr std::string_view kAppDataValue = "AppData";
constexpr char16_t kReplacement = 0xFFFD;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Appends the character that starts at `pos` (raw UTF-8; an invalid byte becomes U+FFFD)
// and moves past it.
void AppendRawCharacter(std::string_view line, std::size_t& pos, std::u16string& units) {
  const auto byte = static_cast<unsigned char>(line[pos]);
  if (byte < 0x80) {
    units += static_cast<char16_t>(byte);
    ++pos;
    return;
  }
  const gunichar decoded =
      g_utf8_get_char_validated(line.data() + pos, static_cast<gssize>(line.size() - pos));
  if (decoded == static_cast<gunichar>(-1) || decoded == static_cast<gunichar>(-2)) {
    units += kReplacement;
    ++pos;
    return;
  }
  AppendUtf16(units, decoded);
  pos += g_utf8_skip[byte];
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
    if (escaped == 'x' && pos + 1 < line.size() && HexValue(line[pos + 1]) >= 0) {
      ++pos;
      unsigned value = 0;
      for (int digits = 0; digits < 4 && pos < line.size() && HexValue(line[pos]) >= 0;
           ++digits, ++pos) {
        value = value * 16 + static_cast<unsigned>(HexValue(line[pos]));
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
    char32_t code_point = NextCodePoint(units, i);
    if (IsSurrogate(code_point)) code_point = kReplacement;
    char encoded[6];
    text.append(encoded, static_cast<std::size_t>(g_unichar_to_utf8(code_point, encoded)));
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

// The value of a `"name"="text"` line when `name` is "AppData": the text, or nullopt when
// the value is not a plain string. Lines for other names give `keep`.
std::optional<std::string> AppDataFromValueLine(std::string_view line,
                                                std::optional<std::string> keep) {
  std::size_t pos = 1;  // past the opening quote
  const std::optional<std::u16string> name = ReadEscaped(line, pos, '"');
  if (!name || !EqualsIgnoringAsciiCase(*name, kAppDataValue)) return keep;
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

std::string JoinPath(const std::string& folder, std::string_view name) {
  std::string joined = folder;
  if (joined.empty() || joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

// The entry of `folder` whose name equals `name` regardless of letter case, if one does.
std::optional<std::string> FindIgnoringCase(const std::string& folder, std::string_view name) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(dir)) {
    // `name` holds no wildcard, so a match means equal but for case.
    if (WildcardMatch(name, entry->d_name)) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

}  // namespace

std::string WinePrefix() {
  if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') {
    return prefix;
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    const passwd* user = ::getpwuid(::getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  if (home == nullptr || *home == '\0') return {};
  return JoinPath(home, ".wine");
}

std::optional<std::string> ParseUserRegAppData(std::string_view user_reg_text) {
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
      app_data = AppDataFromValueLine(line, std::move(app_data));
    }
  }
  return app_data;
}

unsigned ParseDosAttrib(std::string_view xattr_value) {
  if (xattr_value.size() < 3 || xattr_value[0] != '0' ||
      (xattr_value[1] != 'x' && xattr_value[1] != 'X') || HexValue(xattr_value[2]) < 0) {
    return 0;
  }
  std::uint64_t value = 0;
  for (std::size_t i = 2; i < xattr_value.size() && HexValue(xattr_value[i]) >= 0; ++i) {
    value = value * 16 + static_cast<unsigned>(HexValue(xattr_value[i]));
    if (value > 0xFFFFFFFFu) return 0;
  }
  return static_cast<unsigned>(value);
}

std::optional<std::string> HostPath(std::string_view windows_path) {
  const auto is_separator = [](char c) { return c == '\\' || c == '/'; };
  if (windows_path.size() < 3 || !g_ascii_isalpha(windows_path[0]) || windows_path[1] != ':' ||
      !is_separator(windows_path[2]) ||
      windows_path.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }

  std::vector<std::string_view> components;
  for (std::string_view rest = windows_path.substr(3); !rest.empty();) {
    std::size_t end = 0;
    while (end < rest.size() && !is_separator(rest[end])) ++end;
    const std::string_view component = rest.substr(0, end);
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      if (!components.empty()) components.pop_back();
      continue;
    }
    if (component.find_first_of("*?") != std::string_view::npos) return std::nullopt;
    components.push_back(component);
  }

  const std::string prefix = WinePrefix();
  if (prefix.empty()) return std::nullopt;
  const std::string drive =
      JoinPath(prefix, std::string("dosdevices/") + AsciiLower(windows_path[0]) + ":");
  std::error_code error;
  const std::filesystem::path root = std::filesystem::canonical(drive, error);
  if (error) return std::nullopt;

  std::string path = root.string();
  bool exists = true;  // once a component is missing, nothing below it can be found
  for (const std::string_view component : components) {
    std::string exact = JoinPath(path, component);
    struct stat info;
    if (exists && ::lstat(exact.c_str(), &info) != 0 && errno == ENOENT) {
      if (const std::optional<std::string> other = FindIgnoringCase(path, component)) {
        path = JoinPath(path, *other);
        continue;
      }
      exists = false;
    }
    path = std::move(exact);
  }
  if (is_separator(windows_path.back()) && path.back() != '/') path += '/';
  return path;
}

}  // namespace kestrova
