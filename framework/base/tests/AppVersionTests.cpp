/*
 * Tests AppVersion as a value that has two forms, four numbers and a text, and checks that they
 * stay in step. Tables of cases go through parsing, writing and comparing; the later tests cover
 * equality, parsing into an existing object, the setters and the hash. Malformed text runs through
 * many of them: it reads as version 0.0 instead of raising an error. ExpectNumbers is the shared
 * check of the four parts.
 */
#include "framework/base/AppVersion.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

using Lanternfold::Base::AppVersion;

namespace {

struct Numbers {
  int32_t major, minor, revision, build;
};

// The context is printed with a failure, since one call site serves many table rows.
void ExpectNumbers(const AppVersion& v, Numbers n, const std::string& context) {
  EXPECT_EQ(v.Major(), n.major) << context;
  EXPECT_EQ(v.Minor(), n.minor) << context;
  EXPECT_EQ(v.Revision(), n.revision) << context;
  EXPECT_EQ(v.Build(), n.build) << context;
}

TEST(AppVersionTest, ReadsTextsAndGivesZeroForMalformedOnes) {
  struct Case {
    const char* text;
    Numbers numbers;
    const char* toString;
  };
  // Two to four parts are accepted, and an empty part counts as 0, so "1..3" has revision 3. One
  // part, a fifth part, even an empty one as in "1.2.3.4.", a sign, a blank or a letter makes the
  // whole text malformed, and no part read before the fault is kept.
  const Case cases[] = {
      {"1.2", {1, 2, 0, 0}, "1.2"},
      {"1.2.3.4", {1, 2, 3, 4}, "1.2.3.4"},
      {"01.2", {1, 2, 0, 0}, "01.2"},  // kept as given, not normalised
      {".5", {0, 5, 0, 0}, ".5"},
      {"1.", {1, 0, 0, 0}, "1."},
      {"1..3", {1, 0, 3, 0}, "1..3"},
      {"2147483647.0.0.2147483647", {2147483647, 0, 0, 2147483647}, "2147483647.0.0.2147483647"},
      {"1", {0, 0, 0, 0}, "0.0"},
      {"", {0, 0, 0, 0}, "0.0"},
      {"1.2.3.4.5", {0, 0, 0, 0}, "0.0"},
      {"1.2.3.4.", {0, 0, 0, 0}, "0.0"},
      {"1.2a", {0, 0, 0, 0}, "0.0"},
      {" 1.2", {0, 0, 0, 0}, "0.0"},
      {"-1.2", {0, 0, 0, 0}, "0.0"},
      {"+1.2", {0, 0, 0, 0}, "0.0"},
      // Parts past 2^31-1 are malformed instead of wrapping into a number.
      {"2147483648.1", {0, 0, 0, 0}, "0.0"},
      {"4294967297.1", {0, 0, 0, 0}, "0.0"},
      {"1.99999999999999999999999", {0, 0, 0, 0}, "0.0"},
  };
  for (const auto& c : cases) {
    const AppVersion v(c.text);
    ExpectNumbers(v, c.numbers, c.text);
    EXPECT_EQ(v.ToString(), c.toString) << c.text;
  }
}

TEST(AppVersionTest, WritesTextsFromNumbersThatReadBackTheSame) {
  struct Case {
    Numbers numbers;
    const char* text;
    Numbers readBack;
  };
  // Trailing zero parts are left out down to major and minor. One negative part turns the whole
  // text into "0.0", so {-1, 5, 0, 0} loses its minor 5 when read back.
  const Case cases[] = {
      {{1, 2, 0, 0}, "1.2", {1, 2, 0, 0}},
      {{1, 2, 3, 0}, "1.2.3", {1, 2, 3, 0}},
      {{1, 2, 3, 4}, "1.2.3.4", {1, 2, 3, 4}},
      // A zero revision is written when a build follows, so 1.2.0.5 does not read back as 1.2.5.0.
      {{1, 2, 0, 5}, "1.2.0.5", {1, 2, 0, 5}},
      {{0, 0, 0, 0}, "0.0", {0, 0, 0, 0}},
      {{-1, 5, 0, 0}, "0.0", {0, 0, 0, 0}},
      {{1, 2, 3, -4}, "0.0", {0, 0, 0, 0}},
  };
  // The second check parses the text that was just written, so a part dropped or shifted by the
  // writing shows up as a wrong number.
  for (const auto& c : cases) {
    const AppVersion v(c.numbers.major, c.numbers.minor, c.numbers.revision, c.numbers.build);
    EXPECT_EQ(v.ToString(), c.text);
    ExpectNumbers(AppVersion(v.ToString()), c.readBack, c.text);
  }
  EXPECT_EQ(AppVersion::CreateVersionString(7, 0, 0, 0), "7.0");
}

TEST(AppVersionTest, ComparesPartByPartAsNumbers) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  // In the first row 2 is less than 10 as a number, though as plain text "1.10" would sort before
  // "1.2.3". Absent parts count as 0, and "garbage" reads as 0.0, which makes it equal to "0.0"
  // and less than "0.1".
  const Case cases[] = {
      {"1.2.3", "1.10", -1},      {"1.10", "1.2.3", 1},    {"1.2", "1.2.0.0", 0}, {"2.0", "1.99.99.99", 1},
      {"1.2.3.4", "1.2.3.5", -1}, {"1.2.4", "1.2.3.9", 1}, {"0.0", "garbage", 0}, {"0.1", "garbage", 1},
  };
  for (const auto& c : cases) {
    const AppVersion a(c.a), b(c.b);
    const std::string ctx = std::string(c.a) + " vs " + c.b;
    EXPECT_EQ(a.CompareTo(b), c.expected) << ctx;
    // The operators agree with CompareTo, against versions and against texts.
    EXPECT_EQ(a < b, c.expected < 0) << ctx;
    EXPECT_EQ(a <= b, c.expected <= 0) << ctx;
    EXPECT_EQ(a > b, c.expected > 0) << ctx;
    EXPECT_EQ(a >= b, c.expected >= 0) << ctx;
    EXPECT_EQ(a < std::string_view(c.b), c.expected < 0) << ctx;
    EXPECT_EQ(a >= std::string_view(c.b), c.expected >= 0) << ctx;
    EXPECT_EQ(a == b, c.expected == 0) << ctx;
    EXPECT_EQ(a == std::string_view(c.b), c.expected == 0) << ctx;
  }
  // Any version ranks above none, even though no numbers are compared.
  EXPECT_EQ(AppVersion("1.0").CompareTo(nullptr), 1);
}

TEST(AppVersionTest, EqualityIgnoresTheTextAndNone) {
  const AppVersion v(1, 2, 0, 0);
  EXPECT_TRUE(v == "1.2.0");
  EXPECT_TRUE(v == "1.2");
  EXPECT_TRUE("1.2" == v);
  EXPECT_FALSE(v == "1.3");
  EXPECT_TRUE(v != "1.2.0.1");
  // "01.02" keeps its own spelling as its text, yet is equal because only the four numbers count.
  EXPECT_TRUE(v.Equals(AppVersion("01.02")));
  EXPECT_FALSE(v.Equals(nullptr));
}

TEST(AppVersionTest, ParseOfAnExistingVersionResetsItOnMalformedText) {
  AppVersion v(1, 2, 3, 4);
  // On failure the returned reference is to the shared Zero, not to v, while v itself is reset as
  // well. A caller that goes on through the returned reference is therefore no longer looking at
  // its own object.
  const AppVersion& bad = v.Parse("1.x");
  EXPECT_EQ(&bad, &AppVersion::Zero());
  ExpectNumbers(v, {0, 0, 0, 0}, "after a malformed parse");
  EXPECT_EQ(v.ToString(), "0.0");

  // A zero version can be read again.
  const AppVersion& good = v.Parse("3.4");
  EXPECT_EQ(&good, &v);
  ExpectNumbers(v, {3, 4, 0, 0}, "after a good parse");
  EXPECT_EQ(v.ToString(), "3.4");
  // Zero is shared, so neither the failed parse nor the good one after it may have changed it.
  ExpectNumbers(AppVersion::Zero(), {0, 0, 0, 0}, "Zero");
  EXPECT_EQ(AppVersion::Zero().ToString(), "0.0");
}

TEST(AppVersionTest, SettersStoreWhatTheyAreGivenAndRewriteTheText) {
  AppVersion v("1.2");
  // The build alone is set, but the text gains a "0" for the revision so that 7 stays in fourth
  // place.
  v.SetBuild(7);
  EXPECT_EQ(v.ToString(), "1.2.0.7");
  // A setter does not reject a negative part; the number is stored as given.
  v.SetMajor(-3);
  EXPECT_EQ(v.Major(), -3);
}

// The parts sit at bits 28, 20, 12 and 0, with bits 8 to 11 left empty between revision and build.
// Major 17 is binary 10001, and shifting it by 28 leaves just the final 1, so it collides with
// major 1. Equality still has to tell such versions apart.
TEST(AppVersionTest, HashPacksThePartsIntoFixedBitFields) {
  const AppVersion v(1, 2, 3, 4);
  const uint32_t hash = static_cast<uint32_t>(v.GetHashCode());
  EXPECT_EQ(hash >> 28, 1u);
  EXPECT_EQ((hash >> 20) & 0xFF, 2u);
  EXPECT_EQ((hash >> 12) & 0xFF, 3u);
  EXPECT_EQ((hash >> 8) & 0xF, 0u);
  EXPECT_EQ(hash & 0xFF, 4u);
  // Only the low four bits of Major survive the shift.
  EXPECT_EQ(AppVersion(17, 2, 3, 4).GetHashCode(), v.GetHashCode());

  std::unordered_set<AppVersion> set{AppVersion("1.2"), AppVersion("1.2.0.0"), AppVersion("1.3")};
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
