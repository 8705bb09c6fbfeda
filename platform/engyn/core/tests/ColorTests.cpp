/*
 * Checks which texts Color::ParseHtml accepts and that a rejected text leaves the output colour as
 * it was. Accepted are a hash with 3, 4, 6 or 8 hex digits, and colour names in any letter case.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/engyn/core/Color.hpp"

namespace {

using Engyn::Color;

TEST(ColorParseHtml, HexFormsAndNames) {
  struct Case {
    std::string_view text;
    Color want;
  };
  // Short forms double each digit, so the final 8 in "#0f08" is 0x88, or 136. Without an alpha
  // part the colour is opaque.
  const Case cases[] = {
      {"#FF0000", {1, 0, 0, 1}},
      {"#ffd24a", {1, 210 / 255.f, 74 / 255.f, 1}},
      {"#F00", {1, 0, 0, 1}},
      {"#0f08", {0, 1, 0, 136 / 255.f}},
      {"#00000080", {0, 0, 0, 128 / 255.f}},
      {"#AbCdEf12", {171 / 255.f, 205 / 255.f, 239 / 255.f, 18 / 255.f}},
      {"red", {1, 0, 0, 1}},
      {"Green", {0, 128 / 255.f, 0, 1}},
      {"GREY", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
      {"orange", {1, 165 / 255.f, 0, 1}},
      {"clear", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Starts at a value no case expects, so a component left unwritten fails the comparison.
    Color got{9, 9, 9, 9};
    ASSERT_TRUE(Color::ParseHtml(c.text, got)) << c.text;
    EXPECT_FLOAT_EQ(got.r, c.want.r) << c.text;
    EXPECT_FLOAT_EQ(got.g, c.want.g) << c.text;
    EXPECT_FLOAT_EQ(got.b, c.want.b) << c.text;
    EXPECT_FLOAT_EQ(got.a, c.want.a) << c.text;
  }
}

TEST(ColorParseHtml, MalformedTextIsFalseAndLeavesTheColour) {
  // Each is cut out of a longer buffer so a read past the view's end would see valid digits.
  const std::string buffer = "#FF00FF00FF";
  // The cuts leave 0, 1, 2, 5, 7, 9 and 10 digits, the counts around the accepted ones.
  const std::string_view cuts[] = {
      std::string_view(buffer).substr(0, 1),  std::string_view(buffer).substr(0, 2),
      std::string_view(buffer).substr(0, 3),  std::string_view(buffer).substr(0, 6),
      std::string_view(buffer).substr(0, 8),  std::string_view(buffer).substr(0, 10),
      std::string_view(buffer).substr(0, 11),
  };
  for (std::string_view text : cuts) {
    // 0.25 is exact in a float and unlike any parsed result, so a partial write shows.
    Color c{0.25f, 0.25f, 0.25f, 0.25f};
    EXPECT_FALSE(Color::ParseHtml(text, c)) << text;
    EXPECT_EQ(c, Color(0.25f, 0.25f, 0.25f, 0.25f)) << text;
  }
  for (std::string_view text : {"", "FF0000", "#GG0000", "# FF000", "#FF00 0", "#ff00zz", "redd", "re", "#",
                                "#-12", "transparent", " red", "red ", "#ＦＦ0000"}) {
    Color c = Color::white();
    EXPECT_FALSE(Color::ParseHtml(text, c)) << text;
    EXPECT_EQ(c, Color::white());
  }
  // The length is passed explicitly, since a C string would end at the NUL. The size fits the
  // three-digit form, so only the digit check can reject it.
  const char zeros[] = {'#', 'F', '\0', 'F'};
  Color c;
  EXPECT_FALSE(Color::ParseHtml(std::string_view(zeros, 4), c)) << "an embedded NUL is no digit";
}

}  // namespace
