// Listing a folder whole, for tests.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files/folder.h"
#include "testing/test_folders.h"

namespace kestrova::testing {

std::vector<std::string> ListAll(std::string_view pattern, unsigned attribute_mask) {
  FileListing listing;
  std::vector<std::string> names;
  ListResult entry = listing.ListFirst(pattern, attribute_mask);
  for (; !entry.name.empty(); entry = listing.ListNext()) names.push_back(entry.name);
  EXPECT_FALSE(entry.error) << pattern << ": " << entry.error.message();
  std::sort(names.begin(), names.end());
  return names;
}

bool NothingFailed(const DeleteReport& report) {
  return !report.error && report.refused.empty();
}

std::string Described(const DeleteReport& report) {
  std::string text = report.error ? "the folder: " + report.error.message() : "";
  for (const RefusedFile& file : report.refused) {
    text += (text.empty() ? "" : "; ") + file.path + ": " + file.error.message();
  }
  return text;
}

}  // namespace kestrova::testing
