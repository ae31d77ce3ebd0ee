// For tests: the symbolic links that a Winks folder can meet on Linux, made the same way for
// every layer that checks them. Every link leads into "elsewhere/" of the test folder.
#pragma once

#include <initializer_list>
#include <string_view>

#include "testing/test_folders.h"

namespace kestrova::testing {

// Writes `names` into "elsewhere/" and puts a link to that folder at `folder` (relative to the
// test folder; the folders above it are made): Winks moved to another disk and linked back.
void LinkFolderElsewhere(const TestFolder& test_folder, std::string_view folder,
                         std::initializer_list<std::string_view> names);

// Moves `folder` aside to `moved` and puts a link to "elsewhere/" in its place, as another
// program might between two looks at it.
void SwapFolderForLinkElsewhere(const TestFolder& test_folder, std::string_view folder,
                                std::string_view moved);

// Three "*.dat" links in `folder`: "file.dat" to the file "elsewhere/target.dat", "folder.dat"
// to the folder "elsewhere/folder" (which holds "inner.dat"), and "dangling.dat" to
// "elsewhere/gone", which is not there.
void AddDatLinks(const TestFolder& test_folder, std::string_view folder);

}  // namespace kestrova::testing
