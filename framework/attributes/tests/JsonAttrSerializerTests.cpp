/*
 * Checks the text that JsonAttrSerializer writes for attribute trees, comparing it with literal
 * JSON, with a second independent form, or with what JsonAttrParser reads back from it. Trees come
 * either from program-made nodes and container setters or from the parser, because the two kinds
 * of text reach the writer in a different state: the parser's is already checked as UTF-8, while a
 * node's own text is not. Cases on single values mostly go through a helper that puts the value in
 * a list, since a value at the root is written in another form. Settings such as indentation and
 * ASCII-only output belong to a serializer object and are set before it writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "framework/attributes/AttrBool.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrDouble.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrFloat.hpp"
#include "framework/attributes/AttrInt.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Gives the form a value has inside a container by writing a one-element list and cutting off the
// brackets: 1.0 becomes "[1.0]", and substr(1, 3) leaves "1.0". Written alone, the same kind of
// value would lose its ".0" or, for a bool, gain a capital. The cut relies on the default compact
// layout, which puts nothing but one bracket on each side.
std::string InList(const AttrPtr<Attr>& v) {
  auto l = MakeAttr<AttrList>();
  l->Add(v);
  std::string s = JsonAttrSerializer().SerializeString(l);
  return s.substr(1, s.size() - 2);
}

// A double gets 15 significant digits when they read back to the same value, else 17, and takes an
// exponent once its power of ten reaches that digit count. So 1e15, fine with 15 digits, is
// "1E+15", while 1234567890123456.0 needs 17 and stays plain. Whole numbers keep ".0" so that they
// read back as doubles, and NaN and the infinities become quoted texts because JSON has no number
// for them.
TEST(JsonAttrSerializerTest, NumberFormsInsideContainers) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    // May be null: the last row puts a null pointer in the list and expects the same "null" as an
    // AttrEmpty.
    AttrPtr<Attr> v;
    const char* json;
  };
  const Case cases[] = {
      {MakeAttr<AttrDouble>(1.0), "1.0"},
      {MakeAttr<AttrDouble>(100.0), "100.0"},
      {MakeAttr<AttrDouble>(1e20), "1E+20"},
      {MakeAttr<AttrDouble>(0.1), "0.1"},
      {MakeAttr<AttrDouble>(0.1 + 0.2), "0.30000000000000004"},
      {MakeAttr<AttrDouble>(1.0 / 3), "0.33333333333333331"},
      {MakeAttr<AttrDouble>(0.00001), "1E-05"},
      {MakeAttr<AttrDouble>(0.000015), "1.5E-05"},
      {MakeAttr<AttrDouble>(0.0001), "0.0001"},
      {MakeAttr<AttrDouble>(1e15), "1E+15"},
      {MakeAttr<AttrDouble>(123456789012345.0), "123456789012345.0"},
      {MakeAttr<AttrDouble>(1234567890123456.0), "1234567890123456.0"},
      {MakeAttr<AttrDouble>(123456789012345678.0), "1.2345678901234568E+17"},
      {MakeAttr<AttrDouble>(-2.5e-300), "-2.5E-300"},
      {MakeAttr<AttrDouble>(1.7976931348623157e308), "1.7976931348623157E+308"},
      {MakeAttr<AttrDouble>(std::numeric_limits<double>::denorm_min()), "4.94065645841247E-324"},
      {MakeAttr<AttrDouble>(-0.0), "-0.0"},
      {MakeAttr<AttrDouble>(std::nan("")), "\"NaN\""},
      {MakeAttr<AttrDouble>(inf), "\"Infinity\""},
      {MakeAttr<AttrDouble>(-inf), "\"-Infinity\""},
      {MakeAttr<AttrFloat>(0.1f), "0.1"},
      {MakeAttr<AttrFloat>(1.0f), "1.0"},
      {MakeAttr<AttrFloat>(16777216.0f), "16777216.0"},
      {MakeAttr<AttrFloat>(std::numeric_limits<float>::max()), "3.40282347E+38"},
      {MakeAttr<AttrFloat>(std::numeric_limits<float>::denorm_min()), "1.401298E-45"},
      {MakeAttr<AttrFloat>(std::nanf("")), "\"NaN\""},
      {MakeAttr<AttrInt>(-7), "-7"},
      {MakeAttr<AttrLong>(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {MakeAttr<AttrBool>(true), "true"},
      {MakeAttr<AttrEmpty>(), "null"},
      {nullptr, "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(InList(c.v), c.json);
}

TEST(JsonAttrSerializerTest, DoublesReadBackExactly) {
  JsonAttrParser parser;
  // Includes the smallest subnormal (5e-324) and the smallest normal double. 9007199254740993.0 is
  // 2^53 + 1, which no double holds, so the literal is already 9007199254740992 here and that is
  // the value expected back.
  const double values[] = {0.1,
                           1.0 / 3,
                           2.0 / 3,
                           1e-7,
                           123.456,
                           6.02214076e23,
                           1e300,
                           5e-324,
                           2.2250738585072014e-308,
                           9007199254740993.0,
                           0.30000000000000004};
  for (double d : values) {
    std::string json = "[" + InList(MakeAttr<AttrDouble>(d)) + "]";
    AttrPtr<AttrValue> back = parser.ParseString(json)->AsList()->GetValue(0);
    // The type is checked as well as the value: without its ".0" a whole double would be read back
    // as an integer and still compare equal.
    EXPECT_EQ(back->AttrValueType(), AttrValueType::DOUBLE) << json;
    EXPECT_EQ(back->ToDouble(), d) << json;
  }
}

TEST(JsonAttrSerializerTest, CompactDictionaryHasNoWhiteSpace) {
  auto d = MakeAttr<AttrDic>();
  d->SetValue("a", 1.0);
  // The float must be formatted as a float; widened to double first, it would come out as
  // 0.10000000149011612.
  d->SetValue("b", 0.1f);
  d->SetValue("c", int64_t{5});
  // A null child is still a member and is written as null, not left out.
  d->Set("n", nullptr);
  EXPECT_EQ(JsonAttrSerializer().SerializeString(d), R"({"a":1.0,"b":0.1,"c":5,"n":null})");
}

// At the root, a bool or number is written as its plain text form ("True", "2"), not as the JSON
// form it has in a container. Texts are the exception: they stay quoted and escaped, so a\b, three
// characters, becomes six with its quotes and doubled backslash.
TEST(JsonAttrSerializerTest, LoneValuesAreTheirTextForm) {
  JsonAttrSerializer w;
  EXPECT_EQ(w.SerializeString(MakeAttr<AttrEmpty>()), "null");
  EXPECT_EQ(w.SerializeString(nullptr), "null");
  EXPECT_EQ(w.SerializeString(MakeAttr<AttrBool>(true)), "True");
  EXPECT_EQ(w.SerializeString(MakeAttr<AttrDouble>(2.0)), "2");
  EXPECT_EQ(w.SerializeString(MakeAttr<AttrInt>(5)), "5");
  std::string text = w.SerializeString(MakeAttr<AttrString>("a\\b"));
  EXPECT_EQ(text, "\"a\\\\b\"");
  EXPECT_EQ(JsonAttrParser().ParseString(text)->ToString(), "a\\b");
  // The lone bool the writer produces reads back on both paths.
  JsonAttrParser p;
  // The capitalised form of a lone bool is not standard JSON, so this depends on the parser
  // accepting it; the type check shows that it comes back as a bool and not as a text.
  std::vector<uint8_t> bytes = w.Serialize(MakeAttr<AttrBool>(false));
  EXPECT_EQ(p.Parse(bytes)->AsValue()->AttrValueType(), AttrValueType::BOOL);
  EXPECT_FALSE(p.Parse(bytes)->AsValue()->ToBool());
}

TEST(JsonAttrSerializerTest, Escapes) {
  // Of the characters past ASCII, U+0085, U+2028 and U+2029 are escaped, with lower-case hex
  // digits, while é, € and © pass through as UTF-8. DEL and the slash are also left as they are.
  std::string text =
      "\"\\\b\f\n\r\t\x01\x1f\x7f/\xC2\x85\xE2\x80\xA8\xE2\x80\xA9\xC3\xA9\xE2\x82\xAC\xC2\xA9";
  EXPECT_EQ(
      InList(MakeAttr<AttrString>(text)),
      "\"\\\"\\\\\\b\\f\\n\\r\\t\\u0001\\u001f\x7f/\\u0085\\u2028\\u2029\xC3\xA9\xE2\x82\xAC\xC2\xA9\"");
  // Names are escaped the same way.
  auto d = MakeAttr<AttrDic>();
  d->SetValue("a\"b", 1);
  EXPECT_EQ(JsonAttrSerializer().SerializeString(d), "{\"a\\\"b\":1}");
}

TEST(JsonAttrSerializerTest, AsciiOnlyEscapesEveryOtherCodePointUpperCase) {
  JsonAttrSerializer ascii;
  ascii.SetAsciiOnly(true);
  auto d = MakeAttr<AttrDic>();
  // Short and long texts (the fast paths), a key outside ASCII, DEL, a control, invalid UTF-8.
  d->SetValue("k\xC3\xA9", "caf\xC3\xA9 \"q\" \\ \x7f\n\xF0\x9F\x98\x80\xFF");
  d->SetValue("long", "a plain text longer than sixteen bytes \xE2\x82\xAC");
  // Tilde (0x7E) and space (0x20) are the two ends of printable ASCII and must both stay
  // unescaped.
  d->SetValue("plain", "~ok ");
  EXPECT_EQ(ascii.SerializeString(d),
            "{\"k\\u00E9\":\"caf\\u00E9 \\\"q\\\" \\\\ \\u007F\\u000A\\uD83D\\uDE00\\uFFFD\","
            "\"long\":\"a plain text longer than sixteen bytes \\u20AC\",\"plain\":\"~ok \"}");
  // The escapes read back to the same text.
  EXPECT_EQ(JsonAttrParser().ParseString(ascii.SerializeString(d))->AsDic()->Get("long")->ToString(),
            "a plain text longer than sixteen bytes \xE2\x82\xAC");
  EXPECT_FALSE(JsonAttrSerializer().AsciiOnly());
}

TEST(JsonAttrSerializerTest, EscapesAtEveryPositionMatchAPlainReference) {
  // Handles just the two escapes that the texts below contain; a text with another special
  // character would need another branch here.
  auto reference = [](const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
      if (c == '"')
        out += "\\\"";
      else if (c == '\n')
        out += "\\n";
      else
        out += c;
    }
    return out + "\"";
  };
  for (size_t at = 0; at < 40; ++at) {
    std::string s(40, 'x');
    s[at] = '"';
    // The second escape fits while the quote is at 22 or before, where the newline lands on 39,
    // the last byte. From 23 on the quote stands alone.
    if (at + 17 < s.size()) s[at + 17] = '\n';
    EXPECT_EQ(InList(MakeAttr<AttrString>(s)), reference(s)) << at;
  }
}

TEST(JsonAttrSerializerTest, InvalidUtf8IsWrittenAsReplacement) {
  // The literal is split after \xFF because a hex escape takes every hex digit that follows, and
  // the b would become part of it. C3 announces a two-byte sequence but z cannot continue it, so
  // the lead byte alone is replaced and the z is kept.
  std::string json = InList(MakeAttr<AttrString>(std::string("a\xFF"
                                                             "b\xC3") +
                                                 std::string(20, 'z')));
  EXPECT_EQ(json,
            "\"a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD" +
                std::string(20, 'z') + "\"");
  EXPECT_NO_THROW(JsonAttrParser().ParseString("[" + json + "]"));
}

// Texts the reader checked are written without a second check; the same texts set by the program, or
// copied out of the document, are checked and come out the same; invalid ones set later are replaced.
TEST(JsonAttrSerializerTest, CheckedTextsFromTheReaderAndTextsSetLater) {
  const std::string json =
      R"({"long":"na\u00efve caf\u00e9 \u2028 \u00e9t\u00e9 \ud83d\ude00 and then some",)"
      R"("plain":"café crème brûlée )"
      "\xE2\x80\xA8"
      R"( 😀 long","leaf":{"inner":["日本語の文章",1]}})";
  const std::string expected =
      R"({"long":"naïve café \u2028 été 😀 and then some",)"
      R"("plain":"café crème brûlée \u2028 😀 long","leaf":{"inner":["日本語の文章",1]}})";
  JsonAttrSerializer w;
  AttrPtr<AttrDic> tree = JsonAttrParser().ParseString(json)->AsDic();
  EXPECT_EQ(w.SerializeString(tree), expected);
  EXPECT_EQ(w.SerializeString(tree->Clone()), expected);
  // Read (nodes made, the leaf laid out again), then written.
  EXPECT_EQ(tree->Get("leaf")->AsDic()->Get("inner")->AsList()->GetValue(0)->ToString().size(), 18u);
  EXPECT_EQ(w.SerializeString(tree), expected);
  tree->SetValue("plain", std::string("bad \xC3") + " text, long enough for a block");
  EXPECT_EQ(w.SerializeString(tree->Get("plain")), "\"bad \xEF\xBF\xBD text, long enough for a block\"");
}

// The text node's "checked UTF-8" mark goes with the text it was given for, and with copies of it,
// never with a text the program set afterwards: a node that had the mark and then took invalid bytes
// is written with replacements, like any unchecked text.
TEST(JsonAttrSerializerTest, TextNodesKeepTheCheckedMarkOnlyForTheTextItWasGivenFor) {
  const std::string longText = "caf\xC3\xA9 cr\xC3\xA8me \xE6\x97\xA5\xE6\x9C\xAC and some more words";
  const std::string bad = std::string("bad \xC3") + " text, long enough for a block";
  const std::string badWritten = "\"bad \xEF\xBF\xBD text, long enough for a block\"";
  JsonAttrParser parser;
  JsonAttrSerializer w;
  AttrPtr<AttrDic> doc = parser
                             .ParseString(R"({"long":")" + longText + R"(","short":"\u00e9t\u00e9",)" +
                                          R"("esc":"\u00e9 \ud83d\ude00 then a longer tail of text"})")
                             ->AsDic();
  const auto text = [](const AttrPtr<Attr>& a) { return StaticAttrCast<AttrString>(a); };
  struct Case {
    const char* what;
    AttrPtr<AttrString> node;
    // What IsCheckedUtf8 must return. The last row holds valid UTF-8 and still expects false: the
    // mark records that a check was made, not that the bytes are valid.
    bool checked;
  };
  const Case cases[] = {
      {"long text read from a document", text(doc->Get("long")), true},
      {"escaped text read from a document", text(doc->Get("esc")), true},
      {"its copy", text(doc->Get("long")->Clone()), true},
      {"a text of a copied document", text(doc->Clone()->AsDic()->Get("long")), true},
      {"a lone text document", text(parser.ParseString("\"" + longText + "\"")), true},
      {"a number's text",
       [] {
         auto s = MakeAttr<AttrString>("x");
         // Replaces the program's "x" with the number's text, and the node then has to carry the
         // mark.
         s->SetDouble(2.5);
         return s;
       }(),
       true},
      {"a text set by the program", MakeAttr<AttrString>(longText), false},
  };
  for (const Case& c : cases) {
    // Stops the test on a null node, which the next line would dereference.
    ASSERT_TRUE(c.node) << c.what;
    EXPECT_EQ(c.node->IsCheckedUtf8(), c.checked) << c.what;
  }
  // A marked node, a marked text slot and a copied marked slot that then take invalid bytes.
  AttrPtr<AttrString> read = text(doc->Get("esc"));
  // If the old mark outlived this call, the writer would take the new text as checked and let the
  // bare C3 through.
  read->SetString(bad);
  EXPECT_FALSE(read->IsCheckedUtf8());
  EXPECT_EQ(w.SerializeString(read), badWritten);
  // The change is made in a copy so that doc keeps its own "long" text, which is written again
  // below to show that it still has its mark.
  AttrPtr<AttrDic> copy = doc->Clone()->AsDic();
  copy->SetValue("long", bad);
  EXPECT_EQ(w.SerializeString(copy->Get("long")), badWritten);
  EXPECT_EQ(w.SerializeString(copy->Clone()->AsDic()->Get("long")), badWritten);
  // What kept the mark is written as it was read.
  EXPECT_EQ(w.SerializeString(doc->Get("long")), "\"" + longText + "\"");
  EXPECT_EQ(w.SerializeString(doc->Clone()->AsDic()->Get("short")), "\"\xC3\xA9t\xC3\xA9\"");
}

// Texts set through the containers' setters are checked once when they are stored, and the writer
// takes a valid one as it is: each is written exactly as the same text in a node the program made
// (which the writer checks itself), invalid bytes replaced, wherever the text went (a dictionary's
// value or key, a list's item, a copy, a node read from the slot).
TEST(JsonAttrSerializerTest, TextsSetThroughTheSettersAreWrittenAsTheWriterWouldCheckThem) {
  const std::string tail(20, 'z');
  const std::string texts[] = {
      "fifteen bytes!!",
      "quote \" backslash \\ newline \n tab \t and more",
      "caf\xC3\xA9 cr\xC3\xA8me \xE2\x80\xA8 \xC2\x85 \xF0\x9F\x98\x80 long enough",
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0 " + tail + tail,
      "stray \x80 continuation " + tail,
      tail + " cut short \xE6\x97",
      tail + " overlong \xC0\x80 form",
      tail + " surrogate \xED\xA0\x80 half",
      tail + " past the last \xF4\x90\x80\x80 code point",
      tail + " lead \xF5\x80\x80\x80 byte",
      "\xFF" + tail + tail + tail,
      tail + tail + tail + "\xC3",
  };
  JsonAttrSerializer w;
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    // The reference: a text in a program-made node is unchecked, so the writer checks it itself.
    // It includes the quotes and escapes, and so serves below both as a value and as a key.
    const std::string want = w.SerializeString(MakeAttr<AttrString>(t));
    auto dic = MakeAttr<AttrDic>();
    dic->SetValue("v", t);
    dic->SetValue(t, 1);
    auto list = MakeAttr<AttrList>();
    list->AddValue(t);
    list->AddValue(0);
    list->SetValue(1, t);
    // The list goes from [t] to [t, 0], then [t, t], then [t, t, t], so each item was stored by a
    // different setter. After this insertion, index 2 holds the one stored by SetValue.
    list->InsertValue(0, t);
    const std::string dicWant = "{\"v\":" + want + "," + want + ":1}";
    EXPECT_EQ(w.SerializeString(dic), dicWant);
    EXPECT_EQ(w.SerializeString(dic->Clone()), dicWant);
    EXPECT_EQ(w.SerializeString(dic->Get("v")), want);
    EXPECT_EQ(w.SerializeString(list), "[" + want + "," + want + "," + want + "]");
    EXPECT_EQ(w.SerializeString(list->Clone()->AsList()->Get(2)), want);
  }
}

// Each level indents by two spaces and a colon is followed by one, but an empty list or dictionary
// stays on one line as [] or {}, nested or at the root.
TEST(JsonAttrSerializerTest, IndentedLayout) {
  JsonAttrSerializer w;
  w.SetPrettyPrint(true);
  auto d = MakeAttr<AttrDic>();
  d->Set("x", MakeAttr<AttrList>());
  EXPECT_EQ(w.SerializeString(d), "{\n  \"x\": []\n}");
  AttrPtr<Attr> tree = JsonAttrParser().ParseString(R"({"a":1,"b":[1,{"c":null}],"d":{}})");
  EXPECT_EQ(w.SerializeString(tree),
            "{\n"
            "  \"a\": 1,\n"
            "  \"b\": [\n"
            "    1,\n"
            "    {\n"
            "      \"c\": null\n"
            "    }\n"
            "  ],\n"
            "  \"d\": {}\n"
            "}");
  EXPECT_EQ(w.SerializeString(MakeAttr<AttrList>()), "[]");
}

TEST(JsonAttrSerializerTest, FixtureRoundTrips) {
  // Opened as binary so that no platform translates line ends before the parser sees them.
  std::ifstream in(std::string(MG_TEST_DATA_DIR) + "/config.json", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  JsonAttrParser parser;
  AttrPtr<Attr> tree = parser.ParseString(ss.str());
  for (bool pretty : {false, true}) {
    JsonAttrSerializer w;
    w.SetPrettyPrint(pretty);
    std::string text = w.SerializeString(tree);
    AttrPtr<Attr> back = parser.ParseString(text);
    // The two trees come from separate parses, so this holds only if the comparison goes by
    // content and not by pointer.
    EXPECT_TRUE(back == tree) << text;
    EXPECT_EQ(w.SerializeString(back), text);
    EXPECT_EQ(back->ToString(), tree->ToString());
  }
}

TEST(JsonAttrSerializerTest, ValuesChangedThroughNodesAreWritten) {
  AttrPtr<AttrDic> d = JsonAttrParser().ParseString(R"({"a":1,"b":"x"})")->AsDic();
  // GetValue must hand out the node that belongs to the dictionary: the edit is made on the node
  // alone, and nothing stores it back before writing.
  d->GetValue("a")->SetInt(2);
  d->GetValue("b")->SetString("y");
  EXPECT_EQ(JsonAttrSerializer().SerializeString(d), R"({"a":2,"b":"y"})");
}

// The output starts at 4 KB and grows as it is written: every kind of write, moved across the first
// growth byte by byte, must give what one written into room enough gives (the second text of the
// same serializer starts sized for the first), and read back to the same tree.
TEST(JsonAttrSerializerTest, OutputGrownAtEveryPlaceMatchesOneWrittenWithRoom) {
  const std::string parsed =
      R"({"k":[1,-2147483648,9007199254740993,0.1,1e300,true,false,null,"short","a text past fourteen",)"
      R"("esc\"\\\n\u0001 \u2028 \u0085 caf\u00e9",{"leaf":[1,2,{"x":"y"}]},[],{}],"deep":[[[[{"a":[[]]}]]]]})";
  // Holds what the parsed document cannot: a float, NaN, an infinity, the lowest 64-bit integer,
  // invalid UTF-8, and a text that alone exceeds the 4 KB start.
  auto built = MakeAttr<AttrDic>();
  built->SetValue("f", 0.5f);
  built->SetValue("nan", std::nan(""));
  built->SetValue("inf", -std::numeric_limits<double>::infinity());
  // Written as a subtraction because 9223372036854775808 does not fit a signed 64-bit literal, and
  // the minus sign is applied only afterwards.
  built->SetValue("long", int64_t{-9223372036854775807LL - 1});
  built->SetValue("bad",
                  std::string("invalid \xC3 UTF-8 in a text long enough to grow ") + std::string(300, 'z'));
  // The forty quotes double to eighty bytes when escaped, so the text's length says too little
  // about the room its output needs.
  built->SetValue("big", std::string(5000, 'b') + "\xE2\x80\xA8" + std::string(40, '"'));
  built->Set("empty", MakeAttr<AttrEmpty>());
  for (bool pretty : {false, true})
    for (bool ascii : {false, true})
      for (size_t shift = 0; shift < 200; ++shift) {
        auto tree = MakeAttr<AttrList>();
        // Sets where the first growth falls. In compact form with shift 0, the bracket, the quotes
        // and 4000 letters make 4003 bytes, so 4096 is reached 93 bytes into what follows. Each
        // further shift moves that point one byte earlier, until at 93 it meets the closing quote
        // and then lies inside this text.
        tree->AddValue(std::string(4000 + shift, 'p'));
        for (int i = 0; i < 3; ++i) {
          tree->Add(JsonAttrParser().ParseString(parsed));
          tree->Add(built);
        }
        // Made anew for every combination, since a serializer that has already written would start
        // with more room and the first write would not grow at the intended place.
        JsonAttrSerializer w;
        w.SetPrettyPrint(pretty);
        w.SetAsciiOnly(ascii);
        const std::string grown = w.SerializeString(tree);
        ASSERT_EQ(w.SerializeString(tree), grown) << pretty << ascii << shift;
        if (shift % 50 == 0) {
          AttrPtr<Attr> back = JsonAttrParser().ParseString(grown);
          ASSERT_TRUE(back);
          JsonAttrSerializer again;
          again.SetPrettyPrint(pretty);
          again.SetAsciiOnly(ascii);
          // Texts are compared, not trees, because the tree read back differs from the one
          // written: NaN has become the text "NaN", and invalid bytes have become U+FFFD. Writing
          // it again must still give the same output, under the same two settings.
          EXPECT_EQ(again.SerializeString(back), grown) << pretty << ascii << shift;
        }
      }
}

}  // namespace
