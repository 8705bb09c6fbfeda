/*
 * Checks the number writers against a slower reference and against pinned literals, then checks
 * the parsers that read number texts. Reference and WithPoint build the expected texts in plain
 * steps, while RoundTrip and RoundTripReal wrap the writers under test, which fill a buffer and
 * return the length used. Random values look for broad mismatches; the pinned table and the
 * neighbours of powers look at the boundaries. Failure messages of the writer tests print the
 * value's bits, because its decimal text is the very thing in doubt.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "framework/attributes/AttrNumberFormat.hpp"

using namespace Lanternfold::Attributes::Detail;

namespace {

// The writer's form by its definition: the 15-digit (7 for a float) general form when it reads back,
// else the 17-digit (9) one. The writer takes shortcuts; this checks them on many values.
template <class F>
std::string Reference(F v, int shortDigits, int longDigits) {
  char buf[kNumberTextMax];
  std::string text(buf, FormatGeneral(buf, v, shortDigits));
  F back{};
  // A text out of range leaves back at 0, so the comparison below fails and the long form is used.
  // DBL_MAX takes this path: at 15 digits it rounds up to 1.79769313486232E+308, which is too
  // large for a double.
  std::from_chars(text.data(), text.data() + text.size(), back);
  if (back == v) return text;
  return std::string(buf, FormatGeneral(buf, v, longDigits));
}

template <class F>
std::string RoundTrip(F v) {
  char buf[kNumberTextMax];
  return std::string(buf, FormatRoundTrip(buf, v));
}

// The JSON writer's form: the round-trip form, ".0" after a whole number.
template <class F>
std::string WithPoint(F v) {
  std::string text = RoundTrip(v);
  // An exponent already marks a real, so 1E+15 stays as it is, while 100 becomes 100.0 and -0
  // becomes -0.0. The texts of NaN and the infinities would gain ".0" too, so callers pass finite
  // values.
  if (text.find_first_of(".E") == std::string::npos) text += ".0";
  return text;
}

template <class F>
std::string RoundTripReal(F v) {
  char buf[kNumberTextMax];
  return std::string(buf, FormatRoundTripReal(buf, v));
}

TEST(AttrNumberFormatTest, RoundTripFormMatchesItsDefinition) {
  // The fixed seed makes a failure repeat on the next run.
  std::mt19937_64 rng(11);
  std::uniform_int_distribution<int> cents(-100000, 100000);
  std::uniform_real_distribution<double> unit(-1000.0, 1000.0);
  for (int i = 0; i < 100000; ++i) {
    double d;
    switch (i % 4) {
      case 0:
        d = std::bit_cast<double>(rng());
        break;  // any magnitude, subnormals too
      case 1:
        d = cents(rng) / 100.0;
        break;  // prices
      case 2:
        d = unit(rng);
        break;  // full-precision reals
      default:
        // The remainder is unsigned, so it is cast before the subtraction; the exponent then runs
        // from -60 to 59 instead of wrapping.
        d = std::ldexp(unit(rng), static_cast<int>(rng() % 120) - 60);
        break;
    }
    // Random bits can form a NaN, which would not compare equal to its own read-back in Reference.
    if (!std::isfinite(d)) continue;
    ASSERT_EQ(RoundTrip(d), Reference(d, 15, 17)) << std::bit_cast<uint64_t>(d);
    ASSERT_EQ(RoundTripReal(d), WithPoint(d)) << std::bit_cast<uint64_t>(d);
    float f = std::bit_cast<float>(static_cast<uint32_t>(rng()));
    if (std::isfinite(f)) {
      ASSERT_EQ(RoundTrip(f), Reference(f, 7, 9)) << std::bit_cast<uint32_t>(f);
      ASSERT_EQ(RoundTripReal(f), WithPoint(f)) << std::bit_cast<uint32_t>(f);
    }
  }
}

// The expected texts here are literals, so a mistake shared by FormatGeneral, on which Reference
// rests, and the round-trip writer cannot cancel out.
TEST(AttrNumberFormatTest, RoundTripFormOnEdgeValues) {
  // Pinned texts: zeros, subnormals, the ends of the range, 2^53 and its neighbours, and each side of
  // the fixed/exponent thresholds (1E-4 and 10^15 or 10^17) and of the 15/17-digit choice.
  const std::pair<double, const char*> pinned[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {-std::numeric_limits<double>::denorm_min(), "-4.94065645841247E-324"},
      {DBL_MIN - std::numeric_limits<double>::denorm_min(), "2.2250738585072009E-308"},
      {DBL_MIN, "2.2250738585072014E-308"},
      {DBL_MAX, "1.7976931348623157E+308"},
      {-DBL_MAX, "-1.7976931348623157E+308"},
      {9007199254740991.0, "9007199254740991"},
      {9007199254740992.0, "9007199254740992"},
      {9007199254740994.0, "9007199254740994"},
      {4503599627370496.0, "4503599627370496"},
      {0.0001, "0.0001"},
      {std::nextafter(0.0001, 0.0), "9.9999999999999991E-05"},
      {0.00001, "1E-05"},
      {1e-6, "1E-06"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {std::nextafter(1e15, 0.0), "999999999999999.88"},
      {1e16, "1E+16"},
      {1e17, "1E+17"},
      {0.1, "0.1"},
      {0.5, "0.5"},
      {1.0, "1"},
      {100.0, "100"},
      {123456789012345.0, "123456789012345"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3, "0.33333333333333331"},
      {12.34, "12.34"},
      {-0.001, "-0.001"},
      {1e22, "1E+22"},
      {1e23, "1E+23"},
      {5e-324 * 3, "1.48219693752374E-323"},
      {0.125, "0.125"},
      {2.5e-5, "2.5E-05"},
      {999999999999999.9, "999999999999999.88"},
      {0.9999999999999999, "0.99999999999999989"},
  };
  for (const auto& [value, text] : pinned) {
    EXPECT_EQ(RoundTrip(value), text) << std::bit_cast<uint64_t>(value);
    EXPECT_EQ(RoundTripReal(value), WithPoint(value)) << std::bit_cast<uint64_t>(value);
  }
  // Every power of ten and of two in range, a few doubles either side, both signs.
  std::vector<double> values;
  // Adds p and the three doubles above it as positives, and p and the three below it, towards
  // zero, as negatives. For the smallest subnormal the downward walk reaches 0 after one step and
  // stays there, so -0.0 is tried as well.
  auto around = [&](double p) {
    double up = p, down = p;
    for (int i = 0; i < 4; ++i) {
      values.push_back(up);
      values.push_back(-down);
      up = std::nextafter(up, INFINITY);
      down = std::nextafter(down, 0.0);
    }
  };
  for (int k = -323; k <= 308; ++k) {
    const std::string power = "1e" + std::to_string(k);
    double p = 0;
    // Parsing the text gives the double nearest to the power of ten, which a computed pow might
    // miss by a rounding step.
    std::from_chars(power.data(), power.data() + power.size(), p);
    around(p);
  }
  for (int k = -1074; k <= 1023; ++k) around(std::ldexp(1.0, k));
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    ASSERT_EQ(RoundTrip(v), Reference(v, 15, 17)) << std::bit_cast<uint64_t>(v);
    ASSERT_EQ(RoundTripReal(v), WithPoint(v)) << std::bit_cast<uint64_t>(v);
  }
}

TEST(AttrNumberFormatTest, ParsesOfTheConversions) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // A missing digit on one side of the point is accepted, but a lone point or an exponent without
  // digits is not. Underflow counts as success with the value 0, as 1e-400 shows.
  const Case numbers[] = {{" 1.5e3 ", true, 1500}, {"-.5", true, -0.5}, {"5.", true, 5},
                          {"+2", true, 2},         {".", false, 0},     {"1e", false, 0},
                          {"1e+", false, 0},       {"1,000", false, 0}, {"0x10", false, 0},
                          {"inf", false, 0},       {"", false, 0},      {"1e-400", true, 0}};
  for (const Case& c : numbers) {
    double v = -1;
    EXPECT_EQ(ParseNumber(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  double grouped = 0;
  EXPECT_TRUE(ParseDeviceNumber("1,000,000.5", grouped));
  EXPECT_EQ(grouped, 1000000.5);
  // Grouping commas need a digit before the first one.
  EXPECT_FALSE(ParseDeviceNumber(",5", grouped));
  int32_t i = 0;
  EXPECT_TRUE(ParseInteger(" -2147483648 ", i));
  EXPECT_EQ(i, INT32_MIN);
  // One past the 32-bit maximum is refused, not wrapped or clamped.
  EXPECT_FALSE(ParseInteger("2147483648", i));
  EXPECT_FALSE(ParseInteger("+-1", i));
  int64_t l = 0;
  EXPECT_TRUE(ParseInteger("-9223372036854775808", l));
  EXPECT_EQ(l, INT64_MIN);
}

}  // namespace
