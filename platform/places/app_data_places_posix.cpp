// The application-data places on Linux: the Wine prefixes of the user, the named one, or
// ~/.wine and the folders where the common prefix managers keep theirs.
#include "platform/places/app_data_places.h"
#include "platform/places/prefix_search_posix.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/places/home_folder_posix.h"
#include "platform/wine/lutris_game.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// An XDG base folder: the variable when it holds an absolute path (the base-directory rules
// say to ignore any other value), else the default below the home folder.
std::string XdgFolder(const char* variable, const std::string& home, const char* fallback) {
  const std::string value = Environment(variable);
  if (!value.empty() && value.front() == '/') return value;
  return home.empty() ? std::string() : home + "/" + fallback;
}

// Whether `path` is there as a folder (or a file): clear when it is, kNotAPrefix when it is
// missing or of the other kind, the system's reason when it could not be looked at.
std::error_code Has(const std::string& path, bool folder) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    // Missing, or a file where a folder of the path should be: simply not there.
    if (errno == ENOENT || errno == ENOTDIR) return PlaceRefusal::kNotAPrefix;
    return {errno, std::generic_category()};
  }
  if (folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode)) return {};
  return PlaceRefusal::kNotAPrefix;
}

// The names in `folder`, sorted so that the search order does not hang on the file system's;
// none when it cannot be read.
std::vector<std::string> SortedEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// Every sub-folder of `folder`, followed by `below` ("/pfx" for Proton), in name order.
void AddEachEntry(const std::string& folder, const std::string& below,
                  std::vector<std::string>& candidates) {
  for (const std::string& name : SortedEntries(folder)) {
    candidates.push_back(folder + "/" + name + below);
  }
}

// The game prefixes named in the Lutris game files of `games_folder`.
void AddLutrisGames(const std::string& games_folder, const std::string& home,
                    std::vector<std::string>& candidates) {
  for (const std::string& name : SortedEntries(games_folder)) {
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".yml") != 0) continue;
    if (std::optional<std::string> prefix = LutrisGameFilePrefix(games_folder + "/" + name, home)) {
      candidates.push_back(std::move(*prefix));
    }
  }
}

// Where each manager keeps its prefixes, as its own documentation describes it.
std::vector<std::string> Candidates(const PrefixPlaces& places) {
  std::vector<std::string> candidates;
  const std::string& home = places.home;
  if (home.empty()) return candidates;
  // Wine's own default prefix.
  candidates.push_back(home + "/.wine");
  // Bottles (its documentation's folder tree): every bottle is a prefix of its own, a folder
  // of bottles/ beside its bottle.yml. The native build keeps them under the XDG data folder;
  // the Flatpak build under its sandbox's data folder, whatever XDG_DATA_HOME the host has.
  if (!places.data_home.empty()) AddEachEntry(places.data_home + "/bottles/bottles", "", candidates);
  AddEachEntry(home + "/.var/app/com.usebottles.bottles/data/bottles/bottles", "", candidates);
  // PlayOnLinux (its wiki, "The PlayOnLinux Filesystem"): POL_USER_ROOT is ~/.PlayOnLinux, and
  // each virtual drive is a prefix in its wineprefix/ folder. It reads no XDG variable.
  AddEachEntry(home + "/.PlayOnLinux/wineprefix", "", candidates);
  // Lutris (its installers documentation and settings): a game's configuration is a YAML file
  // in lutris/games/ below the XDG config folder, or since 0.5.15 below the XDG data folder
  // when the config one does not exist; a Wine game's prefix is the `prefix` of its `game`.
  if (!places.config_home.empty()) {
    AddLutrisGames(places.config_home + "/lutris/games", home, candidates);
  }
  if (!places.data_home.empty()) {
    AddLutrisGames(places.data_home + "/lutris/games", home, candidates);
  }
  // CrossOver (its Linux manual, appendix "Directory Structure"): the per-user setup folder
  // sits at a fixed place in the home folder, ~/.cxoffice, one folder per private bottle.
  AddEachEntry(home + "/.cxoffice", "", candidates);
  // Steam's Proton (the Proton FAQ): a prefix per game in steamapps/compatdata/<app id>/pfx of
  // a Steam library. ~/.local/share/Steam is where Steam installs itself by default, and is
  // named first so that the user sees the real folder; ~/.steam/steam is the link that Steam
  // keeps to its own folder wherever that is.
  AddEachEntry(home + "/.local/share/Steam/steamapps/compatdata", "/pfx", candidates);
  AddEachEntry(home + "/.steam/steam/steamapps/compatdata", "/pfx", candidates);
  return candidates;
}

}  // namespace

PrefixPlaces ReadPrefixPlaces(const std::optional<std::string>& named_prefix) {
  PrefixPlaces places;
  places.home = HomeFolder();
  places.data_home = XdgFolder("XDG_DATA_HOME", places.home, ".local/share");
  places.config_home = XdgFolder("XDG_CONFIG_HOME", places.home, ".config");
  if (named_prefix) {
    std::error_code error;
    std::string folder =
        named_prefix->empty() ? "" : fs::absolute(*named_prefix, error).lexically_normal().string();
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    struct stat info;
    if (named_prefix->empty() || error) {
      places.refused = {"", PlaceRefusal::kNoFolderGiven};
    } else if (::stat(folder.c_str(), &info) != 0) {
      places.refused = {folder, errno == ENOENT || errno == ENOTDIR
                                    ? std::error_code(PlaceRefusal::kFolderMissing)
                                    : std::error_code(errno, std::generic_category())};
    } else if (!S_ISDIR(info.st_mode)) {
      places.refused = {folder, PlaceRefusal::kNotAFolder};
    } else if (const std::error_code check = WinePrefixCheck(folder)) {
      places.refused = {folder, check};
    } else {
      places.only = folder;
    }
    return places;
  }
  const std::string wine_prefix = Environment("WINEPREFIX");
  if (!wine_prefix.empty() && wine_prefix.front() != '/') {
    places.refused = {wine_prefix, PlaceRefusal::kRelativeWinePrefix};
  } else {
    places.only = wine_prefix;
  }
  return places;
}

PlaceList FindPrefixes(const PrefixPlaces& places) {
  PlaceList found;
  if (places.refused.error) return found;
  if (!places.only.empty()) {
    // $WINEPREFIX is searched whatever it holds, as Wine would make a prefix there; only one
    // that cannot be read is set apart, so that the user learns why nothing was found.
    const std::error_code check = WinePrefixCheck(places.only);
    if (check && check != PlaceRefusal::kNotAPrefix) {
      found.unreadable.push_back({places.only, check});
    } else {
      found.places.push_back(places.only);
    }
    return found;
  }
  std::set<std::string> seen;  // by real path: ~/.steam/steam usually leads into ~/.local/share
  for (std::string& candidate : Candidates(places)) {
    char* real = ::realpath(candidate.c_str(), nullptr);
    if (real == nullptr) {
      // Missing, or a link that leads nowhere: no prefix there, and nothing to say. A folder on
      // the way that may not be searched, or a loop of links, hides one.
      if (errno != ENOENT && errno != ENOTDIR) {
        found.unreadable.push_back({std::move(candidate), {errno, std::generic_category()}});
      }
      continue;
    }
    const bool first_time = seen.insert(real).second;
    std::free(real);
    if (!first_time) continue;
    const std::error_code check = WinePrefixCheck(candidate);
    if (!check) {
      found.places.push_back(std::move(candidate));
    } else if (check != PlaceRefusal::kNotAPrefix) {
      found.unreadable.push_back({std::move(candidate), check});
    }
  }
  return found;
}

std::error_code WinePrefixCheck(const std::string& folder) {
  for (const auto& [name, is_folder] :
       {std::pair{"/system.reg", false}, {"/user.reg", false}, {"/drive_c", true}}) {
    if (const std::error_code error = Has(folder + name, is_folder)) return error;
  }
  return {};
}

struct AppDataPlaces::State {
  PrefixPlaces places;
};

AppDataPlaces::AppDataPlaces() : state_(std::make_unique<State>()) {}
AppDataPlaces::~AppDataPlaces() = default;

void AppDataPlaces::Load(const std::optional<std::string>& named_place) {
  state_->places = ReadPrefixPlaces(named_place);
}

const RefusedPlace& AppDataPlaces::Refused() const { return state_->places.refused; }

PlaceList AppDataPlaces::List() const { return FindPrefixes(state_->places); }

}  // namespace kestrova
