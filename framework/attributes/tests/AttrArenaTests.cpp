// Nodes of a parsed document live in its arena; these cases are the ones where a node leaves it. Use
// after free and leaks of the arena show under the asan preset.
#include <gtest/gtest.h>

#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

using namespace Lanternfold::Attributes;

namespace {

const char* const kDocument =
    R"({"name":"a text longer than fourteen bytes","n":5,"x":2.5,)"
    R"("rows":[[1,2,3],{"k":"v","deep":[true,"another long text here"]},7],"obj":{"a":1,"b":{"c":[1]}}})";

AttrPtr<AttrDic> ParseDic() {
  return JsonAttrParser().ParseString(kDocument)->AsDic();
}

TEST(AttrArenaTest, ParsedNodesAndTheirReadsShareTheDocumentsArena) {
  AttrPtr<AttrDic> root = ParseDic();
  ASSERT_NE(root->Arena(), nullptr);
  EXPECT_EQ(root->Get("n")->Arena(), root->Arena());
  EXPECT_EQ(root->Get("rows")->AsList()->Get(1)->Arena(), root->Arena());
  // Built by the program: on the heap, and so is what its reads make.
  auto own = MakeAttr<AttrDic>();
  own->SetValue("n", 1);
  EXPECT_EQ(own->Arena(), nullptr);
  EXPECT_EQ(own->Get("n")->Arena(), nullptr);
  // A clone leaves the arena.
  EXPECT_EQ(root->Clone()->Arena(), nullptr);
  EXPECT_EQ(root->Get("obj")->Clone()->Arena(), nullptr);
}

// Kept after the document: the node holds the arena alive, its own unread children included.
TEST(AttrArenaTest, NodesKeptAfterTheDocumentStayValid) {
  AttrPtr<Attr> name, rows, obj, x;
  {
    AttrPtr<AttrDic> root = ParseDic();
    name = root->Get("name");
    rows = root->Get("rows");
    obj = root->Get("obj");
    x = root->Get("x");
  }
  EXPECT_EQ(name->AsValue()->ToString(), "a text longer than fourteen bytes");
  EXPECT_EQ(x->AsValue()->ToDouble(), 2.5);
  AttrPtr<AttrList> list = rows->AsList();
  ASSERT_EQ(list->Count(), 3);
  // First reads after the document went: the leaves are made now, in the arena still alive.
  EXPECT_EQ(list->Get(0)->AsList()->Get<int32_t>(2), 3);
  AttrPtr<AttrDic> second = list->Get(1)->AsDic();
  EXPECT_EQ(second->GetValue("k")->ToString(), "v");
  EXPECT_EQ(second->Get("deep")->AsList()->GetValue(1)->ToString(), "another long text here");
  EXPECT_EQ(JsonAttrSerializer().SerializeString(obj), R"({"a":1,"b":{"c":[1]}})");
  // The list changed after its document went: grown past its block, items replaced and removed.
  for (int i = 0; i < 100; ++i) list->AddValue(std::string(20, static_cast<char>('a' + i % 26)));
  list->SetValue(0, "replaced");
  list->RemoveAt(1);
  EXPECT_EQ(list->Count(), 102);
  EXPECT_EQ(list->GetValue(0)->ToString(), "replaced");
  EXPECT_EQ(list->GetValue(1)->ToInt(), 7);
  // The last handles going free the arena (a leak shows under asan).
  name = rows = obj = x = nullptr;
  list = nullptr;
  second = nullptr;
}

// Set into another tree: the other tree holds the node, and with it the arena, past the document.
TEST(AttrArenaTest, NodesSetIntoAnotherTreeStayValid) {
  auto other = MakeAttr<AttrDic>();
  auto items = MakeAttr<AttrList>();
  {
    AttrPtr<AttrDic> root = ParseDic();
    other->Set("obj", root->Get("obj"));
    other->Set("name", root->Get("name"));
    items->Add(root->Get("rows")->AsList()->Get(1));
    // The document changed after the move: the moved nodes are shared, not copied.
    root->Get("obj")->AsDic()->SetValue("a", 9);
    root->Remove("obj");
  }
  EXPECT_EQ(JsonAttrSerializer().SerializeString(other),
            R"({"obj":{"a":9,"b":{"c":[1]}},"name":"a text longer than fourteen bytes"})");
  EXPECT_EQ(items->Get(0)->AsDic()->Get("deep")->AsList()->GetValue(0)->ToBool(), true);
  // A clone of a moved node is the program's own.
  AttrPtr<Attr> copy = other->Get("obj")->Clone();
  other = nullptr;
  items = nullptr;
  EXPECT_EQ(copy->Arena(), nullptr);
  EXPECT_EQ(JsonAttrSerializer().SerializeString(copy), R"({"a":9,"b":{"c":[1]}})");
}

// A read node is covered by its document until the document lets go of it while someone else still
// holds it: then it holds the arena itself. Whichever holder goes last, the arena goes with it exactly
// once (a double release shows as a use after free, a missing one as a leak under asan).
TEST(AttrArenaTest, NodeSharedBetweenHoldersOutlivesWhicheverGoesFirst) {
  enum class First { Document, OtherTree, Handle };
  for (First first : {First::Document, First::OtherTree, First::Handle}) {
    SCOPED_TRACE(static_cast<int>(first));
    AttrPtr<AttrDic> root = ParseDic();
    auto other = MakeAttr<AttrDic>();
    AttrPtr<Attr> obj = root->Get("obj");
    AttrPtr<Attr> n = root->Get("n");
    other->Set("obj", obj);
    other->Set("n", n);
    // Shared within the document too: two of its children hold the same node.
    root->Set("again", obj);
    auto drop = [&](First which) {
      if (which == First::Document) root = nullptr;
      if (which == First::OtherTree) other = nullptr;
      if (which == First::Handle) obj = n = nullptr;
    };
    drop(first);
    const AttrPtr<Attr> seen = root ? root->Get("obj") : other ? other->Get("obj") : nullptr;
    if (seen) {
      EXPECT_EQ(JsonAttrSerializer().SerializeString(seen), R"({"a":1,"b":{"c":[1]}})");
    }
    if (obj) {
      EXPECT_EQ(obj->AsDic()->Get("b")->AsDic()->Get("c")->AsList()->Get<int32_t>(0), 1);
    }
    for (First next : {First::Document, First::OtherTree, First::Handle})
      if (next != first) drop(next);
  }
}

// A failed parse gives back what it made; documents of a single value have an arena too.
TEST(AttrArenaTest, FailedAndScalarDocuments) {
  JsonAttrParser parser;
  EXPECT_ANY_THROW((void)parser.ParseString(R"({"a":[1,2,{"b":"a long text in the arena"}],"c":)"));
  AttrPtr<Attr> text = parser.ParseString(R"("a top-level text, long")");
  EXPECT_EQ(text->AsValue()->ToString(), "a top-level text, long");
  AttrPtr<Attr> number = parser.ParseString("12.5");
  EXPECT_EQ(number->AsValue()->ToDouble(), 12.5);
  EXPECT_NE(number->Arena(), nullptr);
}

// A small container read from a document becomes a node over its own bytes in the document, and a long
// text read from it refers to the document's copy: both are changed, kept and cloned as any other node.
TEST(AttrArenaTest, ReadLeavesAndTextsStayWhereTheDocumentLaidThem) {
  AttrPtr<AttrDic> root =
      JsonAttrParser()
          .ParseString(
              R"({"list":[{"k":"a text longer than sixteen bytes","n":[1,2]},[3,"another text, long as well"]],)"
              R"("pairs":[[1.5,2.5],[3.5,4.5]]})")
          ->AsDic();
  AttrPtr<AttrList> list = root->Get("list")->AsList();
  AttrPtr<AttrDic> first = list->Get(0)->AsDic();
  EXPECT_EQ(first.get(), list->Get(0).get());  // later reads give the same node
  AttrPtr<AttrValue> k = first->GetValue("k");
  EXPECT_EQ(k->ToString(), "a text longer than sixteen bytes");
  // Set on the read text: the document's copy is left alone, the node has its own.
  k->SetString(k->ToString().substr(7));
  EXPECT_EQ(first->GetValue("k")->ToString(), "longer than sixteen bytes");
  k->SetString("short");
  k->SetString(std::string(40, 'x'));
  EXPECT_EQ(first->GetValue("k")->ToString(), std::string(40, 'x'));
  // The read container grown, changed and shrunk: past its bytes, with an index past 16 keys.
  for (int i = 0; i < 20; ++i) first->SetValue("key" + std::to_string(i), i);
  EXPECT_TRUE(first->Remove("n"));
  EXPECT_EQ(first->Count(), 21);
  EXPECT_EQ(first->GetValue("key19")->ToInt(), 19);
  AttrPtr<AttrList> second = list->Get(1)->AsList();
  second->Insert(0, MakeAttr<AttrString>("inserted text, longer than sixteen"));
  EXPECT_EQ(JsonAttrSerializer().SerializeString(second),
            R"(["inserted text, longer than sixteen",3,"another text, long as well"])");
  // Pairs read one by one equal a clone made before any read, and a copy of the read ones.
  AttrPtr<Attr> pairsCopy = root->Get("pairs")->Clone();
  AttrPtr<AttrList> pairs = root->Get("pairs")->AsList();
  EXPECT_EQ(pairs->Get(1)->AsList()->Get<double>(0), 3.5);
  EXPECT_TRUE(pairs->Equals(*pairsCopy));
  EXPECT_EQ(pairs->GetHashCode(), pairsCopy->GetHashCode());
  AttrPtr<Attr> pair = pairs->Get(0);
  AttrPtr<Attr> text = second->Get(2);
  root = nullptr;
  list = second = pairs = nullptr;
  first = nullptr;
  EXPECT_EQ(JsonAttrSerializer().SerializeString(pair), "[1.5,2.5]");
  EXPECT_EQ(text->AsValue()->ToString(), "another text, long as well");
  EXPECT_EQ(k->ToString(), std::string(40, 'x'));
}

}  // namespace
