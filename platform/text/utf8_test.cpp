// The one UTF-8 reader and writer: every sequence length at its bounds, and what is refused.
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kestrova {
namespace {

using namespace std::string_literals;

// Every read of `text` in turn: a character's number, or -1 for a refused byte.
std::vector<long> ReadAll(std::string_view text) {
  std::vector<long> read;
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<char32_t> code_point = NextUtf8CodePoint(text, i);
    read.push_back(code_point ? static_cast<long>(*code_point) : -1);
  }
  return read;
}

TEST(NextUtf8CodePoint, ReadsEachLengthAndRefusesByteByByte) {
  using Reads = std::vector<long>;
  constexpr long no = -1;
  struct Case {
    std::string text;
    Reads reads;
  };
  const Case cases[] = {
      {"a\0"s, {U'a', U'\0'}},
      {"\xC2\x80\xDF\xBF", {0x80, 0x7FF}},
      {"\xE0\xA0\x80\xEF\xBF\xBF", {0x800, 0xFFFF}},
      {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}},
      {"\xC0\xAF", {no, no}},                  // overlong '/'
      {"\xE0\x9F\xBF", {no, no, no}},          // overlong three-byte form
      {"\xED\xA0\x80", {no, no, no}},          // an encoded surrogate
      {"\xF4\x90\x80\x80", {no, no, no, no}},  // past U+10FFFF
      {"\xF5\x80", {no, no}},
      {"\xE2\x82", {no, no}},                  // cut off at the end
      {"\xE2\x82x", {no, no, U'x'}},           // cut off by an ASCII byte, which is kept
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAll(c.text), c.reads) << c.text;
  }
}

TEST(AppendUtf8, WritesWhatTheReaderReadsBack) {
  for (const char32_t code_point : {0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFDu, 0xFFFFu,
                                    0x10000u, 0x1F600u, 0x10FFFFu}) {
    std::string text;
    AppendUtf8(text, code_point);
    std::size_t i = 0;
    const std::optional<char32_t> read = NextUtf8CodePoint(text, i);
    EXPECT_TRUE(read && *read == code_point) << std::hex << static_cast<long>(code_point);
    EXPECT_EQ(i, text.size());
  }
}

}  // namespace
}  // namespace kestrova
