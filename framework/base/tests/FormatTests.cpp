#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Format.hpp"
#include "framework/base/Formatters.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using Lanternfold::Utils::Format;
using Lanternfold::Utils::FormatArg;
using Lanternfold::Utils::FormatErrorText;
using Lanternfold::Utils::FormatValue;
using Lanternfold::Utils::NumberFormat;

// One row holds a single argument, so its format may refer to index 0 only.
struct Case {
  const char* format;
  FormatArg arg;
  const char* expected;
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Wraps the one argument as a span of length 1, which uses the overload that takes ready-made
    // arguments.
    EXPECT_EQ(Format(c.format, std::span<const FormatArg>(&c.arg, 1)), c.expected) << c.format;
  }
}

TEST(Format, ItemsAlignmentAndBraces) {
  EXPECT_EQ(Format("{0} of {1}", 3, "ten"), "3 of ten");
  EXPECT_EQ(Format("{1} {0} {1}", "a", "b"), "b a b");
  EXPECT_EQ(Format("no items"), "no items");
  // Read from the left: "{{" is a literal brace, "{0}" the item, and "}}" the closing literal
  // brace.
  EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
  EXPECT_EQ(Format("a}}b{{c", 1), "a}b{c");
  // A positive width pads on the left, a negative one on the right, and a text longer than the
  // width is not cut. The number format is applied before padding: -2.25 becomes "-2.3", four
  // characters, so width 6 adds two blanks.
  ExpectCases({
      {"[{0,5}]", 42, "[   42]"},
      {"[{0,-5}]", 42, "[42   ]"},
      {"[{0, 4}]", 1, "[   1]"},
      {"[{0,3}]", "abcdef", "[abcdef]"},
      {"[{0,4}]", "\xC3\xA9", "[   \xC3\xA9]"},  // padding counts characters, not bytes
      {"[{0,6:0.0}]", -2.25, "[  -2.3]"},
      {"[{0,-4:D2}]", 7, "[07  ]"},
  });
}

// The width still applies to these arguments, as "   ab" shows; only the part after the colon is
// ignored. A null text is written as empty.
TEST(Format, NonNumbersIgnoreTheFormat) {
  ExpectCases({
      {"{0:00}", "abc", "abc"},
      {"{0,5:0.00}", "ab", "   ab"},
      {"{0:X}", true, "True"},
      {"{0}", false, "False"},
      {"{0}", 'x', "x"},
      {"{0}", U'\u00E9', "\xC3\xA9"},
      {"[{0}]", static_cast<const char*>(nullptr), "[]"},
  });
}

TEST(Format, IntegersStandardItems) {
  // Hex digits of a negative value follow the argument's own width: -1 gives 8 digits as int and
  // 16 as int64_t, and int16_t -2 gives 4. The arguments must therefore keep their type on the way
  // in. In D3 the sign is not counted, so -5 becomes "-005". E writes at least three exponent
  // digits, G at least two.
  ExpectCases({
      {"{0}", -17, "-17"},
      {"{0}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
      {"{0}", std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
      {"{0:D2}", 5, "05"},
      {"{0:D3}", -5, "-005"},
      {"{0:d}", 12345, "12345"},
      {"{0:X}", 255, "FF"},
      {"{0:x4}", 255, "00ff"},
      {"{0:X}", -1, "FFFFFFFF"},
      {"{0:X}", int64_t{-1}, "FFFFFFFFFFFFFFFF"},
      {"{0:X}", int16_t{-2}, "FFFE"},
      {"{0:X2}", uint8_t{10}, "0A"},
      {"{0:N0}", 1234567, "1,234,567"},
      {"{0:N}", -1234, "-1,234.00"},
      {"{0:F1}", 3, "3.0"},
      {"{0:E2}", 12345, "1.23E+004"},
      {"{0:G3}", 12345, "1.23E+04"},
      {"{0:P0}", 1, "100 %"},
  });
}

TEST(Format, FloatingStandardItemsRoundHalfAwayFromZero) {
  // Rounding works on the decimal digits, not on the exact binary value. 2.675 is stored slightly
  // below 2.675, yet F2 must give 2.68. P scales by 100 before it rounds, so -0.0125 is -1.25 and
  // P1 gives -1.3. Without a format, 1e15 needs 16 digits and switches to the exponent form, while
  // the 15-digit 123456789012345 stays plain.
  ExpectCases({
      {"{0}", 0.1 + 0.2, "0.3"},  // 15 significant digits
      {"{0}", 1.0 / 3, "0.333333333333333"},
      {"{0}", 1.5f, "1.5"},
      {"{0}", 0.1f, "0.1"},  // 7 significant digits for floats
      {"{0}", 1e15, "1E+15"},
      {"{0}", 123456789012345.0, "123456789012345"},
      {"{0}", 1e-5, "1E-05"},
      {"{0}", 0.0001, "0.0001"},
      {"{0}", -0.0, "0"},
      {"{0:R}", 0.1 + 0.2, "0.30000000000000004"},
      {"{0:R}", 0.5, "0.5"},
      {"{0:F0}", 2.5, "3"},
      {"{0:F0}", -2.5, "-3"},
      {"{0:F1}", 0.05, "0.1"},
      {"{0:F2}", 2.675, "2.68"},
      {"{0:F2}", 1234.5678, "1234.57"},
      {"{0:F2}", -0.001, "0.00"},  // a zero result has no sign
      {"{0:F}", 1.0, "1.00"},
      {"{0:N0}", 1234567.5, "1,234,568"},
      {"{0:N2}", -1234.5, "-1,234.50"},
      {"{0:N1}", 1e20, "100,000,000,000,000,000,000.0"},
      {"{0:E}", 0.0, "0.000000E+000"},
      {"{0:e3}", -123456.0, "-1.235e+005"},
      {"{0:P}", 0.1234, "12.34 %"},
      {"{0:P1}", -0.0125, "-1.3 %"},
      {"{0:G2}", 0.000012345, "1.2E-05"},
      {"{0}", std::nan(""), "NaN"},
      {"{0:0.00}", std::numeric_limits<double>::infinity(), "Infinity"},
      {"{0:F2}", -std::numeric_limits<double>::infinity(), "-Infinity"},
  });
}

TEST(Format, CustomNumericPatterns) {
  // A "0" forces a digit and a "#" drops one that is not needed, so 0.5 under "#,###.##" loses its
  // leading zero and 0 under "#" gives an empty text. In "0,," two commas divide by 1000 twice:
  // 1234567890 becomes 1234.56789, rounded to 1235. With three sections the negative one supplies
  // its own marks, so -1.5 is "(1.50)" without a minus sign.
  ExpectCases({
      {"{0:00}", 5, "05"},
      {"{0:00}", 123, "123"},
      {"{0:00}", -5, "-05"},
      {"{0:0000}", 2024, "2024"},
      {"{0:0.00}", 5, "5.00"},
      {"{0:0.00}", 2.675, "2.68"},
      {"{0:0.00}", 1.005, "1.01"},
      {"{0:0.0}", 0.25, "0.3"},
      {"{0:0.00}", -0.001, "0.00"},
      {"{0:0.##}", 1.5, "1.5"},
      {"{0:0.##}", 2.0, "2"},
      {"{0:#}", 0, ""},
      {"{0:#,##0}", 1234567, "1,234,567"},
      {"{0:#,##0}", 0, "0"},
      {"{0:#,##0}", -1234, "-1,234"},
      {"{0:#,###.##}", 0.5, ".5"},
      {"{0:#,###.##}", 1234.5, "1,234.5"},
      {"{0:#,###.##}", 1234.567, "1,234.57"},
      {"{0:#,###.##}", 1234567.0, "1,234,567"},
      {"{0:0,,}", 1234567890, "1235"},  // each comma before the point divides by 1000
      {"{0:0.0%}", 0.123, "12.3%"},
      {"{0:0.0E+00}", 12345.0, "1.2E+04"},
      {"{0:0E0}", 0.00012, "1E-4"},
      {"{0:'#'0}", 5, "#5"},
      {"{0:\\#0}", 5, "#5"},
      {"{0:0 pts}", 3, "3 pts"},
      {"{0:0.00;(0.00);zero}", 1.5, "1.50"},
      {"{0:0.00;(0.00);zero}", -1.5, "(1.50)"},
      {"{0:0.00;(0.00);zero}", 0, "zero"},
      {"{0:0.00;(0.00);zero}", -0.001, "zero"},  // rounds to zero: the zero section
      {"{0:0;;}", -4, "-4"},                     // empty sections fall back to the first
  });
}

TEST(Format, WidthsUpToTheCapPad) {
  // 4096 is the largest width accepted; 4097 is refused in the malformed cases. The second result
  // is one character longer because of the "|" after the item.
  EXPECT_EQ(Format("{0,4096}", 1).size(), 4096u);
  EXPECT_EQ(Format("{0,-4096}|", "x").size(), 4097u);
}

TEST(Format, MalformedFormatsThrowTheirTexts) {
  struct Bad {
    const char* format;
    const char* text;
  };
  // The position in the width errors counts from 0 and names the first digit, after any blank or
  // minus sign: in "ab {0,-9999999}" that is 7. The long row of zeros checks that the width is
  // judged by its value, 4097, and not by its number of digits.
  const std::vector<Bad> bad = {
      {"{", FormatErrorText::InvalidFormat},
      {"}", FormatErrorText::InvalidFormat},
      {"a } b", FormatErrorText::InvalidFormat},
      {"{0", FormatErrorText::InvalidFormat},
      {"{0}}", FormatErrorText::InvalidFormat},
      {"{a}", FormatErrorText::InvalidFormat},
      {"{-1}", FormatErrorText::InvalidFormat},
      {"{0,}", FormatErrorText::InvalidFormat},
      {"{0,-}", FormatErrorText::InvalidFormat},
      {"{0:{}", FormatErrorText::InvalidFormat},
      {"{0 x}", FormatErrorText::InvalidFormat},
      {"{1}", FormatErrorText::IndexOutOfRange},
      {"{0} {2}", FormatErrorText::IndexOutOfRange},
      {"{0:D2}", FormatErrorText::BadFormatSpecifier},  // D is for integers only
      {"{0:Q}", FormatErrorText::BadFormatSpecifier},
      {"{0,4097}", "Alignment width larger than 4096 at position 3."},
      {"ab {0,-9999999}", "Alignment width larger than 4096 at position 7."},
      {"{0, 00000000000000000000000000000000000000000000000000004097}",
       "Alignment width larger than 4096 at position 4."},
  };
  for (const Bad& b : bad) {
    try {
      // The one argument is a double, so index 1 is out of range and D2, an integer format, is
      // refused.
      Format(b.format, 1.5);
      ADD_FAILURE() << "no error for " << b.format;
    } catch (const Engyn::FormatError& e) {
      // The text is compared too, because all these faults throw the same error type and differ
      // only in their message.
      EXPECT_STREQ(e.what(), b.text) << b.format;
    }
  }
}

// Has no base class, so the formatter must accept it for its ToString member alone.
struct Labelled {
  std::string ToString() const { return "label"; }
};
enum class Suit { Hearts };
// Stands in the same namespace as Suit, so that argument-dependent lookup can find it for the
// enum.
std::string ToString(Suit) {
  return "Hearts";
}

TEST(Format, ArgumentForms) {
  Labelled l;
  std::shared_ptr<Labelled> none;
  // An object and a pointer to it give the same text, and a null pointer gives an empty one.
  EXPECT_EQ(Format("{0}/{1}/[{2}]/{3}", l, &l, none, Suit::Hearts), "label/label/[]/Hearts");
  // A vector is spread out: its elements become the arguments {0}, {1} and so on, instead of one
  // argument. With ten elements {9} is the last valid index.
  EXPECT_EQ(Format("{0}-{1}", std::vector<std::string>{"a", "b"}), "a-b");
  std::vector<std::string> many(10, "x");
  many[9] = "last";
  EXPECT_EQ(Format("{9}", many), "last");
  EXPECT_EQ(Format("{0} x{1}", std::vector<FormatArg>{"Gold", 5}), "Gold x5");
  std::string s = "str";
  std::string_view sv = "view";
  EXPECT_EQ(Format("{0} {1} {2}", s, sv, 2.5f), "str view 2.5");
  // FormatValue takes the bare number format, without braces or an index.
  EXPECT_EQ(FormatValue(7, "00"), "07");
  EXPECT_EQ(FormatValue(0.5), "0.5");
}

TEST(Format, NumberFormatOfACulture) {
  NumberFormat comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  comma.percentSpaced = false;
  // In the pattern "," and "." keep their fixed roles as group and decimal marks; only the written
  // separators come from the NumberFormat. Here 1234.25 under N1 rounds to 1.234,3.
  EXPECT_EQ(Format(comma, "{0:#,###.##}", 1234.5), "1.234,5");
  EXPECT_EQ(Format(comma, "{0:N1} {1:P0}", 1234.25, 0.5), "1.234,3 50%");
}

TEST(Formatters, ResourceAmount) {
  using Lanternfold::Utils::Formatters;
  // 10000 itself is still written in full and 10000000 still in K, so each suffix starts above its
  // limit. Negative amounts are not shortened, even at -50000. Scaled amounts keep two decimals:
  // 12345 is 12.345 thousand, which rounds to "12.35K".
  EXPECT_EQ(Formatters::ResourceAmount(10000), "10000");
  EXPECT_EQ(Formatters::ResourceAmount(-50000), "-50000");
  EXPECT_EQ(Formatters::ResourceAmount(15000), "15.00K");
  EXPECT_EQ(Formatters::ResourceAmount(12345), "12.35K");
  EXPECT_EQ(Formatters::ResourceAmount(10000000), "10000.00K");
  EXPECT_EQ(Formatters::ResourceAmount(15000000), "15.00M");
}

}  // namespace
