// Prints the account folder name of each sign-in name given, one a line, by the same rule the
// program uses to find an account's folder. With no names, prints the sample sign-in name that
// the window starts with, a tab, and its folder name.
#include <cstdio>
#include <string>

#include "account/account_number.h"
#include "window/dialog_layout.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    const std::string sample(kestrova::SampleSignInName);
    const std::string folder = kestrova::AccountFolderName(kestrova::CalcMSNID(sample));
    std::printf("%s\t%s\n", sample.c_str(), folder.c_str());
    return 0;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string folder = kestrova::AccountFolderName(kestrova::CalcMSNID(argv[i]));
    std::printf("%s\n", folder.c_str());
  }
  return 0;
}
