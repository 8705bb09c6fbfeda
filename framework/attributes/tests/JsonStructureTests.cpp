// The first pass that finds where each token of a JSON text starts, at every kernel level, against a
// byte-at-a-time walk of the same rule; most cases sit at the 64-byte block edges.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/attributes/JsonStructure.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;
using namespace Lanternfold::Attributes::Detail;

namespace {

const JsonSimdLevel kLevels[] = {JsonSimdLevel::kScalar, JsonSimdLevel::kAvx2, JsonSimdLevel::kAvx512};

struct Found {
  bool closed;
  std::vector<uint32_t> positions;
  bool operator==(const Found&) const = default;
};

// One byte at a time: a byte after an unescaped backslash is escaped (inside strings or not), an
// unescaped quote opens or closes a string, and outside strings the structural bytes, opening
// quotes and the first byte of each other run are token starts.
Found Reference(const std::string& text) {
  Found f{true, {}};
  bool inside = false, escape = false, run = false;
  for (uint32_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool escaped = escape;
    escape = c == '\\' && !escaped;
    const bool quote = c == '"' && !escaped;
    if (inside) {
      if (quote) inside = false, run = false;
      continue;
    }
    if (quote) {
      f.positions.push_back(i);
      inside = true;
    } else if (c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',') {
      f.positions.push_back(i);
      run = false;
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      run = false;
    } else {
      if (!run) f.positions.push_back(i);
      run = true;
    }
  }
  f.closed = !inside;
  return f;
}

Found Find(const std::string& text, JsonSimdLevel level, JsonStructure& structure) {
  Found f;
  f.closed = FindJsonStructure(text.data(), text.size(), structure, level);
  f.positions.assign(structure.positions.get(), structure.positions.get() + structure.count);
  for (size_t i = 0; i < kJsonStructureEndMarks; ++i)
    EXPECT_EQ(structure.positions[structure.count + i], text.size()) << "end mark " << i;
  return f;
}

void ExpectAllLevels(const std::string& text) {
  const Found expected = Reference(text);
  JsonStructure structure;
  for (JsonSimdLevel level : kLevels) {
    const Found got = Find(text, level, structure);
    ASSERT_EQ(got, expected) << "level " << static_cast<int>(level) << " on [" << text << "] (" << text.size()
                             << " bytes)";
  }
}

TEST(JsonStructureTest, SmallDocumentsGiveTheirTokenStarts) {
  struct Case {
    std::string text;
    std::vector<uint32_t> positions;
    bool closed;
  };
  const Case cases[] = {
      {"", {}, true},
      {"{\"a\":1,\"b\":[true, null]}", {0, 1, 4, 5, 6, 7, 10, 11, 12, 16, 18, 22, 23}, true},
      {"\"a\\\"b\" x", {0, 7}, true},   // an escaped quote stays in the text
      {"\"a\\\\\" x", {0, 6}, true},    // an escaped backslash does not escape the quote
      {"[\"{,:}\"]", {0, 1, 7}, true},  // structural bytes inside a text are not tokens
      {"12x 3", {0, 4}, true},          // one run, one start
      {"\"abc", {0}, false},            // ends inside a text
      {"\"a\"\"b\"", {0, 3}, true},     // a quote straight after a closing one opens a text
      {"\\\"a\"", {0, 3}, false},       // a backslash outside texts still escapes the quote
  };
  for (const Case& c : cases) {
    const Found expected{c.closed, c.positions};
    EXPECT_EQ(Reference(c.text), expected) << c.text;
    ExpectAllLevels(c.text);
  }
}

// Backslash runs of each length ending just before, at and after the block edges, then a quote.
TEST(JsonStructureTest, BackslashRunsAndQuotesAtBlockEdgesAgreeAtEveryLevel) {
  for (size_t edge : {62u, 63u, 64u, 65u, 126u, 127u, 128u, 129u}) {
    for (size_t run = 0; run <= 6; ++run) {
      for (bool openBefore : {false, true}) {
        std::string text = openBefore ? "[\"" : "[ ";
        text.resize(edge > run ? edge - run : 2, 'a');
        text.append(run, '\\');
        text += "\",1, \"x\"]";
        ExpectAllLevels(text);
      }
    }
  }
  // A quote alone at each of the edge offsets, and texts crossing them.
  for (size_t at : {0u, 1u, 63u, 64u, 127u, 128u, 191u, 192u}) {
    std::string text(200, ' ');
    text[at] = '"';
    ExpectAllLevels(text);
    text[at + 5 < 200 ? at + 5 : 199] = '"';
    ExpectAllLevels(text);
  }
}

TEST(JsonStructureTest, GeneratedTextsOfUpTo200BytesAgreeAtEveryLevel) {
  // Bytes that matter to the pass, weighted to make texts, escapes and runs common.
  const std::string alphabet = "\"\"\\\\\\{}[]:,  \n\t\raZ19-.\x01\x1f\x80\xc3\xa9\xff";
  std::mt19937 random(135);
  for (int round = 0; round < 4000; ++round) {
    const size_t n = static_cast<size_t>(random() % 201);
    std::string text(n, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    ExpectAllLevels(text);
    if (HasFatalFailure()) return;
  }
}

// One position per byte at worst: the room grows, and a later, smaller text reuses it.
TEST(JsonStructureTest, RoomGrowsForDenseTextsAndIsKeptForTheNext) {
  for (JsonSimdLevel level : kLevels) {
    JsonStructure structure;
    std::string dense(5000, ',');
    ASSERT_TRUE(FindJsonStructure(dense.data(), dense.size(), structure, level));
    EXPECT_EQ(structure.count, dense.size());
    const uint32_t* room = structure.positions.get();
    const std::string small = "{\"a\":[1,2,3]}";
    ASSERT_TRUE(FindJsonStructure(small.data(), small.size(), structure, level));
    EXPECT_EQ(structure.positions.get(), room);
    EXPECT_EQ(structure.count, Reference(small).positions.size());
  }
}

TEST(JsonStructureTest, ChosenLevelIsClampedToTheCpu) {
  ChooseJsonSimdLevel(JsonSimdLevel::kAvx512);
  EXPECT_EQ(ActiveJsonSimdLevel(), BestJsonSimdLevel());
  ChooseJsonSimdLevel(JsonSimdLevel::kScalar);
  EXPECT_EQ(ActiveJsonSimdLevel(), JsonSimdLevel::kScalar);
  ResetJsonSimdLevel();
  EXPECT_EQ(ActiveJsonSimdLevel(), BestJsonSimdLevel());
}

// A random JSON value: texts with escapes, numbers, literals, nesting and white space.
void Value(std::mt19937& random, int depth, std::string& out) {
  const auto white = [&] {
    static const char* kWhite[] = {"", "", " ", "\n  ", "\t", "\r\n"};
    out += kWhite[random() % 6];
  };
  const auto text = [&] {
    static const char* kParts[] = {
        "a", "key", "\\\"", "\\\\", "\\u00e9", "\xc3\xa9", "\\n", "long text of words", "\\/"};
    out += '"';
    for (unsigned i = random() % 5; i-- > 0;) out += kParts[random() % 9];
    out += '"';
  };
  const unsigned kind = depth > 5 ? random() % 4 : random() % 6;
  if (kind == 0) {
    text();
  } else if (kind == 1) {
    static const char* kNumbers[] = {"0", "-12", "3.25", "1e300", "12345678901234567890", "-0.5E-3"};
    out += kNumbers[random() % 6];
  } else if (kind == 2 || kind == 3) {
    static const char* kLiterals[] = {"true", "false", "null"};
    out += kLiterals[random() % 3];
  } else {
    const bool dic = kind == 4;
    out += dic ? '{' : '[';
    for (unsigned i = random() % 6, first = 1; i-- > 0; first = 0) {
      if (!first) out += ',';
      white();
      if (dic) {
        text();
        white();
        out += ':';
        white();
      }
      Value(random, depth + 1, out);
      white();
    }
    out += dic ? '}' : ']';
  }
}

std::string Described(const std::string& text) {
  JsonAttrParser parser;
  try {
    AttrPtr<Attr> tree = parser.Parse({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    return tree ? "tree " + JsonAttrSerializer().SerializeString(tree) : "tree <none>";
  } catch (const Engyn::SerializationError& e) {
    return "error " + Engyn::ExceptionText(e.InnerException());
  }
}

// Valid documents and the same with one byte changed, dropped or cut off: the reader with the first
// pass (every level) gives the tree, or the error message and offset, of the reader without it.
TEST(JsonStructureTest, ReaderWithTheFirstPassReadsAsWithoutIt) {
  std::mt19937 random(2027);
  const std::string bytes = "\"\\{}[]:, \n\x01\x80x0.e-";
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    Value(random, 0, text);
    if (round % 3 == 1) {
      text[random() % text.size()] = bytes[random() % bytes.size()];
    } else if (round % 3 == 2) {
      text.resize(random() % (text.size() + 1));
    }
    if (round % 7 == 0) text = "\xEF\xBB\xBF" + text;
    ChooseJsonStructureMin(SIZE_MAX);
    const std::string plain = Described(text);
    ChooseJsonStructureMin(0);
    for (JsonSimdLevel level : kLevels) {
      ChooseJsonSimdLevel(level);
      ASSERT_EQ(Described(text), plain) << "level " << static_cast<int>(level) << " on [" << text << "]";
    }
  }
  ResetJsonSimdLevel();
  ResetJsonStructureMin();
}

}  // namespace
