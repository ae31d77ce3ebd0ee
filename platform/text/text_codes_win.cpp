// Case mapping and ANSI character codes from the Win32 API.
#include "platform/text/text_codes.h"

#include <windows.h>

#include "platform/text/utf16.h"
#include "platform/text/wide_text_win.h"

namespace kestrova {
namespace {

constexpr std::int16_t kQuestionMark = 63;

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  const std::wstring wide = Widen(utf8);
  return std::u16string(wide.begin(), wide.end());
}

std::u16string LowerCase(std::u16string_view text) {
  std::wstring lower(text.begin(), text.end());
  if (!lower.empty()) CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
  return std::u16string(lower.begin(), lower.end());
}

std::int16_t AnsiCode(char16_t unit) {
  // Half of a surrogate pair is no character on its own, whatever the code page.
  if (IsSurrogate(unit)) return kQuestionMark;
  const wchar_t wide = static_cast<wchar_t>(unit);
  char bytes[4] = {};
  BOOL used_default = FALSE;
  // The converter refuses the used-default flag for a UTF-8 ANSI code page.
  BOOL* const used_default_out = GetACP() == CP_UTF8 ? nullptr : &used_default;
  const int count =
      WideCharToMultiByte(CP_ACP, 0, &wide, 1, bytes, sizeof bytes, nullptr, used_default_out);
  if (used_default) return kQuestionMark;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const auto trail = static_cast<unsigned char>(bytes[1]);
  if (count == 1) return static_cast<std::int16_t>(lead);
  // A double-byte character: lead * 256 + trail, wrapped into 16 bits.
  if (count == 2) return static_cast<std::int16_t>(static_cast<std::uint16_t>(lead << 8 | trail));
  return kQuestionMark;
}

}  // namespace kestrova
