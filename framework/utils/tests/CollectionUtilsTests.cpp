/*
 * Exercises the list helpers, the casting view, the tuple, identified references and the
 * serialized dictionary, the last both in memory and through asset files, JSON and instantiation.
 * The tests that need an engine share the AssetFiles fixture, which registers the two test types
 * and points the resource root at a temporary directory. Text written there goes through
 * WriteFile, which sets the root again so that a following load finds the new file. Entries turns
 * a dictionary into a list of pairs, so comparing two of them checks order as well as content.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/utils/EngynSerializedDictionary.hpp"
#include "framework/utils/EnumerableCast.hpp"
#include "framework/utils/IdentifiedItemReference.hpp"
#include "framework/utils/ListExtensions.hpp"
#include "framework/utils/Tuple.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace CollectionTests {

using namespace Lanternfold::Utils;
using Dict = EngynSerializedDictionary<std::string, int32_t>;

// ---- list operations ----

TEST(ListExtensions, SetDifferencesKeepTheFirstListsOrderAndDropRepeats) {
  struct Case {
    const char* name;
    // The first two lists are the input and the last three the expected results, in the order the
    // loop below checks them.
    std::vector<std::string> newItems, oldItems, added, removed, shared;
  };
  const Case cases[] = {
      {"repeats in the new list", {"a", "b", "b", "c"}, {"c"}, {"a", "b"}, {}, {"c"}},
      {"repeats in the old list", {"a"}, {"a", "d", "d"}, {}, {"d"}, {"a"}},
      {"disjoint", {"x", "y"}, {"z"}, {"x", "y"}, {"z"}, {}},
      {"empty", {}, {}, {}, {}, {}},
      {"shared in the new order", {"c", "a", "b", "a"}, {"a", "c"}, {"b"}, {}, {"c", "a"}},
  };
  for (const Case& c : cases) {
    // Starts with a leftover and is reused for all three calls, so a helper that failed to empty
    // its result first would show "stale" or the previous answer.
    std::vector<std::string> r{"stale"};
    EXPECT_EQ(ListExtensions::NewElements(c.newItems, c.oldItems, r), c.added) << c.name;
    EXPECT_EQ(ListExtensions::RemovedElements(c.newItems, c.oldItems, r), c.removed) << c.name;
    EXPECT_EQ(ListExtensions::IntersectedElements(c.newItems, c.oldItems, r), c.shared) << c.name;
  }
}

TEST(ListExtensions, WhereAppendsOrderAndSizesAndReferences) {
  // The 7 is there before the call and has to survive it: this helper adds to its result, where
  // the set differences above replace theirs.
  std::vector<int> result{7};
  std::vector<int>& same =
      ListExtensions::Where(std::vector<int>{1, 2, 3, 4}, result, [](int v) { return v % 2 == 0; });
  EXPECT_EQ(&same, &result);
  EXPECT_EQ(result, (std::vector<int>{7, 2, 4})) << "appends without emptying";

  struct Case {
    std::vector<int> list;
    bool ordered;
  };
  // Equal neighbours count as ordered, as in 1, 1, 2, and so do the empty list and a single
  // element.
  for (const Case& c :
       {Case{{1, 1, 2}, true}, Case{{2, 1}, false}, Case{{}, true}, Case{{5}, true}, Case{{1, 3, 2}, false}})
    EXPECT_EQ(ListExtensions::IsOrdered(c.list), c.ordered) << ::testing::PrintToString(c.list);

  std::vector<std::string> sized = ListExtensions::CreateListWithSize<std::string>(3);
  EXPECT_EQ(sized, (std::vector<std::string>{"", "", ""}));
  EXPECT_GE(sized.capacity(), 3u);

  struct Base {
    virtual ~Base() = default;
  };
  struct Other {
    virtual ~Other() = default;
  };
  // Base comes second, so a Base pointer and an Other pointer to one object hold different
  // addresses. ContainsReference has to recognise the object behind both, which comparing the raw
  // addresses would not do.
  struct Both : Other, Base {};
  auto one = std::make_shared<Both>(), twin = std::make_shared<Both>();
  std::vector<std::shared_ptr<Base>> list{one};
  EXPECT_TRUE(ListExtensions::ContainsReference(list, one));
  EXPECT_TRUE(ListExtensions::ContainsReference(list, static_cast<Other*>(one.get())))
      << "another view of it";
  EXPECT_FALSE(ListExtensions::ContainsReference(list, twin));
  std::vector<int> values{1, 2};
  // Passes the element itself, so its address lies inside the list. The separate variable below
  // holds the same 2 at another address and must not match.
  EXPECT_TRUE(ListExtensions::ContainsReference(values, values[1]));
  int equalButOther = 2;
  EXPECT_FALSE(ListExtensions::ContainsReference(values, equalButOther)) << "identity, not equality";
}

TEST(EnumerableCast, PresentsDerivedElementsAsTheirBase) {
  struct Config {
    virtual ~Config() = default;
    int id = 0;
  };
  struct TutorialConfig : Config {
    explicit TutorialConfig(int i) { id = i; }
  };
  std::vector<std::shared_ptr<TutorialConfig>> list{std::make_shared<TutorialConfig>(1),
                                                    std::make_shared<TutorialConfig>(2)};
  EnumerableCast<std::shared_ptr<Config>, std::shared_ptr<TutorialConfig>> cast(list);
  std::vector<int> seen;
  for (std::shared_ptr<Config> c : cast) seen.push_back(c->id);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));

  // The enumerator starts in front of the first element, so MoveNext has to succeed before Current
  // is read. With two elements the third MoveNext is the first to return false, and Reset goes
  // back to the front.
  auto e = cast.GetEnumerator();
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), list[0]);
  ASSERT_TRUE(e.MoveNext());
  EXPECT_FALSE(e.MoveNext());
  EXPECT_FALSE(e.MoveNext()) << "stays at the end";
  e.Reset();
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current()->id, 1);

  std::vector<TutorialConfig> values{TutorialConfig(5)};
  EnumerableCast<Config, TutorialConfig> byValue(values);
  // The address check proves that the loop variable refers to the element in the vector; a
  // converted copy would live elsewhere.
  for (const Config& c : byValue) EXPECT_EQ(&c, &values[0]) << "the element itself, not a sliced copy";
  std::vector<std::shared_ptr<TutorialConfig>> none;
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument in two.
  EXPECT_TRUE((EnumerableCast<std::shared_ptr<Config>, std::shared_ptr<TutorialConfig>>(none).begin() ==
               std::default_sentinel));
}

TEST(Tuple, HoldsThreeWritableItems) {
  Tuple<std::string, std::string, int> t("type", "doc", 3);
  t.Item2 = "tab";
  ++t.Item3;
  EXPECT_EQ(t.Item1, "type");
  EXPECT_EQ(t.Item2, "tab");
  EXPECT_EQ(t.Item3, 4);
}

// ---- identified references ----

struct Level : IIdentifiedItem {
  explicit Level(std::string id) : id(std::move(id)) {}
  std::string GetId() const override { return id; }
  std::string id;
};

// Finds items in a catalogue owned by the test and counts the lookups, which lets a test tell a
// remembered answer from a new search. The catalogue has to be set before anything needs the item;
// work on the id alone does without it.
class LevelReference final : public IdentifiedItemReference<Level> {
 public:
  using IdentifiedItemReference::IdentifiedItemReference;
  LevelReference() = default;
  std::map<std::string, std::shared_ptr<Level>>* catalogue = nullptr;
  // Mutable because GetItem is const and still has to count its calls.
  mutable int lookups = 0;

 protected:
  std::shared_ptr<Level> GetItem(const std::string& id) const override {
    ++lookups;
    auto it = catalogue->find(id);
    return it == catalogue->end() ? nullptr : it->second;
  }
};

// Refers to the same item type as LevelReference but is a different class, so equality can be
// tested between references that share an id and differ in run-time type.
class OtherReference final : public IdentifiedItemReference<Level> {
 public:
  using IdentifiedItemReference::IdentifiedItemReference;

 protected:
  std::shared_ptr<Level> GetItem(const std::string&) const override { return nullptr; }
};

TEST(IdentifiedItemReference, AsksAgainAfterNoneAndKeepsWhatItFound) {
  std::map<std::string, std::shared_ptr<Level>> catalogue;
  LevelReference ref(std::string("L1"));
  ref.catalogue = &catalogue;
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(ref.lookups, 2) << "a none answer is not cached";
  catalogue["L1"] = std::make_shared<Level>("L1");
  // The conversion to a shared pointer does the third lookup and is the first to find the item.
  // Get then answers from what was kept, so the count stays at 3 even after the catalogue entry is
  // erased.
  std::shared_ptr<Level> found = ref;
  EXPECT_EQ(found, catalogue["L1"]);
  catalogue.erase("L1");
  EXPECT_EQ(ref.Get(), found) << "cached once found";
  EXPECT_EQ(ref.lookups, 3);
}

TEST(IdentifiedItemReference, ComparesByIdAndTellsEmptyFromNone) {
  auto level = std::make_shared<Level>("L2");
  // The cast on the null pointer selects the constructor that takes another reference; copying
  // from none gives an empty id. None of these references has a catalogue, so comparing, hashing
  // and printing must work from the id without looking up the item.
  LevelReference byId(std::string("L2")), byItem(level), copy(&byItem), empty,
      fromNone(static_cast<LevelReference*>(nullptr));
  OtherReference other(std::string("L2"));
  EXPECT_EQ(byItem.Id(), "L2");
  EXPECT_EQ(copy.Id(), "L2");
  EXPECT_EQ(LevelReference(std::shared_ptr<Level>()).Id(), "");
  EXPECT_EQ(fromNone.Id(), "");
  EXPECT_TRUE(byId.Equals(&byItem));
  EXPECT_TRUE(byId.Equals(&byId));
  EXPECT_FALSE(byId.Equals(static_cast<const LevelReference*>(nullptr)));
  EXPECT_FALSE(byId.Equals(&empty));
  // The cast to Object selects the general overload, which has to check the run-time type before
  // it compares ids.
  EXPECT_TRUE(byId.Equals(static_cast<const Engyn::Object*>(&byItem)));
  EXPECT_FALSE(byId.Equals(static_cast<const Engyn::Object*>(&other))) << "another run-time type";
  EXPECT_FALSE(byId.Equals(static_cast<const Engyn::Object*>(nullptr)));
  // One was made from an id and the other from an item, yet equal references must give equal
  // hashes.
  EXPECT_EQ(byId.GetHashCode(), byItem.GetHashCode());
  EXPECT_EQ(empty.GetHashCode(), 0);
  EXPECT_EQ(byId.ToString(), "L2");
  EXPECT_EQ(empty.ToString(), "");
  // Static, so it can be asked about a null pointer as well as about a reference with an empty id.
  EXPECT_TRUE(LevelReference::IsNullOrEmpty(nullptr));
  EXPECT_TRUE(LevelReference::IsNullOrEmpty(&empty));
  EXPECT_FALSE(LevelReference::IsNullOrEmpty(&byId));
}

// ---- serialized dictionary ----

TEST(EngynSerializedDictionary, EnumeratesInInsertionOrderAndRestoresPairwise) {
  Dict d(std::vector<std::pair<std::string, int32_t>>{{"b", 2}, {"a", 1}});
  // A new key goes to the end, giving b, a, c. Set on the next line changes b where it stands,
  // while Add refuses a key that is already there.
  d["c"] = 3;
  d.Set("b", 20);
  EXPECT_THROW(d.Add("a", 9), Engyn::ArgumentError);
  EXPECT_THROW(d.At("zz"), Engyn::KeyNotFoundError);
  std::vector<std::string> keys;
  for (const auto& [k, v] : d) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"})) << "a replaced entry keeps its place";
  // The removed key stands between b and c, so c moves up one place and must still be found by its
  // key.
  EXPECT_TRUE(d.Remove("a"));
  EXPECT_FALSE(d.Remove("a"));
  EXPECT_EQ(d.At("c"), 3) << "the entries after a removed one are still found";
  int32_t v = 0;
  EXPECT_TRUE(d.TryGetValue("b", v));
  EXPECT_EQ(v, 20);
  Dict copy(d);
  EXPECT_EQ(copy.Count(), 2u);
}

// A configuration asset with a dictionary field, and a component with one.
class LetterScores : public Engyn::ScriptableObject {
  ENGYN_TYPE(LetterScores, (Engyn::ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    // These names become the keys in the stored text, as the "Scores" object in the hand-written
    // JSON below shows, so renaming one breaks files already written.
    v("Language", Language);
    v("Scores", Scores);
  }
  std::string Language;
  Dict Scores;
};

class ScoreBoard : public Engyn::Behaviour {
  ENGYN_TYPE(ScoreBoard, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    v("_scores", _scores);
  }
  Dict _scores;
};

void RegisterTypes() {
  // The initialiser of a static local runs once, so the fixture can call this for each test
  // without registering the types twice. The registry inside is static too and outlives the call.
  static bool done = [] {
    static Engyn::TypeRegistry registry;
    Engyn::RegisterType<LetterScores>(registry, "tests");
    Engyn::RegisterComponent<ScoreBoard>(registry, 0, "tests");
    return true;
  }();
  (void)done;
}

// Copies the pairs in enumeration order, so two dictionaries with the same content in a different
// order compare as unequal.
std::vector<std::pair<std::string, int32_t>> Entries(const Dict& d) {
  return {d.begin(), d.end()};
}

struct AssetFiles : testing::Test {
  Engyn::HeadlessHost host;
  // The process id keeps test processes running at the same time out of each other's directory.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("mg-serialized-dictionary-" + std::to_string(::getpid()));
  // Read while the members are initialised, before the constructor body replaces the root, so the
  // destructor can put the old one back.
  std::filesystem::path previousRoot = Engyn::Resources::Root();
  AssetFiles() {
    RegisterTypes();
    std::filesystem::create_directories(dir / "Resources");
    Engyn::Resources::SetRoot(dir / "Resources");
  }
  ~AssetFiles() override {
    // The root is moved away first, so it does not point at the directory while that is being
    // deleted.
    Engyn::Resources::SetRoot(previousRoot);
    std::filesystem::remove_all(dir);
  }
  void WriteFile(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the root is set again below.
    std::ofstream(dir / "Resources" / name, std::ios::binary) << text;
    Engyn::Resources::SetRoot(dir / "Resources");  // the index is read again
  }
};

TEST_F(AssetFiles, DictionaryFieldOfAnAssetSurvivesAFile) {
  Engyn::Ref<LetterScores> scores = Engyn::ScriptableObject::Create<LetterScores>();
  scores->Language = "en";
  scores->Scores.Set("q", 10);
  scores->Scores.Set("e", 1);
  scores->Scores.Set("z", 10);
  const std::string text = Engyn::DataFiles::WriteAsset(*scores);
  EXPECT_NE(text.find("\"keyData\""), std::string::npos) << text;
  // Storing has to refill the key and value lists, not add to them: appending would turn the three
  // entries into six.
  EXPECT_EQ(Engyn::DataFiles::WriteAsset(*scores), text) << "storing twice writes the same lists";
  WriteFile("Scores.asset.json", text);

  // The asset is asked for by its bare name, without the .asset.json ending.
  Engyn::Ref<LetterScores> back = Engyn::Resources::Load<LetterScores>("Scores");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Language, "en");
  EXPECT_EQ(Entries(back->Scores),
            (std::vector<std::pair<std::string, int32_t>>{{"q", 10}, {"e", 1}, {"z", 10}}));
  EXPECT_EQ(Engyn::DataFiles::WriteAsset(*back), text)
      << "the restored lists were emptied, then stored again alike";

  // The JSON utility stores and restores it the same way, as an object's field and on its own.
  Engyn::Ref<LetterScores> fromJson = Engyn::ScriptableObject::Create<LetterScores>();
  Engyn::JsonUtility::FromJsonOverwrite(Engyn::JsonUtility::ToJson(*scores), *fromJson);
  EXPECT_EQ(Entries(fromJson->Scores), Entries(scores->Scores));
  // Here the dictionary is the top-level value of the JSON and not a field inside an object.
  Dict alone = Engyn::JsonUtility::FromJson<Dict>(Engyn::JsonUtility::ToJson(scores->Scores));
  EXPECT_EQ(Entries(alone), Entries(scores->Scores));
}

TEST_F(AssetFiles, UnequalListsDropTheSurplusAndLaterKeysWin) {
  struct Case {
    const char* name;
    // A fragment of JSON that the loop places between the braces of "Scores".
    const char* lists;
    std::vector<std::pair<std::string, int32_t>> entries;
  };
  // Keys and values are paired by position up to the shorter list. For a, b, a with 1, 2, 3 the
  // third pair replaces the value of the first, so a becomes 3 and keeps its place ahead of b.
  const Case cases[] = {
      {"more keys", R"("keyData": ["a", "b", "c"], "valueData": [1, 2])", {{"a", 1}, {"b", 2}}},
      {"more values", R"("keyData": ["a"], "valueData": [1, 2, 3])", {{"a", 1}}},
      {"a repeated key", R"("keyData": ["a", "b", "a"], "valueData": [1, 2, 3])", {{"a", 3}, {"b", 2}}},
      {"no values", R"("keyData": ["a"])", {}},
  };
  for (const Case& c : cases) {
    // The $type entry names the class to create, so LetterScores must be registered before the
    // text is read; the fixture sees to that.
    std::string json =
        std::string(R"({"$type": "CollectionTests.LetterScores", "Scores": {)") + c.lists + "}}";
    Engyn::Ref<Engyn::ScriptableObject> read =
        Engyn::DataFiles::ReadAsset(json, "Unequal", "unequal.asset.json");
    auto scores = Engyn::RefCast<LetterScores>(read);
    ASSERT_TRUE(scores) << c.name;
    EXPECT_EQ(Entries(scores->Scores), c.entries) << c.name;
  }
}

TEST_F(AssetFiles, InstantiateCopiesTheDictionaryOfAComponent) {
  Engyn::Ref<Engyn::SceneObject> original = Engyn::SceneObject::Create("Board");
  Engyn::Ref<ScoreBoard> board = original->AddComponent<ScoreBoard>();
  board->_scores.Set("w", 4);
  board->_scores.Set("a", 1);
  // Given a component, Instantiate returns the matching component of the copy, so the result can
  // be compared with the original directly.
  Engyn::Ref<ScoreBoard> copied = Engyn::Instantiate(board);
  ASSERT_TRUE(copied);
  EXPECT_EQ(Entries(copied->_scores), Entries(board->_scores));
  // Changed only after the copy was made; a shared dictionary would show 5 in the copy as well.
  board->_scores.Set("w", 5);
  EXPECT_EQ(copied->_scores.At("w"), 4) << "a copy, not shared";
}

}  // namespace CollectionTests
