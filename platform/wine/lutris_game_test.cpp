// Lutris game files, as Lutris writes them and as people edit them, read for the game's prefix.
#include "platform/wine/lutris_game.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "testing/test_folders.h"

namespace kestrova {
namespace {

using testing::TestFolder;

constexpr char kHome[] = "/home/ana";

struct Case {
  const char* what;
  std::string yaml;
  std::optional<std::string> prefix;
};

void ExpectPrefixes(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(LutrisGamePrefix(c.yaml, kHome), c.prefix) << c.what << ":\n" << c.yaml;
  }
}

// A game file as Lutris writes it: sections and keys in order, two-space indents.
constexpr char kLutrisWrites[] =
    "game:\n"
    "  arch: win64\n"
    "  exe: drive_c/Program Files/MSN Messenger/msnmsgr.exe\n"
    "  prefix: /home/ana/Games/msn-messenger\n"
    "game_slug: msn-messenger\n"
    "name: MSN Messenger\n"
    "requires: null\n"
    "slug: msn-messenger-1700000000\n"
    "system:\n"
    "  env:\n"
    "    WINEDLLOVERRIDES: msxml3=n\n"
    "  prefix: /not/this/one\n"
    "wine:\n"
    "  version: lutris-7.2-2-x86_64\n"
    "year: 2005\n";

TEST(LutrisGamePrefix, ReadsThePrefixInAnyYamlStyle) {
  ExpectPrefixes({
      {"as Lutris writes it", kLutrisWrites, "/home/ana/Games/msn-messenger"},
      {"CRLF line ends",
       "game:\r\n  exe: x.exe\r\n  prefix: /home/ana/Games/x\r\nwine: {}\r\n", "/home/ana/Games/x"},
      {"four-space indents after a byte order mark",
       "\xEF\xBB\xBFgame:\n    exe: x.exe\n    prefix: /home/ana/Games/x\n", "/home/ana/Games/x"},
      {"from the home folder", "game:\n  prefix: ~/Games/x\n", "/home/ana/Games/x"},
      {"non-ASCII", "game:\n  prefix: /home/ana/Jogos/a\xC3\xA7\xC3\xA3o\n",
       "/home/ana/Jogos/a\xC3\xA7\xC3\xA3o"},
      {"quoted once", "game:\n  prefix: '/home/ana/Games/Ana''s games'\n",
       "/home/ana/Games/Ana's games"},
      {"quoted twice, with escapes",
       "game:\n  prefix: \"/home/ana/Games/\\\"MSN\\\"\\tcaf\\u00e9\"\n",
       "/home/ana/Games/\"MSN\"\tcaf\xC3\xA9"},
      {"quoted twice over two lines, as a long line is wrapped",
       "game:\n  prefix: \"/home/ana/Games/msn\\\n    -messenger\"\n",
       "/home/ana/Games/msn-messenger"},
      {"plain over two lines",
       "game:\n  prefix: /home/ana/Games/A game whose name is long enough\n    to wrap\n",
       "/home/ana/Games/A game whose name is long enough to wrap"},
      {"flow game section", "game: {prefix: /home/ana/Games/x, exe: y}\n", "/home/ana/Games/x"},
      {"flow all through",
       "{game: {exe: 'x.exe', \"prefix\": \"/home/ana/Games/x\"}, runner: wine}",
       "/home/ana/Games/x"},
      {"comments around it",
       "# prefix: /no\ngame:  # the game's own\n  # prefix: /no\n"
       "  prefix: /home/ana/Games/x # mine\n",
       "/home/ana/Games/x"},
      {"'#' inside quotes", "game:\n  prefix: '/home/ana/Games/#1 # and 2'\n",
       "/home/ana/Games/#1 # and 2"},
      {"'#' inside a plain value", "game:\n  prefix: /home/ana/Games/a#b\n", "/home/ana/Games/a#b"},
      {"explicit keys", "? game\n:\n  ? prefix\n  : /home/ana/Games/x\n", "/home/ana/Games/x"},
      {"tagged as a string", "game:\n  prefix: !!str /home/ana/Games/x\n", "/home/ana/Games/x"},
      {"the last of a key given twice",
       "game:\n  prefix: /home/ana/Games/a\n  prefix: /home/ana/Games/b\n", "/home/ana/Games/b"},
      {"a later game section wins",
       "game: {prefix: /home/ana/Games/a}\ngame: {prefix: /home/ana/Games/b}\n",
       "/home/ana/Games/b"},
      {"the first document of several",
       "game: {prefix: /home/ana/Games/first}\n---\ngame: {prefix: /home/ana/Games/second}\n",
       "/home/ana/Games/first"},
      {"a later document is not read",
       "--- {game: {prefix: /home/ana/Games/x}}\n...\n--- [unclosed\n", "/home/ana/Games/x"},
      {"the game section through an alias",
       "defaults: &wine\n  prefix: /home/ana/Games/x\ngame: *wine\n", "/home/ana/Games/x"},
      {"the prefix through an alias",
       "paths:\n  - &p /home/ana/Games/x\ngame:\n  prefix: *p\n", "/home/ana/Games/x"},
      {"the keys through aliases", "keys: [&g game, &p prefix]\n*g : {*p : /home/ana/Games/x}\n",
       "/home/ana/Games/x"},
      {"an alias of the section inside itself",
       "game: &g\n  prefix: /home/ana/Games/x\n  self: *g\n", "/home/ana/Games/x"},
      {"an anchor named again", "a: &p /no\nb: &p /home/ana/Games/x\ngame: {prefix: *p}\n",
       "/home/ana/Games/x"},
  });
}

TEST(LutrisGamePrefix, RefusesAnythingButAnAbsoluteGamePrefix) {
  struct Refused {
    const char* what;
    std::string yaml;
  };
  const Refused cases[] = {
      {"relative", "game:\n  prefix: Games/x\n"},
      {"another user's home", "game:\n  prefix: ~bob/Games/x\n"},
      {"null", "game:\n  prefix: ~\n"},
      {"empty", "game:\n  prefix:\n  exe: x.exe\n"},
      {"tagged as no string", "game:\n  prefix: !path /home/ana/Games/x\n"},
      {"a list", "game:\n  prefix: [/home/ana/Games/x]\n"},
      {"a NUL inside", "game:\n  prefix: \"/home/ana/Games/x\\0/y\"\n"},
      {"only outside the game section",
       "prefix: /home/ana/a\nsystem:\n  prefix: /home/ana/b\ngame:\n  exe: x.exe\n"},
      {"deeper in the game section", "game: {system: {prefix: /home/ana/Games/x}}\n"},
      {"the game section not at the top", "games:\n- game: {prefix: /home/ana/Games/x}\n"},
      {"a key that only starts with prefix", "game:\n  prefix_arch: /home/ana/Games/x\n"},
      {"the game section is a path", "game: /home/ana/Games/x\n"},
      {"a later game section without a prefix",
       "game: {prefix: /home/ana/Games/x}\ngame: {exe: x.exe}\n"},
      {"a later game section that is a path",
       "game: {prefix: /home/ana/Games/x}\ngame: /home/ana/Games/y\n"},
      {"a later prefix that is a list",
       "game: {prefix: /home/ana/Games/x, prefix: [/home/ana/Games/y]}\n"},
      {"an alias to no anchor", "game:\n  prefix: *nowhere\n"},
      {"an unclosed flow", "game:\n  prefix: /home/ana/Games/x\n  exe: [x.exe\n"},
      {"an unclosed quote", "game:\n  prefix: '/home/ana/Games/x\n"},
      {"tab indents", "game:\n\tprefix: /home/ana/Games/x\n"},
      {"a bad indent later on", "game:\n  prefix: /home/ana/Games/x\n exe: x.exe\n"},
      {"more after the top mapping", "{game: {prefix: /home/ana/Games/x}}\nexe: x.exe\n"},
      {"not UTF-8", "game: {prefix: /home/ana/Games/\xFF}\n"},
      {"a list at the top", "- game: {prefix: /home/ana/Games/x}\n"},
      {"a word at the top", "game\n"},
      {"an empty document", "---\n...\n"},
      {"only comments", "# game:\n#   prefix: /home/ana/Games/x\n"},
      {"an empty file", ""},
  };
  for (const Refused& c : cases) {
    EXPECT_EQ(LutrisGamePrefix(c.yaml, kHome), std::nullopt) << c.what << ":\n" << c.yaml;
  }
  EXPECT_EQ(LutrisGamePrefix("game:\n  prefix: ~/Games/x\n", ""), std::nullopt)
      << "no home folder to take ~/ from";
}

// The file as Lutris writes it, with comment lines after it to make it `size` bytes long.
std::string PaddedTo(std::size_t size) {
  std::string text = kLutrisWrites;
  while (text.size() < size) {
    const std::size_t room = size - text.size();
    text += room == 1 ? "\n" : "#" + std::string(std::min<std::size_t>(room - 2, 78), '-') + "\n";
  }
  return text;
}

TEST(LutrisGamePrefix, BoundsTheWorkOfAHugeOrDeepFile) {
  constexpr std::size_t kLimit = 256 * 1024;
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string shallow = std::string(30, '[') + std::string(30, ']');
  // Nine levels of ten aliases each stand for a billion scalars, if anyone expanded them.
  std::string laughs = "l0: &l0 [x, x, x, x, x, x, x, x, x, x]\n";
  for (char level = '1'; level <= '9'; ++level) {
    const std::string below = std::string("*l") + static_cast<char>(level - 1);
    laughs += std::string("l") + level + ": &l" + level + " [" + below;
    for (int i = 1; i < 10; ++i) laughs += ", " + below;
    laughs += "]\n";
  }
  ExpectPrefixes({
      {"at the size limit", PaddedTo(kLimit), "/home/ana/Games/msn-messenger"},
      {"a byte over it", PaddedTo(kLimit + 1), std::nullopt},
      {"nested 30 deep", std::string(kLutrisWrites) + "deep: " + shallow + "\n",
       "/home/ana/Games/msn-messenger"},
      {"nested 100000 deep", std::string(kLutrisWrites) + "deep: " + deep + "\n", std::nullopt},
      {"a billion laughs as the prefix", laughs + "game: {prefix: *l0, exe: *l9}\n", std::nullopt},
      {"a billion laughs, then the game", laughs + kLutrisWrites, "/home/ana/Games/msn-messenger"},
  });
}

TEST(LutrisGameFilePrefix, ReadsRegularFilesOnly) {
  TestFolder games;
  games.WriteFile("msn.yml", kLutrisWrites);
  games.WriteFile("huge.yml", PaddedTo(256 * 1024 + 1));
  games.MakeFolder("folder.yml");
  const std::string pipe = (games.path() / "pipe.yml").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto read = [&](const char* name) {
    return LutrisGameFilePrefix((games.path() / name).string(), kHome);
  };
  EXPECT_EQ(read("msn.yml"), "/home/ana/Games/msn-messenger");
  EXPECT_EQ(read("huge.yml"), std::nullopt) << "over the size limit";
  EXPECT_EQ(read("folder.yml"), std::nullopt);
  EXPECT_EQ(read("pipe.yml"), std::nullopt) << "returns at once, with no writer to wait for";
  EXPECT_EQ(read("missing.yml"), std::nullopt);
}

}  // namespace
}  // namespace kestrova
