/*
 * Runs patches over small JSON documents and compares both the reported result and the document
 * left behind, then checks path escaping and the diff that produces patches. Apply parses the data
 * and the patch, patches the tree in place and writes it back as JSON, so the state after a failed
 * patch is tested as closely as a success. The diff tests close the circle: the list Diff makes
 * from a to b is patched into a, which must then equal b.
 */
#include <gtest/gtest.h>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrPatcher.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

AttrPtr<Attr> Json(const std::string& text) {
  return JsonAttrParser().ParseString(text);
}
std::string Text(const AttrPtr<Attr>& a) {
  return JsonAttrSerializer().SerializeString(a);
}

// The data is the tree's JSON after the patch, filled in for a failed patch too; a patch that
// throws yields no Outcome.
struct Outcome {
  bool ok;
  std::string data;
};
Outcome Apply(const std::string& data, const std::string& patch) {
  AttrPtr<Attr> tree = Json(data);
  bool ok = AttrPatcher::Patch(Json(patch)->AsList(), tree);
  return {ok, Text(tree)};
}

// A failing step ends the patch without undoing the steps before it. With add /a, add /l/1 on an
// empty list, then add /b, the result is false, /a stays and /b is not tried.
TEST(AttrPatcherTest, Operations) {
  struct Case {
    const char* what;
    const char* data;
    const char* patch;
    bool ok;
    const char* after;
  };
  // An add index may run from 0 to the list's count, so /list/2 appends to [1,3] and /list/5
  // fails. A move that cannot store its value puts it back where it was, in the same order of
  // keys. A successful move from /a to /c gives {"c":1,"b":2}: the new key takes the freed place
  // ahead of b. Removing an absent key succeeds, and copying from past a list's end stores null.
  // The test step compares kinds too, so 1 does not match 1.0.
  const Case cases[] = {
      {"add under a dictionary", R"({"a":{}})", R"([{"op":"add","path":"/a/b","value":1}])", true,
       R"({"a":{"b":1}})"},
      {"add under a missing parent", R"({})", R"([{"op":"add","path":"/a/b","value":1}])", false, R"({})"},
      {"add into a list", R"({"list":[1,3]})", R"([{"op":"add","path":"/list/1","value":2}])", true,
       R"({"list":[1,2,3]})"},
      {"add past the end fails", R"({"list":[1,3]})", R"([{"op":"add","path":"/list/5","value":2}])", false,
       R"({"list":[1,3]})"},
      {"add at the end", R"({"list":[1,3]})", R"([{"op":"add","path":"/list/2","value":2}])", true,
       R"({"list":[1,3,2]})"},
      {"add at a negative index fails", R"({"list":[1]})", R"([{"op":"add","path":"/list/-1","value":2}])",
       false, R"({"list":[1]})"},
      {"a failing add keeps the earlier steps", R"({"l":[]})",
       R"([{"op":"add","path":"/a","value":1},{"op":"add","path":"/l/1","value":2},{"op":"add","path":"/b","value":3}])",
       false, R"({"l":[],"a":1})"},
      {"move to an index past the end fails back", R"({"a":1,"l":[]})",
       R"([{"op":"move","from":"/a","path":"/l/3"}])", false, R"({"a":1,"l":[]})"},
      {"add a whole dictionary", R"({})", R"([{"op":"add","path":"/d","value":{"x":[1]}}])", true,
       R"({"d":{"x":[1]}})"},
      {"add under a value", R"({"v":1})", R"([{"op":"add","path":"/v/x","value":1}])", false, R"({"v":1})"},
      {"remove absent", R"({"a":1})", R"([{"op":"remove","path":"/x"}])", true, R"({"a":1})"},
      {"remove from a list", R"({"l":[1,2,3]})", R"([{"op":"remove","path":"/l/0"}])", true,
       R"({"l":[2,3]})"},
      {"replace absent adds", R"({"a":1})", R"([{"op":"replace","path":"/x","value":2}])", true,
       R"({"a":1,"x":2})"},
      {"replace in a list", R"({"l":[1,2]})", R"([{"op":"replace","path":"/l/1","value":"z"}])", true,
       R"({"l":[1,"z"]})"},
      {"move between keys", R"({"a":1,"b":2})", R"([{"op":"move","from":"/a","path":"/c"}])", true,
       R"({"c":1,"b":2})"},
      {"move under a value fails back", R"({"l":[1,2],"v":0})",
       R"([{"op":"move","from":"/l/0","path":"/v/x"}])", false, R"({"l":[1,2],"v":0})"},
      {"move from a key fails back in place", R"({"a":1,"b":2,"v":0})",
       R"([{"op":"move","from":"/a","path":"/v/x"}])", false, R"({"a":1,"b":2,"v":0})"},
      {"copy", R"({"a":{"x":1}})", R"([{"op":"copy","from":"/a","path":"/b"}])", true,
       R"({"a":{"x":1},"b":{"x":1}})"},
      {"copy past a list end", R"({"l":[1]})", R"([{"op":"copy","from":"/l/3","path":"/c"}])", true,
       R"({"l":[1],"c":null})"},
      {"test fails", R"({"v":2})",
       R"([{"op":"test","path":"/v","value":1},{"op":"add","path":"/w","value":2}])", false, R"({"v":2})"},
      {"test passes", R"({"v":1})",
       R"([{"op":"test","path":"/v","value":1},{"op":"add","path":"/w","value":2}])", true,
       R"({"v":1,"w":2})"},
      {"test compares kinds", R"({"v":1})", R"([{"op":"test","path":"/v","value":1.0}])", false,
       R"({"v":1})"},
      {"missing op", R"({})", R"([{"path":"/a","value":1},{"op":"add","path":"/b","value":1}])", false,
       R"({})"},
      {"unknown op keeps earlier work", R"({})",
       R"([{"op":"add","path":"/a","value":1},{"op":"merge","path":"/b"},{"op":"add","path":"/c","value":1}])",
       false, R"({"a":1})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome o = Apply(c.data, c.patch);
    EXPECT_EQ(o.ok, c.ok);
    EXPECT_EQ(o.data, c.after);
  }
}

// Bad list indexes are reported in two ways. Remove, replace and the source of a move throw:
// FormatError for a step that is no number, OutOfRangeError for an index outside the list. An add
// outside the list returns false instead, so callers must be ready for both.
TEST(AttrPatcherTest, ListStepsAndIndexErrors) {
  EXPECT_THROW(Apply(R"({"l":[1]})", R"([{"op":"remove","path":"/l/x"}])"), Engyn::FormatError);
  EXPECT_THROW(Apply(R"({"l":[1]})", R"([{"op":"remove","path":"/l/1"}])"), Engyn::OutOfRangeError);
  EXPECT_THROW(Apply(R"({"l":[1]})", R"([{"op":"replace","path":"/l/-1","value":0}])"),
               Engyn::OutOfRangeError);
  EXPECT_THROW(Apply(R"({"l":[1]})", R"([{"op":"move","from":"/l/1","path":"/x"}])"), Engyn::OutOfRangeError);
  EXPECT_EQ(Apply(R"({"l":[1]})", R"([{"op":"add","path":"/l/-1","value":0}])").data, R"({"l":[1]})");
}

// In a path "~0" stands for a tilde and a bare "~" for a slash. Hence "/a~1b" finds the key
// "a/1b", with the 1 as plain text, unlike standard JSON Pointer, where "~1" is the slash.
TEST(AttrPatcherTest, PathEscapes) {
  AttrPtr<Attr> tree = Json(R"({"a~b":1,"a/b":2,"a/1b":3})");
  EXPECT_EQ(AttrPatcher::Get("/a~0b", tree)->ToString(), "1");
  EXPECT_EQ(AttrPatcher::Get("/a~b", tree)->ToString(), "2");
  EXPECT_EQ(AttrPatcher::Get("/a~1b", tree)->ToString(), "3");
  // Leading slashes are dropped together, but an empty step between two names is kept as an empty
  // key.
  EXPECT_EQ(AttrPatcher::SplitPath("//a//b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(AttrPatcher::SplitPath(""), (std::vector<std::string>{""}));
  // The key's own tilde becomes "~0" and its slash "~", so the two stay distinct when the path is
  // read back.
  EXPECT_EQ(AttrPatcher::AddPath("/x", "a~/b"), "/x/a~0~b");
  EXPECT_EQ(AttrPatcher::AddPath("", 3), "/3");
}

TEST(AttrPatcherTest, DiffListsTheOperations) {
  AttrPtr<Attr> a = Json(R"({"a":1,"b":[1,2,3]})");
  AttrPtr<Attr> b = Json(R"({"a":2,"b":[1],"c":true})");
  AttrPtr<AttrList> diff = AttrPatcher::Diff(a, b);
  // List items are removed from the highest index down. Removing /b/1 first would shift the last
  // item to index 1, and /b/2 would then be out of range and throw.
  EXPECT_EQ(Text(diff), R"([{"op":"replace","path":"/a","value":2},{"op":"remove","path":"/b/2"},)"
                        R"({"op":"remove","path":"/b/1"},{"op":"add","path":"/c","value":true}])");
  EXPECT_TRUE(AttrPatcher::Patch(diff, a));
  EXPECT_TRUE(a == b);
  // Removing a dictionary key carries a null value in the operation, while the list removals above
  // carry none.
  EXPECT_EQ(Text(AttrPatcher::Diff(Json(R"({"x":1})"), Json("{}"))),
            R"([{"op":"remove","path":"/x","value":null}])");
}

TEST(AttrPatcherTest, DiffEscapesKeysThatGetFinds) {
  AttrPtr<Attr> a = Json(R"({"k/1":{"v":1}})");
  AttrPtr<Attr> b = Json(R"({"k/1":{"v":5}})");
  AttrPtr<AttrList> diff = AttrPatcher::Diff(a, b);
  std::string path = diff->Get(0)->AsDic()->GetValue("path")->ToString();
  // The slash of "k/1" becomes "~" and the 1 is the key's own character; the path only looks like
  // the standard escape.
  EXPECT_EQ(path, "/k~1/v");
  EXPECT_EQ(AttrPatcher::Get(path, b)->ToString(), "5");
  EXPECT_TRUE(AttrPatcher::Patch(diff, a));
  EXPECT_TRUE(a == b);
}

}  // namespace
