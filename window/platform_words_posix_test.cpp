/*
 * Tests for the Linux program's own words, in English. They check that ReasonText gives each
 * ProgramEnding and three PlaceRefusal reasons their words. They check the note on searched
 * prefixes in each of its four shapes, and the refused-place text with and without a system reason
 * on its third line.
 */
#include "window/messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/places/app_data_places.h"
#include "platform/launch/program_launch.h"
#include "window/platform_words.h"

namespace kestrova {
namespace {

// The reasons that only the Linux program meets have the user's words too (English here),
// whatever their log lines.
TEST(ReasonText, GivesTheLinuxReasonsTheirWords) {
  struct Case {
    std::error_code reason;
    std::string words;
  };
  // The expected words are the texts that ProgramEndingText and PlaceRefusalText return for these
  // values, so ReasonText must reach the same texts.
  const Case cases[] = {
      {ProgramEnding::kBadArguments, "xdg-open refused its arguments"},
      {ProgramEnding::kFileNotFound, "xdg-open found no such file"},
      {ProgramEnding::kNoProgram, "xdg-open found no program to open it"},
      {ProgramEnding::kActionFailed, "The program that xdg-open started to open it failed"},
      {ProgramEnding::kFailed, "The program ended with a failure status"},
      {ProgramEnding::kKilled, "The program was ended by a signal"},
      {PlaceRefusal::kNoFolderGiven, "The --prefix option needs the folder of a Wine prefix."},
      {PlaceRefusal::kFolderMissing, "The folder given with --prefix does not exist:"},
      {PlaceRefusal::kNotAFolder, "The path given with --prefix is not a folder:"},
  };
  for (const Case& c : cases) {
    // The category name and value tell which case failed, since several cases may fail alike.
    EXPECT_EQ(ReasonText(c.reason), c.words) << c.reason.category().name() << " "
                                             << c.reason.value();
  }
}

// The not-found box's note names the prefixes searched, then those that could not be read.
TEST(SearchedPlacesNote, SaysWhichPrefixesCouldNotBeRead) {
  // The expected strings use denied.message() rather than fixed words, so they hold whatever the
  // system's wording for EACCES is.
  const std::error_code denied(EACCES, std::generic_category());
  const std::string searched = "Wine prefixes searched:\r\n/a";
  const std::string unreadable =
      "Wine prefixes that could not be read:\r\n/b (" + denied.message() + ")";
  struct Case {
    PlaceList listed;
    std::string note;
  };
  // One case for each way the two lists can be empty or not. When no prefix was found but one
  // could not be read, the note is the unreadable part alone, with no "No Wine prefix was found."
  const Case cases[] = {
      {{{"/a"}, {}}, searched},
      {{{}, {}}, "No Wine prefix was found."},
      {{{"/a"}, {{"/b", denied}}}, searched + "\r\n\r\n" + unreadable},
      {{{}, {{"/b", denied}}}, unreadable},
  };
  for (const Case& c : cases) EXPECT_EQ(SearchedPlacesNote(c.listed), c.note);
}

// An EACCES error lies outside PlaceRefusal's category, so its text gets the could-not-be-read
// heading and the system's reason on a third line. kNotAFolder gets only its heading and the
// folder.
TEST(RefusedPlaceText, GivesTheSystemsReasonForAFolderThatCouldNotBeRead) {
  const std::error_code denied(EACCES, std::generic_category());
  EXPECT_EQ(RefusedPlaceText({"/x", denied}),
            "The folder given with --prefix could not be read:\r\n/x\r\n" + denied.message());
  EXPECT_EQ(RefusedPlaceText({"/f", PlaceRefusal::kNotAFolder}),
            "The path given with --prefix is not a folder:\r\n/f");
}

}  // namespace
}  // namespace kestrova
