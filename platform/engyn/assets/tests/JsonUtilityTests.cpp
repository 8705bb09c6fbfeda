/*
 * Checks JsonUtility by writing small records to text, comparing that text exactly, and reading it
 * back. Each record lists its members in a Fields template, and that one list drives both
 * directions and sets the order of the output. Reading is lenient about single members, which keep
 * their value when absent or unusable, but text that is not a JSON object raises ArgumentError.
 * Object references are written as instance numbers and are not restored from text.
 */
#include "platform/engyn/assets/JsonUtility.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Vector3.hpp"

namespace {

using Engyn::JsonUtility;

// The gap between the values makes the output telling: High is written as 7, its numeric value,
// and not as its name or its position 1.
enum class Tier { Low = 0, High = 7 };

struct Range {
  template <class V>
  void Fields(V& v) {
    v("min", min);
    v("max", max);
  }
  int32_t min = 0;
  int32_t max = 0;
};

class Note final : public Engyn::ScriptableObject {
  ENGYN_TYPE(Note, (Engyn::ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    // The base class goes first, so inherited fields would come before _text. The output expected
    // below holds _text alone.
    Super::Fields(v);
    v("_text", _text);
  }
  std::string _text;
};

// Has one member for each kind of value under test. A new member must also be added to Fields, or
// it is neither written nor read.
struct Record {
  template <class V>
  void Fields(V& v) {
    v("flag", flag);
    v("count", count);
    v("big", big);
    v("user", user);
    v("ratio", ratio);
    v("precise", precise);
    v("name", name);
    v("tier", tier);
    v("spot", spot);
    v("levels", levels);
    v("range", range);
    v("ranges", ranges);
    v("note", note);
    v("notes", notes);
  }
  bool flag = false;
  int32_t count = 0;
  int64_t big = 0;
  uint64_t user = 0;
  float ratio = 0;
  double precise = 0;
  std::string name;
  Tier tier = Tier::Low;
  Engyn::Vector3 spot;
  std::vector<int32_t> levels;
  Range range;
  std::vector<Range> ranges;
  Engyn::Ref<Note> note;
  std::vector<Engyn::Ref<Note>> notes;
};

// The defaults matter here: the pretty-printing test sets only the note and expects a as 1, an
// empty list, and a list of 4 and 5.
struct Small {
  template <class V>
  void Fields(V& v) {
    v("a", a);
    v("note", note);
    v("empty", empty);
    v("list", list);
  }
  int32_t a = 1;
  Engyn::Ref<Note> note;
  std::vector<int32_t> empty;
  std::vector<int32_t> list{4, 5};
};

class JsonUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engyn::TypeRegistry registry;
    Engyn::RegisterType<Note>(registry, "tests");
  }
};

TEST_F(JsonUtilityTest, WritesFieldsInDeclarationOrderAndReadsThemBack) {
  auto note = Engyn::ScriptableObject::Create<Note>();
  Record r;
  r.flag = true;
  r.count = -12;
  // The extremes of both 64-bit types would lose digits if they went through a double.
  r.big = std::numeric_limits<int64_t>::min();
  r.user = std::numeric_limits<uint64_t>::max();
  r.ratio = 0.1f;
  r.precise = 1.0;
  // Mixes quotes, a newline, a control byte and a two-byte UTF-8 letter. The first three must be
  // escaped, while the letter passes through unchanged.
  r.name = "say \"hi\"\n\x01 \xC3\xA9";
  r.tier = Tier::High;
  r.spot = {1.5f, -2.f, 0.f};
  r.levels = {3, 1};
  r.range = {1, 9};
  r.ranges = {{1, 2}};
  r.note = note;
  // The empty entry keeps its place in the list and is written with instance number 0.
  r.notes = {note, nullptr};

  const std::string id = std::to_string(note->GetInstanceID());
  const std::string json = JsonUtility::ToJson(r);
  EXPECT_EQ(json,
            "{\"flag\":true,\"count\":-12,\"big\":-9223372036854775808,\"user\":18446744073709551615,"
            "\"ratio\":0.1,\"precise\":1.0,\"name\":\"say \\\"hi\\\"\\n\\u0001 \xC3\xA9\",\"tier\":7,"
            "\"spot\":{\"x\":1.5,\"y\":-2.0,\"z\":0.0},\"levels\":[3,1],\"range\":{\"min\":1,\"max\":9},"
            "\"ranges\":[{\"min\":1,\"max\":2}],\"note\":{\"instanceID\":" +
                id + "},\"notes\":[{\"instanceID\":" + id + "},{\"instanceID\":0}]}");

  const Record back = JsonUtility::FromJson<Record>(json);
  EXPECT_TRUE(back.flag);
  EXPECT_EQ(back.count, -12);
  EXPECT_EQ(back.big, r.big);
  EXPECT_EQ(back.user, r.user);
  EXPECT_EQ(back.ratio, 0.1f);
  EXPECT_EQ(back.name, r.name);
  EXPECT_EQ(back.tier, Tier::High);
  EXPECT_EQ(back.spot, r.spot);
  EXPECT_EQ(back.levels, r.levels);
  EXPECT_EQ(back.range.max, 9);
  ASSERT_EQ(back.ranges.size(), 1u);
  EXPECT_EQ(back.ranges[0].max, 2);
  // References are never taken from text.
  EXPECT_TRUE(back.note.IsPlainNull());
  EXPECT_TRUE(back.notes.empty());
  Record kept = r;
  // The text names another instance and an empty list, yet the note and both list entries stay as
  // they were.
  JsonUtility::FromJsonOverwrite(R"({"note":{"instanceID":1},"notes":[]})", kept);
  EXPECT_EQ(kept.note, note);
  EXPECT_EQ(kept.notes.size(), 2u);
}

TEST_F(JsonUtilityTest, PrettyFormIndentsByFourSpaces) {
  auto note = Engyn::ScriptableObject::Create<Note>();
  Small s;
  s.note = note;
  // An empty list stays on one line as [], while a filled one puts each element on its own line.
  EXPECT_EQ(JsonUtility::ToJson(s, true), "{\n    \"a\": 1,\n    \"note\": {\n        \"instanceID\": " +
                                              std::to_string(note->GetInstanceID()) +
                                              "\n    },\n    \"empty\": [],\n    \"list\": [\n        4,\n"
                                              "        5\n    ]\n}");
}

TEST_F(JsonUtilityTest, OverwriteKeepsAbsentFieldsAndMembersOfTheWrongKind) {
  Record r;
  r.count = 5;
  r.name = "kept";
  r.range = {2, 3};
  r.ratio = 1.f;
  // Mixes usable and unusable members in one text, to show that a bad one is skipped without
  // stopping the others. Range gets only max, so min stays 2, and the text "NaN" is accepted for a
  // float.
  JsonUtility::FromJsonOverwrite(
      R"({"count":"seven","name":7,"range":{"max":8},"flag":true,"big":1e3,"ratio":"NaN","unknown":[1,2]})",
      r);
  EXPECT_EQ(r.count, 5);
  EXPECT_EQ(r.name, "kept");
  EXPECT_EQ(r.range.min, 2);
  EXPECT_EQ(r.range.max, 8);
  EXPECT_TRUE(r.flag);
  EXPECT_EQ(r.big, 0);  // a fraction-form number is not an integer
  EXPECT_TRUE(std::isnan(r.ratio));

  // Out of range for the field: kept.
  JsonUtility::FromJsonOverwrite(R"({"count":4294967296,"user":-1})", r);
  EXPECT_EQ(r.count, 5);
  EXPECT_EQ(r.user, 0u);
}

TEST_F(JsonUtilityTest, ObjectsUseTheirRunTimeTypeAndBadTextThrows) {
  auto note = Engyn::ScriptableObject::Create<Note>();
  note->_text = "x";
  // Goes through a base reference, so _text can only be found by way of the object's actual type.
  Engyn::Object& asObject = *note;
  EXPECT_EQ(JsonUtility::ToJson(asObject), R"({"_text":"x"})");
  JsonUtility::FromJsonOverwrite(R"({"_text":"y"})", asObject);
  EXPECT_EQ(note->_text, "y");

  struct Case {
    const char* text;
    const char* error;
  };
  // The first text is 9 bytes long, so byte 10 is where the missing value should begin. Numbers
  // too large for a double give an error without a position, and [-1e400] fails on its number
  // before being refused as a list.
  const Case cases[] = {
      {"{\"_text\":", "JSON parse error: invalid JSON at byte 10."},
      {"{\"_text\":1e999}", "JSON parse error: invalid JSON."},
      {"[-1e400]", "JSON parse error: invalid JSON."},
      {"[1]", "JSON must represent an object type."},
      {"\"text\"", "JSON must represent an object type."},
  };
  for (const auto& c : cases) {
    try {
      JsonUtility::FromJsonOverwrite(c.text, *note);
      ADD_FAILURE() << c.text;
    } catch (const Engyn::ArgumentError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
  // None of the failed reads touched the object. Text of nothing but white space is accepted and
  // changes nothing either.
  EXPECT_EQ(note->_text, "y");
  JsonUtility::FromJsonOverwrite(" \n", *note);
  EXPECT_EQ(note->_text, "y");
}

}  // namespace
