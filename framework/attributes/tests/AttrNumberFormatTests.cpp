#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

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
  std::from_chars(text.data(), text.data() + text.size(), back);
  if (back == v) return text;
  return std::string(buf, FormatGeneral(buf, v, longDigits));
}

template <class F>
std::string RoundTrip(F v) {
  char buf[kNumberTextMax];
  return std::string(buf, FormatRoundTrip(buf, v));
}

TEST(AttrNumberFormatTest, RoundTripFormMatchesItsDefinition) {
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
        d = std::ldexp(unit(rng), static_cast<int>(rng() % 120) - 60);
        break;
    }
    if (!std::isfinite(d)) continue;
    ASSERT_EQ(RoundTrip(d), Reference(d, 15, 17)) << std::bit_cast<uint64_t>(d);
    float f = std::bit_cast<float>(static_cast<uint32_t>(rng()));
    if (std::isfinite(f)) {
      ASSERT_EQ(RoundTrip(f), Reference(f, 7, 9)) << std::bit_cast<uint32_t>(f);
    }
  }
}

TEST(AttrNumberFormatTest, ParsesOfTheConversions) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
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
  EXPECT_FALSE(ParseDeviceNumber(",5", grouped));
  int32_t i = 0;
  EXPECT_TRUE(ParseInteger(" -2147483648 ", i));
  EXPECT_EQ(i, INT32_MIN);
  EXPECT_FALSE(ParseInteger("2147483648", i));
  EXPECT_FALSE(ParseInteger("+-1", i));
  int64_t l = 0;
  EXPECT_TRUE(ParseInteger("-9223372036854775808", l));
  EXPECT_EQ(l, INT64_MIN);
}

}  // namespace
