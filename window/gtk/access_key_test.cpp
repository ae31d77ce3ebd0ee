#include "window/gtk/access_key.h"

#include <gtest/gtest.h>

namespace kestrova::gtk {
namespace {

TEST(MnemonicText, TurnsAccessKeysIntoMnemonics) {
  const struct {
    const char* text;
    const char* mnemonic;
  } cases[] = {
      {"&Delete Winks", "_Delete Winks"},
      {"Delete &Winks", "Delete _Winks"},
      {"No key", "No key"},
      {"Fish && &Chips", "Fish & _Chips"},  // "&&" is a literal ampersand
      {"snake_case &name", "snake__case _name"},  // GTK would take a lone '_' as the key
      {"trailing&", "trailing"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MnemonicText(c.text), c.mnemonic) << c.text;
  }
}

}  // namespace
}  // namespace kestrova::gtk
