/*
 * Pins down how value nodes of different kinds convert, accept new values, compare, hash and copy.
 * One-letter helpers build a node of a given kind behind the common AttrValue handle, so the
 * tables drive them through the same calls. Reading converts the stored value to the asked type,
 * while setting converts the argument to the node's own kind, and the two directions follow
 * different rules for text. The later tests cover what handles add: comparison by content, null
 * handles, clones and container views.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/attributes/AttrBool.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrDouble.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrFloat.hpp"
#include "framework/attributes/AttrInt.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/attributes/AttrString.hpp"

using namespace Lanternfold::Attributes;

namespace {

// The smallest positive float. It is not zero, yet it converts to false, which shows that the
// truth of a float is not a plain test against 0.
constexpr float kFloatMin = std::numeric_limits<float>::denorm_min();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

AttrPtr<AttrValue> S(const char* v) {
  return MakeAttr<AttrString>(v);
}
AttrPtr<AttrValue> B(bool v) {
  return MakeAttr<AttrBool>(v);
}
AttrPtr<AttrValue> I(int32_t v) {
  return MakeAttr<AttrInt>(v);
}
AttrPtr<AttrValue> L(int64_t v) {
  return MakeAttr<AttrLong>(v);
}
AttrPtr<AttrValue> F(float v) {
  return MakeAttr<AttrFloat>(v);
}
AttrPtr<AttrValue> D(double v) {
  return MakeAttr<AttrDouble>(v);
}
AttrPtr<AttrValue> E() {
  return MakeAttr<AttrEmpty>();
}

// Text is read strictly for the type asked: "1.5" and "1e3" give 0 as integers but 1.5 and 1000 as
// reals, and unreadable text gives 0 without an error. Grouping commas are not read here, though
// the float and double setters accept them.
TEST(AttrValueTest, ConversionsFollowTheTablePerKind) {
  struct Case {
    AttrPtr<AttrValue> v;
    bool b;
    int32_t i;
    int64_t l;
    float f;
    double d;
    const char* text;
  };
  const Case cases[] = {
      {E(), false, 0, 0, 0, 0, ""},
      {S("  42 "), false, 42, 42, 42, 42, "  42 "},
      {S("12abc"), false, 0, 0, 0, 0, "12abc"},
      {S("1.5"), false, 0, 0, 1.5f, 1.5, "1.5"},
      {S("1e3"), false, 0, 0, 1000, 1000, "1e3"},
      {S("+7"), false, 7, 7, 7, 7, "+7"},
      {S("- 7"), false, 0, 0, 0, 0, "- 7"},
      {S("2147483648"), false, 0, 2147483648LL, 2147483648.0f, 2147483648.0, "2147483648"},
      {S(" TRUE "), true, 0, 0, 0, 0, " TRUE "},
      {S("false"), false, 0, 0, 0, 0, "false"},
      {S("1"), false, 1, 1, 1, 1, "1"},
      {S(".5"), false, 0, 0, 0.5f, 0.5, ".5"},
      {S("1,5"), false, 0, 0, 0, 0, "1,5"},
      {B(true), true, 1, 1, 1, 1, "True"},
      {B(false), false, 0, 0, 0, 0, "False"},
      {I(-5), true, -5, -5, -5, -5, "-5"},
      {L(4294967296LL), true, 0, 4294967296LL, 4294967296.0f, 4294967296.0, "4294967296"},
      {L(4294967301LL), true, 5, 4294967301LL, 4294967301.0f, 4294967301.0, "4294967301"},
      {F(2.5f), true, 2, 2, 2.5f, 2.5, "2.5"},
      {F(-1.9f), true, -1, -1, -1.9f, static_cast<double>(-1.9f), "-1.9"},
      {F(kFloatMin), false, 0, 0, kFloatMin, static_cast<double>(kFloatMin), "1.401298E-45"},
      {F(3e9f), true, 2147483647, 3000000000LL, 3e9f, 3e9, "3E+09"},
      {F(0.1f), true, 0, 0, 0.1f, static_cast<double>(0.1f), "0.1"},
      {F(16777217.0f), true, 16777216, 16777216, 16777216.0f, 16777216.0, "1.677722E+07"},
      {D(0.1), true, 0, 0, static_cast<float>(0.1), 0.1, "0.1"},
      {D(1e20), true, 2147483647, std::numeric_limits<int64_t>::max(), static_cast<float>(1e20), 1e20,
       "1E+20"},
      {D(-1e300), true, std::numeric_limits<int32_t>::min(), std::numeric_limits<int64_t>::min(),
       -std::numeric_limits<float>::infinity(), -1e300, "-1E+300"},
      {D(1.0 / 3), true, 0, 0, static_cast<float>(1.0 / 3), 1.0 / 3, "0.333333333333333"},
      {D(0.00001), true, 0, 0, static_cast<float>(0.00001), 0.00001, "1E-05"},
      {D(0.000015), true, 0, 0, static_cast<float>(0.000015), 0.000015, "1.5E-05"},
      {D(0.0001), true, 0, 0, static_cast<float>(0.0001), 0.0001, "0.0001"},
      {D(123456789012345678.0), true, 2147483647, 123456789012345680LL,
       static_cast<float>(123456789012345678.0), 123456789012345678.0, "1.23456789012346E+17"},
      {D(999999999999999.0), true, 2147483647, 999999999999999LL, static_cast<float>(999999999999999.0),
       999999999999999.0, "999999999999999"},
      {D(1e15), true, 2147483647, 1000000000000000LL, static_cast<float>(1e15), 1e15, "1E+15"},
      {D(-2.0), true, -2, -2, -2, -2, "-2"},
      {D(-0.0), false, 0, 0, 0, -0.0, "-0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Text is true here for the word "true" in any case with spaces around it, so even "1" is
    // false. A long is tested on its full width: 4294967296 is true although its low 32 bits are
    // 0.
    EXPECT_EQ(c.v->ToBool(), c.b);
    // A long keeps its low 32 bits, so 4294967301, which is 2^32 + 5, gives 5. A float or double
    // drops its fraction and saturates instead, so 3e9 gives 2147483647.
    EXPECT_EQ(c.v->ToInt(), c.i);
    EXPECT_EQ(c.v->ToLong(), c.l);
    // Compared exactly, without a tolerance; the expected values go through the same rounding to
    // float. A double beyond float's range becomes an infinity, as -1e300 does.
    EXPECT_EQ(c.v->ToFloat(), c.f);
    EXPECT_EQ(c.v->ToDouble(), c.d);
    // Texts use 7 digits for a float and 15 for a double, so they may not read back to the same
    // value: 1.0 / 3 gives 0.333333333333333, where the round-trip writer gives
    // 0.33333333333333331. Exponent form starts at 1E+15 for doubles; 999999999999999 is still
    // written in full.
    EXPECT_EQ(c.v->ToString(), c.text);
  }
}

TEST(AttrValueTest, NotANumberAndInfinities) {
  struct Case {
    AttrPtr<AttrValue> v;
    const char* text;
  };
  const Case cases[] = {{D(kNaN), "NaN"},
                        {D(kInf), "Infinity"},
                        {D(-kInf), "-Infinity"},
                        {F(std::nanf("")), "NaN"},
                        {F(-std::numeric_limits<float>::infinity()), "-Infinity"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.v->ToString(), c.text);
    // NaN is tested first because NaN > 0 is false and would otherwise lead to INT32_MIN.
    EXPECT_EQ(c.v->ToInt(), std::isnan(c.v->ToDouble()) ? 0 : c.v->ToDouble() > 0 ? INT32_MAX : INT32_MIN);
  }
  EXPECT_FALSE(D(kNaN)->ToBool());
  EXPECT_EQ(D(kNaN)->ToLong(), 0);
  // The writer's texts read back through the number parse.
  EXPECT_TRUE(std::isnan(S("NaN")->ToDouble()));
  EXPECT_EQ(S("-Infinity")->ToDouble(), -kInf);
  // Overflow reads as infinity and is not treated as bad text, which would give 0.
  EXPECT_EQ(S("1e400")->ToDouble(), kInf);
}

// Setting text on a bool works the other way round from reading text as a bool: "yes" sets true,
// and false comes from empty text, "0" with spaces, or lower-case "false". So "False", the very
// text a false bool writes, sets true.
TEST(AttrValueTest, SettersKeepTheKindAndConvert) {
  struct Case {
    const char* what;
    AttrPtr<AttrValue> v;
    void (*set)(AttrValue&);
    const char* text;
  };
  // Text that does not fit the kind overwrites the old value with 0: 9 set from "1,234" on an int
  // and 2 set from "12x" on a double both end as 0. A long takes a double at 64 bits but a float
  // through 32, so 3e9 arrives whole from a double and as 2147483647 from a float. Widening a
  // float keeps its exact value, hence 0.100000001490116, while a string node takes the float's
  // own short text, 0.1.
  const Case cases[] = {
      {"bool from False (case-sensitive)", B(false), [](AttrValue& v) { v.SetString("False"); }, "True"},
      {"bool from spaced 0", B(true), [](AttrValue& v) { v.SetString(" 0 "); }, "False"},
      {"bool from empty", B(true), [](AttrValue& v) { v.SetString(""); }, "False"},
      {"bool from false", B(true), [](AttrValue& v) { v.SetString("false"); }, "False"},
      {"bool from other text", B(false), [](AttrValue& v) { v.SetString("yes"); }, "True"},
      {"bool from tiny float", B(true), [](AttrValue& v) { v.SetFloat(kFloatMin); }, "False"},
      {"bool from long", B(false), [](AttrValue& v) { v.SetLong(1LL << 40); }, "True"},
      {"int from long keeps low bits", I(0), [](AttrValue& v) { v.SetLong((1LL << 32) + 7); }, "7"},
      {"int from double truncates", I(0), [](AttrValue& v) { v.SetDouble(-1.9); }, "-1"},
      {"int from huge double saturates", I(0), [](AttrValue& v) { v.SetDouble(1e10); }, "2147483647"},
      {"int from NaN", I(5), [](AttrValue& v) { v.SetDouble(kNaN); }, "0"},
      {"int from spaced text", I(0), [](AttrValue& v) { v.SetString(" -12 "); }, "-12"},
      {"int from grouped text", I(9), [](AttrValue& v) { v.SetString("1,234"); }, "0"},
      {"int from bool", I(9), [](AttrValue& v) { v.SetBool(true); }, "1"},
      {"long from float goes through 32 bits", L(0), [](AttrValue& v) { v.SetFloat(3e9f); }, "2147483647"},
      {"long from double", L(0), [](AttrValue& v) { v.SetDouble(3e9); }, "3000000000"},
      {"long from huge double", L(0), [](AttrValue& v) { v.SetDouble(1e30); }, "9223372036854775807"},
      {"long from text", L(0), [](AttrValue& v) { v.SetString("-9223372036854775808"); },
       "-9223372036854775808"},
      {"long from text out of range", L(3), [](AttrValue& v) { v.SetString("9223372036854775808"); }, "0"},
      {"float from double", F(0), [](AttrValue& v) { v.SetDouble(1e300); }, "Infinity"},
      {"float from long", F(0), [](AttrValue& v) { v.SetLong(16777217); }, "1.677722E+07"},
      {"float from grouped text", F(0), [](AttrValue& v) { v.SetString("1,234.5"); }, "1234.5"},
      {"double from grouped text", D(0), [](AttrValue& v) { v.SetString(" 1,234,567.25 "); }, "1234567.25"},
      {"double from bad text", D(2), [](AttrValue& v) { v.SetString("12x"); }, "0"},
      {"double from float is exact", D(0), [](AttrValue& v) { v.SetFloat(0.1f); }, "0.100000001490116"},
      {"string from bool", S(""), [](AttrValue& v) { v.SetBool(true); }, "True"},
      {"string from double", S(""), [](AttrValue& v) { v.SetDouble(0.1); }, "0.1"},
      {"string from float", S(""), [](AttrValue& v) { v.SetFloat(0.1f); }, "0.1"},
      {"string from long", S(""), [](AttrValue& v) { v.SetLong(-5); }, "-5"},
      {"empty ignores", E(), [](AttrValue& v) { v.SetInt(5); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AttrValueType kind = c.v->AttrValueType();
    // The table is const, but the handle gives access to a node that can be changed, so each case
    // is used once.
    c.set(*c.v);
    EXPECT_EQ(c.v->AttrValueType(), kind);
    EXPECT_EQ(c.v->ToString(), c.text);
  }
}

TEST(AttrValueTest, EqualityAndHashes) {
  EXPECT_TRUE(*E() == *E());
  // Nodes of different kinds are unequal even when their numbers match.
  EXPECT_FALSE(*I(1) == *L(1));
  EXPECT_TRUE(*F(0.0f) == *F(-0.0f));
  // The two zeros compare equal, so their hashes must match as well, although their bits differ.
  EXPECT_EQ(F(0.0f)->GetHashCode(), F(-0.0f)->GetHashCode());
  EXPECT_EQ(D(0.0)->GetHashCode(), D(-0.0)->GetHashCode());
  EXPECT_FALSE(*D(kNaN) == *D(kNaN));
  // Like NaN, an infinity does not equal itself here, unlike with the language's own ==.
  EXPECT_FALSE(*D(kInf) == *D(kInf));
  EXPECT_FALSE(*S("a") == *S("A"));
  EXPECT_TRUE(*S("x") == *S("x"));
  EXPECT_EQ(S("x")->GetHashCode(), S("x")->GetHashCode());
  EXPECT_EQ(E()->GetHashCode(), 0);
  // A hash is the kind's number XORed with the value's hash, so int 5 gives 3 ^ 5 = 6.
  EXPECT_EQ(I(5)->GetHashCode(), 3 ^ 5);
  EXPECT_EQ(B(true)->GetHashCode(), 2 ^ 1);
  // A long folds its upper half into its lower one: 1 and 2 give 3, and XOR with the kind 4 gives
  // 7.
  EXPECT_EQ(L(0x100000002LL)->GetHashCode(), 4 ^ (2 ^ 1));
  EXPECT_TRUE(I(1) != L(1));
  // Handles compare the content of their nodes, not the addresses: these are two separate nodes.
  EXPECT_TRUE(I(1) == I(1));
  AttrPtr<AttrValue> none;
  EXPECT_TRUE(none == nullptr);
  // A null handle may be compared with a node; it differs even from a zero value.
  EXPECT_FALSE(I(0) == none);
  EXPECT_TRUE(Attr::IsNullOrEmpty(none));
  EXPECT_TRUE(Attr::IsNullOrEmpty(E()));
  // An empty string is still a value; a null handle and an empty node are what count as empty.
  EXPECT_FALSE(Attr::IsNullOrEmpty(S("")));
}

// Against a plain operand the kinds need not match, in contrast to node against node: the int 5
// equals 5.0, "5" and true alike.
TEST(AttrValueTest, ComparisonWithPlainOperands) {
  AttrPtr<AttrValue> five = I(5);
  EXPECT_TRUE(five == 5);
  EXPECT_TRUE(five == int64_t{5});
  EXPECT_TRUE(five == 5.0);
  EXPECT_TRUE(five == 5.0f);
  EXPECT_TRUE(five == "5");
  EXPECT_TRUE(five == std::string("5"));
  EXPECT_TRUE(five == true);
  EXPECT_TRUE(five != 6);
  EXPECT_FALSE(five != 5);
  // Unsigned 64-bit is not supported: both comparisons are false.
  EXPECT_FALSE(five == uint64_t{5});
  EXPECT_FALSE(five != uint64_t{5});
  // Widened to double, 0.1f is 0.100000001490116, so an exact comparison as doubles would fail
  // here.
  EXPECT_TRUE(D(0.1) == 0.1f);
  EXPECT_FALSE(D(kNaN) == kNaN);
  EXPECT_TRUE(S("abc") == "abc");
  EXPECT_FALSE(S("abc") == "ABC");
}

TEST(AttrValueTest, LooseValueAndToValue) {
  EXPECT_EQ(I(3)->ToValue<std::string>(), "3");
  EXPECT_EQ(S("7")->ToValue<int32_t>(), 7);
  EXPECT_EQ(S("7")->ToValue<int64_t>(), 7);
  EXPECT_TRUE(S("true")->ToValue<bool>());
  // std::get throws when the variant holds another type, so these lines check the stored kind as
  // well as the value.
  EXPECT_EQ(std::get<int32_t>(I(3)->ToValue<AttrObject>()), 3);
  EXPECT_EQ(std::get<std::string>(S("x")->GetValue()), "x");
  EXPECT_EQ(std::get<int64_t>(L(9)->GetValue()), 9);
  EXPECT_EQ(std::get<float>(F(1.5f)->GetValue()), 1.5f);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(E()->GetValue()));
}

TEST(AttrValueTest, CloneIsIndependentAndAsViews) {
  AttrPtr<AttrValue> v = I(1);
  AttrPtr<Attr> c = v->Clone();
  v->SetInt(2);
  EXPECT_EQ(c->AsValue()->ToInt(), 1);
  // A value seen as a value is the node itself, so a change through that handle reaches the
  // original.
  EXPECT_EQ(v->AsValue().get(), v.get());
  // A value seen as a container is a fresh empty one, detached from the value.
  AttrPtr<AttrDic> dic = v->AsDic();
  EXPECT_EQ(dic->Count(), 0);
  // Both temporary lists live until the end of the statement, so the differing addresses prove two
  // objects and not one reused place.
  EXPECT_NE(v->AsList().get(), v->AsList().get());
}

// Texts of every length set over texts of every length, from parts of the node's own text too.
TEST(AttrValueTest, SetStringOverOwnAndOtherTexts) {
  const std::string lengths[] = {"", "abc", std::string(16, 's'), std::string(17, 'm'), std::string(60, 'l')};
  for (const std::string& from : lengths) {
    for (const std::string& to : lengths) {
      AttrPtr<AttrValue> v = S(from.c_str());
      v->SetString(to);
      EXPECT_EQ(v->ToString(), to);
      // Copied before the next call, because the node's text is about to be replaced and the
      // expected result is cut from the old one.
      const std::string own = v->ToString();
      auto& text = static_cast<AttrString&>(*v);
      // Sets the node to the second half of its own text: "abc" has half length 1 and becomes
      // "bc", 17 letters become the last 9, and empty text stays empty.
      v->SetString(text.Value().substr(own.size() / 2));
      EXPECT_EQ(v->ToString(), own.substr(own.size() / 2));
      EXPECT_EQ(v->Clone()->AsValue()->ToString(), own.substr(own.size() / 2));
    }
  }
}

}  // namespace
