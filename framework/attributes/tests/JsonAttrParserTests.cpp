/*
 * Exercises the JSON reader by sending the same text down several reading paths and demanding the
 * same tree, or the same error, from them. The path helper builds a new parser for a call and
 * picks the entry point, and the failure helper wraps it to turn a thrown error into a pair of
 * messages, so most tests are tables run in a loop over the paths. Parser reuse is checked
 * separately with one long-lived parser. The later tests compare parsed trees with hand-built ones
 * and then change them, which checks that nodes, parents and parser may go away in differing
 * order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

// The span borrows the characters of the string, so the string must outlive the parse. A temporary
// argument works because it lives until the end of the full expression that calls Parse.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Binary mode keeps line endings as stored. A file that can't be opened gives an empty string
// rather than an error, and the fixture test then stops at its check for a dictionary.
std::string ReadFixture(const char* name) {
  std::ifstream in(std::string(MG_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The three reading paths: text, bytes (both straight into the tree) and a stream fed one byte per
// read, which goes through the token reader and crosses a chunk boundary inside every token.
enum class Path { Text, Bytes, Trickle };
const Path kPaths[] = {Path::Text, Path::Bytes, Path::Trickle};

// A parser is made per call, so nothing carries over from one case to the next.
AttrPtr<Attr> ParseBy(Path path, const std::string& json) {
  JsonAttrParser parser;
  switch (path) {
    case Path::Text:
      return parser.ParseString(json);
    case Path::Bytes:
      return parser.Parse(Bytes(json));
    case Path::Trickle: {
      size_t pos = 0;
      // Supplies at most one byte per call whatever room the buffer offers, and returns 0 once the
      // text is used up, which marks the end of the stream. The captured position outlives the
      // calls because the tree is returned only after reading is over.
      return parser.ParseStream([&](uint8_t* buffer, size_t count) -> size_t {
        if (pos >= json.size() || count == 0) return 0;
        buffer[0] = static_cast<uint8_t>(json[pos++]);
        return 1;
      });
    }
  }
  return nullptr;
}

const char* Name(Path p) {
  return p == Path::Text ? "text" : p == Path::Bytes ? "bytes" : "trickle";
}

// The message of the exception a parse raised, and the message of its cause.
std::pair<std::string, std::string> Failure(Path path, const std::string& json) {
  try {
    // The returned pointer is dropped, so a parse that yields null without throwing is also
    // reported as "(no error)".
    ParseBy(path, json);
  } catch (const Engyn::SerializationError& e) {
    std::string inner;
    try {
      // An exception_ptr can't be inspected in place, so the cause is rethrown to reach its
      // message. Without a cause the second string stays empty, which the malformed-input test
      // treats as a failure.
      if (e.InnerException()) std::rethrow_exception(e.InnerException());
    } catch (const std::exception& x) {
      inner = x.what();
    }
    return {e.what(), inner};
  }
  return {"(no error)", ""};
}

TEST(JsonAttrParserTest, TokenMappingOfScalars) {
  struct Case {
    const char* json;
    AttrValueType type;
    const char* text;
  };
  // Integers take the narrowest type that holds them: 2147483647 is INT and one more is LONG, with
  // the same step on the negative side. A fraction or exponent makes a DOUBLE even for a whole
  // value, so 1.0 is DOUBLE though it prints as "1". An underflow such as 1e-400 becomes 0,
  // whereas the overflow 1e400 is among the rejected inputs.
  const Case cases[] = {
      {"2147483647", AttrValueType::INT, "2147483647"},
      {"2147483648", AttrValueType::LONG, "2147483648"},
      {"-2147483648", AttrValueType::INT, "-2147483648"},
      {"-2147483649", AttrValueType::LONG, "-2147483649"},
      {"9223372036854775807", AttrValueType::LONG, "9223372036854775807"},
      {"-9223372036854775808", AttrValueType::LONG, "-9223372036854775808"},
      {"123456789012345678", AttrValueType::LONG, "123456789012345678"},
      {"-0", AttrValueType::INT, "0"},
      {"1.0", AttrValueType::DOUBLE, "1"},
      {"1e3", AttrValueType::DOUBLE, "1000"},
      {"-2.5E-3", AttrValueType::DOUBLE, "-0.0025"},
      {"1e-400", AttrValueType::DOUBLE, "0"},
      {"\"x\"", AttrValueType::STRING, "x"},
      {"true", AttrValueType::BOOL, "True"},
      {"false", AttrValueType::BOOL, "False"},
      {"True", AttrValueType::BOOL, "True"},
      {"False", AttrValueType::BOOL, "False"},
      {"null", AttrValueType::EMPTY, ""},
      {" \t\r\n 7 \n", AttrValueType::INT, "7"},
  };
  for (Path path : kPaths)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(Name(path)) + " " + c.json);
      AttrPtr<Attr> v = ParseBy(path, c.json);
      // A fatal check, since the next lines dereference the pointer and its value.
      ASSERT_TRUE(v && v->IsValue());
      EXPECT_EQ(v->AsValue()->AttrValueType(), c.type);
      EXPECT_EQ(v->ToString(), c.text);
    }
}

TEST(JsonAttrParserTest, StringsKeepTheirTextAndEscapesDecode) {
  struct Case {
    const char* json;
    std::string text;
  };
  const Case cases[] = {
      {R"({"k":"True story"})", "True story"},
      {R"({"k":"say \"False\" twice"})", "say \"False\" twice"},
      {R"({"k":"\"\\\/\b\f\n\r\t\u0041\u00e9"})", "\"\\/\b\f\n\r\tA\xC3\xA9"},
      {R"({"k":"\ud83d\ude00"})", "\xF0\x9F\x98\x80"},
      {R"({"k":"\ud83dx"})", "\xEF\xBF\xBDx"},
      {R"({"k":"\ude00"})", "\xEF\xBF\xBD"},
      {R"({"k":"\ud83d\u0041"})",
       "\xEF\xBF\xBD"
       "A"},
      {"{\"k\":\"h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x98\x80\"}",
       "h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"\xEF\xBB\xBF{\"k\":\"bom\"}", "bom"},
  };
  for (Path path : kPaths)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(Name(path)) + " " + c.json);
      AttrPtr<Attr> v = ParseBy(path, c.json);
      ASSERT_TRUE(v);
      EXPECT_EQ(v->AsDic()->GetValue("k")->ToString(), c.text);
    }
  // Keys are left alone too.
  EXPECT_EQ(ParseBy(Path::Text, R"({"True":"False"})")->ToString(), "{True = False}");
}

// Escapes and stops at every offset of a text longer than the vector scans.
TEST(JsonAttrParserTest, EscapesAtEveryPosition) {
  for (size_t at = 0; at < 40; ++at) {
    std::string raw(40, 'a');
    // The first string holds an escape at the tested offset, the second a two-byte character
    // there. With at = 2, two letters come before it and 38 after, so both the copy up to the stop
    // and the resumed scan are checked.
    std::string json = "[\"" + raw.substr(0, at) + "\\n" + raw.substr(at) + "\", \"" + raw.substr(0, at) +
                       "\xC3\xA9" + raw.substr(at) + "\"]";
    AttrPtr<AttrList> l = ParseBy(Path::Bytes, json)->AsList();
    EXPECT_EQ(l->Get(0)->ToString(), raw.substr(0, at) + "\n" + raw.substr(at)) << at;
    EXPECT_EQ(l->Get(1)->ToString(), raw.substr(0, at) + "\xC3\xA9" + raw.substr(at)) << at;
  }
}

TEST(JsonAttrParserTest, ContainersAndRepeatedKeys) {
  for (Path path : kPaths) {
    SCOPED_TRACE(Name(path));
    AttrPtr<Attr> v = ParseBy(path, R"({"a":1,"b":[1,2.5,"x",null,[],{}],"a":3})");
    AttrPtr<AttrDic> d = v->AsDic();
    // A repeated key keeps its first position but takes the last value: "a" stays ahead of "b" and
    // ends as 3.
    EXPECT_EQ(d->Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d->ToString(), "{a = 3, b = [1,2.5,x,,[],{}]}");
    // A JSON null in a list is a real value node of type EMPTY, not a null pointer, which is why
    // the list prints nothing between two commas.
    EXPECT_EQ(d->Get("b")->AsList()->GetValue(3)->AttrValueType(), AttrValueType::EMPTY);
  }
}

TEST(JsonAttrParserTest, EmptyContainersClosedFirstByAFreshParser) {
  // The first container a parser closes may be an empty one below the top, before its scratch slots
  // ever held a child.
  struct Case {
    const char* json;
    const char* text;
  };
  const Case cases[] = {
      {"[[]]", "[[]]"},
      {"{\"a\":{}}", "{a = {}}"},
      {"[[[[[]]]]]", "[[[[[]]]]]"},
      {"{\"a\":[{}],\"b\":[]}", "{a = [{}], b = []}"},
  };
  // The path helper's new parser per case matters here: a reused one could already have held
  // children.
  for (Path path : kPaths)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(Name(path)) + " " + c.json);
      AttrPtr<Attr> v = ParseBy(path, c.json);
      ASSERT_TRUE(v);
      EXPECT_EQ(v->ToString(), c.text);
    }
}

TEST(JsonAttrParserTest, BlankInputsAndSecondElements) {
  JsonAttrParser parser;
  // The explicit length 3 keeps the NUL bytes, as the constructor would otherwise stop at the
  // first. The text path counts NUL as blank.
  const std::string blanks[] = {"", "   ", " \t\r\n", std::string("\0 \0", 3)};
  for (const std::string& blank : blanks) {
    AttrPtr<Attr> v = parser.ParseString(blank);
    ASSERT_TRUE(v);
    EXPECT_TRUE(Attr::IsNullOrEmpty(v));
  }
  EXPECT_TRUE(Attr::IsNullOrEmpty(parser.Parse(Bytes(" \n "))));
  for (Path path : kPaths) {
    SCOPED_TRACE(Name(path));
    // A second element after a complete one gives a null pointer, not an exception, unlike blank
    // input, which gives a non-null empty node. The start of the second is enough: "{} {" returns
    // null though its last object is never closed.
    EXPECT_FALSE(ParseBy(path, "1 2"));
    EXPECT_FALSE(ParseBy(path, "{} {"));
    EXPECT_FALSE(ParseBy(path, "[1] \"x\""));
  }
}

TEST(JsonAttrParserTest, MalformedInputsFailCleanly) {
  // The byte cases cover distinct UTF-8 rules: C3 28 lacks a continuation byte, C0 AF is overlong,
  // ED A0 80 encodes the surrogate U+D800, and F4 90 80 80 is U+110000, past the last code point.
  // Some literals are split so that a hex escape doesn't absorb the letter after it.
  const char* cases[] = {
      "{",
      "[1,2",
      "{\"a\":1",
      "\"abc",
      "[1,]",
      "{\"a\" 1}",
      "{a:1}",
      "{\"a\":1,}",
      "[01]",
      "[1.]",
      "[.5]",
      "[-]",
      "[1e]",
      "[+1]",
      "[NaN]",
      "[Infinity]",
      "['x']",
      "[1] x",
      "[1 2]",
      "\"\\x\"",
      "\"\\u12G4\"",
      "\"a\x01"
      "b\"",
      "/*c*/1",
      "tru",
      "nul",
      "truex",
      "TRUE",
      "]",
      "{\"a\":]",
      "[1}",
      "1,",
      "\"\xC3\x28\"",
      "\"\xC0\xAF\"",
      "\"\xED\xA0\x80\"",
      "\"\xF4\x90\x80\x80\"",
      "\xC3\xA9",
      "9223372036854775808",
      "-9223372036854775809",
      "[1e400]",
      "12true",
      "\"a\"x",
      "[\"aaaaaaaaaaaaaaaaaaaa\xFF"
      "aaaaaaaaaaaaaaaaaaaa\"]",
  };
  for (Path path : kPaths)
    for (const char* json : cases) {
      SCOPED_TRACE(std::string(Name(path)) + " " + json);
      auto [outer, inner] = Failure(path, json);
      // Only the text path quotes its input in the outer message. These inputs are all under 64
      // characters, so the quote is the whole input, and it has no closing apostrophe.
      EXPECT_EQ(outer,
                path == Path::Text ? std::string("Error reading data: '") + json : "Error reading data");
      EXPECT_FALSE(inner.empty());
    }
}

TEST(JsonAttrParserTest, SyntaxErrorsSayWhatAndWhere) {
  struct Case {
    const char* json;
    const char* inner;
  };
  // Offsets count bytes from zero over the whole input, even when it arrives one byte at a time.
  // Errors in a string's bytes or its missing end point at the opening quote, while a bad escape
  // points at its backslash: in ["\q"] that is offset 2.
  const Case cases[] = {
      {"[1,]", "Unexpected character ']' at offset 3."},
      {"{\"a\":1", "Unexpected end of data at offset 6."},
      {"\"abc", "Unterminated string at offset 0."},
      {"[\"\\q\"]", "Invalid escape sequence at offset 2."},
      {"\"\xC3\x28\"", "Invalid UTF-8 in string at offset 0."},
      {"9223372036854775808", "Integer out of range at offset 0."},
      {"[01]", "Invalid number at offset 1."},
      {"[1] \x01", "Unexpected byte 0x01 at offset 4."},
  };
  for (Path path : kPaths)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(Name(path)) + " " + c.json);
      EXPECT_EQ(Failure(path, c.json).second, c.inner);
    }
}

TEST(JsonAttrParserTest, NestingIsBoundedAt512) {
  // Equal counts of opening and closing brackets make both texts well formed, so depth alone
  // decides: 512 levels pass, and the 513th bracket, at offset 512, is refused.
  std::string ok = std::string(512, '[') + std::string(512, ']');
  std::string deep = std::string(513, '[') + std::string(513, ']');
  std::string bomb = std::string(200000, '[');
  std::string objects;
  // One level takes the five bytes {"a": so the 513th brace sits at 512 * 5 = 2560.
  for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
  for (Path path : kPaths) {
    SCOPED_TRACE(Name(path));
    EXPECT_TRUE(ParseBy(path, ok)->IsList());
    EXPECT_EQ(Failure(path, deep).second, "Nesting deeper than 512 levels at offset 512.");
    if (path == Path::Trickle) continue;  // one byte per read: the two above show the same rule
    EXPECT_EQ(Failure(path, bomb).second, "Nesting deeper than 512 levels at offset 512.");
    EXPECT_EQ(Failure(path, objects).second, "Nesting deeper than 512 levels at offset 2560.");
  }
}

TEST(JsonAttrParserTest, ErrorTextCarriesOnlyTheStartOfTheInput) {
  std::string secret = "\"security_token\":\"s3cr3t-value\"";
  // The opening {"note":" takes 9 characters, so the 64 quoted ones end after 55 of the 60 x's,
  // before the secret begins. The trailing comma before the brace is what makes the parse fail.
  std::string json = "{\"note\":\"" + std::string(60, 'x') + "\"," + secret + ",}";
  auto [outer, inner] = Failure(Path::Text, json);
  EXPECT_EQ(outer, "Error reading data: '" + json.substr(0, 64));
  EXPECT_EQ(outer.find("s3cr3t"), std::string::npos);
  // The logged form quotes nothing, even when the secret comes early.
  try {
    static_cast<void>(JsonAttrParser().ParseString("{" + secret + ",}"));
    ADD_FAILURE();
  } catch (const Engyn::SerializationError& e) {
    // The input is 34 characters long, under the limit, so what() quotes all of it, while
    // ExceptionText leaves the quote out. The secret spans offsets 1 to 31 and the comma is at 32,
    // which puts the brace at 33.
    EXPECT_EQ(std::string(e.what()), "Error reading data: '{" + secret + ",}");
    EXPECT_EQ(Engyn::ExceptionText(e),
              "SerializationError: Error reading data\n ---> FormatError: Unexpected character '}' at offset "
              "33.");
  }
  // 64 characters, not bytes: a multi-byte character is never cut.
  std::string wide;
  for (int i = 0; i < 70; ++i) wide += "\xC3\xA9";
  // Two characters of ASCII plus 62 two-byte ones make the 64 quoted, or 126 bytes in all. The
  // string is never closed, so the parse fails.
  EXPECT_EQ(Failure(Path::Text, "[\"" + wide).first, "Error reading data: '[\"" + wide.substr(0, 62 * 2));
}

TEST(JsonAttrParserTest, AllPathsBuildTheSameTreeFromTheFixture) {
  std::string json = ReadFixture("config.json");
  AttrPtr<Attr> a = ParseBy(Path::Bytes, json);
  AttrPtr<Attr> b = ParseBy(Path::Text, json);
  AttrPtr<Attr> c = ParseBy(Path::Trickle, json);
  std::istringstream in(json);
  AttrPtr<Attr> d = JsonAttrParser().ParseStream(in);
  ASSERT_TRUE(a && a->IsDic());
  // The trees come from separate parses, so these hold only if == compares content rather than
  // addresses.
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a == c);
  EXPECT_TRUE(a == d);
  JsonAttrSerializer w;
  EXPECT_EQ(w.SerializeString(a), w.SerializeString(c));
  AttrPtr<AttrDic> config = a->AsDic()->Get("config")->AsDic();
  EXPECT_EQ(config->Get("globals")->AsList()->Get(3)->AsDic()->GetValue("value")->ToString(),
            "Welcome back, \"friend\"!\nTap to play.");
  AttrPtr<AttrList> weights = config->Get("offers")->AsList()->Get(1)->AsDic()->Get("weights")->AsList();
  EXPECT_EQ(weights->GetValue(0)->AttrValueType(), AttrValueType::LONG);
  EXPECT_EQ(weights->GetValue(1)->AttrValueType(), AttrValueType::INT);
  // This is 2^53 + 1, which a double can't represent: going through one would give
  // 9007199254740992.
  EXPECT_EQ(weights->GetValue(2)->ToLong(), 9007199254740993LL);
}

TEST(JsonAttrParserTest, ParserServesParsesOneAfterAnother) {
  JsonAttrParser parser;
  // The failure leaves a list open, and the next parse on the same parser must not see it.
  EXPECT_THROW(parser.ParseString("[1,"), Engyn::SerializationError);
  EXPECT_EQ(parser.ParseString("[1]")->ToString(), "[1]");
  // The reader is returned by reference and dropped after one token. Parse then starts afresh on
  // the same parser, ignoring the rest of the object.
  IStreamReader& reader = parser.CreateStreamReader(std::string_view("{\"a\":1}"));
  EXPECT_TRUE(reader.Read());
  EXPECT_EQ(reader.Token(), StreamToken::ObjectStart);
  EXPECT_EQ(parser.Parse(Bytes("[2]"))->ToString(), "[2]");
}

}  // namespace

namespace {

// Small containers of scalars are kept compactly by the reader; they must act as the nodes built by
// code: same equality, hash, text forms, identity once read, and changes through them kept.
TEST(JsonAttrParserTest, ParsedTreesActAsBuiltOnes) {
  const std::string json =
      R"({"row":{"id":"offer_1","tags":["a","a very long tag text"],"w":[0.5,2],"m":{"k":1,"k":2,"long key of some size":"v"},"e":[],"o":{},)"
      R"("r":{"type":"resources","value":{"gold":5,"hints":[1,"a text longer than a slot"]}}}})";
  AttrPtr<Attr> parsed = JsonAttrParser().ParseString(json);

  auto row = MakeAttr<AttrDic>();
  row->SetValue("id", "offer_1");
  auto tags = MakeAttr<AttrList>();
  tags->AddValue("a");
  tags->AddValue("a very long tag text");
  row->Set("tags", tags);
  auto w = MakeAttr<AttrList>();
  w->AddValue(0.5);
  w->AddValue(2);
  row->Set("w", w);
  auto m = MakeAttr<AttrDic>();
  // The JSON gives "k" twice, 1 and then 2, so the built tree needs just the final value.
  m->SetValue("k", 2);
  m->SetValue("long key of some size", "v");
  row->Set("m", m);
  row->Set("e", MakeAttr<AttrList>());
  row->Set("o", MakeAttr<AttrDic>());
  auto hints = MakeAttr<AttrList>();
  hints->AddValue(1);
  hints->AddValue("a text longer than a slot");
  auto value = MakeAttr<AttrDic>();
  value->SetValue("gold", 5);
  value->Set("hints", hints);
  auto r = MakeAttr<AttrDic>();
  r->SetValue("type", "resources");
  r->Set("value", value);
  row->Set("r", r);
  auto built = MakeAttr<AttrDic>();
  built->Set("row", row);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Both directions are tried because the left operand differs in kind: a compactly kept tree in
    // one, built nodes in the other.
    EXPECT_TRUE(parsed == built);
    EXPECT_TRUE(built == parsed);
    EXPECT_EQ(parsed->GetHashCode(), built->GetHashCode());
    EXPECT_EQ(parsed->ToString(), built->ToString());
    EXPECT_EQ(JsonAttrSerializer().SerializeString(parsed), JsonAttrSerializer().SerializeString(built));
    EXPECT_TRUE(parsed->Clone() == built);
    // Reading the children makes nodes of them; the second round runs on those.
    AttrPtr<AttrDic> prow = parsed->AsDic()->Get("row")->AsDic();
    // Two reads must give the same node, or a change made through one would be lost to the next.
    EXPECT_EQ(prow->Get("tags").get(), prow->Get("tags").get());
    EXPECT_EQ(prow->Get("m")->AsDic()->Keys(), (std::vector<std::string>{"k", "long key of some size"}));
  }
  AttrPtr<AttrDic> prow = parsed->AsDic()->Get("row")->AsDic();
  // The changes wait until both rounds are over, since they make the parsed tree differ from the
  // built one. Fetching "tags" and "m" again afterwards shows that the edits reached the parent.
  prow->Get("tags")->AsList()->AddValue("b");
  prow->Get("m")->AsDic()->GetValue("k")->SetInt(3);
  EXPECT_EQ(JsonAttrSerializer().SerializeString(prow->Get("tags")), R"(["a","a very long tag text","b"])");
  EXPECT_EQ(prow->Get("m")->ToString(), "{k = 3, long key of some size = v}");
  // Nodes taken out live on after their source is gone.
  AttrPtr<Attr> w2 =
      JsonAttrParser().ParseString(R"({"x":{"w":["some long text value here"]}})")->AsDic()->Get("x");
  EXPECT_EQ(w2->ToString(), "{w = [some long text value here]}");
  AttrPtr<Attr> inner;
  {
    // The root and the parser are gone when this statement ends, and the outer node goes with the
    // scope. Only the inner pointer is left to keep its text and the still unread "hints" list
    // alive.
    AttrPtr<Attr> outer = JsonAttrParser().ParseString(json)->AsDic()->Get("row")->AsDic()->Get("r");
    inner = outer->AsDic()->Get("value");
  }
  EXPECT_EQ(inner->ToString(), "{gold = 5, hints = [1,a text longer than a slot]}");
  EXPECT_EQ(inner->AsDic()->Get("hints")->AsList()->GetValue(1)->ToString(), "a text longer than a slot");
}

}  // namespace

namespace {

// Containers the reader made in one block keep working when changed: places freed and taken again,
// growth past the block, indexes for larger dictionaries.
TEST(JsonAttrParserTest, ParsedContainersChangeLikeAnyOther) {
  JsonAttrParser parser;
  AttrPtr<AttrDic> d =
      parser
          .ParseString(R"({"a":1,"b":"a text longer than a slot","c":[1,{"x":"another long text value"}]})")
          ->AsDic();
  d->Remove("b");
  d->SetValue("d", 4);
  // The new key takes the place that "b" gave up, so it lists before "c" rather than at the end.
  EXPECT_EQ(d->Keys(), (std::vector<std::string>{"a", "d", "c"}));
  for (int i = 0; i < 40; ++i) d->SetValue("k" + std::to_string(i), i);
  // Three keys were left after the removal and insertion, and 40 more make 43.
  EXPECT_EQ(d->Count(), 43);
  EXPECT_EQ(d->GetValue("k39")->ToInt(), 39);
  EXPECT_TRUE(d->Remove("k0"));
  EXPECT_FALSE(d->ContainsKey("k0"));
  EXPECT_EQ(d->Get("c")->ToString(), "[1,{x = another long text value}]");

  AttrPtr<AttrList> l = parser.ParseString(R"([[1,2,"a long text in a small list"],3])")->AsList();
  AttrPtr<AttrList> inner = l->Get(0)->AsList();
  for (int i = 0; i < 10; ++i) inner->AddValue(i);
  inner->Insert(0, MakeAttr<AttrString>("first"));
  inner->RemoveAt(1);
  // Three parsed items plus ten added make 13. The insert raises that to 14, and removing index 1,
  // the original 1 pushed back by "first", returns it to 13.
  EXPECT_EQ(inner->Count(), 13);
  // Printed through the outer list to show that it shares the inner node and did not copy it.
  EXPECT_EQ(l->ToString(), "[[first,2,a long text in a small list,0,1,2,3,4,5,6,7,8,9],3]");
  l->Clear();
  EXPECT_EQ(l->Count(), 0);
  // Clearing the outer list drops its hold on the inner one, which lives on through its own
  // pointer with its text intact.
  EXPECT_EQ(inner->Get(2)->ToString(), "a long text in a small list");
}

}  // namespace
