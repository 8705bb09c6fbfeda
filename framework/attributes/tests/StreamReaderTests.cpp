/*
 * Steps the pull readers through small JSON texts and compares their tokens, flattened to short
 * strings, with expected lists. Input arrives as bytes, a string, a stream or a callback, and the
 * same text must give the same list however it is fed. Other tests place a reader on a chosen
 * token by counting Read calls, then try the typed getters, the skipping helpers and ParseElement,
 * which work from the current token.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/ConfigStreamReader.hpp"
#include "framework/attributes/EmptyStreamReader.hpp"
#include "framework/attributes/JsonStreamReader.hpp"
#include "framework/attributes/StreamReaderExtensions.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

// The number is the token's enum value and the letter after the colon tells which numeric type the
// value holds: 1 gives "6:i1", 2147483648 gives "7:l2147483648". Text gets no letter, and a token
// without a value, such as an object start, is just "1".
std::string Describe(const IStreamReader& r) {
  std::string s = std::to_string(static_cast<int>(r.Token()));
  const AttrObject& v = r.Value();
  if (auto* t = std::get_if<std::string>(&v)) s += ":" + *t;
  if (auto* i = std::get_if<int32_t>(&v)) s += ":i" + std::to_string(*i);
  if (auto* l = std::get_if<int64_t>(&v)) s += ":l" + std::to_string(*l);
  if (auto* d = std::get_if<double>(&v)) s += ":d" + std::to_string(*d);
  if (auto* b = std::get_if<bool>(&v)) s += *b ? ":true" : ":false";
  return s;
}

std::vector<std::string> Tokens(IStreamReader& r) {
  std::vector<std::string> out;
  while (r.Read()) out.push_back(Describe(r));
  EXPECT_EQ(r.Token(), StreamToken::None);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Value()));
  return out;
}

TEST(JsonStreamReaderTest, TokensAndValues) {
  JsonStreamReader r(Bytes(R"({"a":[1,2147483648,1.5,"s",true,null],"b":{}})"));
  EXPECT_EQ(Tokens(r), (std::vector<std::string>{"1", "2:a", "4", "6:i1", "7:l2147483648", "8:d1.500000",
                                                 "9:s", "10:true", "11", "5", "2:b", "1", "3", "3"}));
}

TEST(JsonStreamReaderTest, ChunkedSourceGivesTheSameTokens) {
  std::string json =
      R"( {"name":"caf\u00e9 \"x\"","list":[-12.5e-3,true,false,null,123456789012],"deep":[[{}]]} )";
  JsonStreamReader whole{std::string(json)};
  std::vector<std::string> expected = Tokens(whole);
  for (size_t chunk : {1, 2, 3, 7}) {
    size_t pos = 0;
    JsonStreamReader r(ByteSource([&, chunk](uint8_t* buffer, size_t count) -> size_t {
      size_t n = std::min({chunk, count, json.size() - pos});
      std::copy(json.begin() + pos, json.begin() + pos + n, buffer);
      pos += n;
      return n;
    }));
    EXPECT_EQ(Tokens(r), expected) << chunk;
  }
  JsonStreamReader fromStream(std::make_unique<std::istringstream>(json));
  EXPECT_EQ(Tokens(fromStream), expected);
}

TEST(JsonStreamReaderTest, SyntaxErrorsThrow) {
  JsonStreamReader r(Bytes("[1 2]"));
  EXPECT_TRUE(r.Read());
  EXPECT_TRUE(r.Read());
  EXPECT_THROW(r.Read(), Engyn::FormatError);
}

// Typed reads of the token a reader stands on (the value of "v").
TEST(StreamReaderExtensionsTest, TypedReads) {
  struct Case {
    const char* json;
    int32_t i;
    int64_t l;
    double d;
    float f;
    bool b;
    const char* s;
  };
  // The -1 entries are the fallback passed to the getters: 2147483648 is one past the int32_t
  // range, so the int read falls back while the long read succeeds. Text is converted too, even
  // with a group comma.
  const Case cases[] = {
      {"5", 5, 5, 5, 5, false, "5"},
      {"2147483648", -1, 2147483648LL, 2147483648.0, 2147483648.0f, false, "2147483648"},
      {"1.5", -1, -1, 1.5, 1.5f, false, "1.5"},
      {"\"42\"", 42, 42, 42, 42, false, "42"},
      {"\"1,000.5\"", -1, -1, 1000.5, 1000.5f, false, "1,000.5"},
      {"\"x\"", -1, -1, -1, -1, false, "x"},
      {"true", -1, -1, -1, -1, true, "True"},
      {"null", -1, -1, -1, -1, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    JsonStreamReader r(Bytes(std::string("{\"v\":") + c.json + "}"));
    // Three reads pass the object start and the name to reach the value; the getters then share
    // that token without advancing.
    r.Read();
    r.Read();
    r.Read();
    EXPECT_EQ(StreamReaderExtensions::GetIntValue(r, -1), c.i);
    EXPECT_EQ(StreamReaderExtensions::GetLongValue(r, -1), c.l);
    EXPECT_EQ(StreamReaderExtensions::GetDoubleValue(r, -1), c.d);
    EXPECT_EQ(StreamReaderExtensions::GetFloatValue(r, -1), c.f);
    EXPECT_EQ(StreamReaderExtensions::GetBoolValue(r), c.b);
    EXPECT_EQ(StreamReaderExtensions::GetStringValue(r), c.s);
  }
}

TEST(StreamReaderExtensionsTest, Skipping) {
  JsonStreamReader r(Bytes(R"({"a":{"x":[{"y":1}]},"b":2,"c":{"d":[1]},"e":3})"));
  r.Read();  // {
  r.Read();  // "a"
  // On a property name the helper stays put; on an object start it stops at the matching end, so
  // another Read is needed to reach "b".
  StreamReaderExtensions::SkipElement(r);
  EXPECT_EQ(r.Token(), StreamToken::PropertyName);
  r.Read();  // { of a
  StreamReaderExtensions::SkipElement(r);
  EXPECT_EQ(r.Token(), StreamToken::ObjectEnd);
  r.Read();
  EXPECT_EQ(std::get<std::string>(r.Value()), "b");
  r.Read();
  StreamReaderExtensions::SkipElement(r);  // a number: nothing read
  EXPECT_EQ(r.Token(), StreamToken::Int);
  // The nested end that closes "c" must not count: stopping there would leave "e" for the final
  // Read.
  StreamReaderExtensions::SkipToObjectEnd(r);
  EXPECT_EQ(r.Token(), StreamToken::ObjectEnd);
  EXPECT_FALSE(r.Read());
}

TEST(StreamReaderExtensionsTest, ParseElementOverATokenSequence) {
  JsonStreamReader r(Bytes(R"([{"k":[1,"x"]},null])"));
  r.Read();
  EXPECT_EQ(StreamReaderExtensions::ParseElement(r)->ToString(), "[{k = [1,x]},]");
  EmptyStreamReader empty;
  EXPECT_FALSE(empty.Read());
  EXPECT_EQ(empty.Token(), StreamToken::None);
  EXPECT_FALSE(StreamReaderExtensions::ParseElement(empty));
}

TEST(ConfigStreamReaderTest, WrapsTheDataAsALoginAnswer) {
  ConfigStreamReader r(Bytes(R"({"x":1})"));
  // The first four tokens and the last two ends come from the wrapper; the four between are the
  // data's own.
  EXPECT_EQ(Tokens(r), (std::vector<std::string>{"1", "2:game_data", "1", "2:config", "1", "2:x", "6:i1", "3",
                                                 "3", "3"}));
  EXPECT_FALSE(r.Read());
  ConfigStreamReader again(Bytes(R"({"x":[true]})"));
  again.Read();
  EXPECT_EQ(StreamReaderExtensions::ParseElement(again)->ToString(), "{game_data = {config = {x = [True]}}}");
}

TEST(ConfigStreamReaderTest, EmptyDataEndsInAnUnsupportedValue) {
  ConfigStreamReader r(Bytes(""));
  r.Read();
  try {
    // An EmptyStreamReader makes ParseElement return no attribute, but here the wrapper has
    // already opened, so the missing data ends in an exception.
    static_cast<void>(StreamReaderExtensions::ParseElement(r));
    FAIL();
  } catch (const Engyn::SerializationError& e) {
    EXPECT_STREQ(e.what(), "Unsupported attr value.");
  }
}

}  // namespace
