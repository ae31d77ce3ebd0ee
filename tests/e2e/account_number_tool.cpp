// Prints the account folder name of each sign-in name given, one a line, by the same rule the
// program uses to find an account's folder.
#include <cstdio>

#include "account/account_number.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string folder = kestrova::AccountFolderName(kestrova::CalcMSNID(argv[i]));
    std::printf("%s\n", folder.c_str());
  }
  return argc > 1 ? 0 : 2;
}
