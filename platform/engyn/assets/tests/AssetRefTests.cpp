/*
 * Tests references that keep a resource's path when read and load the object on the first Get.
 * Templates are written to a temporary resources folder, a title screen is read from JSON text,
 * and a static count of constructed marks shows whether and how often the board was loaded. Most
 * fault checks read the same reference through an eager field and expect the same words. The count
 * and the resources root outlive a single test, so the fixture sets both again each time.
 */
#include "platform/engyn/assets/AssetRef.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace Lanternfold::Tests {

// The component of a template that is costly to read; counts how many were made.
class BoardMark : public Engyn::Behaviour {
  ENGYN_TYPE(BoardMark, (Engyn::Behaviour))
 public:
  // Counts each construction, so an unchanged count proves that the template was not read.
  BoardMark() { ++made; }
  static inline int made = 0;
};

// A screen that plays the board: a reference read on first use beside an eager one.
class TitleScreen : public Engyn::Behaviour {
  ENGYN_TYPE(TitleScreen, (Engyn::Behaviour))
 public:
  // The names given here are the JSON keys that the tests write and the ones that show up in error
  // paths.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_board", _board);
    v("_boardObject", _boardObject);
    v("_eagerBoard", _eagerBoard);
  }
  Engyn::AssetRef<BoardMark> _board;
  Engyn::AssetRef<Engyn::SceneObject> _boardObject;
  Engyn::Ref<BoardMark> _eagerBoard;
};

// An asset outside any scene that holds a lazy reference, for checking how one is written back to
// a file.
class BoardLink : public Engyn::ScriptableObject {
  ENGYN_TYPE(BoardLink, (Engyn::ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Board", Board);
  }
  Engyn::AssetRef<Engyn::SceneObject> Board;
};

}  // namespace Lanternfold::Tests

namespace {

using namespace Engyn;
using namespace Lanternfold::Tests;

void RegisterTypes() {
  // Static, because the fixture's constructor runs for each test while the types are to be
  // registered once per process. The initialiser of `done` does the work on the first call only.
  static TypeRegistry registry;
  static bool done = [] {
    RegisterComponent<BoardMark>(registry, 0, "tests");
    RegisterComponent<TitleScreen>(registry, 0, "tests");
    RegisterType<BoardLink>(registry, "tests");
    return true;
  }();
  (void)done;
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // anything reads it.
  std::ofstream(file) << text;
}

// Sets up three resources: Board holds a mark, Plain loads but holds none, and Broken names a
// component type that is not registered, so its load fails.
struct AssetRefFixture : testing::Test {
  HeadlessHost host;
  Testing::TempFolder folder{"assetref"};
  AssetRefFixture() {
    RegisterTypes();
    const auto resources = folder / Resources::FolderName;
    Write(resources / "Board.tpl.json",
          R"({"root": {"name": "Board", "components": [{"$type": "BoardMark"}]}})");
    Write(resources / "Plain.tpl.json", R"({"root": {"name": "Plain"}})");
    Write(resources / "Broken.tpl.json", R"({"root": {"components": [{"$type": "Nope"}]}})");
    Resources::SetRoot(resources);
    // Reset last, so marks made by earlier tests or by the set-up do not count.
    BoardMark::made = 0;
  }

  // `fields` goes right behind the "$type" entry and so must start with a comma: `, "_board":
  // null` gives {"$type": "TitleScreen", "_board": null}.
  static std::string Title(const std::string& fields) {
    return R"({"root": {"name": "Title", "components": [{"$type": "TitleScreen")" + fields + "}]}}";
  }
  // Kept read: a template goes when its root's last handle does.
  std::vector<Ref<SceneObject>> titles;
  // Throws what ReadTemplate throws. The root is stored in `titles` because the returned component
  // handle alone would not keep the template.
  Ref<TitleScreen> ReadTitle(const std::string& fields) {
    Ref<SceneObject> root = titles.emplace_back(DataFiles::ReadTemplate(Title(fields), "Title.tpl.json"));
    return root ? root->GetComponent<TitleScreen>() : Ref<TitleScreen>();
  }
  // Gives the message of the failed read, or "(read)" when nothing was thrown, so a missing error
  // shows up as a plain text mismatch.
  std::string ReadError(const std::string& fields) {
    try {
      ReadTitle(fields);
    } catch (const SerializationError& e) {
      return e.what();
    }
    return "(read)";
  }
  // An error of the eager field said of the one read on first use.
  static std::string OfTheLazyField(std::string eagerError) {
    const size_t at = eagerError.find("_eagerBoard");
    EXPECT_NE(at, std::string::npos) << eagerError;
    // 11 is the length of "_eagerBoard". With the field name swapped, the eager message can be
    // compared whole with the lazy one.
    return at == std::string::npos ? eagerError : eagerError.replace(at, 11, "_board");
  }
  // Like ReadError, but for the load that the first Get sets off; other exception types pass
  // through and fail the test.
  static std::string GetError(const AssetRef<BoardMark>& ref) {
    try {
      ref.Get();
    } catch (const SerializationError& e) {
      return e.what();
    }
    return "(loaded)";
  }
};

// Two lazy fields name the same resource, one as a component and one as the scene object, and both
// must end at the one instance in the store.
TEST_F(AssetRefFixture, TheReadKeepsThePathAndTheFirstGetLoadsTheResourcesObject) {
  Ref<TitleScreen> title = ReadTitle(R"(, "_board": "res:Board", "_boardObject": "res:Board")");
  ASSERT_TRUE(title);
  EXPECT_EQ(BoardMark::made, 0) << "the board is not read with the title";
  EXPECT_TRUE(title->_board.IsPending());
  EXPECT_EQ(title->_board.PendingPath(), "Board");

  const Ref<BoardMark> board = title->_board.Get();
  ASSERT_TRUE(board);
  EXPECT_EQ(BoardMark::made, 1);
  EXPECT_FALSE(title->_board.IsPending());
  EXPECT_EQ(board, Resources::Load<BoardMark>("Board")) << "the store's object, as an eager reference holds";
  EXPECT_EQ(title->_board.Get(), board) << "later Gets give the same object";
  EXPECT_EQ(title->_boardObject.Get(), Resources::Load<SceneObject>("Board"));
  // The mark found through one field sits on the very object found through the other, so the
  // template was not instantiated twice.
  EXPECT_EQ(&board->GetSceneObject(), title->_boardObject.Get().Get());
  EXPECT_EQ(BoardMark::made, 1) << "read once";

  Ref<TitleScreen> none = ReadTitle(R"(, "_board": null)");
  // A null in the file is a settled state: nothing is pending, and Get gives an empty handle
  // without an error.
  EXPECT_TRUE(none->_board.IsPlainNull());
  EXPECT_FALSE(none->_board.Get());
}

// A wrong name fails the template's read as an eager reference does; a resource that holds no
// such object, or does not load, fails the first Get with the eager read's words.
TEST_F(AssetRefFixture, FaultsAreSaidAsTheEagerReaderSaysThem) {
  // No resource has this name, which is noticed while the title is read, before any Get.
  EXPECT_EQ(ReadError(R"(, "_board": "res:Nope")"),
            "Title.tpl.json: /root/components/0/_board: unknown reference \"res:Nope\"");
  EXPECT_EQ(ReadError(R"(, "_board": "res:Nope")"),
            OfTheLazyField(ReadError(R"(, "_eagerBoard": "res:Nope")")));
  EXPECT_EQ(
      ReadError(R"(, "_board": "")"),
      "Title.tpl.json: /root/components/0/_board: this reference is to a resource (\"res:path\"), not to "
      "\"\"");
  EXPECT_EQ(ReadError(R"(, "_board": 3)"),
            "Title.tpl.json: /root/components/0/_board: expected a reference (a text) or null, not number");
  EXPECT_EQ(BoardMark::made, 0);

  struct Case {
    const char* resource;
    std::string eagerError;  // the same reference read eagerly
  };
  // Both resources exist, so the lazy read succeeds and the fault waits for Get. The eager field
  // fails during the read, which supplies the expected message.
  for (const Case& c : {Case{"Plain", ReadError(R"(, "_eagerBoard": "res:Plain")")},
                        Case{"Broken", ReadError(R"(, "_eagerBoard": "res:Broken")")}}) {
    SCOPED_TRACE(c.resource);
    Ref<TitleScreen> title = ReadTitle(std::string(R"(, "_board": "res:)") + c.resource + "\"");
    ASSERT_TRUE(title) << "read without the resource";
    const std::string want = OfTheLazyField(c.eagerError);
    EXPECT_EQ(GetError(title->_board), want);
    EXPECT_TRUE(title->_board.IsPending()) << "a failed load leaves it to the next use";
    // The second Get tries again and fails in the same words; the first failure is not remembered
    // as an empty result.
    EXPECT_EQ(GetError(title->_board), want);
  }
  // The loop only shows that both ways agree, so this pins down what the message really says.
  EXPECT_NE(ReadError(R"(, "_eagerBoard": "res:Plain")").find("\"res:Plain\" is not a BoardMark"),
            std::string::npos);
}

// Copies are taken from the same template before and after its reference is resolved, to show that
// a copy takes the state of that moment.
TEST_F(AssetRefFixture, CopiesKeepItAsItIsAndDestroyLetsGo) {
  Ref<SceneObject> root = DataFiles::ReadTemplate(Title(R"(, "_board": "res:Board")"), "Title.tpl.json");
  Ref<TitleScreen> pending = Instantiate(root->GetComponent<TitleScreen>());
  EXPECT_TRUE(pending->_board.IsPending()) << "copied unresolved";
  EXPECT_EQ(pending->_board.PendingPath(), "Board");
  EXPECT_EQ(BoardMark::made, 0);

  // Resolves the template's own reference; the copy made above keeps its pending path.
  const Ref<BoardMark> board = root->GetComponent<TitleScreen>()->_board.Get();
  Ref<TitleScreen> resolved = Instantiate(root->GetComponent<TitleScreen>());
  EXPECT_FALSE(resolved->_board.IsPending()) << "copied resolved";
  EXPECT_EQ(resolved->_board.Get(), board);
  EXPECT_EQ(pending->_board.Get(), board) << "the earlier copy loads the same object";
  // Three references have been resolved by now, yet the board was constructed once.
  EXPECT_EQ(BoardMark::made, 1);

  // One screen holds a resolved reference and the other a pending one, so the destroy below is
  // tested on both states.
  Ref<TitleScreen> again = Instantiate(root->GetComponent<TitleScreen>());
  Ref<TitleScreen> unresolved = ReadTitle(R"(, "_board": "res:Board")");
  DestroyImmediate(&again->GetSceneObject());
  DestroyImmediate(&unresolved->GetSceneObject());
  EXPECT_TRUE(again.Get()->_board.IsPlainNull()) << "the destroy scrub lets the object go";
  EXPECT_TRUE(unresolved.Get()->_board.IsPlainNull()) << "and a pending path";
  EXPECT_TRUE(board) << "the resource itself lives on";
}

// A reference made from an object starts out resolved. One read from an asset file must be written
// as the same path whether or not it was loaded in between.
TEST_F(AssetRefFixture, ASetObjectIsResolvedAndAssetFilesWriteThePath) {
  Ref<SceneObject> board = Resources::Load<SceneObject>("Board");
  AssetRef<SceneObject> set = board;
  EXPECT_FALSE(set.IsPending());
  EXPECT_EQ(set.Get(), board);

  Ref<BoardLink> link = RefCast<BoardLink>(DataFiles::ReadAsset(
      R"({"$type": "Lanternfold.Tests.BoardLink", "Board": "res:Board"})", "Link", "Link.asset.json"));
  ASSERT_TRUE(link);
  const std::string pending = DataFiles::WriteAsset(*link, false);
  EXPECT_NE(pending.find(R"("Board":"res:Board")"), std::string::npos) << pending;
  // Loads the object without using it; the text written afterwards must still equal the one
  // written while pending.
  link->Board.Preload();
  EXPECT_FALSE(link->Board.IsPending());
  EXPECT_EQ(DataFiles::WriteAsset(*link, false), pending);
}

}  // namespace
