// The prefix search on fake homes laid out as each prefix manager lays out its folders.
#include "platform/wine/prefix_search.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "testing/scoped_environment_posix.h"
#include "testing/test_folders.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnvironment;
using testing::TestFolder;

// A home folder of its own, with no WINEPREFIX and no XDG folders of the caller's.
class PrefixSearchTest : public ::testing::Test {
 protected:
  // Makes a prefix as Wine leaves one: system.reg, user.reg and drive_c.
  std::string MakePrefix(const std::string& relative) const {
    home_.WriteFile(relative + "/system.reg");
    home_.WriteFile(relative + "/user.reg");
    home_.MakeFolder(relative + "/drive_c");
    return Home() + "/" + relative;
  }
  std::string Home() const { return home_.path().string(); }
  std::vector<std::string> Search() const { return FindPrefixes(ReadPrefixPlaces(std::nullopt)); }

  TestFolder home_;
  ScopedEnvironment home_variable_{"HOME", home_.path().c_str()};
  ScopedEnvironment wine_prefix_{"WINEPREFIX", nullptr};
  ScopedEnvironment data_home_{"XDG_DATA_HOME", nullptr};
  ScopedEnvironment config_home_{"XDG_CONFIG_HOME", nullptr};
};

TEST_F(PrefixSearchTest, FindsEachManagersPrefixesInOrderOnceEach) {
  MakePrefix("Games/lutris-second");
  MakePrefix("Games/lutris-first");
  home_.WriteFile(".config/lutris/games/first-1700000000.yml",
                  "game:\n  exe: drive_c/x.exe\n  prefix: " + Home() + "/Games/lutris-first\n"
                  "name: First\nrunner: wine\n");
  home_.WriteFile(".local/share/lutris/games/second-1700000001.yml",
                  "game:\n  prefix: ~/Games/lutris-second\nrunner: wine\n");
  home_.WriteFile(".local/share/lutris/games/native-1700000002.yml",
                  "game:\n  exe: /usr/games/x\nrunner: linux\n");
  const std::vector<std::string> expected = {
      MakePrefix(".wine"),
      MakePrefix(".local/share/bottles/bottles/Messenger"),
      MakePrefix(".local/share/bottles/bottles/Office"),
      MakePrefix(".var/app/com.usebottles.bottles/data/bottles/bottles/Sandboxed"),
      MakePrefix(".PlayOnLinux/wineprefix/MSN"),
      Home() + "/Games/lutris-first",
      Home() + "/Games/lutris-second",
      MakePrefix(".cxoffice/winxp"),
      MakePrefix(".local/share/Steam/steamapps/compatdata/480/pfx"),
  };
  // Not prefixes: no user.reg; only the proton folder above pfx; a link that leads nowhere.
  home_.WriteFile(".local/share/bottles/bottles/Broken/system.reg");
  home_.MakeFolder(".local/share/bottles/bottles/Broken/drive_c");
  home_.MakeFolder(".local/share/Steam/steamapps/compatdata/0");
  fs::create_directory_symlink(home_.path() / "gone", home_.path() / ".PlayOnLinux/wineprefix/Old");
  // Steam's own link to its folder leads to the same prefixes: each counts once.
  home_.MakeFolder(".steam");
  fs::create_directory_symlink("../.local/share/Steam", home_.path() / ".steam/steam");

  EXPECT_EQ(Search(), expected);
}

TEST_F(PrefixSearchTest, HonoursTheXdgFoldersWhereTheManagersDo) {
  MakePrefix(".local/share/bottles/bottles/Default");
  const std::string data = Home() + "/data";
  const std::string config = Home() + "/config";
  const std::string bottle = MakePrefix("data/bottles/bottles/Moved");
  const std::string game = MakePrefix("Games/moved");
  home_.WriteFile("config/lutris/games/moved.yml", "game:\n  prefix: '" + game + "'\n");
  const std::string flatpak =
      MakePrefix(".var/app/com.usebottles.bottles/data/bottles/bottles/Sandboxed");

  ScopedEnvironment data_home("XDG_DATA_HOME", data.c_str());
  ScopedEnvironment config_home("XDG_CONFIG_HOME", config.c_str());
  EXPECT_EQ(Search(), (std::vector<std::string>{bottle, flatpak, game}));

  // A relative XDG folder is no XDG folder: the defaults hold.
  ScopedEnvironment relative("XDG_DATA_HOME", "data");
  EXPECT_EQ(Search().front(), Home() + "/.local/share/bottles/bottles/Default");
}

TEST_F(PrefixSearchTest, ANamedPrefixIsTheOnlyOne) {
  const std::string wine = MakePrefix(".wine");
  const std::string named = MakePrefix("named");
  {
    ScopedEnvironment wine_prefix("WINEPREFIX", "/srv/any/folder");
    const PrefixPlaces places = ReadPrefixPlaces(std::nullopt);
    EXPECT_FALSE(places.refused.error);
    EXPECT_EQ(FindPrefixes(places), std::vector<std::string>{"/srv/any/folder"}) << "as is";
    // The command line wins over the environment.
    EXPECT_EQ(FindPrefixes(ReadPrefixPlaces(named)), std::vector<std::string>{named});
  }
  {
    ScopedEnvironment wine_prefix("WINEPREFIX", "");
    EXPECT_EQ(Search(), std::vector<std::string>{wine}) << "an empty WINEPREFIX is no WINEPREFIX";
  }
  const fs::path old_folder = fs::current_path();
  fs::current_path(home_.path());
  const PrefixPlaces relative = ReadPrefixPlaces(std::string("named/"));
  fs::current_path(old_folder);
  EXPECT_EQ(FindPrefixes(relative), std::vector<std::string>{named})
      << "a relative --prefix is taken from the working folder";
}

TEST_F(PrefixSearchTest, ARefusedNameLeavesNothingToSearch) {
  MakePrefix(".wine");
  home_.MakeFolder("not-a-prefix/drive_c");
  struct Case {
    const char* what;
    std::optional<std::string> named;
    const char* wine_prefix;
    PlaceRefusal refusal;
    std::string folder;
  };
  const Case cases[] = {
      {"relative WINEPREFIX", std::nullopt, "prefixes/msn", PlaceRefusal::kRelativeWinePrefix,
       "prefixes/msn"},
      {"missing --prefix", Home() + "/nowhere", nullptr, PlaceRefusal::kFolderMissing,
       Home() + "/nowhere"},
      {"--prefix that is no prefix", Home() + "/not-a-prefix/", "/ignored",
       PlaceRefusal::kNotAPrefix, Home() + "/not-a-prefix"},
      {"--prefix without a folder", std::string(), nullptr, PlaceRefusal::kNoFolderGiven, ""},
  };
  for (const Case& c : cases) {
    ScopedEnvironment wine_prefix("WINEPREFIX", c.wine_prefix);
    const PrefixPlaces places = ReadPrefixPlaces(c.named);
    EXPECT_EQ(places.refused.error, c.refusal) << c.what;
    EXPECT_EQ(places.refused.folder, c.folder) << c.what;
    EXPECT_EQ(FindPrefixes(places), std::vector<std::string>{}) << c.what;
  }
}

TEST_F(PrefixSearchTest, APrefixMadeAfterTheStartIsFound) {
  const PrefixPlaces places = ReadPrefixPlaces(std::nullopt);
  EXPECT_EQ(FindPrefixes(places), std::vector<std::string>{});
  const std::string made = MakePrefix(".PlayOnLinux/wineprefix/New");
  EXPECT_EQ(FindPrefixes(places), std::vector<std::string>{made});
}

// The search as the unprivileged user nobody, whom a folder's mode binds as it does not bind
// root; run in place when the tests are not root. Gives the prefixes found, one a line.
std::string SearchAsNobody() {
  const auto search = [] {
    std::string found;
    for (const std::string& prefix : FindPrefixes(ReadPrefixPlaces(std::nullopt))) {
      found += prefix + "\n";
    }
    return found;
  };
  if (geteuid() != 0) return search();
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    const std::string found = search();
    const bool written = write(channel[1], found.data(), found.size()) ==
                         static_cast<ssize_t>(found.size());
    _exit(written ? 0 : 1);
  }
  close(channel[1]);
  std::string found;
  char buffer[512];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) found.append(buffer, n);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? found : "the search failed";
}

TEST_F(PrefixSearchTest, AnUnreadableManagerFolderIsPassedOver) {
  const std::string wine = MakePrefix(".wine");
  MakePrefix(".local/share/bottles/bottles/Hidden");
  const std::string cxoffice = MakePrefix(".cxoffice/winxp");
  for (const char* relative : {"", ".wine", ".cxoffice", ".cxoffice/winxp"}) {
    fs::permissions(home_.path() / relative, fs::perms::all, fs::perm_options::add);
  }
  fs::permissions(home_.path() / ".local/share/bottles/bottles", fs::perms::none);
  EXPECT_EQ(SearchAsNobody(), wine + "\n" + cxoffice + "\n");
}

}  // namespace
}  // namespace kestrova
