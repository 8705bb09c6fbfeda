// Reads of a parsed document keep nothing in the tree: they give views, which must behave as the kept
// nodes they stand for. Leaks and uses after free show under the asan preset.
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/attributes/AttrArena.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

using namespace Lanternfold::Attributes;

namespace {

const char* const kDocument =
    R"({"n":5,"t":"short","long":"a text longer than fourteen bytes","f":true,"x":2.5,)"
    R"("rows":[1,"two",{"k":"a long text inside a small list","deep":[3,4]},[5]],)"
    R"("obj":{"a":1,"b":{"c":[1,"one more long text in a leaf"]}}})";

AttrPtr<AttrDic> Parse() {
  return JsonAttrParser().ParseString(kDocument)->AsDic();
}

std::string Json(const AttrPtr<Attr>& a) {
  return JsonAttrSerializer().SerializeString(a);
}

// Every kind of read child, reached from the root; each is changed in place by `change`.
struct Change {
  const char* what;
  std::function<void(const AttrPtr<AttrDic>&)> change;
  const char* expected;  // the document's JSON afterwards
};

TEST(AttrViewTest, ChangesThroughReadValuesShowInTheTree) {
  const Change cases[] = {
      {"int", [](auto& r) { r->GetValue("n")->SetInt(7); }, R"("n":7,)"},
      {"int made a text", [](auto& r) { r->GetValue("n")->SetString("8"); }, R"("n":8,)"},
      {"short text", [](auto& r) { r->GetValue("t")->SetString("changed"); }, R"("t":"changed")"},
      {"long text", [](auto& r) { r->GetValue("long")->SetString("new"); }, R"("long":"new")"},
      {"bool", [](auto& r) { r->GetValue("f")->SetBool(false); }, R"("f":false)"},
      {"in a small list", [](auto& r) { r->Get("rows")->AsList()->GetValue(1)->SetString("2"); },
       R"("rows":[1,"2",)"},
      {"two levels down",
       [](auto& r) {
         r->Get("rows")->AsList()->Get(2)->AsDic()->Get("deep")->AsList()->GetValue(1)->SetInt(9);
       },
       R"("deep":[3,9])"},
      {"text in a nested leaf",
       [](auto& r) {
         r->Get("obj")->AsDic()->Get("b")->AsDic()->Get("c")->AsList()->GetValue(1)->SetString("x");
       },
       R"("c":[1,"x"])"},
      {"a read container grown", [](auto& r) { r->Get("obj")->AsDic()->Get("b")->AsDic()->SetValue("z", 1); },
       R"("b":{"c":)"},
      {"a read container grown, seen through its parent",
       [](auto& r) { r->Get("rows")->AsList()->Get(3)->AsList()->AddValue(6); }, R"([5,6]])"},
  };
  for (const Change& c : cases) {
    SCOPED_TRACE(c.what);
    AttrPtr<AttrDic> root = Parse();
    c.change(root);
    EXPECT_NE(Json(root).find(c.expected), std::string::npos) << Json(root);
  }
  // The grown container keeps its old children beside the new one.
  AttrPtr<AttrDic> root = Parse();
  root->Get("obj")->AsDic()->Get("b")->AsDic()->SetValue("z", 1);
  EXPECT_EQ(Json(root->Get("obj")), R"({"a":1,"b":{"c":[1,"one more long text in a leaf"],"z":1}})");
}

TEST(AttrViewTest, ReadsWhileAHandleIsHeldGiveTheSameNode) {
  AttrPtr<AttrDic> root = Parse();
  const char* keys[] = {"n", "t", "long", "f", "x", "rows", "obj"};
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    AttrPtr<Attr> held = root->Get(key);
    EXPECT_EQ(root->Get(key).get(), held.get());
    bool seen = false;
    for (const auto& [k, node] : *root)
      if (k == key) seen = node.get() == held.get();
    EXPECT_TRUE(seen);
  }
  AttrPtr<AttrList> rows = root->Get("rows")->AsList();
  AttrPtr<Attr> deep = rows->Get(2)->AsDic()->Get("deep");
  EXPECT_EQ(root->Get("rows")->AsList()->Get(2)->AsDic()->Get("deep").get(), deep.get());
  AttrPtr<Attr> item = deep->AsList()->Get(0);
  int i = 0;
  for (const AttrPtr<Attr>& node : *deep->AsList())
    if (i++ == 0) {
      EXPECT_EQ(node.get(), item.get());
    }
  // Once changed it is kept: the same node on later reads, with no handle held in between.
  root->GetValue("n")->SetInt(6);
  EXPECT_EQ(root->GetValue("n")->ToInt(), 6);
  AttrPtr<Attr> again = root->Get("n");
  EXPECT_EQ(root->Get("n").get(), again.get());
}

// A value held while its container changes keeps its value; the tree shows the change.
struct Move {
  const char* what;
  std::function<void(const AttrPtr<AttrDic>&)> change;
  std::function<AttrPtr<Attr>(const AttrPtr<AttrDic>&)> read;       // the node held across the change
  const char* heldJson;                                             // what it reads afterwards
  const char* treeJson;                                             // the changed container afterwards
  std::function<AttrPtr<Attr>(const AttrPtr<AttrDic>&)> readAgain;  // the held node's place, if any
};

TEST(AttrViewTest, HeldValuesOutliveTheirPlaces) {
  auto rows = [](auto& r) { return r->Get("rows")->AsList(); };
  const Move cases[] = {
      {"key removed", [](auto& r) { r->Remove("n"); }, [](auto& r) { return r->Get("n"); }, "5", nullptr,
       nullptr},
      {"key replaced", [](auto& r) { r->SetValue("long", 1); }, [](auto& r) { return r->Get("long"); },
       R"("a text longer than fourteen bytes")", nullptr, nullptr},
      {"container cleared", [](auto& r) { r->Clear(); }, [](auto& r) { return r->Get("obj"); },
       R"({"a":1,"b":{"c":[1,"one more long text in a leaf"]}})", nullptr, nullptr},
      {"item erased before it", [&](auto& r) { rows(r)->RemoveAt(0); },
       [&](auto& r) { return rows(r)->Get(1); }, R"("two")",
       R"(["two",{"k":"a long text inside a small list","deep":[3,4]},[5]])",
       [&](auto& r) { return rows(r)->Get(0); }},
      {"item erased", [&](auto& r) { rows(r)->RemoveAt(3); }, [&](auto& r) { return rows(r)->Get(3); }, "[5]",
       R"([1,"two",{"k":"a long text inside a small list","deep":[3,4]}])", nullptr},
      {"moved by an insert", [&](auto& r) { rows(r)->InsertValue(0, 0); },
       [&](auto& r) { return rows(r)->Get(2); }, R"({"k":"a long text inside a small list","deep":[3,4]})",
       R"([0,1,"two",{"k":"a long text inside a small list","deep":[3,4]},[5]])",
       [&](auto& r) { return rows(r)->Get(3); }},
      {"list cleared", [&](auto& r) { rows(r)->Clear(); },
       [&](auto& r) { return rows(r)->Get(2)->AsDic()->Get("deep"); }, "[3,4]", "[]", nullptr},
      {"document released", [](auto&) {}, [](auto& r) { return r->Get("obj")->AsDic()->Get("b"); },
       R"({"c":[1,"one more long text in a leaf"]})", nullptr, nullptr},
  };
  for (const Move& c : cases) {
    SCOPED_TRACE(c.what);
    AttrPtr<AttrDic> root = Parse();
    AttrPtr<Attr> held = c.read(root);
    c.change(root);
    if (c.treeJson) {
      EXPECT_EQ(Json(rows(root)), c.treeJson);
    }
    if (c.readAgain) {
      EXPECT_EQ(c.readAgain(root).get(), held.get());
    }
    root = nullptr;  // the held node outlives its document too
    EXPECT_EQ(Json(held), c.heldJson);
  }
}

// A read node stored into a tree is kept where it was read: its document's containers and the other
// tree share it, and no loop of references is left (a leak under asan).
TEST(AttrViewTest, ReadNodesStoredElsewhereAreShared) {
  AttrPtr<AttrDic> root = Parse();
  auto other = MakeAttr<AttrList>();
  other->Add(root->Get("obj")->AsDic()->Get("b"));
  // Stored into a child of its own container, and into its own container under another key.
  root->Get("rows")->AsList()->Add(root->Get("n"));
  root->Set("again", root->Get("rows")->AsList()->Get(2));
  root->Get("obj")->AsDic()->Get("b")->AsDic()->SetValue("y", 2);
  EXPECT_EQ(Json(other), R"([{"c":[1,"one more long text in a leaf"],"y":2}])");
  root->GetValue("n")->SetInt(50);
  EXPECT_EQ(root->Get("rows")->AsList()->GetValue(4)->ToInt(), 50);
  EXPECT_EQ(root->Get("again").get(), root->Get("rows")->AsList()->Get(2).get());
  root = nullptr;
  EXPECT_EQ(Json(other->Get(0)), R"({"c":[1,"one more long text in a leaf"],"y":2})");
}

// Small containers read once keep their children's places made absolute; copies of them, and of the
// document, must not point back into it.
TEST(AttrViewTest, CopiesOfReadContainersAreTheirOwn) {
  AttrPtr<AttrDic> root = Parse();
  const std::string before = Json(root);
  std::string walked;
  for (const auto& [key, node] : *root) walked += node->ToString();
  (void)root->Get("obj")->AsDic()->Get("b")->AsDic()->Get("c")->AsList()->Get(1);
  (void)root->Get("rows")->AsList()->Get(2)->AsDic()->Get("deep");
  AttrPtr<Attr> copy = root->Clone();
  AttrPtr<Attr> obj = root->Get("obj")->Clone();
  EXPECT_EQ(Json(root), before);
  root = nullptr;
  EXPECT_EQ(Json(copy), before);
  EXPECT_EQ(Json(obj), R"({"a":1,"b":{"c":[1,"one more long text in a leaf"]}})");
  std::string again;
  for (const auto& [key, node] : *copy->AsDic()) again += node->ToString();
  EXPECT_EQ(again, walked);
}

// A loop over a container read through temporary handles: the loop holds the container.
TEST(AttrViewTest, LoopsOverTemporaryReadsHoldTheirContainer) {
  AttrPtr<AttrDic> root = Parse();
  std::string seen;
  for (const auto& node : *root->Get("rows")->AsList()) seen += node->ToString() + ";";
  for (const auto& [key, node] : *root->Get("obj")->AsDic()->Get("b")->AsDic())
    seen += std::string(key) + "=";
  EXPECT_EQ(seen, "1;two;{k = a long text inside a small list, deep = [3,4]};[5];c=");
  // Nested, each body reading other containers of the document, which gives their rooms back.
  std::string nested;
  for (const auto& item : *root->Get("rows")->AsList()) {
    EXPECT_EQ(root->Get("obj")->AsDic()->Get("b")->AsDic()->Count(), 1);
    if (item->IsDic())
      for (const auto& n : *item->AsDic()->Get("deep")->AsList()) nested += n->ToString();
  }
  EXPECT_EQ(nested, "34");
  // The loop's container changed inside the loop: kept, and the change shows.
  for (const auto& item : *root->Get("rows")->AsList())
    if (item->IsList()) item->AsList()->AddValue(6);
  EXPECT_EQ(Json(root->Get("rows")),
            R"([1,"two",{"k":"a long text inside a small list","deep":[3,4]},[5,6]])");
}

// A value read through temporary handles of its container outlives them: the container's view is
// parked and given up by later reads, yet while the value is held a new read finds the same node, a
// change through it shows in the tree, and it keeps its value past the document.
TEST(AttrViewTest, ValuesHeldAfterTheirContainersHandlesWent) {
  struct Case {
    const char* what;
    std::function<AttrPtr<Attr>(const AttrPtr<AttrDic>&)> read;
    const char* value;    // the held value's text
    const char* changed;  // the document's JSON after SetString("z") on it
  };
  const Case cases[] = {
      {"in a small list", [](auto& r) { return r->Get("rows")->AsList()->Get(1); }, "two", R"([1,"z",)"},
      {"long text two levels down",
       [](auto& r) { return r->Get("obj")->AsDic()->Get("b")->AsDic()->Get("c")->AsList()->Get(1); },
       "one more long text in a leaf", R"("c":[1,"z"])"},
      {"in a dictionary in a list",
       [](auto& r) { return r->Get("rows")->AsList()->Get(2)->AsDic()->Get("k"); },
       "a long text inside a small list", R"({"k":"z",)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AttrPtr<AttrDic> root = Parse();
    AttrPtr<Attr> held = c.read(root);
    // Other reads of the document give the parked containers' rooms back.
    for (const auto& [key, node] : *root) (void)node->ToString();
    EXPECT_EQ(c.read(root).get(), held.get());
    EXPECT_EQ(held->AsValue()->ToString(), c.value);
    held->AsValue()->SetString("z");
    EXPECT_NE(Json(root).find(c.changed), std::string::npos) << Json(root);
    EXPECT_EQ(c.read(root).get(), held.get());
    // Read again, unchanged, then the document goes first.
    AttrPtr<AttrDic> again = Parse();
    AttrPtr<Attr> value = c.read(again);
    again = nullptr;
    EXPECT_EQ(value->AsValue()->ToString(), c.value);
    value->AsValue()->SetString("after");
    EXPECT_EQ(value->AsValue()->ToString(), "after");
  }
}

// A loop reads every child through one node where nobody else holds it: the children it hands out and
// that are held stay what they were, later reads give them again, and kinds change along the way.
TEST(AttrViewTest, LoopsHandOutNodesThatStayWhatTheyWere) {
  AttrPtr<AttrDic> root =
      JsonAttrParser()
          .ParseString(R"({"items":[1,"two",{"k":3},[4,5],true,"a text longer than sixteen",)"
                       R"(6.5,{"k":7},[8],9]})")
          ->AsDic();
  AttrPtr<AttrList> items = root->Get("items")->AsList();
  const char* const expected[] = {"1",   "two",     "{k = 3}", "[4,5]", "True", "a text longer than sixteen",
                                  "6.5", "{k = 7}", "[8]",     "9"};
  for (int keepEvery : {1, 2, 3}) {
    SCOPED_TRACE(keepEvery);
    std::vector<std::pair<int, AttrPtr<Attr>>> kept;
    std::string seen;
    int i = 0;
    for (const AttrPtr<Attr>& node : *items) {
      seen += node->ToString() + ";";
      if (i % keepEvery == 0) kept.emplace_back(i, node);
      ++i;
    }
    EXPECT_EQ(seen, "1;two;{k = 3};[4,5];True;a text longer than sixteen;6.5;{k = 7};[8];9;");
    for (const auto& [index, node] : kept) {
      EXPECT_EQ(node->ToString(), expected[index]);
      EXPECT_EQ(items->Get(index).get(), node.get());
    }
    // Nested loops, each inner one reusing its own node while the outer one holds its own.
    std::string nested;
    for (const auto& [key, node] : *root)
      for (const AttrPtr<Attr>& item : *node->AsList())
        if (item->IsDic())
          for (const auto& [k, v] : *item->AsDic()) nested += std::string(k) + v->ToString();
    EXPECT_EQ(nested, "k3k7");
  }
  // A change through the node a loop handed out, inside the loop: the loop goes on over the tree.
  int sum = 0;
  for (const AttrPtr<Attr>& node : *items) {
    if (node->IsValue() && node->AsValue()->AttrValueType() == AttrValueType::INT)
      node->AsValue()->SetInt(10);
    sum += node->IsValue() ? node->AsValue()->ToInt() : 0;
  }
  EXPECT_EQ(sum, 27);  // 10, true as 1, 6.5 truncated, 10
  EXPECT_EQ(Json(items), R"([10,"two",{"k":3},[4,5],true,"a text longer than sixteen",6.5,{"k":7},[8],10])");
}

// Views may be let go on another thread while the document is read on this one.
TEST(AttrViewTest, ViewsReleasedOnAnotherThread) {
  AttrPtr<AttrDic> root = Parse();
  std::vector<AttrPtr<Attr>> held;
  for (int round = 0; round < 200; ++round) {
    for (const auto& [key, node] : *root) held.push_back(node);
    std::thread releaser([batch = std::move(held)]() mutable { batch.clear(); });
    held.clear();
    int64_t sum = 0;
    for (const auto& node : *root->Get("rows")->AsList())
      sum += node->IsValue() ? node->AsValue()->ToInt() : 1;
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(root->GetValue("n")->ToInt(), 5);
    releaser.join();
  }
}

// A loop over a container read through temporary handles, while the last other handle on it goes on
// another thread: the loop holds it whichever goes first (it was once left holding a container that
// its count said nobody held, which was then freed under it).
TEST(AttrViewTest, LoopsOverTemporariesWhileTheLastOtherHandleGoes) {
  AttrPtr<AttrDic> root = Parse();
  for (int round = 0; round < 2000; ++round) {
    AttrPtr<Attr> other = root->Get("rows");
    std::thread releaser([held = std::move(other)]() mutable { held = nullptr; });
    int count = 0;
    for (const AttrPtr<Attr>& node : *root->Get("rows")->AsList()) count += node ? 1 : 0;
    releaser.join();
    EXPECT_EQ(count, 4);
  }
}

// Values read by a loop, held past their document and let go on another thread while this one reads
// and then lets go of the document (a race shows under the tsan preset, a leak under asan).
TEST(AttrViewTest, ValuesOutlivingTheirDocumentReleasedOnAnotherThread) {
  for (int round = 0; round < 100; ++round) {
    AttrPtr<AttrDic> root = Parse();
    std::vector<AttrPtr<Attr>> held;
    for (const auto& node : *root->Get("rows")->AsList()) held.push_back(node);
    for (const auto& [key, node] : *root->Get("obj")->AsDic()->Get("b")->AsDic())
      for (const auto& item : *node->AsList()) held.push_back(item);
    std::thread releaser([batch = std::move(held)]() mutable {
      std::string texts;
      for (const auto& node : batch) texts += node->ToString();
      EXPECT_EQ(texts,
                "1two{k = a long text inside a small list, deep = [3,4]}[5]1one more long text in a leaf");
      batch.clear();
    });
    int64_t sum = 0;
    for (const auto& [key, node] : *root)
      if (node->IsValue()) sum += node->AsValue()->ToInt();
    EXPECT_EQ(sum, 8);  // 5, true as 1, 2.5 truncated
    root = nullptr;
    releaser.join();
  }
}

// A loop's small containers of one kind, one after the other: its node moves from one to the next, unless
// a lookup made it an index of its own (past 16 keys).
TEST(AttrViewTest, LoopsOverSmallContainersOfOneKind) {
  std::string big = "{";
  for (int k = 0; k < 18; ++k) big += (k ? ",\"k" : "\"k") + std::to_string(k) + "\":" + std::to_string(k);
  big += "}";
  AttrPtr<AttrList> items =
      JsonAttrParser()
          .ParseString("[" + big + R"(,{"a":1,"t":"a long text in the second leaf"},)" + big +
                       R"(,[1,2],[3,"a long text in a small list"],{"b":[4,{"c":5}]}])")
          ->AsList();
  for (bool lookUp : {false, true}) {
    SCOPED_TRACE(lookUp);
    std::string seen;
    for (const AttrPtr<Attr>& item : *items) {
      if (lookUp && item->IsDic()) seen += "k17=" + item->AsDic()->GetValue("k17")->ToString() + " ";
      seen += item->ToString() + ";";
    }
    std::string bigText = "{";
    for (int k = 0; k < 18; ++k) bigText += (k ? ", k" : "k") + std::to_string(k) + " = " + std::to_string(k);
    bigText += "}";
    const std::string k17 = lookUp ? "k17=17 " : "";
    const std::string dicLook = lookUp ? "k17= " : "";
    EXPECT_EQ(seen, k17 + bigText + ";" + dicLook + "{a = 1, t = a long text in the second leaf};" + k17 +
                        bigText + ";[1,2];[3,a long text in a small list];" + dicLook + "{b = [4,{c = 5}]};");
  }
  EXPECT_EQ(items->Get(2)->AsDic()->GetValue("k5")->ToInt(), 5);
}

// A loop's nodes and the values read from them handed to another thread, which lets go of them while
// the loop goes on: the counts stay right on both threads (a race shows under the tsan preset, a count
// gone wrong as a leak or a use after free under asan).
TEST(AttrViewTest, LoopNodesLetGoOnAnotherThreadWhileTheLoopGoesOn) {
  std::string text = "[";
  for (int i = 0; i < 300; ++i)
    text += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i) + R"(,"name":"item )" +
            std::to_string(i) + R"(","tags":[1,2,3]})";
  text += "]";
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<AttrPtr<Attr>> queue;
  bool done = false;
  int64_t releasedSum = 0;
  std::thread releaser([&] {
    for (;;) {
      std::unique_lock lock(mutex);
      ready.wait(lock, [&] { return done || !queue.empty(); });
      if (queue.empty()) return;
      AttrPtr<Attr> node = std::move(queue.front());
      queue.pop_front();
      lock.unlock();
      if (node->IsValue()) releasedSum += node->AsValue()->ToInt();
      node = nullptr;
    }
  });
  auto hand = [&](const AttrPtr<Attr>& node) {
    {
      std::lock_guard lock(mutex);
      queue.push_back(node);
    }
    ready.notify_one();
  };
  int64_t sum = 0, expected = 0;
  for (int round = 0; round < 3; ++round) {
    AttrPtr<AttrList> items = JsonAttrParser().ParseString(text)->AsList();
    int n = 0;
    for (const AttrPtr<Attr>& item : *items) {
      if (n++ % 3 == 0) hand(item);
      for (const auto& [key, node] : *item->AsDic()) {
        AttrPtr<AttrValue> value = node->AsValue();  // a second handle, on this thread
        if (key == "id") {
          sum += value->ToInt();
          expected += 1;
          hand(node);
        } else if (key == "tags") {
          for (const AttrPtr<Attr>& tag : *node->AsList()) sum += tag->AsValue()->ToInt();
        }
      }
    }
    items = nullptr;
  }
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  ready.notify_one();
  releaser.join();
  EXPECT_EQ(sum, 3 * (299 * 300 / 2 + 300 * 6));
  EXPECT_EQ(releasedSum, 3 * (299 * 300 / 2));
  EXPECT_EQ(expected, 900);
}

// Iterators copied and assigned: each hands out its own step's node, and a copy of a node stays what it was.
TEST(AttrViewTest, CopiedAndAssignedLoopsReadTheirOwnSteps) {
  AttrPtr<AttrList> items = JsonAttrParser().ParseString(R"([1,"two",{"k":3},[4],5.5])")->AsList();
  auto a = items->begin();
  AttrPtr<Attr> first = *a;
  auto b = a;
  ++b;
  EXPECT_EQ((*b)->ToString(), "two");
  EXPECT_EQ((*a)->ToString(), "1");
  auto c = b;
  ++c;
  EXPECT_EQ((*c)->ToString(), "{k = 3}");
  a = c;
  ++c;
  EXPECT_EQ((*a)->ToString(), "{k = 3}");
  EXPECT_EQ((*c)->ToString(), "[4]");
  a = c;
  a = a;
  ++a;
  EXPECT_EQ((*a)->ToString(), "5.5");
  EXPECT_EQ((*b)->ToString(), "two");
  EXPECT_EQ(first->ToString(), "1");
  EXPECT_EQ(items->Get(0).get(), first.get());
}

// A loop over the children of a node another loop handed out holds nothing of its own: the outer loop
// keeps the node until its next step. Handles to it taken in the inner body, let go there or kept past
// both loops, leave every loop reading what it should.
TEST(AttrViewTest, LoopsInsideLoopsWhileHandlesToTheirNodeComeAndGo) {
  AttrPtr<AttrList> items =
      JsonAttrParser()
          .ParseString(R"([{"a":1,"b":[2,3]},[4,{"c":5}],{"d":"a text longer than sixteen"},[6],7])")
          ->AsList();
  for (const char* mode : {"none", "dropped", "kept"}) {
    SCOPED_TRACE(mode);
    std::vector<AttrPtr<Attr>> kept;
    std::string seen;
    std::function<void(const AttrPtr<Attr>&)> walk = [&](const AttrPtr<Attr>& node) {
      auto take = [&] {
        if (std::string_view(mode) == "dropped") AttrPtr<Attr> copy = node;
        if (std::string_view(mode) == "kept") kept.push_back(node);
      };
      if (node->IsDic()) {
        for (const auto& [key, child] : *node->AsDic()) {
          take();
          seen += std::string(key) + ":";
          walk(child);
        }
      } else if (node->IsList()) {
        for (const AttrPtr<Attr>& child : *node->AsList()) {
          take();
          walk(child);
        }
      } else {
        seen += node->ToString() + ";";
      }
    };
    for (const AttrPtr<Attr>& item : *items) walk(item);
    EXPECT_EQ(seen, "a:1;b:2;3;4;c:5;d:a text longer than sixteen;6;7;");
    std::string after;
    for (const AttrPtr<Attr>& node : kept) after += Json(node);
    if (std::string_view(mode) == "kept") {
      EXPECT_EQ(after, R"({"a":1,"b":[2,3]}{"a":1,"b":[2,3]}[2,3][2,3][4,{"c":5}][4,{"c":5}]{"c":5})"
                       R"({"d":"a text longer than sixteen"}[6])");
    }
  }
}

// Reading a document again and again takes no more room: a loop's views go back to be used again.
TEST(AttrViewTest, RepeatedReadsReuseTheirRooms) {
  AttrPtr<AttrDic> root = Parse();
  std::function<void(const AttrPtr<Attr>&)> walk = [&](const AttrPtr<Attr>& node) {
    if (node->IsDic())
      for (const auto& [key, child] : *node->AsDic()) walk(child);
    else if (node->IsList())
      for (const AttrPtr<Attr>& child : *node->AsList()) walk(child);
  };
  walk(root);
  const size_t bytes = root->Arena()->BlockBytes();
  for (int i = 0; i < 100; ++i) walk(root);
  EXPECT_EQ(root->Arena()->BlockBytes(), bytes);
}

}  // namespace
