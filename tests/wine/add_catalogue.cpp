// Puts a compiled catalogue into a copy of kestrova.exe as the resource of a language, as the
// build does with po/'s: a test can then show the program in a language made up for it.
//     add_catalogue.exe <program to change> <language, "en_US"> <catalogue .mo>
#include <windows.h>

#include <cstdio>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: add_catalogue <program> <language> <catalogue .mo>\n");
    return 2;
  }
  std::ifstream in(argv[3], std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.is_open() || bytes.empty()) {
    std::fwprintf(stderr, L"add_catalogue: cannot read %ls\n", argv[3]);
    return 1;
  }
  // windres writes resource names in capitals; the program finds them whatever their case.
  std::wstring name = argv[2];
  for (wchar_t& letter : name) letter = static_cast<wchar_t>(std::towupper(letter));
  const HANDLE update = BeginUpdateResourceW(argv[1], FALSE);
  if (update == nullptr ||
      !UpdateResourceW(update, MAKEINTRESOURCEW(10) /* RT_RCDATA */, name.c_str(),
                       MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), bytes.data(),
                       static_cast<DWORD>(bytes.size())) ||
      !EndUpdateResourceW(update, FALSE)) {
    std::fwprintf(stderr, L"add_catalogue: %ls not changed (error %lu)\n", argv[1],
                  GetLastError());
    return 1;
  }
  return 0;
}
