/*
 * Checks the dictionary and list containers through their public calls: reads of missing items,
 * node identity, order, equality, hashes, conversions, and how children survive growth and
 * storing. Each test builds its own containers, so the tests share no state and can run in any
 * order. Most compare results with fixed texts or numbers; the two larger ones apply the same
 * changes to a plain vector model and to the container, then compare contents and order. Many
 * checks depend on the value kind as well as the number, so an INT 1 and a LONG 1 count as
 * different.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrDouble.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrInt.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/attributes/AttrString.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

std::vector<std::string> Keys(const AttrDic& d) {
  return d.Keys();
}

TEST(AttrDicTest, MissingKeysReadAsEmptyWithoutStoring) {
  auto d = MakeAttr<AttrDic>();
  AttrPtr<Attr> x = d->Get("x");
  // A missing key gives a non-null node of kind EMPTY, so reads can be chained without null
  // checks. Count staying 0 shows that the read added no entry.
  ASSERT_TRUE(x && x->IsValue());
  EXPECT_EQ(x->AsValue()->AttrValueType(), AttrValueType::EMPTY);
  EXPECT_EQ(d->Count(), 0);
  EXPECT_EQ(d->GetValue("x")->ToInt(), 0);
  // The chain goes through two absent levels: the empty node converts to a dictionary, whose own
  // missing key reads as 0.
  EXPECT_EQ(d->Get("a")->AsDic()->GetValue("b")->ToInt(), 0);
  AttrPtr<Attr> out;
  EXPECT_FALSE(d->TryGet("x", out));
  EXPECT_FALSE(d->ContainsKey("x"));
}

TEST(AttrDicTest, ContainersUnderAKeyAreNotValues) {
  auto d = MakeAttr<AttrDic>();
  auto list = MakeAttr<AttrList>();
  d->Set("a", list);
  // GetValue answers with an empty value when the key holds a container, while Get returns the
  // stored list itself, as the pointer comparison shows.
  EXPECT_EQ(d->GetValue("a")->AttrValueType(), AttrValueType::EMPTY);
  EXPECT_EQ(d->Get("a")->AsList().get(), list.get());
  EXPECT_EQ(d->Get("a")->AsList()->Count(), 0);
}

TEST(AttrDicTest, StoredNodesKeepTheirIdentity) {
  auto d = MakeAttr<AttrDic>();
  auto node = MakeAttr<AttrInt>(1);
  d->Set("k", node);
  EXPECT_EQ(d->Get("k").get(), node.get());
  // A value stored by SetValue is one node from its first read on; changes through it stay.
  d->SetValue("n", 5);
  EXPECT_EQ(d->Get("n").get(), d->Get("n").get());
  // The change goes through a temporary handle and is read back by a second lookup, so it only
  // passes if both lookups reach the same node.
  d->GetValue("n")->SetInt(7);
  EXPECT_EQ(d->GetValue("n")->ToInt(), 7);
  d->SetValue("s", "text");
  d->GetValue("s")->SetString("changed");
  EXPECT_EQ(d->ToString(), "{k = 1, n = 7, s = changed}");
}

TEST(AttrDicTest, InsertionOrderAndFreedPlaces) {
  auto d = MakeAttr<AttrDic>();
  d->SetValue("a", 1);
  d->SetValue("b", 2);
  d->SetValue("c", 3);
  d->Remove("b");
  d->SetValue("d", 4);
  // Removing b frees the second place and d takes it, so the order is a, d, c and not a, c, d.
  // Setting an existing key, as with a below, changes the value and leaves its place.
  EXPECT_EQ(Keys(*d), (std::vector<std::string>{"a", "d", "c"}));
  d->SetValue("a", 9);
  EXPECT_EQ(Keys(*d), (std::vector<std::string>{"a", "d", "c"}));
  // The latest freed place is taken first.
  d->Remove("a");
  d->Remove("c");
  // Places 0 and 2 were freed in that order, so x takes 2 and y takes 0, giving y, d, x. Clear
  // also forgets the freed places: z and w then come out in plain insertion order.
  d->SetValue("x", 0);
  d->SetValue("y", 0);
  EXPECT_EQ(Keys(*d), (std::vector<std::string>{"y", "d", "x"}));
  d->Clear();
  d->SetValue("z", 0);
  d->SetValue("w", 0);
  EXPECT_EQ(Keys(*d), (std::vector<std::string>{"z", "w"}));
}

// A plain model of the place-keeping rules, against which large dictionaries (hashed lookups) run.
TEST(AttrDicTest, LargeDictionaryMatchesThePlaceModel) {
  struct Model {
    std::vector<std::pair<std::string, int>> slots;  // empty key = free
    std::vector<size_t> freed;
    // An existing key is updated in place; otherwise the last entry of freed is reused, and only
    // with none free does slots grow. A free slot has an empty key, which no generated key can
    // match, since each starts with k.
    void Set(const std::string& k, int v) {
      for (auto& s : slots)
        if (s.first == k) return void(s.second = v);
      if (!freed.empty()) {
        slots[freed.back()] = {k, v};
        freed.pop_back();
      } else {
        slots.push_back({k, v});
      }
    }
    void Remove(const std::string& k) {
      for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].first == k) {
          // The slot is emptied but not erased, so later entries keep their index and the indices
          // in freed stay right. A key sits in at most one slot, so its index is pushed once, and
          // removing an absent key pushes nothing.
          slots[i].first.clear();
          freed.push_back(i);
        }
      }
    }
  };
  Model model;
  auto d = MakeAttr<AttrDic>();
  // A fixed seed gives the same sequence of operations on each run, so a failing step can be
  // reproduced.
  std::mt19937 rng(7);
  for (int step = 0; step < 5000; ++step) {
    // With 300 possible keys over 5000 steps, keys are often set again, removed while absent and
    // put back into freed places. About a third of the steps are removals.
    std::string key = "k" + std::to_string(rng() % 300);
    if (rng() % 3 == 0) {
      model.Remove(key);
      d->Remove(key);
    } else {
      int v = static_cast<int>(rng() % 1000);
      model.Set(key, v);
      d->SetValue(key, v);
    }
    // Order is compared every 250 steps, starting with step 0; values are compared once, after the
    // loop.
    if (step % 250 == 0) {
      std::vector<std::string> expected;
      for (auto& s : model.slots)
        if (!s.first.empty()) expected.push_back(s.first);
      ASSERT_EQ(Keys(*d), expected) << "step " << step;
      // A loop passes over the freed places too.
      std::vector<std::string> looped;
      for (const auto& [key, node] : *d) looped.emplace_back(key);
      ASSERT_EQ(looped, expected) << "step " << step;
    }
  }
  for (auto& [k, v] : model.slots) {
    if (!k.empty()) {
      EXPECT_EQ(d->GetValue(k)->ToInt(), v) << k;
    }
  }
  // Generated keys run from k0 to k299, so k300 was never stored.
  EXPECT_FALSE(d->ContainsKey("k300"));
}

TEST(AttrDicTest, SetValueOverloadsAndUnsupportedUnsigned) {
  auto d = MakeAttr<AttrDic>();
  EXPECT_TRUE(d->SetValue("i", 1));
  EXPECT_TRUE(d->SetValue("s", int16_t{2}));
  EXPECT_TRUE(d->SetValue("l", int64_t{3}));
  EXPECT_TRUE(d->SetValue("u", 4u));
  EXPECT_TRUE(d->SetValue("f", 1.5f));
  EXPECT_TRUE(d->SetValue("d", 2.5));
  EXPECT_TRUE(d->SetValue("b", true));
  EXPECT_TRUE(d->SetValue("t", "x"));
  // A 64-bit unsigned value has no kind to be stored as: the call returns false and leaves the key
  // absent. The 32-bit unsigned 4u above is accepted and becomes a LONG.
  EXPECT_FALSE(d->SetValue("big", uint64_t{5}));
  EXPECT_FALSE(d->ContainsKey("big"));
  const std::pair<const char*, AttrValueType> kinds[] = {
      {"i", AttrValueType::INT},  {"s", AttrValueType::INT},   {"l", AttrValueType::LONG},
      {"u", AttrValueType::LONG}, {"f", AttrValueType::FLOAT}, {"d", AttrValueType::DOUBLE},
      {"b", AttrValueType::BOOL}, {"t", AttrValueType::STRING}};
  for (auto& [key, kind] : kinds) EXPECT_EQ(d->GetValue(key)->AttrValueType(), kind) << key;
}

TEST(AttrDicTest, TextFormWithNullsAndNesting) {
  auto d = MakeAttr<AttrDic>();
  d->SetValue("s", "x");
  auto l = MakeAttr<AttrList>();
  l->AddValue(1);
  // A null item is kept and counts as a place in the list: it prints as nothing between two
  // commas.
  l->Add(nullptr);
  l->AddValue(2.5);
  d->Set("l", l);
  EXPECT_EQ(d->ToString(), "{s = x, l = [1,,2.5]}");
  d->Set("n", nullptr);
  // The handle starts non-null, so finding it null afterwards proves TryGet wrote to it. A key
  // stored with null is found and reads as null, unlike a missing key, which TryGet reports as
  // false and Get answers with an empty node.
  AttrPtr<Attr> out = MakeAttr<AttrInt>(0);
  EXPECT_TRUE(d->TryGet("n", out));
  EXPECT_FALSE(out);
  EXPECT_FALSE(d->Get("n"));
  EXPECT_EQ(d->ToString(), "{s = x, l = [1,,2.5], n = }");
}

TEST(AttrDicTest, CloneIsDeepAndEqualUntilChanged) {
  auto d = MakeAttr<AttrDic>();
  auto inner = MakeAttr<AttrDic>();
  inner->SetValue("v", 1);
  d->Set("inner", inner);
  d->SetValue("t", "x");
  AttrPtr<AttrDic> c = d->Clone()->AsDic();
  EXPECT_TRUE(c == d);
  EXPECT_EQ(c->GetHashCode(), d->GetHashCode());
  // One change is made in a nested dictionary and one in a leaf value; neither may reach the
  // source, so both levels must have been copied.
  c->Get("inner")->AsDic()->SetValue("v", 2);
  c->GetValue("t")->SetString("y");
  EXPECT_EQ(d->Get("inner")->AsDic()->GetValue("v")->ToInt(), 1);
  EXPECT_EQ(d->GetValue("t")->ToString(), "x");
  EXPECT_FALSE(c == d);
}

TEST(AttrDicTest, EqualityIgnoresOrderButNotKinds) {
  auto a = MakeAttr<AttrDic>();
  auto b = MakeAttr<AttrDic>();
  a->SetValue("x", 1);
  a->SetValue("y", "t");
  b->SetValue("y", "t");
  b->SetValue("x", 1);
  EXPECT_TRUE(a == b);
  // The number is still 1, but its kind changes from INT to LONG, and that alone makes the
  // dictionaries unequal.
  b->SetValue("x", int64_t{1});
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a->ContainsValue("t"));
  EXPECT_TRUE(a->ContainsValue(MakeAttr<AttrInt>(1)));
  EXPECT_FALSE(a->ContainsValue(MakeAttr<AttrLong>(1)));
  AttrPtr<Attr> none;
  EXPECT_FALSE(a == none);
}

TEST(AttrDicTest, ConversionsBetweenDictionaryAndList) {
  auto d = MakeAttr<AttrDic>();
  d->SetValue("a", "x");
  d->SetValue("b", 2);
  // Turning a dictionary into a list drops the keys and keeps the values in order; the way back
  // uses each index as the key, so a and b become 0 and 1.
  AttrPtr<AttrList> l = d->AsList();
  EXPECT_EQ(l->ToString(), "[x,2]");
  AttrPtr<AttrDic> back = l->AsDic();
  EXPECT_EQ(back->ToString(), "{0 = x, 1 = 2}");
  // Copies: changing them leaves the source alone.
  l->GetValue(0)->SetString("changed");
  EXPECT_EQ(d->GetValue("a")->ToString(), "x");
  auto texts = MakeAttr<AttrDic>(std::vector<std::pair<std::string, std::string>>{{"p", "1"}, {"q", "2"}});
  // The values are stored as texts, and the conversion to numbers happens in ToDictionary, which
  // reads the text 2 as 2.
  EXPECT_EQ(texts->ToDictionary<int32_t>().at("q"), 2);
  EXPECT_EQ(texts->GetValue("p")->AttrValueType(), AttrValueType::STRING);
}

TEST(AttrDicTest, HashesFoldKeysAndValuesInOrder) {
  // Empty containers hash to different constants, 1 for a dictionary and 2 for a list.
  EXPECT_EQ(MakeAttr<AttrDic>()->GetHashCode(), 1);
  EXPECT_EQ(MakeAttr<AttrList>()->GetHashCode(), 2);
  auto l = MakeAttr<AttrList>();
  l->AddValue(5);
  // HashCombine(0, INT ^ 5) = 6 + 486187739, then XOR 2.
  EXPECT_EQ(l->GetHashCode(), (6 + 486187739) ^ 2);
  auto a = MakeAttr<AttrDic>();
  auto b = MakeAttr<AttrDic>();
  for (auto& d : {a, b}) {
    d->SetValue("x", 1);
    d->SetValue("y", "z");
  }
  EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
}

TEST(AttrListTest, IndexRules) {
  auto l = MakeAttr<AttrList>();
  l->AddValue("a");
  l->AddValue("b");
  l->AddValue("c");
  // Reading one past the end with Get gives an empty node, while a negative index throws.
  // GetValue, RemoveAt and Set throw at the same index 3.
  EXPECT_EQ(l->Get(3)->AsValue()->AttrValueType(), AttrValueType::EMPTY);
  EXPECT_THROW(l->Get(-1), Engyn::OutOfRangeError);
  EXPECT_THROW(l->GetValue(3), Engyn::OutOfRangeError);
  EXPECT_THROW(l->RemoveAt(3), Engyn::OutOfRangeError);
  EXPECT_THROW(l->Set(3, MakeAttr<AttrInt>(1)), Engyn::OutOfRangeError);
  // Insert reports a bad index by returning false instead of throwing. An index equal to the
  // count, here 3, is allowed and appends.
  EXPECT_FALSE(l->Insert(4, MakeAttr<AttrInt>(1)));
  EXPECT_TRUE(l->Insert(3, MakeAttr<AttrInt>(1)));
  EXPECT_TRUE(l->Insert(0, MakeAttr<AttrInt>(0)));
  EXPECT_EQ(l->ToString(), "[0,a,b,c,1]");
  EXPECT_EQ(l->Get<int32_t>(4), 1);
  // The typed read gives the type's default past the end, here an empty text.
  EXPECT_EQ(l->Get<std::string>(9), "");
  EXPECT_EQ(l->IndexOf(MakeAttr<AttrString>("b")), 2);
  EXPECT_TRUE(l->Remove(MakeAttr<AttrString>("b")));
  EXPECT_FALSE(l->Remove(MakeAttr<AttrString>("b")));
  l->RemoveAt(0);
  EXPECT_EQ(l->ToList<std::string>(), (std::vector<std::string>{"a", "c", "1"}));
}

TEST(AttrListTest, DuplicatesRefusedWhenAsked) {
  auto l = MakeAttr<AttrList>();
  l->SetAllowDuplicates(false);
  EXPECT_TRUE(l->AddValue(1));
  EXPECT_FALSE(l->AddValue(1));
  EXPECT_FALSE(l->Add(MakeAttr<AttrInt>(1)));
  // LONG 1 is accepted next to INT 1 because the kinds differ. From then on the list holds both,
  // so the Insert and Set of another LONG 1 are refused.
  EXPECT_TRUE(l->Add(MakeAttr<AttrLong>(1)));
  EXPECT_FALSE(l->Insert(0, MakeAttr<AttrLong>(1)));
  EXPECT_FALSE(l->Set(0, MakeAttr<AttrLong>(1)));
  // This refusal comes from the unsupported type, not from a duplicate: no 2 is in the list.
  EXPECT_FALSE(l->AddValue(uint64_t{2}));
  EXPECT_EQ(l->Count(), 2);
  AttrPtr<AttrList> copy = l->Clone()->AsList();
  // The setting is not carried over by Clone, so the copy accepts a second INT 1.
  EXPECT_TRUE(copy->AllowDuplicates());
  EXPECT_TRUE(copy->AddValue(1));
}

TEST(AttrListTest, ItemsKeepIdentityAndEnumerateInOrder) {
  auto l = MakeAttr<AttrList>();
  l->AddValue(1);
  auto d = MakeAttr<AttrDic>();
  l->Add(d);
  l->Get(0)->AsValue()->SetInt(8);
  EXPECT_EQ(l->Get(0)->AsValue()->ToInt(), 8);
  EXPECT_EQ(l->Get(1).get(), d.get());
  std::vector<std::string> seen;
  for (const AttrPtr<Attr>& item : *l) seen.push_back(item->ToString());
  EXPECT_EQ(seen, (std::vector<std::string>{"8", "{}"}));
  auto other = MakeAttr<AttrList>(std::vector<std::string>{"x", "y"});
  auto other2 = MakeAttr<AttrList>(std::vector<std::string>{"x", "y"});
  EXPECT_TRUE(other == other2);
  other2->SetValue(1, "z");
  EXPECT_FALSE(other == other2);
}

// Containers the program makes keep their first children in the node's own block, move them to a
// block of their own as they grow, and to one of their size when their only handle is stored in
// another container. Each size either side of those moves, each way of storing, and changes after
// the store (more children, removals, a Clear, a second store) keep every child, in order, as a
// plain model says; a dictionary past the indexed size still finds every key.
TEST(AttrContainerTest, BuiltContainersKeepTheirChildrenThroughGrowthAndStoring) {
  enum class Store { None, DicSet, ListAdd, ListSet, ListInsert };
  const Store stores[] = {Store::None, Store::DicSet, Store::ListAdd, Store::ListSet, Store::ListInsert};
  // Hands the only handle over to a new parent (none: kept) and gives the child back from there.
  const auto store = [](Store how, AttrPtr<Attr> child, AttrPtr<Attr>& parentOut) -> AttrPtr<Attr> {
    auto parent = MakeAttr<AttrList>();
    // The placeholder item gives ListSet an index 0 to replace, and is why ListAdd finds the child
    // at index 1.
    parent->AddValue(0);
    // The caller keeps the parent through this handle. Without it the parent would go when the
    // lambda returns, and the later checks would run on a container that is no longer stored
    // anywhere.
    parentOut = parent;
    switch (how) {
      case Store::None:
        return child;
      case Store::DicSet: {
        auto d = MakeAttr<AttrDic>();
        d->Set("child", std::move(child));
        parentOut = d;
        return d->Get("child");
      }
      case Store::ListAdd:
        parent->Add(std::move(child));
        return parent->Get(1);
      case Store::ListSet:
        parent->Set(0, std::move(child));
        return parent->Get(0);
      case Store::ListInsert:
        parent->Insert(0, std::move(child));
        return parent->Get(0);
    }
    return nullptr;
  };
  const auto key = [](int i) {
    // Every third key, starting with 0, is a longer text, so short and long keys are mixed within
    // one dictionary.
    return i % 3 ? "k" + std::to_string(i) : "a rather longer key " + std::to_string(i);
  };
  for (int n : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 16, 17, 40}) {
    for (Store how : stores) {
      SCOPED_TRACE("size " + std::to_string(n) + ", store " + std::to_string(static_cast<int>(how)));
      auto dic = MakeAttr<AttrDic>();
      auto list = MakeAttr<AttrList>();
      std::vector<std::pair<std::string, int>> dicModel;
      std::vector<int> listModel;
      for (int i = 0; i < n; ++i) {
        dic->SetValue(key(i), i);
        dicModel.emplace_back(key(i), i);
        // Every fourth item is added as a ready node and the others as plain values, so both ways
        // of holding a child go through the moves.
        if (i % 4 == 3) {
          list->Add(MakeAttr<AttrInt>(i));
        } else {
          list->AddValue(i);
        }
        listModel.push_back(i);
      }
      // Captures by reference, so each call sees the current handles and models, even after dic
      // and list are reassigned. A failed ASSERT in here leaves only this lambda, not the test.
      const auto check = [&] {
        ASSERT_EQ(dic->Count(), static_cast<int32_t>(dicModel.size()));
        std::vector<std::pair<std::string, int>> seen;
        for (const auto& [k, v] : *dic) seen.emplace_back(std::string(k), v->AsValue()->ToInt());
        EXPECT_EQ(seen, dicModel);
        for (const auto& [k, v] : dicModel) EXPECT_EQ(dic->GetValue(k)->ToInt(), v) << k;
        EXPECT_FALSE(dic->ContainsKey("absent"));
        ASSERT_EQ(list->Count(), static_cast<int32_t>(listModel.size()));
        for (size_t i = 0; i < listModel.size(); ++i)
          EXPECT_EQ(list->Get<int>(static_cast<int32_t>(i)), listModel[i]) << i;
      };
      check();
      AttrPtr<Attr> dicParent, listParent;
      // The handle is moved in so that the container has a single holder when it is stored;
      // passing a copy would test the other case. The result puts a valid handle back into dic.
      dic = StaticAttrCast<AttrDic>(store(how, std::move(dic), dicParent));
      list = StaticAttrCast<AttrList>(store(how, std::move(list), listParent));
      check();
      // Changes after the store: removals (their places taken again), more children, a second store.
      if (n > 1) {
        EXPECT_TRUE(dic->Remove(dicModel[1].first));
        dicModel.erase(dicModel.begin() + 1);
        list->RemoveAt(1);
        listModel.erase(listModel.begin() + 1);
      }
      for (int i = 100; i < 106; ++i) {
        dic->SetValue(key(i), i);
        dicModel.emplace_back(key(i), i);
        list->AddValue(i);
        listModel.push_back(i);
      }
      // For n = 5 the model now reads 0, 2, 3, 4, 100 to 105, but the dictionary put 100 into the
      // place of the removed 1. The rotation moves just that entry to index 1, giving 0, 100, 2,
      // 3, 4, 101 to 105. The list needs none, as RemoveAt closes the gap.
      if (n > 1) {
        // The freed place is taken by the first new key.
        std::rotate(dicModel.begin() + 1, dicModel.end() - 6, dicModel.end() - 5);
      }
      check();
      // The handles are copied this time, so the containers have more than one holder while they
      // are stored again.
      AttrPtr<Attr> again, againList;
      (void)store(how, dic, again);
      (void)store(how, list, againList);
      check();
      EXPECT_TRUE(dic->Clone()->Equals(*dic));
      dic->Clear();
      list->Clear();
      dicModel.clear();
      listModel.clear();
      // Negated values tell the refilled entries apart from the earlier ones under the same keys.
      // Their order also shows that no place freed before the Clear is reused.
      for (int i = 0; i < 3; ++i) {
        dic->SetValue(key(i), -i);
        dicModel.emplace_back(key(i), -i);
        list->AddValue(-i);
        listModel.push_back(-i);
      }
      check();
    }
  }
}

// A container stored while it is walked (so held twice) keeps its children where they are: the walk
// goes on over the same children.
TEST(AttrContainerTest, AContainerStoredWhileItIsWalkedKeepsItsChildrenInPlace) {
  auto dic = MakeAttr<AttrDic>();
  auto list = MakeAttr<AttrList>();
  for (int i = 0; i < 9; ++i) {
    dic->SetValue("key" + std::to_string(i), i);
    list->AddValue(i);
  }
  auto parent = MakeAttr<AttrDic>();
  auto items = MakeAttr<AttrList>();
  std::vector<int> seen;
  for (const auto& [key, v] : *dic) {
    // The local handle stays in use, so the dictionary is never held by the new parent alone. The
    // parent ends with nine keys that all refer to this one dictionary.
    parent->Set(key, dic);
    seen.push_back(v->AsValue()->ToInt());
  }
  for (const AttrPtr<Attr>& item : *list) {
    // The list is stored at both ends of items, through Add and through Insert, on each of nine
    // steps, which makes the 18 entries counted below.
    items->Add(list);
    items->Insert(0, list);
    seen.push_back(item->AsValue()->ToInt());
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(parent->Count(), 9);
  EXPECT_EQ(items->Count(), 18);
}

}  // namespace
