// Symbolic links for tests, under a test folder.
#include "testing/linked_folders_posix.h"

#include <filesystem>
#include <string>

namespace kestrova::testing {
namespace fs = std::filesystem;
namespace {

// The path of `relative` in the test folder, without a trailing separator: a link cannot be
// made, nor a folder renamed, through a name that ends in '/'.
fs::path In(const TestFolder& test_folder, std::string_view relative) {
  while (!relative.empty() && relative.back() == '/') relative.remove_suffix(1);
  return test_folder.path() / relative;
}

}  // namespace

void LinkFolderElsewhere(const TestFolder& test_folder, std::string_view folder,
                         std::initializer_list<std::string_view> names) {
  test_folder.MakeFolder("elsewhere");
  for (const std::string_view name : names) {
    test_folder.WriteFile("elsewhere/" + std::string(name));
  }
  const fs::path link = In(test_folder, folder);
  fs::create_directories(link.parent_path());
  fs::create_directory_symlink(test_folder.path() / "elsewhere", link);
}

void SwapFolderForLinkElsewhere(const TestFolder& test_folder, std::string_view folder,
                                std::string_view moved) {
  const fs::path link = In(test_folder, folder);
  fs::rename(link, In(test_folder, moved));
  fs::create_directory_symlink(test_folder.path() / "elsewhere", link);
}

void AddDatLinks(const TestFolder& test_folder, std::string_view folder) {
  test_folder.WriteFile("elsewhere/target.dat");
  test_folder.WriteFile("elsewhere/folder/inner.dat");
  test_folder.MakeFolder(folder);
  const fs::path links = In(test_folder, folder);
  const fs::path elsewhere = test_folder.path() / "elsewhere";
  fs::create_symlink(elsewhere / "target.dat", links / "file.dat");
  fs::create_directory_symlink(elsewhere / "folder", links / "folder.dat");
  fs::create_symlink(elsewhere / "gone", links / "dangling.dat");
}

}  // namespace kestrova::testing
