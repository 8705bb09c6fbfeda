/*
 * Checks SerializedConfig::RemoveEngynReferences, which deletes members whose value is a bare
 * instanceID object or a non-empty array of such objects, against a slow regex form of the same
 * edit. A hand-written table pins both to literal results, so the regex form can then supply the
 * expected value for random input. That input is either well-formed records, compact and indented,
 * or arbitrary runs of fragments. Both random tests use fixed seeds and count the texts that
 * changed, so they fail if the input hardly exercises removal.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "framework/game-data/SerializedConfig.hpp"

namespace {

using Lanternfold::GameData::SerializedConfig;

// The straightforward form: each pattern's first match replaced again and again until none is
// left, a match with a comma on both sides becoming one comma.
std::string ReferenceStrip(std::string text) {
  // Each gap in these patterns is at most one line feed followed by spaces. The leading gap takes
  // the removed member's own line break and indent along with it.
  static const std::regex member(R"((,?)\n? *"[^"]*": *\{\n? *"instanceID": *-?[0-9]+\n? *\}(,?))");
  // The + asks for at least one element, so an empty array stays: in the "array" case "l" goes and
  // "b":[] remains. One element of another kind, such as the 2 in [{"instanceID":1},2], keeps the
  // whole array.
  static const std::regex array(
      R"((,?)\n? *"[^"]*": *\[(?: *\n? *\{\n? *"instanceID": *-?[0-9]+\n? *\},?)+ *\n? *\](,?))");
  // Members are exhausted before arrays, with no second member pass. In
  // "n":{"n":[{"instanceID":3}]"instanceID":7} the array goes and leaves "n":{"instanceID":7},
  // which stays.
  for (const std::regex* pattern : {&member, &array}) {
    std::smatch m;
    // Each match is longer than the single comma that may replace it, so the text shrinks every
    // time and the loop ends.
    while (std::regex_search(text, m, *pattern)) {
      const bool commas = m[1].length() > 0 && m[2].length() > 0;
      // The new string is complete before the assignment, which matters because m refers into
      // text; the next search fills m afresh.
      text = m.prefix().str() + (commas ? "," : "") + m.suffix().str();
    }
  }
  return text;
}

TEST(ReferenceStrippingTest, RemovesReferenceMembersWithTheRightComma) {
  struct Case {
    const char* name;
    const char* in;
    const char* out;
  };
  // In "two in a row" the match on "r" takes both commas and puts one back; that one is then the
  // leading comma of the match on "s", so a single comma is left before "b".
  const Case cases[] = {
      {"between", R"({"a":1,"r":{"instanceID":5},"b":2})", R"({"a":1,"b":2})"},
      {"last", R"({"a":1,"r":{"instanceID":5}})", R"({"a":1})"},
      {"first", R"({"r":{"instanceID":5},"a":1})", R"({"a":1})"},
      {"only", R"({"r":{"instanceID":-12}})", R"({})"},
      {"two in a row", R"({"a":1,"r":{"instanceID":5},"s":{"instanceID":6},"b":2})", R"({"a":1,"b":2})"},
      {"nested", R"({"o":{"r":{"instanceID":5},"x":0},"p":{"instanceID":0}})", R"({"o":{"x":0}})"},
      {"array", R"({"a":1,"l":[{"instanceID":1},{"instanceID":2}],"b":[]})", R"({"a":1,"b":[]})"},
      {"indented between",
       "{\n    \"a\": 1,\n    \"r\": {\n        \"instanceID\": 5\n    },\n    \"b\": 2\n}",
       "{\n    \"a\": 1,\n    \"b\": 2\n}"},
      {"indented first", "{\n    \"r\": {\n        \"instanceID\": 5\n    },\n    \"b\": 2\n}",
       "{\n    \"b\": 2\n}"},
      {"indented last", "{\n    \"a\": 1,\n    \"r\": {\n        \"instanceID\": 5\n    }\n}",
       "{\n    \"a\": 1\n}"},
      {"indented array",
       "{\n    \"l\": [\n        {\n            \"instanceID\": 1\n        },\n        {\n            "
       "\"instanceID\": "
       "2\n        }\n    ],\n    \"b\": 2\n}",
       "{\n    \"b\": 2\n}"},
      // Not references: other members, escaped text, an array with something else in it.
      {"kept",
       R"({"r":{"instanceID":5,"x":1},"s":"{\"instanceID\":1}","l":[{"instanceID":1},2],"n":{"id":1}})",
       R"({"r":{"instanceID":5,"x":1},"s":"{\"instanceID\":1}","l":[{"instanceID":1},2],"n":{"id":1}})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SerializedConfig::RemoveEngynReferences(c.in), c.out) << c.name;
    EXPECT_EQ(ReferenceStrip(c.in), c.out) << c.name << " (reference form)";
  }
}

// Records as the engine's JSON utility writes them, compact or indented.
class RecordGenerator {
 public:
  explicit RecordGenerator(uint32_t seed) : _rng(seed) {}

  std::string Next(bool pretty) {
    // The layout is set per record, while the random sequence carries on from the previous call.
    _pretty = pretty;
    std::string out;
    Object(out, 0);
    return out;
  }

 private:
  // Gives 0 to n - 1, so n must be at least 1.
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }
  void Newline(std::string& out, int depth) {
    if (!_pretty) return;
    out += '\n';
    out.append(static_cast<size_t>(depth * 4), ' ');
  }
  void Reference(std::string& out, int depth) {
    out += '{';
    Newline(out, depth + 1);
    out += _pretty ? "\"instanceID\": " : "\"instanceID\":";
    // One in three is negated, giving -99 to 0; the others run from 0 to 99999.
    out += std::to_string(Roll(3) == 0 ? -Roll(100) : Roll(100000));
    Newline(out, depth);
    out += '}';
  }
  void Value(std::string& out, int depth) {
    // From depth 3 on only cases 0 to 4 can come up, and none of them recurses, which bounds the
    // nesting.
    switch (Roll(depth < 3 ? 8 : 5)) {
      case 0:
        out += std::to_string(Roll(1000));
        break;
      case 1:
        // Braces, brackets, commas and escaped quotes inside a string, which are not structure.
        out += "\"text, {with} [marks]: \\\"q\\\"\"";
        break;
      case 2:
      case 3:
        Reference(out, depth);
        break;
      case 4:
        out += Roll(2) ? "[]" : "true";
        break;
      case 5:
        Object(out, depth);
        break;
      default: {
        const int n = Roll(4);
        // Two arrays in three hold nothing but references; the rest draw each element freely and
        // may still come out as all references.
        const bool refs = Roll(3) != 0;
        out += '[';
        for (int i = 0; i < n; ++i) {
          if (i) out += ',';
          Newline(out, depth + 1);
          if (refs)
            Reference(out, depth + 1);
          else
            Value(out, depth + 1);
        }
        if (n) Newline(out, depth);
        out += ']';
      }
    }
  }
  void Object(std::string& out, int depth) {
    const int n = Roll(6);
    out += '{';
    for (int i = 0; i < n; ++i) {
      if (i) out += ',';
      Newline(out, depth + 1);
      out += "\"m" + std::to_string(Roll(50)) + (_pretty ? "\": " : "\":");
      Value(out, depth + 1);
    }
    // An empty object is written {} without a line break, even in the indented layout.
    if (n) Newline(out, depth);
    out += '}';
  }

  std::mt19937 _rng;
  bool _pretty = false;
};

TEST(ReferenceStrippingTest, MatchesTheRepeatedRegexReplacementOnGeneratedRecords) {
  RecordGenerator generator(20240601);
  int changed = 0;
  for (int i = 0; i < 400; ++i) {
    const std::string text = generator.Next(i % 2 == 1);
    const std::string stripped = ReferenceStrip(text);
    ASSERT_EQ(SerializedConfig::RemoveEngynReferences(text), stripped) << text;
    changed += stripped != text;
  }
  EXPECT_GT(changed, 200);  // the generator really makes references to remove
}

// Any text at all, made of the pieces the patterns care about, so that matches overlap, form
// across earlier removals and break off half way.
TEST(ReferenceStrippingTest, MatchesTheRepeatedRegexReplacementOnFragmentSoup) {
  // Listing the comma twice doubles its odds. The pieces "n":, {, "n":, {"instanceID":3},
  // "instanceID":, 7 and } in a row show a removal creating a match: once the inner member is
  // gone, "n":{"instanceID":7} is left and goes too.
  const std::vector<std::string> pieces = {"{",
                                           "}",
                                           "[",
                                           "]",
                                           ",",
                                           ",",
                                           "\n",
                                           " ",
                                           "  ",
                                           "\"",
                                           ":",
                                           "-",
                                           "7",
                                           "42",
                                           "\"instanceID\"",
                                           "\"instanceID\":",
                                           "{\"instanceID\":3}",
                                           "\"n\":",
                                           "\"a b\"",
                                           "x",
                                           "{\n \"instanceID\": 1\n }"};
  std::mt19937 rng(7);
  int changed = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    const int n = std::uniform_int_distribution<int>(1, 40)(rng);
    for (int k = 0; k < n; ++k)
      text += pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(rng)];
    const std::string stripped = ReferenceStrip(text);
    ASSERT_EQ(SerializedConfig::RemoveEngynReferences(text), stripped) << text;
    changed += stripped != text;
  }
  EXPECT_GT(changed, 300);
}

}  // namespace
