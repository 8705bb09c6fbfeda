// The one form outside text takes in messages.
#include <gtest/gtest.h>

#include <string>

#include "platform/engyn/core/Text.hpp"

namespace {

// Each row is an input and its exact output: escapes are spelled as visible ASCII, other text
// passes unchanged.
TEST(LoggedText, EscapesControlsAndQuotesAndCutsAt64Characters) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  const std::string sixtyFour(64, 'a');
  std::string accents;
  // Each \xc3\xa9 is one two-byte letter, so this is 64 characters in 128 bytes; a limit counted
  // in bytes would cut it.
  for (int i = 0; i < 64; ++i) accents += "\xc3\xa9";
  // The NUL row passes its length because a bare literal would end at the zero byte. Literals are
  // split where a hex escape would swallow the next digits.
  const Case cases[] = {
      {"plain", "en", "en"},
      {"empty", "", ""},
      {"quotes and backslash", "a\"b'c\\d", "a\\\"b\\'c\\\\d"},
      {"terminal escape", "\x1b[2J\r\n\t\x7f", "\\x1b[2J\\r\\n\\t\\x7f"},
      {"NUL", std::string("a\0b", 3), "a\\x00b"},
      {"C1 control",
       "\xc2\x9b"
       "31m",
       "\\u009b31m"},
      {"a byte that is not UTF-8",
       "\xff"
       "a",
       "\\xffa"},
      {"letters count, not bytes", accents, accents},
      {"exactly 64 is whole", sixtyFour, sixtyFour},
      {"65 is cut with the full size", sixtyFour + "b", sixtyFour + "\u2026(65 bytes)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Engyn::LoggedText(c.in), c.out);
  }
}

TEST(LoggedText, AMegabyteWithEscapesStaysShortAndInert) {
  std::string big = "\x1b]0;owned\x07";
  big += std::string(1 << 20, '\x1b');
  const std::string logged = Engyn::LoggedText(big);
  // 64 characters at four bytes each, as in \x1b, make 256; the other 32 bytes leave room for the
  // size suffix.
  EXPECT_LT(logged.size(), 64u * 4 + 32);
  EXPECT_EQ(logged.find('\x1b'), std::string::npos);
  EXPECT_EQ(logged.find('\x07'), std::string::npos);
  EXPECT_NE(logged.find("\u2026(" + std::to_string(big.size()) + " bytes)"), std::string::npos);
}

}  // namespace
