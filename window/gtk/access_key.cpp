// Access keys in GTK's mnemonic notation.
#include "window/gtk/access_key.h"

namespace kestrova::gtk {

std::string MnemonicText(std::string_view text) {
  std::string mnemonic;
  mnemonic.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '_') {
      mnemonic += "__";
    } else if (c == '&' && i + 1 < text.size() && text[i + 1] == '&') {
      mnemonic += '&';
      ++i;
    } else if (c == '&') {
      // A trailing '&' marks nothing and is dropped, as the shell does.
      if (i + 1 < text.size()) mnemonic += '_';
    } else {
      mnemonic += c;
    }
  }
  return mnemonic;
}

}  // namespace kestrova::gtk
