// The word-at-a-time and one-pass paths of the JSON reader, at the edges where they hand over to the
// byte-at-a-time ones, and against the plain library routines on generated input.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrNumberFormat.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Text and bytes go straight into the tree; the trickle path feeds the token reader a byte per read.
enum class Path { Text, Bytes, Trickle };
const Path kPaths[] = {Path::Text, Path::Bytes, Path::Trickle};
const char* Name(Path p) {
  return p == Path::Text ? "text" : p == Path::Bytes ? "bytes" : "trickle";
}

AttrPtr<Attr> ParseBy(Path path, const std::string& json) {
  JsonAttrParser parser;
  switch (path) {
    case Path::Text:
      return parser.ParseString(json);
    case Path::Bytes:
      return parser.Parse({reinterpret_cast<const uint8_t*>(json.data()), json.size()});
    case Path::Trickle: {
      size_t pos = 0;
      return parser.ParseStream([&](uint8_t* buffer, size_t count) -> size_t {
        if (pos >= json.size() || count == 0) return 0;
        buffer[0] = static_cast<uint8_t>(json[pos++]);
        return 1;
      });
    }
  }
  return nullptr;
}

// The message of the parse failure's cause; empty when the parse succeeded.
std::string Failure(Path path, const std::string& json) {
  try {
    ParseBy(path, json);
  } catch (const Engyn::SerializationError& e) {
    try {
      if (e.InnerException()) std::rethrow_exception(e.InnerException());
    } catch (const std::exception& x) {
      return x.what();
    }
    return e.what();
  }
  return {};
}

// Each fast path against the token reader fed a byte a read: the same error, or trees that `check`
// compares (fast path's first).
template <class Check>
void ExpectAsTheTokenReader(const std::string& json, Check check) {
  const std::string expected = Failure(Path::Trickle, json);
  for (Path path : {Path::Text, Path::Bytes}) {
    SCOPED_TRACE(Name(path));
    ASSERT_EQ(Failure(path, json), expected);
    if (!expected.empty()) continue;
    AttrPtr<Attr> tree = ParseBy(path, json);
    AttrPtr<Attr> tokens = ParseBy(Path::Trickle, json);
    ASSERT_TRUE(tree && tokens);
    check(tree, tokens);
  }
}

// A large document read by each fast path as the token reader reads it, the reader fed in reads of a
// few kilobytes (a byte a read would take long on long texts).
void ExpectReadAsTheTokenReaderReadsIt(const std::string& json) {
  size_t pos = 0;
  AttrPtr<Attr> simple = JsonAttrParser().ParseStream([&](uint8_t* buffer, size_t count) -> size_t {
    const size_t n = std::min({count, size_t{4096}, json.size() - pos});
    std::memcpy(buffer, json.data() + pos, n);
    pos += n;
    return n;
  });
  JsonAttrSerializer compact;
  for (Path path : {Path::Text, Path::Bytes}) {
    AttrPtr<Attr> tree = ParseBy(path, json);
    EXPECT_TRUE(Attr::Equals(simple.get(), tree.get())) << Name(path);
    EXPECT_EQ(compact.SerializeString(tree), compact.SerializeString(simple)) << Name(path);
  }
}

std::string White(size_t n) {
  static const char kinds[] = {' ', '\n', ' ', ' ', '\t', '\r', ' ', '\n'};
  std::string s;
  for (size_t i = 0; i < n; ++i) s += kinds[i % 8];
  return s;
}

TEST(JsonFastPathTest, WhiteSpaceRunsOfEveryLengthAroundWordEdges) {
  // The key's length moves the run against 16-byte boundaries; the run ends in a value, in a
  // delimiter, in a wrong byte and at the end of the input.
  for (Path path : kPaths)
    for (size_t shift = 0; shift < 16; ++shift)
      for (size_t n = 0; n <= 40; ++n) {
        const std::string key(shift + 1, 'k');
        const std::string w = White(n);
        SCOPED_TRACE(std::string(Name(path)) + " shift " + std::to_string(shift) + " run " +
                     std::to_string(n));
        const std::string json = w + "{" + w + "\"" + key + "\"" + w + ":" + w + "[" + w + "1" + w + "," + w +
                                 "true" + w + "]" + w + "}" + w;
        AttrPtr<Attr> tree = ParseBy(path, json);
        ASSERT_TRUE(tree && tree->IsDic());
        AttrPtr<AttrList> list = tree->AsDic()->Get(key)->AsList();
        ASSERT_EQ(list->Count(), 2);
        EXPECT_EQ(list->GetValue(0)->ToInt(), 1);
        EXPECT_TRUE(list->GetValue(1)->ToBool());

        const std::string wrong = "[1," + w + "x]";
        EXPECT_EQ(Failure(path, wrong), "Unexpected character 'x' at offset " + std::to_string(3 + n) + ".");
        EXPECT_EQ(Failure(path, "[1," + w),
                  "Unexpected end of data at offset " + std::to_string(3 + n) + ".");

        // Indentation (a newline and spaces) that runs into a tab, a return or a control byte.
        std::string indent(n, ' ');
        if (n) indent[0] = '\n';
        for (const char* tail : {"\t 2]", "\r\n2]"}) {
          AttrPtr<Attr> two = ParseBy(path, "[1," + indent + tail);
          ASSERT_TRUE(two && two->IsList());
          EXPECT_EQ(two->AsList()->GetValue(1)->ToInt(), 2);
        }
        EXPECT_EQ(Failure(path, "[1," + indent + "\x01]"),
                  "Unexpected byte 0x01 at offset " + std::to_string(3 + n) + ".");
      }
}

TEST(JsonFastPathTest, ColonsAndCommasRightAfterATokenOrAfterWhiteSpace) {
  // A colon or comma straight after a token is taken in one compare, after white space through the
  // white-space scan: both give the same tree, and the same error at the same offset.
  struct Case {
    const char* head;   // up to the place of the white space
    const char* tail;   // what follows it; "" for the end of the input
    const char* error;  // the failure's text before " at offset", at the tail's first byte; "" when none
  };
  const Case cases[] = {
      {"{\"k\"", ":1}", ""},
      {"{\"k\"", "x}", "Unexpected character 'x'"},
      {"{\"k\"", "", "Unexpected end of data"},
      {"{\"k\":1", ",\"j\":2}", ""},
      {"{\"k\":1", "]", "Unexpected character ']'"},
      {"{\"k\":1", "", "Unexpected end of data"},
      {"{\"k\":\"a long text of the input\"", ",\"j\":\"b\"}", ""},
      {"{\"k\":{}", ",\"j\":[]}", ""},
      {"{\"k\":[1]", ":", "Unexpected character ':'"},
      {"{\"k\":true", "}", ""},
      {"[1", ",2]", ""},
      {"[1", "}", "Unexpected character '}'"},
      {"[1", "", "Unexpected end of data"},
      {"[\"a\"", ",\"b\"]", ""},
      {"[[]", ",{}]", ""},
      {"[{}", "", "Unexpected end of data"},
      {"[null", "\x02", "Unexpected byte 0x02"},
  };
  for (Path path : kPaths)
    for (const char* w : {"", " ", "\n    ", "\t", "\r\n"})
      for (const Case& c : cases) {
        const std::string head = std::string(c.head) + w;
        const std::string json = head + c.tail;
        SCOPED_TRACE(std::string(Name(path)) + " " + json);
        if (*c.error) {
          EXPECT_EQ(Failure(path, json),
                    std::string(c.error) + " at offset " + std::to_string(head.size()) + ".");
        } else {
          AttrPtr<Attr> tree = ParseBy(path, json);
          AttrPtr<Attr> compact = ParseBy(path, std::string(c.head) + c.tail);
          ASSERT_TRUE(tree && compact);
          EXPECT_EQ(JsonAttrSerializer().SerializeString(tree),
                    JsonAttrSerializer().SerializeString(compact));
        }
      }
}

TEST(JsonFastPathTest, ShortTextsAcrossTheBlockEdgeAsTheTokenReaderReadsThem) {
  // A text closed within the 16 bytes after its quote is read from one block; anything else in it (an
  // escape, a backslash run before a quote, a control byte, UTF-8 whole, cut or wrong, an early
  // quote) or input ending close after it goes the long way. Either way the tree reader gives what
  // the token reader gives, value or error, as a key and as a value.
  const std::string pieces[] = {"",     "\\n",      "\\\\", "\\\\\\\"", "\\\"", "\\\\\"x",
                                "\x01", "\xC3\xA9", "\xC3", "\xFF",     "\"x"};
  for (size_t length = 0; length <= 20; ++length)
    for (size_t at = 0; at <= length; at += (length > 4 ? 3 : 1))
      for (const std::string& piece : pieces)
        for (size_t after : {0u, 1u, 13u, 16u, 30u})
          for (bool key : {false, true}) {
            std::string text(length, 'a');
            for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
            text.insert(at, piece);
            const std::string json =
                (key ? "{\"" + text + "\":1}" : "[\"" + text + "\"]") + std::string(after, ' ');
            SCOPED_TRACE(json);
            ExpectAsTheTokenReader(json, [&](const AttrPtr<Attr>& tree, const AttrPtr<Attr>& tokens) {
              EXPECT_EQ(JsonAttrSerializer().SerializeString(tree),
                        JsonAttrSerializer().SerializeString(tokens));
              if (key)
                EXPECT_EQ(tree->AsDic()->Keys(), tokens->AsDic()->Keys());
              else
                EXPECT_EQ(static_cast<const AttrString&>(*tree->AsList()->GetValue(0)).Value(),
                          static_cast<const AttrString&>(*tokens->AsList()->GetValue(0)).Value());
            });
          }
}

TEST(JsonFastPathTest, EscapedTextsWithASecondStopAtEveryPlaceOfTheCopyBlocks) {
  // After an escape the text is copied two blocks a step, then one, then a byte at a time near the
  // end of the input: a second escape, the closing quote, a control byte or UTF-8 (whole, cut or
  // wrong) at every place of those blocks, with plain or multi-byte text before it, reads as the token
  // reader reads it.
  const std::string pieces[] = {"\\u00e9", "\\t", "\x01", "\xC3\xA9", "\xE3\x81", "\xFF", "\"x"};
  for (const char* before : {"a", "\xCE\xB1"})
    for (size_t at = 0; at <= 70; ++at)
      for (const std::string& piece : pieces)
        for (size_t after : {0u, 1u, 17u, 40u}) {
          std::string text = "\\n";
          while (text.size() < at + 2) text += before;
          text.resize(at + 2, 'b');
          text += piece;
          text += "cd";
          const std::string json = "[\"" + text + "\"]" + std::string(after, ' ');
          SCOPED_TRACE(json);
          ExpectAsTheTokenReader(json, [&](const AttrPtr<Attr>& tree, const AttrPtr<Attr>& tokens) {
            EXPECT_EQ(static_cast<const AttrString&>(*tree->AsList()->GetValue(0)).Value(),
                      static_cast<const AttrString&>(*tokens->AsList()->GetValue(0)).Value());
          });
        }
}

TEST(JsonFastPathTest, ShortKeysWithTheirColonAsTheTokenReaderReadsThem) {
  // A short ASCII key followed straight by its colon is read with the colon and the white space
  // before the value from one block, when the input goes on far enough after the quote. Keys around
  // the 14 bytes a slot holds, every kind of separator and value, input ending at every place after
  // them, and multi-byte or escaped text at the key's end: the tree reader gives what the token
  // reader gives, tree or error.
  const char* seps[] = {":", ": ", ":  ", ":\n    ", ":\t", " :", "\n:", "", ",", "}"};
  const char* values[] = {"1", "-2.5", "\"v\"", "\"a text longer than a slot\"", "{}", "[]", "true",
                          "",  "}",    "x"};
  const char* ends[] = {"a", "\xC3\xA9", "\\n", "\xC3"};
  for (size_t length : {0u, 1u, 7u, 8u, 13u, 14u, 15u, 16u, 17u})
    for (const char* end : ends)
      for (const char* sep : seps)
        for (const char* value : values)
          for (size_t after : {0u, 1u, 2u, 3u, 17u}) {
            std::string key(length, 'k');
            for (size_t i = 0; i < length; ++i) key[i] = static_cast<char>('a' + i % 26);
            if (length) key.replace(length - 1, 1, end);
            const std::string tail = *value == '}' || *value == 'x' ? "" : "}";
            const std::string json = "{\"" + key + "\"" + sep + value + tail + std::string(after, ' ');
            SCOPED_TRACE(json);
            ExpectAsTheTokenReader(json, [](const AttrPtr<Attr>& tree, const AttrPtr<Attr>& tokens) {
              EXPECT_TRUE(Attr::Equals(tree.get(), tokens.get()));
              EXPECT_EQ(tree->AsDic()->Keys(), tokens->AsDic()->Keys());
            });
          }
}

TEST(JsonFastPathTest, LeavesWithEscapedTextsUnderLargeContainers) {
  // Escaped texts longer than a slot wait in the reader's scratch text until their container is laid
  // out; a leaf takes its own copies, so the room is used again by the next. Thousands of such leaves
  // under lists and dictionaries too large to be leaves, beside texts of their own, lie in many pieces
  // of the document's room and must all read back as the token reader reads them.
  std::mt19937 rng(99);
  const char* pieces[] = {"\\n", "\\\"", "\\u00e9", "\\ud83d\\ude00", "plain", "ü", " "};
  auto text = [&] {
    std::string t = "\"";
    for (int i = 0, n = 3 + static_cast<int>(rng() % 9); i < n; ++i) t += pieces[rng() % 7];
    return t + "\"";
  };
  // A list too large for a leaf, so the dictionary holding it is a node.
  std::string large = "0";
  for (int i = 0; i < 40; ++i) large += ",0";
  for (int round = 0; round < 3; ++round) {
    std::string json = "{";
    for (int list = 0; list < 3; ++list) {
      json += (list ? ",\"l" : "\"l") + std::to_string(list) + "\":[" + text();
      for (int i = 0; i < 2000; ++i) {
        json += rng() % 2 ? ",{\"t\":" + text() + ",\"n\":" + std::to_string(i) + "}"
                          : ",[" + text() + "," + text() + "]";
        if (rng() % 50 == 0) json += ",{\"big\":[" + large + "],\"t\":" + text() + "}";
      }
      json += "]";
    }
    json += "}";
    ExpectReadAsTheTokenReaderReadsIt(json);
  }
}

double SimpleDouble(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

void ExpectSameBits(const std::string& text, double expected) {
  for (Path path : kPaths) {
    SCOPED_TRACE(std::string(Name(path)) + " " + text);
    AttrPtr<Attr> tree = ParseBy(path, "[" + text + "]");
    AttrPtr<AttrValue> v = tree->AsList()->GetValue(0);
    ASSERT_EQ(v->AttrValueType(), AttrValueType::DOUBLE);
    EXPECT_EQ(std::bit_cast<uint64_t>(v->ToDouble()), std::bit_cast<uint64_t>(expected));
  }
}

TEST(JsonFastPathTest, NumbersAtTheEdgesOfTheFastConversion) {
  const char* cases[] = {
      // exact products: mantissa up to 2^53, powers of ten up to 22
      "9007199254740992.0",
      "9007199254740993.0",
      "9007199254740992e22",
      "9007199254740993e22",
      "1e22",
      "1e23",
      "1e-22",
      "1e-23",
      "0.1",
      "0.30000000000000004",
      "123.456e-5",
      // 19 significant digits are gathered, the 20th falls back to the text
      "1234567890123456789.0",
      "12345678901234567890.5",
      "9999999999999999999e-3",
      "0.1234567890123456789",
      "0.12345678901234567891",
      "0.000000000000000000000000001234567890123456789",
      // the ends of the range, subnormals and the halfway points below them
      "1.7976931348623157e308",
      "1.7976931348623158e308",
      "2.2250738585072011e-308",
      "2.2250738585072014e-308",
      "4.9406564584124654e-324",
      "2.4703282292062327e-324",
      "2.4703282292062328e-324",
      "1e-400",
      "-1e-400",
      // ties between two doubles, where the fast method may have to give up
      "9007199254740993",
      "7.2057594037927933e16",
      "8.988465674311580536566680e307",
      "-0.0",
      "0e400",
      "-0.000e-5",
      "2.0000000000000002220446049250313080847263336181640625",
      "1.00000000000000011102230246251565404236316680908203125",
      // runs of eight digits taken at once, around the leading zeros and the 19-digit limit
      "1.2345678",
      "12345678.87654321",
      "1234567.8765432",
      "0.00000001234567890123",
      "0.0000000012345678901234567",
      "12345678901.23456789",
      "123456789012.3456789",
      "1.234567890123456789e-5",
      "-98765432.123456789012",
  };
  for (const char* text : cases) {
    double expected = SimpleDouble(text);
    if (std::string(text).find("e-400") != std::string::npos) expected = text[0] == '-' ? -0.0 : 0.0;
    if (std::string(text) == "9007199254740993") continue;  // an integer: read as a Long
    ExpectSameBits(text, expected);
  }
  for (Path path : kPaths) {
    EXPECT_EQ(Failure(path, "[1.7976931348623159e308]"), "Number out of range at offset 1.");
    EXPECT_EQ(Failure(path, "[-1e400]"), "Number out of range at offset 1.");
    EXPECT_EQ(Failure(path, "[123456789e99999999999]"), "Number out of range at offset 1.");
  }
}

TEST(JsonFastPathTest, IntegersOfEveryLengthReadAsTheLibraryReadsThem) {
  std::mt19937_64 rng(99);
  for (size_t length = 1; length <= 19; ++length)
    for (int round = 0; round < 20; ++round) {
      std::string text(1, static_cast<char>('1' + rng() % 9));
      while (text.size() < length) text += static_cast<char>('0' + rng() % 10);
      if (round % 2) text.insert(0, "-");
      int64_t expected = 0;
      if (std::from_chars(text.data(), text.data() + text.size(), expected).ec != std::errc()) continue;
      for (Path path : kPaths) {
        SCOPED_TRACE(std::string(Name(path)) + " " + text);
        AttrPtr<AttrValue> v = ParseBy(path, "[" + text + "]")->AsList()->GetValue(0);
        EXPECT_EQ(v->AttrValueType(),
                  expected >= INT32_MIN && expected <= INT32_MAX ? AttrValueType::INT : AttrValueType::LONG);
        EXPECT_EQ(v->ToLong(), expected);
      }
    }
}

// Short numbers are read a word at a time when enough input follows them; each form must read, or
// fail, exactly as it does at the end of the input, where the byte-at-a-time scan reads it.
TEST(JsonFastPathTest, ShortNumbersReadTheSameWithAndWithoutInputAfterThem) {
  const char* forms[] = {
      "0",
      "-0",
      "7",
      "-7",
      "1234567",
      "-1234567",
      "12345678",
      "-12345678",
      "2147483647",
      "-2147483648",
      "1700000000",
      "123456789012345",
      "-123456789012345",
      "1234567890123456",
      "99999999",
      "100000000",
      "12345678.5",
      "123456789.25",
      "12345678e3",
      "-17.127678190340756",
      "9.7383514305791543",
      "1454.4283803035862",
      "123456789012.1234567",
      "1234567890123.1234567",
      "0.000000000000001",
      "0.0000000000000001",
      "12345678.12345678",
      "-0.12345678901234567",
      "9007199254740993.5",
      "0.0",
      "-0.0",
      "0.5",
      "-0.5",
      "0.05",
      "0.0000001",
      "12.34",
      "1.2345678",
      "1234567.1234567",
      "1234567.12345678",
      "9999999.9999999",
      "9999999999.999999999",
      "0.1234567",
      "0.30000001",
      "1.5e3",
      "1.5E-3",
      "1e5",
      "-0e0",
      // forms the full scan rejects
      "01",
      "-01",
      "00.5",
      "1.",
      "-",
      "-.5",
      "1.x",
      "1x",
      "1.2.3",
      "1-",
      "1e",
      "0x10",
      "1.5e",
      "--1",
      "0012345678",
      "12345678x",
      "123456789012345.",
  };
  const char* delimiters[] = {",", "]", " ", "\n", "\t", "\r"};
  for (const char* form : forms)
    for (const char* delimiter : delimiters) {
      // The same document but for white space after the number, where white space may go.
      const std::string d = delimiter;
      const std::string room(40, ' ');
      const std::string head = "[" + std::string(form) + d;
      const std::string tight = d == "," ? head + "0]" : d == "]" ? head : head + "]";
      const std::string roomy = d == "," ? head + room + "0]" : d == "]" ? head + room : head + room + "]";
      for (Path path : kPaths) {
        SCOPED_TRACE(std::string(Name(path)) + " " + roomy);
        const std::string failure = Failure(path, tight);
        EXPECT_EQ(Failure(path, roomy), failure);
        if (!failure.empty()) continue;
        AttrPtr<AttrValue> a = ParseBy(path, tight)->AsList()->GetValue(0);
        AttrPtr<AttrValue> b = ParseBy(path, roomy)->AsList()->GetValue(0);
        ASSERT_EQ(b->AttrValueType(), a->AttrValueType());
        if (a->AttrValueType() == AttrValueType::DOUBLE) {
          EXPECT_EQ(std::bit_cast<uint64_t>(b->ToDouble()), std::bit_cast<uint64_t>(a->ToDouble()));
          EXPECT_EQ(std::bit_cast<uint64_t>(a->ToDouble()), std::bit_cast<uint64_t>(SimpleDouble(form)));
        } else {
          EXPECT_EQ(b->ToLong(), a->ToLong());
        }
      }
    }
}

TEST(JsonFastPathTest, GeneratedDoublesReadAsTheLibraryReadsThem) {
  std::mt19937_64 rng(20260101);
  std::string json = "[";
  std::vector<double> expected;
  for (int i = 0; i < 4000; ++i) {
    double d;
    do d = std::bit_cast<double>(rng());
    while (!std::isfinite(d));
    if (i % 4 == 1) d = std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 80));
    char buf[64];
    char* end;
    switch (i % 5) {
      case 0:
        end = std::to_chars(buf, buf + sizeof buf, d).ptr;
        break;
      case 1:
        end = buf + std::snprintf(buf, sizeof buf, "%.17g", d);
        break;
      case 2:
        end = buf + std::snprintf(buf, sizeof buf, "%.15g", d);
        break;
      case 3:
        end = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific,
                            static_cast<int>(rng() % 22))
                  .ptr;
        break;
      default:
        end = buf + std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(rng() % 25), std::fmod(d, 1e6));
        break;
    }
    std::string text(buf, end);
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    if (i) json += i % 7 ? "," : ",\n  ";
    json += text;
    expected.push_back(SimpleDouble(text));
  }
  json += "]";
  for (Path path : kPaths) {
    SCOPED_TRACE(Name(path));
    AttrPtr<AttrList> list = ParseBy(path, json)->AsList();
    ASSERT_EQ(list->Count(), static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i)
      ASSERT_EQ(std::bit_cast<uint64_t>(list->GetValue(static_cast<int32_t>(i))->ToDouble()),
                std::bit_cast<uint64_t>(expected[i]))
          << i;
  }
}

TEST(JsonFastPathTest, DictionariesAroundSixteenKeysWithARepeatedKey) {
  // The reader checks the first keys for repeats with a bit mask and the later ones with a filter of
  // their hashes (compared only on a shared hash); a repeat found, the last value wins in the first
  // place, and lookups find every key afterwards.
  for (Path path : kPaths)
    for (size_t count : {3u, 4u, 5u, 15u, 16u, 17u, 18u, 40u, 255u, 256u, 257u, 300u, 1000u})
      // Short keys, long ones (of 19 to 21 bytes, and of 30 to 32, across the 31 bytes the key scan
      // reads at once), keys that differ only from their eighth byte on, and only in their middle bytes.
      for (const char* stem : {"k", "a_rather_long_key_", "profile_background_image_url_", "level_1", "t_"})
        for (size_t repeat : {size_t{0}, count / 2, count - 1})
          // The repeat as written, or with its first letter escaped (read the slow way).
          for (bool escaped : {false, true}) {
            SCOPED_TRACE(std::string(Name(path)) + " " + std::to_string(count) + " " + stem + " repeat " +
                         std::to_string(repeat) + (escaped ? " escaped" : ""));
            auto key = [&](size_t i) { return stem + std::to_string(i); };
            std::string json = "{\"d\":{";
            for (size_t i = 0; i < count; ++i) json += "\"" + key(i) + "\":" + std::to_string(i) + ",";
            std::string again = key(repeat);
            if (escaped)
              again = "\\u00" + std::string(1, "0123456789abcdef"[again[0] >> 4]) +
                      std::string(1, "0123456789abcdef"[again[0] & 15]) + again.substr(1);
            json += "\"" + again + "\":-1}}";
            AttrPtr<AttrDic> d = ParseBy(path, json)->AsDic()->Get("d")->AsDic();
            ASSERT_EQ(d->Count(), static_cast<int32_t>(count));
            std::vector<std::string> keys = d->Keys();
            for (size_t i = 0; i < count; ++i) {
              EXPECT_EQ(keys[i], key(i));
              EXPECT_EQ(d->GetValue(key(i))->ToInt(), i == repeat ? -1 : static_cast<int32_t>(i));
            }
            EXPECT_FALSE(d->ContainsKey(key(count)));
            EXPECT_TRUE(d->Remove(key(0)));
            d->SetValue(key(count), 7);
            EXPECT_EQ(d->GetValue(key(count))->ToInt(), 7);
            EXPECT_FALSE(d->ContainsKey(key(0)));
          }
}

TEST(JsonFastPathTest, LargeDictionaryWithRepeatsOnBothSidesOfTheFilter) {
  // Past a few hundred keys the reader leaves the repeat check to the dictionary's close; repeats
  // read before and after that point, beside nested dictionaries with keys of their own, all keep
  // the last value in the first place.
  for (Path path : kPaths) {
    SCOPED_TRACE(Name(path));
    auto key = [](size_t i) { return "level_" + std::to_string(i); };
    std::string json = "{\"d\":{";
    for (size_t i = 0; i < 700; ++i) {
      if (i) json += ",";
      json += "\"" + key(i) + "\":";
      json += i % 50 == 0 ? "{\"a\":1,\"b\":2,\"c\":3,\"d\":4,\"e\":5,\"a\":" + std::to_string(i) + "}"
                          : std::to_string(i);
      if (i == 100) json += ",\"" + key(10) + "\":-10";
      if (i == 400) json += ",\"" + key(20) + "\":-20,\"" + key(301) + "\":-301";
    }
    json += ",\"" + key(699) + "\":-699}}";
    AttrPtr<AttrDic> d = ParseBy(path, json)->AsDic()->Get("d")->AsDic();
    ASSERT_EQ(d->Count(), 700);
    std::vector<std::string> keys = d->Keys();
    for (size_t i = 0; i < 700; ++i) {
      ASSERT_EQ(keys[i], key(i));
      if (i % 50 == 0) {
        AttrPtr<AttrDic> inner = d->Get(key(i))->AsDic();
        EXPECT_EQ(inner->Count(), 5);
        EXPECT_EQ(inner->GetValue("a")->ToInt(), static_cast<int32_t>(i));
        continue;
      }
      const bool repeated = i == 10 || i == 20 || i == 301 || i == 699;
      EXPECT_EQ(d->GetValue(key(i))->ToInt(), repeated ? -static_cast<int32_t>(i) : static_cast<int32_t>(i));
    }
  }
}

TEST(JsonFastPathTest, SmallDictionariesWithARepeatAtEachPlace) {
  // Whatever pair of a small dictionary repeats, and whether the dictionary becomes a leaf (nested,
  // scalars only) or a node (at the top, or holding a node), the last value wins in the first place
  // and the other keys keep their order.
  struct Form {
    const char* name;
    bool nested;    // the dictionary is the value of "d", below the top
    bool withNode;  // it ends with a member too large for a leaf
  };
  const Form forms[] = {{"leaf", true, false}, {"node", false, false}, {"node with a node", true, true}};
  // A list too large for a leaf, so the dictionary holding it is a node.
  std::string large = ",\"z\":[0";
  for (int i = 0; i < 40; ++i) large += ",0";
  large += "]";
  for (const Form& form : forms)
    for (const char* stem : {"k", "a_rather_long_key_"})
      for (size_t count = 1; count <= 17; ++count)
        for (size_t first = 0; first < count; ++first)
          for (size_t again = first + 1; again <= count; ++again) {
            SCOPED_TRACE(std::string(form.name) + " " + stem + " " + std::to_string(count) + " keys, key " +
                         std::to_string(first) + " again at " + std::to_string(again));
            // Key `first` is written again at place `again` (shifting the later ones).
            auto key = [&](size_t i) { return stem + std::to_string(i); };
            std::string json = form.nested ? "{\"d\":{" : "{";
            for (size_t i = 0, k = 0; i <= count; ++i) {
              if (i) json += ",";
              if (i == again) {
                json += "\"" + key(first) + "\":-1";
              } else {
                json += "\"" + key(k) + "\":" + std::to_string(k);
                ++k;
              }
            }
            json += (form.withNode ? large : std::string()) + (form.nested ? "}}" : "}");
            AttrPtr<Attr> tree = ParseBy(Path::Bytes, json);
            AttrPtr<AttrDic> d = form.nested ? tree->AsDic()->Get("d")->AsDic() : tree->AsDic();
            const size_t members = count + (form.withNode ? 1 : 0);
            ASSERT_EQ(d->Count(), static_cast<int32_t>(members));
            std::vector<std::string> keys = d->Keys();
            for (size_t i = 0; i < count; ++i) {
              EXPECT_EQ(keys[i], key(i));
              EXPECT_EQ(d->GetValue(key(i))->ToInt(), i == first ? -1 : static_cast<int32_t>(i));
            }
          }
}

TEST(JsonFastPathTest, LiteralsReadTheSameNearAndFarFromTheEnd) {
  // Far from the end of the input a literal's first four bytes are compared as one word; right at
  // the end byte by byte. Both read the same values and fail with the same text at the same place.
  struct Case {
    const char* literal;
    const char* read;  // the list read back, or the failure
  };
  const Case cases[] = {
      {"true", "[True]"},
      {"True", "[True]"},
      {"false", "[False]"},
      {"False", "[False]"},
      {"null", "[]"},  // a null child prints as nothing
      {"truex", "Unexpected character 'x' at offset 5."},
      {"nulll", "Unexpected character 'l' at offset 5."},
      {"falsee", "Unexpected character 'e' at offset 6."},
      {"fals", "Unexpected character 'f' at offset 1."},
      {"falsy", "Unexpected character 'f' at offset 1."},
      {"tRue", "Unexpected character 't' at offset 1."},
      {"nul", "Unexpected character 'n' at offset 1."},
      {"Null", "Unexpected character 'N' at offset 1."},
  };
  for (Path path : kPaths)
    for (const Case& c : cases)
      for (size_t after : {0, 1, 3, 4, 7, 12}) {
        // In a dictionary the literal is a member's value; the offsets are the list's, moved.
        const std::string padding(after, ' ');
        const std::string member = "{\"k\":" + std::string(c.literal) + padding + "}";
        SCOPED_TRACE(std::string(Name(path)) + " " + member);
        if (c.read[0] != '[') {
          const std::string what = c.read;
          const size_t at = what.find(" at offset ") + 11;
          const size_t offset = std::stoul(what.substr(at)) + 4;
          EXPECT_EQ(Failure(path, member), what.substr(0, at) + std::to_string(offset) + ".");
        } else {
          ASSERT_EQ(Failure(path, member), "");
          EXPECT_EQ(ParseBy(path, member)->AsDic()->Count(), 1);
        }
        const std::string json = "[" + std::string(c.literal) + padding + "]";
        SCOPED_TRACE(std::string(Name(path)) + " " + json);
        const std::string failure = Failure(path, json);
        if (c.read[0] != '[') {
          EXPECT_EQ(failure, c.read);
          continue;
        }
        ASSERT_EQ(failure, "");
        AttrPtr<AttrList> list = ParseBy(path, json)->AsList();
        EXPECT_EQ(list->Count(), 1);
        EXPECT_EQ(list->ToString(), c.read);
      }
}

TEST(JsonFastPathTest, LiteralsFollowedByEachKindOfByte) {
  // What may follow a literal ends it; anything else is an error at that byte. In lists and as the
  // value of a member, near the end of the input and far from it.
  for (const char* literal : {"true", "false", "null", "True", "False"})
    for (const char* next : {",", "]", "}", " ", "\n", "\t", "\r", "x", "0", "e", ":"})
      for (bool member : {false, true})
        for (size_t after : {0u, 1u, 8u}) {
          const std::string json = std::string(member ? "{\"k\":" : "[") + literal + next + " 1" +
                                   (member ? "}" : "]") + std::string(after, ' ');
          SCOPED_TRACE(json);
          const std::string expected = Failure(Path::Trickle, json);
          for (Path path : {Path::Text, Path::Bytes}) {
            SCOPED_TRACE(Name(path));
            EXPECT_EQ(Failure(path, json), expected);
            if (expected.empty()) {
              EXPECT_TRUE(Attr::Equals(ParseBy(path, json).get(), ParseBy(Path::Trickle, json).get()));
            }
          }
        }
}

TEST(JsonFastPathTest, TextsCheckedForUtf8AsTheByteCheckDoes) {
  // Random bytes (no quote, backslash or control byte) inside a text, after ASCII runs of varying
  // length: the reader accepts exactly the valid UTF-8 ones.
  std::mt19937 rng(77);
  const unsigned char lead[] = {0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5,
                                0xC0, 0x80, 0xBF, 0xA0, 0x9F, 0x8F, 0x90};
  for (int round = 0; round < 3000; ++round) {
    std::string text(rng() % 40, 'a');
    for (int k = 0, n = 1 + static_cast<int>(rng() % 6); k < n; ++k) {
      if (rng() % 3 == 0)
        text += static_cast<char>(lead[rng() % sizeof lead]);
      else
        text += static_cast<char>(0x80 + rng() % 0x40);
      if (rng() % 4 == 0) text.append(rng() % 20, 'b');
    }
    const bool valid = Engyn::Utf8::IsValid(text);
    for (Path path : {Path::Text, Path::Trickle}) {
      SCOPED_TRACE(std::string(Name(path)) + " round " + std::to_string(round));
      const std::string failure = Failure(path, "[\"" + text + "\"]");
      if (valid)
        EXPECT_EQ(failure, "");
      else
        EXPECT_EQ(failure, "Invalid UTF-8 in string at offset 1.");
    }
  }
}

// The tree builder checks the rest of its input at the first text that needs the UTF-8 check, and
// then no later text: each document here has a valid non-ASCII text first (plain or with escapes,
// short or long), then texts, keys and bytes outside texts, valid or not, and a wrong token before or
// after a bad text; every path gives the same tree or the same error at the same offset.
TEST(JsonFastPathTest, LaterTextsCheckedForUtf8AfterAValidFirstOne) {
  const std::string firsts[] = {"\"\xC3\xA9\"", "\"caf\xC3\xA9 \\u00e9\"",
                                "\"" + std::string(70, 'a') + "\xE6\x97\xA5\\n\"",
                                "\"" + std::string(40, 'b') + "\xF0\x9F\x98\x80\""};
  const std::string laters[] = {"\"ok \xD0\x96\"",
                                "\"bad \xC3\x28\"",
                                "\"" + std::string(50, 'c') + "\xED\xA0\x80\"",
                                "\"cut \\u0041\xE2\x82\"",
                                "\"" + std::string(33, 'd') + "\xF4\x90\x80\x80 \\t\"",
                                "\"\xC2\"",
                                "\xC3\xA9",
                                "tru",
                                "{\"k\xC3\x28\":1}",
                                "{\"\xD0\x96\xD0\x96\":\"\x80\"}"};
  for (const std::string& first : firsts)
    for (const std::string& later : laters)
      for (const std::string& json :
           {"[" + first + "," + later + "]", "{\"a\":" + first + ",\"b\":[1," + later + "]}",
            "[" + first + ",\"x\"," + later + ",\"\xC3\x28\"]", "[" + first + "," + later + ",}",
            "[" + first + ",[" + later + "] ,\"z\"]"}) {
        SCOPED_TRACE(json);
        ExpectAsTheTokenReader(json, [](const AttrPtr<Attr>& tree, const AttrPtr<Attr>& tokens) {
          EXPECT_TRUE(Attr::Equals(tree.get(), tokens.get()));
        });
      }
  // A bad text after the first non-ASCII one is told at its own quote.
  EXPECT_EQ(Failure(Path::Bytes, "[\"\xC3\xA9\",\"bad \xC3\x28\"]"), "Invalid UTF-8 in string at offset 6.");
  EXPECT_EQ(Failure(Path::Text, "[\"\xC3\xA9\\n\",1,\"\xC2\"]"), "Invalid UTF-8 in string at offset 10.");
}

// Large documents whose texts that need the UTF-8 check come dense (long texts in other scripts,
// where the reader checks the input ahead of a text at once) and sparse (a short one among numbers
// and ASCII texts, where it checks each alone), in turns, so the reader goes from one way to the other
// and back; sequences of two to four bytes fall across the ends of what it checks ahead. Read whole,
// each as the token reader reads it; with one text made wrong at each of several places (in either
// kind of stretch, first or last of one, outside any text), the error is told at that text's quote.
TEST(JsonFastPathTest, LargeDocumentsCheckedForUtf8AheadAndAlone) {
  std::mt19937 rng(91);
  const char* letters[] = {"\xC3\xA9", "\xD0\x96", "\xE6\x97\xA5", "\xF0\x9F\x98\x80",
                           "a",        " ",        "\\u00e9",      "\\n"};
  std::string json = "[";
  std::vector<size_t> quotes;  // where each text that needs the check opens
  for (int stretch = 0; stretch < 8; ++stretch) {
    const bool dense = stretch % 2 == 0;
    const size_t until = json.size() + (dense ? 20000 + rng() % 30000 : 40000 + rng() % 40000);
    while (json.size() < until) {
      if (dense || rng() % 12 == 0) {
        quotes.push_back(json.size());
        json += '"';
        for (size_t k = 0, n = dense ? 20 + rng() % 400 : 1 + rng() % 6; k < n; ++k)
          json += letters[rng() % 8];
        json += "\",";
      } else if (rng() % 2) {
        json += std::to_string(rng()) + ",\n    ";
      } else {
        json += "\"" + std::string(1 + rng() % 40, 'q') + "\", ";
      }
    }
  }
  json += "0]";
  ExpectReadAsTheTokenReaderReadsIt(json);
  std::vector<size_t> picks = {0, 1, quotes.size() / 2, quotes.size() - 1};
  for (int i = 0; i < 12; ++i) picks.push_back(rng() % quotes.size());
  for (size_t i = 1; i < quotes.size(); ++i)  // the first and last texts of each stretch
    if (quotes[i] - quotes[i - 1] > 2000) picks.insert(picks.end(), {i - 1, i});
  for (size_t pick : picks) {
    std::string bad = json;
    bad.insert(quotes[pick] + 1, "\xC3\x28");
    SCOPED_TRACE("text " + std::to_string(pick) + " of " + std::to_string(quotes.size()));
    const std::string expected = "Invalid UTF-8 in string at offset " + std::to_string(quotes[pick]) + ".";
    EXPECT_EQ(Failure(Path::Bytes, bad), expected);
    EXPECT_EQ(Failure(Path::Text, bad), expected);
  }
  // A wrong byte between two values, after texts checked ahead and alone.
  for (size_t pick : {quotes.size() / 3, quotes.size() - 2}) {
    std::string bad = json;
    bad.insert(quotes[pick], "\xC3\xA9 ");
    EXPECT_EQ(Failure(Path::Bytes, bad), Failure(Path::Trickle, bad));
    EXPECT_NE(Failure(Path::Bytes, bad), "");
  }
}

// The 16-byte block check against the byte check of the engine's text module: every pair of bytes,
// and sequences of three and four bytes valid and invalid in every position, put across the edges of
// the blocks (after 12 to 33 ASCII bytes), cut off at the end of the text, or followed by more text.
TEST(JsonFastPathTest, Utf8BlockCheckAgreesAcrossBlockEdges) {
  using Detail::JsonScanner;
  const auto agree = [](const std::string& text) {
    const bool expected = Engyn::Utf8::IsValid(text);
    if (JsonScanner::ValidUtf8Blocks(text.data(), text.size()) == expected &&
        JsonScanner::ValidUtf8(text.data(), text.size()) == expected)
      return true;
    std::string hex;
    for (unsigned char c : text)
      hex += "0123456789ABCDEF"[c >> 4], hex += "0123456789ABCDEF"[c & 15], hex += ' ';
    ADD_FAILURE() << "expected " << expected << " for " << hex;
    return false;
  };
  const auto placed = [](size_t before, const std::string& sequence, size_t after) {
    return std::string(before, 'a') + sequence + std::string(after, 'z');
  };
  // Known answers, so the reference is held to the forms too.
  EXPECT_TRUE(agree(placed(14, "\xF0\x9F\x98\x80", 20)));
  EXPECT_TRUE(Engyn::Utf8::IsValid(placed(14, "\xF0\x9F\x98\x80", 20)));
  for (const char* bad : {"\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE0\x9F\xBF", "\xC1\xBF",
                          "\xF8\x88\x80\x80\x80", "\x80", "\xC2", "\xE2\x82", "\xF0\x9F\x98"}) {
    EXPECT_FALSE(Engyn::Utf8::IsValid(placed(15, bad, 20))) << bad;
    EXPECT_TRUE(agree(placed(15, bad, 20))) << bad;
  }
  const size_t edges[] = {12, 13, 14, 15, 16, 17, 29, 30, 31, 32, 33};
  std::string pair(2, '\0');
  for (unsigned a = 0x80; a < 0x100; ++a) {
    for (unsigned b = 1; b < 0x100; ++b) {
      pair[0] = static_cast<char>(a);
      pair[1] = static_cast<char>(b);
      for (size_t at : {size_t{14}, size_t{15}, size_t{31}})
        if (!agree(placed(at, pair, 18))) return;
    }
  }
  const unsigned char leads3[] = {0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF};
  const unsigned char leads4[] = {0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xF7, 0xF8, 0xFF};
  const unsigned char follows[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                   0xBF, 0xC0, 0xC2, 0xE0, 0xF0, 0xFF};
  for (unsigned char lead : leads3) {
    for (unsigned second = 1; second < 0x100; ++second) {
      for (unsigned char third : follows) {
        const std::string seq{static_cast<char>(lead), static_cast<char>(second), static_cast<char>(third)};
        for (size_t at : edges)
          if (!agree(placed(at, seq, 17))) return;
      }
    }
  }
  for (unsigned char lead : leads4) {
    for (unsigned char second : follows) {
      for (unsigned char third : follows) {
        for (unsigned fourth = 1; fourth < 0x100; ++fourth) {
          const std::string seq{static_cast<char>(lead), static_cast<char>(second), static_cast<char>(third),
                                static_cast<char>(fourth)};
          for (size_t at : {size_t{12}, size_t{13}, size_t{14}, size_t{15}, size_t{28}, size_t{31}})
            if (!agree(placed(at, seq, 17))) return;
        }
      }
    }
  }
  // Each valid sequence cut after each of its bytes, at the end of texts of 32 to 50 bytes, and
  // several valid sequences in a row over the edges.
  const std::string valid[] = {"\xC3\xA9",     "\xE2\x82\xAC",     "\xED\x9F\xBF",
                               "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"};
  for (const std::string& seq : valid) {
    for (size_t keep = 1; keep <= seq.size(); ++keep)
      for (size_t before = 32 - keep; before <= 50; ++before)
        if (!agree(placed(before, seq.substr(0, keep), 0))) return;
    std::string run;
    while (run.size() < 70) run += seq;
    for (size_t before = 0; before < 17; ++before)
      if (!agree(placed(before, run, 1))) return;
  }
}

// The writer's form by its definition: 15 digits when they read back, else 17.
std::string DefinedForm(double v) {
  char buf[Detail::kNumberTextMax];
  std::string text(buf, Detail::FormatGeneral(buf, v, 15));
  double back = 0;
  std::from_chars(text.data(), text.data() + text.size(), back);
  if (back == v) return text;
  return std::string(buf, Detail::FormatGeneral(buf, v, 17));
}

TEST(JsonFastPathTest, DoubleFormsAroundPowersOfTenAndTheIntegerRange) {
  // The integer-only form covers doubles from about 1e-6 up to 2^53; around its edges, around each
  // power of ten (where the digit count changes) and around powers of two (lopsided intervals).
  std::vector<double> values;
  for (int k = -9; k <= 17; ++k) {
    const double p = std::pow(10.0, k);
    double up = p, down = p;
    for (int i = 0; i < 40; ++i) {
      values.push_back(up);
      values.push_back(-down);
      up = std::nextafter(up, INFINITY);
      down = std::nextafter(down, 0.0);
    }
  }
  for (int k = -25; k <= 54; ++k) {
    const double p = std::ldexp(1.0, k);
    values.push_back(p);
    values.push_back(std::nextafter(p, 0.0));
    values.push_back(std::nextafter(p, INFINITY));
  }
  // Decimals of 15 and 16 digits sit near the edge between the two forms.
  std::mt19937_64 rng(3);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 15 + static_cast<int>(rng() % 3);
    const int exponent = static_cast<int>(rng() % 24) - 8;
    const std::string text = std::to_string(100000000000000000ULL + rng() % 900000000000000000ULL)
                                 .substr(0, static_cast<size_t>(digits)) +
                             "e" + std::to_string(exponent - digits + 1);
    values.push_back(SimpleDouble(text));
  }
  for (double v : values) {
    char buf[Detail::kNumberTextMax];
    ASSERT_EQ(std::string(buf, Detail::FormatRoundTrip(buf, v)), DefinedForm(v))
        << std::bit_cast<uint64_t>(v);
  }
}

// A random tree of every kind of value, written with random white space.
void Generate(std::mt19937& rng, std::string& out, int depth) {
  static const char* pieces[] = {"a",    "ü",       "日本",           "😀",          "\\n",
                                 "\\\"", "\\u00e9", "\\ud83d\\ude00", "long text ", "x"};
  auto ws = [&] { out += White(rng() % 3 == 0 ? rng() % 24 : 0); };
  auto text = [&] {
    out += '"';
    for (int i = 0, n = static_cast<int>(rng() % 12); i < n; ++i) out += pieces[rng() % 10];
    out += '"';
  };
  const unsigned kind = depth > 4 ? rng() % 5 : rng() % 7;
  switch (kind) {
    case 0:
      text();
      break;
    case 1:
      out += std::to_string(static_cast<int64_t>(rng()) - (1 << 30)) + (rng() % 2 ? "" : "123456");
      break;
    case 2: {
      char buf[40];
      const double d = std::ldexp(static_cast<double>(rng()), -static_cast<int>(rng() % 60));
      std::string number(buf, std::to_chars(buf, buf + sizeof buf, d).ptr);
      if (number.find_first_of(".e") == std::string::npos) number += ".5";
      out += number;
      break;
    }
    case 3:
      out += rng() % 2 ? "true" : "false";
      break;
    case 4:
      out += "null";
      break;
    case 5: {
      out += '[';
      for (int i = 0, n = static_cast<int>(rng() % 8); i < n; ++i) {
        if (i) out += ',';
        ws();
        Generate(rng, out, depth + 1);
        ws();
      }
      out += ']';
      break;
    }
    default: {
      out += '{';
      for (int i = 0, n = static_cast<int>(rng() % 24); i < n; ++i) {
        if (i) out += ',';
        ws();
        out += "\"k" + std::to_string(rng() % 30) + (rng() % 4 ? "" : "_with_a_long_name") + "\"";
        ws();
        out += ':';
        ws();
        Generate(rng, out, depth + 1);
      }
      out += '}';
    }
  }
}

TEST(JsonFastPathTest, GeneratedDocumentsAgreeOnEveryPathAndRoundTrip) {
  std::mt19937 rng(4242);
  JsonAttrSerializer compact;
  JsonAttrSerializer indented;
  indented.SetPrettyPrint(true);
  for (int round = 0; round < 300; ++round) {
    std::string json = "{\"doc\":";
    Generate(rng, json, 0);
    json += "}";
    SCOPED_TRACE(json);
    // The token reader fed a byte at a time is the simple path the others are held to.
    AttrPtr<Attr> simple = ParseBy(Path::Trickle, json);
    for (Path path : {Path::Text, Path::Bytes})
      EXPECT_TRUE(Attr::Equals(simple.get(), ParseBy(path, json).get()));
    for (const JsonAttrSerializer* writer : {&compact, &indented}) {
      const std::string written = writer->SerializeString(simple);
      for (Path path : kPaths) {
        AttrPtr<Attr> back = ParseBy(path, written);
        EXPECT_TRUE(Attr::Equals(simple.get(), back.get()));
        EXPECT_EQ(writer->SerializeString(back), written);
      }
    }
  }
}

// Small containers of scalars and of such containers, with texts from empty to longer than the
// reader's room for them in one piece.
void GenerateLeaf(std::mt19937& rng, std::string& out, int depth) {
  const bool dic = rng() % 2;
  out += dic ? '{' : '[';
  for (int i = 0, n = static_cast<int>(rng() % 6); i < n; ++i) {
    if (i) out += ',';
    if (dic) out += "\"k" + std::to_string(i) + "\":";
    switch (rng() % 6) {
      case 0:
        if (depth < 4) {
          GenerateLeaf(rng, out, depth + 1);
          break;
        }
        [[fallthrough]];
      case 1:
        out += '"' + std::string(rng() % 40, static_cast<char>('a' + rng() % 26)) + '"';
        break;
      case 2:
        out += '"' + std::string(rng() % 97 == 0 ? 70000 + rng() % 100 : 15 + rng() % 300, 'q') + '"';
        break;
      case 3:
        out += std::to_string(static_cast<int32_t>(rng()));
        break;
      case 4:
        out += "-12.75";
        break;
      default:
        out += "true";
    }
  }
  out += dic ? '}' : ']';
}

// The trees and errors of both fast paths are the token reader's, and so are the keys' order.
void ExpectSameAsTheTokenReader(const std::string& json) {
  ExpectAsTheTokenReader(json, [](const AttrPtr<Attr>& tree, const AttrPtr<Attr>& tokens) {
    EXPECT_TRUE(Attr::Equals(tree.get(), tokens.get()));
    JsonAttrSerializer compact;
    EXPECT_EQ(compact.SerializeString(tree), compact.SerializeString(tokens));
  });
}

TEST(JsonFastPathTest, IndentsRepeatedBeforeChildrenAndChangedAtOnePlace) {
  // Records of three members in a list, each child after a newline and an indent of the same length;
  // at one place (the first member of the second record, its third member, the record after a comma,
  // the first record of the next list) the run differs: shorter or longer, of the same length with a
  // tab or a return in it, with more white space or a wrong byte after it, or cut by the end.
  const auto indent = [](size_t n) { return "\n" + std::string(n, ' '); };
  const std::vector<std::string> changes = {"<shorter>", "<longer>", "\t", "\r", "+ ", "+\t", "+\x01", "+x"};
  for (size_t n : {0u, 1u, 2u, 13u, 14u, 15u, 16u, 29u, 30u, 31u, 32u, 40u})
    for (size_t place = 0; place < 4; ++place)
      for (const std::string& change : changes)
        for (size_t at : {size_t{0}, n / 2, n}) {
          SCOPED_TRACE("indent " + std::to_string(n) + " place " + std::to_string(place) + " change " +
                       change + " at " + std::to_string(at));
          std::string changed = indent(n);
          if (change == "<shorter>")
            changed = indent(n ? n - 1 : 0);
          else if (change == "<longer>")
            changed = indent(n + 1);
          else if (change[0] == '+')
            changed += change.substr(1);
          else
            changed[std::min(at, changed.size() - 1)] = change[0];
          // place 0: before a record's first member, 1: before its third, 2: before a record, 3:
          // before the first record of the second list.
          const auto run = [&](size_t where) { return where == place ? changed : indent(n); };
          std::string json = "{\"a\":[";
          for (int r = 0; r < 3; ++r) {
            if (r) json += ",";
            json += (r == 1 ? run(2) : indent(n)) + "{" + (r == 1 ? run(0) : indent(n)) +
                    "\"id\": " + std::to_string(r) + "," + indent(n) + "\"name\": \"n" + std::to_string(r) +
                    "\"," + (r == 1 ? run(1) : indent(n)) + "\"tags\": [1," + indent(n) + "2]" + indent(n) +
                    "}";
          }
          json += "],\"b\":[" + run(3) + "{\"id\":" + indent(n) + "3}]}";
          ExpectSameAsTheTokenReader(json);
          // The same record cut within the 32 bytes after a comma or an opener.
          for (size_t cut = 1; cut <= 34; cut += 3)
            ExpectSameAsTheTokenReader(json.substr(0, json.size() - cut));
        }
}

// Three records of `members` keys each, in a list under `depth` more lists; the third record has
// `other` in place of its key at `place`.
template <class Key>
std::string RecordsOfOneShape(size_t members, size_t depth, const Key& key, const std::string& other,
                              size_t place) {
  std::string json = std::string(depth, '[') + "[";
  for (int r = 0; r < 3; ++r) {
    if (r) json += ",";
    json += "{";
    for (size_t i = 0; i < members; ++i) {
      if (i) json += ",";
      json += (r == 2 && i == place ? other : key(i)) + std::to_string(r * 100 + i);
    }
    json += "}";
  }
  return json + "]" + std::string(depth, ']');
}

TEST(JsonFastPathTest, KeysRememberedByPlaceInRecordsOfOneShape) {
  // Records repeat their keys in order; at one place a later record has another key: one with the
  // same first bytes, longer or shorter, of 14 or 15 bytes (the longest kept inline and the next),
  // with white space before its colon, escaped, not ASCII, or a repeat of an earlier key of the
  // record. The records lie at several depths, and some have more members than are kept; each is
  // read by the tree builder and by the token reader (only large documents remember keys, hence
  // the white space after each).
  const std::string pad(64 << 10, ' ');
  const std::vector<std::string> others = {"\"id\":",
                                           "\"i\":",
                                           "\"idx\":",
                                           "\"abcdefghijklmn\":",
                                           "\"abcdefghijklmno\":",
                                           "\"id\" :",
                                           "\"i\\u0064\":",
                                           "\"i\xC3\xA9\":",
                                           "\"k0\":"};
  const auto records = [](size_t members, size_t depth, const std::string& other, size_t place) {
    const auto key = [](size_t i) {
      return i == 0 ? std::string("\"id\":") : "\"k" + std::to_string(i) + "\":";
    };
    return RecordsOfOneShape(members, depth, key, other, place);
  };
  for (size_t members : {1u, 3u, 33u, 40u, 70u})
    for (size_t depth : {0u, 1u, 15u, 16u})
      for (const std::string& other : others)
        for (size_t place : {size_t{0}, members / 2, members - 1}) {
          SCOPED_TRACE("members " + std::to_string(members) + " depth " + std::to_string(depth) + " key " +
                       other + " place " + std::to_string(place));
          ExpectReadAsTheTokenReaderReadsIt(records(members, depth, other, place) + pad);
        }
  // A remembered key's bytes followed by a wrong byte, or with a control byte in them: the same
  // error at the same place.
  for (const char* wrong : {"\"id\";", "\"id\"", "\"i\x01\":", "\"id\":}"}) {
    SCOPED_TRACE(wrong);
    ExpectSameAsTheTokenReader(records(3, 1, wrong, 0) + pad);
  }
  // Two documents through one parser: the keys of the first are not the second's.
  JsonAttrParser parser;
  const std::string first = "[{\"name\":1,\"size\":2},{\"name\":3,\"size\":4}]" + pad;
  const std::string second = "[{\"size\":5,\"name\":6}]" + pad;
  ASSERT_TRUE(parser.ParseString(first));
  AttrPtr<Attr> tree = parser.ParseString(second);
  ASSERT_TRUE(tree && tree->IsList());
  EXPECT_EQ(JsonAttrSerializer().SerializeString(tree), "[{\"size\":5,\"name\":6}]");
}

TEST(JsonFastPathTest, LongKeysRememberedByPlaceInRecordsOfOneShape) {
  // Keys of 15 to 31 bytes are remembered over two blocks. At one place a later record has another
  // key: one byte changed in the first block or in the second, a byte more or less, the 30- and
  // 31-byte edge, white space before its colon, an escape, a byte not ASCII, a repeat. The records
  // come before the padding, and after it, where the last keys lie close to the end of the input.
  const std::string pad(64 << 10, ' ');
  const std::string base = "abcdefghijklmnopqrstuvwxyz0123";  // 30 bytes
  const auto key = [&](size_t i) { return "\"" + base.substr(0, 15 + i % 16) + "\":"; };
  const std::vector<std::string> others = {"\"Xbcdefghijklmnopq\":",
                                           "\"abcdefghijklmnopX\":",
                                           "\"abcdefghijklmnopqr\":",
                                           "\"abcdefghijklmnop\":",
                                           "\"abcdefghijklmn\":",
                                           "\"" + base + "\":",
                                           "\"" + base + "4\":",
                                           "\"abcdefghijklmnopq\" :",
                                           "\"abcdefghijklmnop\\u0071\":",
                                           "\"abcdefghijklmnop\xC3\xA9\":",
                                           "\"abcdefghijklmnop\x01\":",
                                           "\"abcdefghijklmnopq\";",
                                           key(0)};
  const auto records = [&](size_t members, const std::string& other, size_t place) {
    return RecordsOfOneShape(members, 0, key, other, place);
  };
  for (size_t members : {3u, 17u, 40u, 70u})
    for (const std::string& other : others)
      for (size_t place : {size_t{2}, members - 1}) {
        SCOPED_TRACE("members " + std::to_string(members) + " key " + other + " place " +
                     std::to_string(place));
        ExpectSameAsTheTokenReader(records(members, other, place) + pad);
        ExpectSameAsTheTokenReader(pad + records(members, other, place));
      }
}

TEST(JsonFastPathTest, ManySmallContainersReadAsTheTokenReaderReadsThem) {
  // Thousands of them under one list lie in many pieces of the document's room, some laid out again
  // when one would cross into the next; every one must read back as the token reader reads it.
  std::mt19937 rng(777);
  for (int round = 0; round < 3; ++round) {
    std::string json = "{\"rows\":[";
    for (int i = 0; i < 4000; ++i) {
      if (i) json += ',';
      GenerateLeaf(rng, json, 0);
    }
    json += "]}";
    ExpectReadAsTheTokenReaderReadsIt(json);
  }
}

}  // namespace
