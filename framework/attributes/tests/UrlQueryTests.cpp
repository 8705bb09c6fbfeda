/*
 * Checks the conversion between attribute trees and URL query text in both directions, then a
 * round trip. Nested keys become bracketed paths, such as d[k][], and the reader rebuilds
 * dictionaries and lists from them. Limits on padding and depth keep a short query from building a
 * huge tree.
 */
#include <gtest/gtest.h>

#include "framework/attributes/AttrBool.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/UrlQueryAttrParser.hpp"
#include "framework/attributes/UrlQueryAttrSerializer.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

AttrPtr<Attr> Json(const char* text) {
  return JsonAttrParser().ParseString(text);
}

TEST(UrlQueryAttrSerializerTest, Writing) {
  struct Case {
    const char* json;
    const char* query;
  };
  // Names and values are percent-encoded, but the brackets of the path are not. An empty
  // dictionary writes nothing yet keeps its separator, hence "&v=1", and the plus in 1E+20 becomes
  // %2B.
  const Case cases[] = {
      {R"({"a":1,"b":["x","y"]})", "a=1&b[]=x&b[]=y"},
      {R"({"a b":"c&d"})", "a%20b=c%26d"},
      {R"({"u":{},"v":1})", "&v=1"},
      {R"({"e":null})", "e="},
      {R"({"t":true})", "t=True"},
      {R"({"d":{"k":[1,{"z":"\u00e9~"}]}})", "d[k][]=1&d[k][][z]=%C3%A9~"},
      {R"({"n":0.5,"m":1e20})", "n=0.5&m=1E%2B20"},
      {R"(["p","q"])", "p&q"},
      {R"("a/b")", "a%2Fb"},
  };
  UrlQueryAttrSerializer w;
  for (const Case& c : cases) EXPECT_EQ(w.SerializeString(Json(c.json)), c.query) << c.json;
  EXPECT_EQ(w.Convert(Json(R"({"k":"v"})"), "p[0]"), "p[0][k]=v");
  EXPECT_EQ(w.SerializeString(nullptr), "");
}

TEST(UrlQueryAttrParserTest, Reading) {
  struct Case {
    const char* query;
    const char* text;
  };
  // A later part can reshape an earlier one: a[k] turns the list made by a[0] into a dictionary
  // with key "0", and a[b] replaces a plain value. Parts without "=" gather under the empty name.
  // A plus stays a plus, a cut-off escape stays as text, and anything after a second "=" is
  // dropped.
  const Case cases[] = {
      {"?a=1&b[]=x&b[]=y", "{a = 1, b = [x,y]}"},
      {"??a=1", "{a = 1}"},
      {"a[2]=x", "{a = [,,x]}"},
      {"a[0][n]=1", "{a = [{n = 1}]}"},
      {"a[0]=x&a[k]=y", "{a = {0 = x, k = y}}"},
      {"x&y", "{ = [x,y]}"},
      {"x&y&=z", "{ = z}"},
      {"a=%41%2", "{a = A%2}"},
      {"a=1+2", "{a = 1+2}"},
      {"a=b=c", "{a = b}"},
      {"a=1&a[b]=2", "{a = {b = 2}}"},
      {" a = 1 & & b=2", "{a  =  1, b = 2}"},
      {"a%5Bb%5D=1", "{a = {b = 1}}"},
      {"a[]=1&a[]=2&a[0]=3", "{a = [3,2]}"},
      {"m[x][y][z]=deep", "{m = {x = {y = {z = deep}}}}"},
      {"bad=%FF%C3", "{bad = \xEF\xBF\xBD\xEF\xBF\xBD}"},
  };
  UrlQueryAttrParser p;
  for (const Case& c : cases) EXPECT_EQ(p.ParseString(c.query)->ToString(), c.text) << c.query;
}

TEST(UrlQueryAttrParserTest, IndexesAreBounded) {
  UrlQueryAttrParser p;
  EXPECT_THROW(p.ParseString("a[-1]=x"), Engyn::OutOfRangeError);
  EXPECT_THROW(p.ParseString("a[2000000000]=x"), Engyn::OutOfRangeError);
  EXPECT_THROW(p.ParseString("a[]=1&a[65538]=x"), Engyn::OutOfRangeError);
  // The list already holds one item, so index 65537 needs 65536 empty items before it, the largest
  // gap accepted; 65538 needs one more.
  EXPECT_EQ(p.ParseString("a[]=1&a[65537]=x")->AsDic()->Get("a")->AsList()->Count(), 65538);

  // Each step within its bound, the parse as a whole not: a few KB must not build millions.
  std::string many;
  // After the first part, each index lies 65535 past the end of the list, so the running total has
  // to stop it.
  for (int i = 1; i <= 300; ++i) many += "a[" + std::to_string(65536 * i) + "]=&";
  EXPECT_THROW(p.ParseString(many), Engyn::OutOfRangeError);
  EXPECT_THROW(p.ParseString("a[65536]=&b[1]=&c[]="), Engyn::OutOfRangeError);
  EXPECT_THROW(p.ParseString("a[40000]=&b[x][30000]="), Engyn::OutOfRangeError);
  // The padding is 40000 + 25536 = 65536, exactly the total allowed; the items of "c" follow on
  // without gaps and add none.
  AttrPtr<Attr> fits = p.ParseString("a[40000]=&b[x][25536]=&c[0]=&c[1]=&c[]=");
  EXPECT_EQ(fits->AsDic()->Get("a")->AsList()->Count(), 40001);
  EXPECT_EQ(fits->AsDic()->Get("c")->AsList()->Count(), 3);
  std::string deep = "a";
  for (int i = 0; i < 600; ++i) deep += "[b]";
  EXPECT_THROW(p.ParseString(deep + "=1"), Engyn::OutOfRangeError);
}

TEST(UrlQueryTest, WrittenTreesReadBack) {
  AttrPtr<Attr> tree = Json(R"({"name":"Ana & Bob","tags":["a","b c"],"meta":{"lang":"es-ES","v":"1/2"}})");
  std::string query = UrlQueryAttrSerializer().SerializeString(tree);
  EXPECT_EQ(query, "name=Ana%20%26%20Bob&tags[]=a&tags[]=b%20c&meta[lang]=es-ES&meta[v]=1%2F2");
  // The comparison is by content, since the two trees are separate objects.
  EXPECT_TRUE(UrlQueryAttrParser().ParseString(query) == tree);
}

}  // namespace
