// The prefix search on fake homes laid out as each prefix manager lays out its folders.
#include "platform/places/prefix_search_posix.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
  std::vector<std::string> Search() const { return FindPrefixes(ReadPrefixPlaces(std::nullopt)).places; }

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
    EXPECT_EQ(FindPrefixes(places).places, std::vector<std::string>{"/srv/any/folder"}) << "as is";
    // The command line wins over the environment.
    EXPECT_EQ(FindPrefixes(ReadPrefixPlaces(named)).places, std::vector<std::string>{named});
  }
  {
    ScopedEnvironment wine_prefix("WINEPREFIX", "");
    EXPECT_EQ(Search(), std::vector<std::string>{wine}) << "an empty WINEPREFIX is no WINEPREFIX";
  }
  const fs::path old_folder = fs::current_path();
  fs::current_path(home_.path());
  const PrefixPlaces relative = ReadPrefixPlaces(std::string("named/"));
  fs::current_path(old_folder);
  EXPECT_EQ(FindPrefixes(relative).places, std::vector<std::string>{named})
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
    EXPECT_EQ(FindPrefixes(places).places, std::vector<std::string>{}) << c.what;
  }
}

TEST_F(PrefixSearchTest, APrefixMadeAfterTheStartIsFound) {
  const PrefixPlaces places = ReadPrefixPlaces(std::nullopt);
  EXPECT_EQ(FindPrefixes(places).places, std::vector<std::string>{});
  const std::string made = MakePrefix(".PlayOnLinux/wineprefix/New");
  EXPECT_EQ(FindPrefixes(places).places, std::vector<std::string>{made});
}

// What `run` gives as the unprivileged user nobody, whom a folder's mode binds as it does not
// bind root; run in place when the tests are not root.
template <typename Run>
std::string AsNobody(Run run) {
  if (geteuid() != 0) return run();
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    const std::string found = run();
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

// The search as nobody: the prefixes found, one a line, then each that could not be read with
// its reason.
std::string SearchAsNobody() {
  return AsNobody([] {
    std::string found;
    const PlaceList listed = FindPrefixes(ReadPrefixPlaces(std::nullopt));
    for (const std::string& prefix : listed.places) found += prefix + "\n";
    for (const RefusedPlace& place : listed.unreadable) {
      found += "unreadable " + place.folder + ": " + place.error.message() + "\n";
    }
    return found;
  });
}

// Opens every folder on the way to `relative` in the home to other users.
void OpenTo(const TestFolder& home, const std::string& relative) {
  fs::path path = home.path();
  fs::permissions(path, fs::perms::all, fs::perm_options::add);
  for (const fs::path& part : fs::path(relative)) {
    path /= part;
    fs::permissions(path, fs::perms::all, fs::perm_options::add);
  }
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

// A prefix that the user may not read, or a loop of links where one would be, is listed apart
// with its reason; a link that leads nowhere is no prefix and says nothing.
TEST_F(PrefixSearchTest, APrefixThatCannotBeReadIsListedApart) {
  const std::string wine = MakePrefix(".wine");
  const std::string bottle = MakePrefix(".local/share/bottles/bottles/Open");
  const std::string pol = Home() + "/.PlayOnLinux/wineprefix";
  home_.MakeFolder(".PlayOnLinux/wineprefix");
  fs::create_symlink("loop", pol + "/loop");
  fs::create_symlink("nowhere", pol + "/dangling");
  OpenTo(home_, ".local/share/bottles/bottles/Open");
  OpenTo(home_, ".PlayOnLinux/wineprefix");
  fs::permissions(home_.path() / ".wine", fs::perms::owner_all);
  // Root reads every folder, so the locked prefix is locked only to nobody.
  const bool as_nobody = geteuid() == 0;
  std::string expected = (as_nobody ? "" : wine + "\n") + bottle + "\n";
  if (as_nobody) expected += "unreadable " + wine + ": " + std::strerror(EACCES) + "\n";
  expected += "unreadable " + pol + "/loop: " + std::strerror(ELOOP) + "\n";
  EXPECT_EQ(SearchAsNobody(), expected);
}

// --prefix naming a file says so; one that the user may not read gives the system's reason;
// a $WINEPREFIX that cannot be read is searched no further, and said.
TEST_F(PrefixSearchTest, ANamedPrefixThatCannotBeReadSaysWhy) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make a folder that nobody may read";
  const std::string locked = MakePrefix("locked/prefix");
  home_.WriteFile("file");
  OpenTo(home_, "locked");
  fs::permissions(home_.path() / "locked/prefix", fs::perms::owner_all);
  const std::string file = Home() + "/file";
  const std::string said = AsNobody([&] {
    std::string text;
    for (const std::string& named : {file, locked}) {
      const RefusedPlace refused = ReadPrefixPlaces(named).refused;
      text += refused.folder + ": " + refused.error.message() + "\n";
    }
    ScopedEnvironment wine_prefix("WINEPREFIX", locked.c_str());
    const PlaceList listed = FindPrefixes(ReadPrefixPlaces(std::nullopt));
    text += std::to_string(listed.places.size()) + " searched";
    for (const RefusedPlace& place : listed.unreadable) {
      text += ", " + place.folder + ": " + place.error.message();
    }
    return text;
  });
  EXPECT_EQ(said, file + ": " + make_error_code(PlaceRefusal::kNotAFolder).message() + "\n" +
                      locked + ": " + std::strerror(EACCES) + "\n0 searched, " + locked + ": " +
                      std::strerror(EACCES));
}

}  // namespace
}  // namespace kestrova
