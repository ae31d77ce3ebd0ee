// The web site link and the close when the desktop has no opener for web addresses: the link
// says so in an error box and the window carries on; the close goes ahead silently.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "testing/scoped_environment_posix.h"
#include "tests/faults/account_snapshot.h"
#include "window/dialog_layout.h"

namespace kestrova::faults {
namespace {
using testing::ScopedEnvironment;

TEST(LinkLaunch, NoOpenerOnPathGivesAnErrorBoxAndTheWindowCarriesOn) {
  AccountFixture account;
  account.AddWinks({"a.dat", "b.dat"});
  account.folder.MakeFolder("empty-bin");
  ScopedEnvironment path("PATH", (account.folder.path() / "empty-bin").c_str());

  account.form.Label10_Click();
  ASSERT_EQ(account.boxes.shown.size(), 1u);
  EXPECT_EQ(account.boxes.shown[0].style, kErrorStyle);
  EXPECT_NE(account.boxes.shown[0].text.find(WebSiteAddress), std::string::npos)
      << account.boxes.shown[0].text;

  // A second click fails the same way, and the command still works between them.
  account.boxes.answer = AnswerNo;
  account.Press();
  account.form.Label10_Click();
  ASSERT_EQ(account.boxes.shown.size(), 3u);
  EXPECT_EQ(account.boxes.shown[1].text, account.Confirmation(1));
  EXPECT_EQ(account.boxes.shown[2].text, account.boxes.shown[0].text);
}

TEST(LinkLaunch, NoOpenerOnPathLetsTheWindowCloseSilently) {
  AccountFixture account;
  account.folder.MakeFolder("empty-bin");
  ScopedEnvironment path("PATH", (account.folder.path() / "empty-bin").c_str());
  account.form.Form_Unload();
  EXPECT_TRUE(account.boxes.shown.empty());
}

}  // namespace
}  // namespace kestrova::faults
