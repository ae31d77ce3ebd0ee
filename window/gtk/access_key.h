// A control's text with its '&' access key, turned into GTK's '_' mnemonic form.
#pragma once

#include <string>
#include <string_view>

namespace kestrova::gtk {

// "&Delete Winks" becomes "_Delete Winks": '&' marks the next character as the access key,
// "&&" stands for a literal '&', and a literal '_' is doubled so that GTK shows it as it is.
std::string MnemonicText(std::string_view text);

}  // namespace kestrova::gtk
