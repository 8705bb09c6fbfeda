/*
 * Checks that storing and restoring call OnBeforeStore and OnAfterRestore once per walk, on
 * assets, on components and on the structs nested in them. Each type counts its calls in members
 * that are not fields, so the counts never reach the stored text. The nested struct also derives
 * its stored form just before a store and rebuilds its total just after a restore, so a total that
 * survives shows that the callbacks ran at the right moment. The types must be registered before
 * text naming them is read, which the fixture's constructor sees to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace StoreCallbacks {

// Keeps a total that is not a field; the field "_parts" is its stored form.
struct Tally {
  template <class V>
  void Fields(V& v) {
    v("_parts", _parts);
  }
  // Has to run before the fields are walked, or an old `_parts` would be written. A total of 42
  // becomes {4, 2}, and 55 becomes {5, 5}.
  void OnBeforeStore() {
    _parts = {total / 10, total % 10};
    ++stores;
  }
  // Has to run after the fields are filled: {1, 7} gives 17. A list that does not hold exactly two
  // numbers, such as {9}, gives -1.
  void OnAfterRestore() {
    total = _parts.size() == 2 ? _parts[0] * 10 + _parts[1] : -1;
    ++restores;
  }
  int32_t total = 0;
  int stores = 0, restores = 0;

 private:
  std::vector<int32_t> _parts;
};

// The callbacks of components and assets may be private: the engine reaches them as it does Fields.
class Counter : public Engyn::Behaviour {
  ENGYN_TYPE(Counter, (Engyn::Behaviour))
 public:
  Tally tally;
  // Structs held in a list get the callbacks too, one call for each element.
  std::vector<Tally> history;
  int stores = 0, restores = 0;

 private:
  template <class V>
  void Fields(V& v) {
    v("tally", tally);
    v("history", history);
  }
  void OnBeforeStore() { ++stores; }
  void OnAfterRestore() { ++restores; }
};

class Budget : public Engyn::ScriptableObject {
  ENGYN_TYPE(Budget, (Engyn::ScriptableObject))
 public:
  Tally tally;
  int stores = 0, restores = 0;

 private:
  template <class V>
  void Fields(V& v) {
    v("tally", tally);
  }
  void OnBeforeStore() { ++stores; }
  void OnAfterRestore() { ++restores; }
};

// Both statics are set up on the first call, so later fixtures register nothing again. The
// registry stays alive until the process ends.
void Register() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    Engyn::RegisterComponent<Counter>(registry, 0, "tests");
    Engyn::RegisterType<Budget>(registry, "tests");
    return true;
  }();
  (void)done;
}

struct Fixture : testing::Test {
  Engyn::HeadlessHost host;
  Fixture() { Register(); }
};
using StoreAndRestore = Fixture;

TEST_F(StoreAndRestore, AssetsAndTheirNestedStructsHearOfEveryWalk) {
  Engyn::Ref<Budget> budget = Engyn::ScriptableObject::Create<Budget>();
  budget->tally.total = 42;
  const std::string text = Engyn::DataFiles::WriteAsset(*budget, false);
  EXPECT_EQ(text, R"({"$type":"StoreCallbacks.Budget","tally":{"_parts":[4,2]}})");
  EXPECT_EQ(budget->stores, 1);
  EXPECT_EQ(budget->tally.stores, 1);
  // Writing must not count as restoring, so both restore counts are still 0.
  EXPECT_EQ(budget->restores + budget->tally.restores, 0);

  auto back = Engyn::RefCast<Budget>(Engyn::DataFiles::ReadAsset(text, "Back", "back.asset.json"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->tally.total, 42);
  EXPECT_EQ(back->restores, 1);
  EXPECT_EQ(back->tally.restores, 1);
  EXPECT_EQ(back->stores + back->tally.stores, 0);

  auto fromJson = Engyn::ScriptableObject::Create<Budget>();
  // The target's total starts at 0, and its own field list holds just the tally. So 42 can arrive
  // only through `_parts` and the nested callback.
  Engyn::JsonUtility::FromJsonOverwrite(Engyn::JsonUtility::ToJson(*budget), *fromJson);
  EXPECT_EQ(fromJson->tally.total, 42);
  EXPECT_EQ(fromJson->restores, 1);
  // With no keys in the text, the asset still gets its callback, but the tally gets none and keeps
  // its 42.
  Engyn::JsonUtility::FromJsonOverwrite("{}", *fromJson);
  EXPECT_EQ(fromJson->restores, 2) << "the object itself was restored";
  EXPECT_EQ(fromJson->tally.restores, 1) << "an absent struct is not walked";
  EXPECT_EQ(fromJson->tally.total, 42);
}

TEST_F(StoreAndRestore, TemplatesAndCopiesOfComponentsHearOfEveryWalk) {
  Engyn::Ref<Engyn::SceneObject> root = Engyn::DataFiles::ReadTemplate(
      R"({"root": {"name": "Root", "components": [{"$type": "StoreCallbacks.Counter",
          "tally": {"_parts": [1, 7]}, "history": [{"_parts": [0, 3]}, {"_parts": [9]}]}]}})",
      "counter.tpl.json");
  Engyn::Ref<Counter> counter = root->GetComponent<Counter>();
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->restores, 1);
  EXPECT_EQ(counter->tally.total, 17);
  ASSERT_EQ(counter->history.size(), 2u);
  EXPECT_EQ(counter->history[0].total, 3) << "structs in lists too";
  // The second entry holds a single number, so the struct's callback marks it with -1.
  EXPECT_EQ(counter->history[1].total, -1);

  // The total is changed without touching `_parts`, which still holds {1, 7}. The copy can show 55
  // only if the original's callback refreshed the parts before they were copied.
  counter->tally.total = 55;
  Engyn::Ref<Counter> copy = Engyn::Instantiate(counter);
  EXPECT_EQ(counter->stores, 1) << "the original is stored";
  EXPECT_EQ(copy->restores, 1) << "the copy is restored";
  EXPECT_EQ(copy->tally.total, 55);
  EXPECT_EQ(copy->history[0].total, 3);
}

}  // namespace StoreCallbacks
