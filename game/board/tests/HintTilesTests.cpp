/*
 * Exercises board->Hints, the part of the board that decides which tiles can be hinted and reveals
 * them. A test lays out a small grid with Start, where a lower-case letter is a hidden tile, a
 * capital a tile already shown and a dot an empty cell. It then asks for a hint, a reveal or a
 * letter selection, steps frames when the effect takes time, and looks at the tiles. Completed
 * words arrive in the fixture's validated list, which carries over from one Start to the next,
 * while flying letters are looked up in the scene under BoardFxContainer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/utils/RandomUtils.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/board/tests/RevealFixtures.hpp"
#include "game/board/ui/ClassicRevealHandler.hpp"

namespace {

using namespace RevealFixtures;
using Rows = BaseBoardController::TileRows;

struct HintTiles : RevealFixture {
  void SetUp() override {
    SetUpWorld();
    // A fixed seed makes random picks repeat from run to run; it is set again before every test,
    // so test order does not matter.
    Lanternfold::Utils::RandomUtils::InitState(7);
  }
  // How often the tile appears in list k.
  static int CountIn(const Rows& lists, size_t k, const Tile& tile) {
    // A position with no list counts as zero, so a case can expect nothing there without knowing
    // whether the list was left out or left empty.
    if (k >= lists.size()) return 0;
    // Tiles are matched by address and duplicates are counted, since a tile shared by two words is
    // expected twice in one list.
    return static_cast<int>(std::count_if(lists[k].begin(), lists[k].end(),
                                          [&](const Engyn::Ref<Tile>& t) { return t.Get() == &tile; }));
  }
  std::vector<std::string> ValidatedWords() const {
    std::vector<std::string> words;
    for (const auto& [r, user, w] : validated) words.push_back(w);
    return words;
  }
  // Looks at the live scene on each call, so a letter that has been destroyed is no longer
  // returned.
  std::vector<Engyn::Ref<TravelingLetterHint>> HintLetters() const {
    return config->BoardFxContainer->GetSceneObject().GetComponentsInChildren<TravelingLetterHint>();
  }
};

// "cat" along row 0 and "car" down column 0 share their first tile.
const std::vector<std::string> kCatCar{"cat", "a..", "r.."};

// List k holds the tile of letter k for each word still to be found, so the tile shared by "cat"
// and "car" appears twice in list 0. With "cat" found, only the entry from "car" remains.
TEST_F(HintTiles, SelectableListsTable) {
  struct Case {
    const char* name;
    std::function<void(HintTiles&)> setUp;
    int inFirstList;  // times the shared first tile is listed at position 0
  };
  auto item = [](Kind kind) {
    // The kind is captured by value because the returned function runs after item() has ended.
    return [kind](HintTiles& f) { f.TileAt(0, 0).Cell()->SetCollectible(MakeItem(kind)); };
  };
  const std::vector<Case> cases{
      {"no item, two unfound words", [](HintTiles&) {}, 2},
      {"bomb", item(Kind::BOMB), 0},
      {"extra score", item(Kind::EXTRA_SCORE), 0},
      {"squirrel", item(Kind::SQUIRREL), 0},
      {"bag", item(Kind::BAG), 2},
      {"power-up", item(Kind::POWER_UP), 2},
      {"resource", item(Kind::RESOURCE), 2},
      {"an item of no kind", item(Kind::NONE), 2},
      {"marked", [](HintTiles& f) { f.TileAt(0, 0).Cell()->MarkForReveal(); }, 0},
      {"revealed", [](HintTiles& f) { f.TileAt(0, 0).Cell()->ShowLetter(); }, 0},
      {"inactive", [](HintTiles& f) { f.TileAt(0, 0).GetSceneObject().SetActive(false); }, 0},
      {"one of its words found", [](HintTiles& f) { f.board->Model().AddWordFound("cat"); }, 1},
  };
  for (const auto& c : cases) {
    // A new grid for each case keeps items, marks and found words from leaking into the next one.
    Start(kCatCar);
    c.setUp(*this);
    const Rows lists = board->Hints.BuildTilesSelectableByPowerUps();
    EXPECT_EQ(CountIn(lists, 0, TileAt(0, 0)), c.inFirstList) << c.name;
    // Tile (0, 1) belongs to "cat" and (1, 0) to "car", one entry each. Blocking the first tile
    // leaves both, a sum of 2; finding "cat" takes out (0, 1) and leaves 1.
    EXPECT_EQ(CountIn(lists, 1, TileAt(0, 1)) + CountIn(lists, 1, TileAt(1, 0)), c.inFirstList == 1 ? 1 : 2)
        << c.name << ": the second letters do not depend on the first tile";
  }
  board->Reset();
  EXPECT_TRUE(board->Hints.BuildTilesSelectableByPowerUps().empty()) << "an empty grid gives no list";
}

TEST_F(HintTiles, GiveHintTileFillsTheFirstLettersFirst) {
  // The blank row keeps the two words apart, so each tile belongs to a single word and the first
  // two hints must go to two different words.
  Start({"cat", "...", "dog"});
  ASSERT_TRUE(board->Hints.GiveHintTile());
  ASSERT_TRUE(board->Hints.GiveHintTile());
  EXPECT_TRUE(TileAt(0, 0).IsLetterRevealed());
  EXPECT_TRUE(TileAt(2, 0).IsLetterRevealed());
  for (size_t c = 1; c < 3; ++c)
    EXPECT_FALSE(TileAt(0, c).IsLetterRevealed() || TileAt(2, c).IsLetterRevealed());
  ASSERT_TRUE(board->Hints.GiveHintTile());
  // Which word gets the third hint is left open; the two flags merely have to differ.
  EXPECT_NE(TileAt(0, 1).IsLetterRevealed(), TileAt(2, 1).IsLetterRevealed()) << "one second letter";
  EXPECT_TRUE(validated.empty()) << "no word is complete yet";

  // A word whose first tile holds a bomb is hinted at its second letter.
  Start({"cat"});
  TileAt(0, 0).Cell()->SetCollectible(MakeItem(Kind::BOMB));
  ASSERT_TRUE(board->Hints.GiveHintTile());
  EXPECT_FALSE(TileAt(0, 0).IsLetterRevealed());
  EXPECT_TRUE(TileAt(0, 1).IsLetterRevealed());

  Start({"CAT"});
  EXPECT_FALSE(board->Hints.GiveHintTile()) << "nothing left to hint";
}

TEST_F(HintTiles, SuperHintFliesOneLetterPerSelectableTileAndStops) {
  config->TravelingLetterHintPrefab = Engyn::Resources::Load<Engyn::SceneObject>("Board/TravelingLetterHint");
  Start({"Cat"});
  // The limit is above the two hidden tiles of "Cat", so it is the supply of tiles that ends the
  // super hint.
  board->SetSuperHintMaxLetters(3);
  auto origin =
      Engyn::Build("Button").Add<Engyn::RectTransform>().Spawn(&config->BoardFxContainer->GetTransform());
  const float start = Now();
  ASSERT_TRUE(board->Hints.SuperHintPowerUp(origin));
  // Both tiles are marked as soon as the call returns, before any letter lands, which keeps them
  // from being picked again meanwhile.
  EXPECT_TRUE(TileAt(0, 1).IsMarkedForReveal());
  EXPECT_TRUE(TileAt(0, 2).IsMarkedForReveal());
  std::vector<float> appeared;
  // Addresses serve only to tell letters apart and are not followed, as a letter may be gone by a
  // later frame.
  std::vector<const Engyn::Object*> seen;
  for (int frame = 0; frame < 180; ++frame) {
    for (const auto& letter : HintLetters())
      if (std::find(seen.begin(), seen.end(), letter.Get()) == seen.end()) {
        seen.push_back(letter.Get());
        appeared.push_back(Now() - start);
      }
    Frames();
  }
  ASSERT_EQ(appeared.size(), 2u) << "two selectable tiles, two letters";
  EXPECT_NEAR(appeared[0], 0.f, 1.5f / 60);
  // Letters leave 0.1 s apart. The loop samples once per frame, so the tolerance is one and a half
  // frames at 60 per second, 0.025 s.
  EXPECT_NEAR(appeared[1], 0.1f, 1.5f / 60);
  EXPECT_TRUE(HintLetters().empty()) << "letters are destroyed on arrival";
  // The landing letters complete the word, so it counts as found with no move by the player.
  EXPECT_EQ(board->Model().WordsFound(), (std::vector<std::string>{"cat"}));

  Start({"CAT"});
  EXPECT_FALSE(board->Hints.HintPowerUp(origin)) << "no tile may be picked";
  EXPECT_FALSE(board->Hints.SuperHintPowerUp(origin));
}

TEST_F(HintTiles, HintFromListsDropsMarkedTilesOneByOne) {
  Start({"cat"});
  TileAt(0, 0).Cell()->MarkForReveal();
  TileAt(0, 1).Cell()->MarkForReveal();
  // The lists are edited in place. Both tiles of the first list are marked, so they go and the
  // emptied list goes with them; then (0, 2) is taken, which empties the second list too.
  Rows lists{{Engyn::Ref<Tile>(&TileAt(0, 0)), Engyn::Ref<Tile>(&TileAt(0, 1))},
             {Engyn::Ref<Tile>(&TileAt(0, 2))}};
  board->Hints.HintTileFromTileList(lists, {}, 0.f);
  EXPECT_TRUE(lists.empty()) << "both marked tiles dropped, then the free one taken";
  EXPECT_TRUE(TileAt(0, 2).IsMarkedForReveal());
  Frames(2);
  EXPECT_TRUE(TileAt(0, 2).IsLetterRevealed()) << "without a letter template the tile shows at once";
  // A mark reserves a tile but does not show its letter.
  EXPECT_FALSE(TileAt(0, 0).IsLetterRevealed());

  Rows onlyMarked{{Engyn::Ref<Tile>(&TileAt(0, 0))}};
  board->Hints.HintTileFromTileList(onlyMarked, {}, 0.f);
  EXPECT_TRUE(onlyMarked.empty());
  Frames(2);
  EXPECT_FALSE(TileAt(0, 0).IsLetterRevealed()) << "nothing is hinted";
}

TEST_F(HintTiles, RevealingATileChecksTheWordsItCompletes) {
  // The last hidden tile of two crossing words validates both, as the player's.
  Start({"cAT", "A..", "R.."});
  int revealed = 0;
  auto subscription = board->Hints.OnTileRevealed().Subscribe([&] { ++revealed; });
  ASSERT_TRUE(board->Hints.TryRevealTile(TileAt(0, 0)));
  SettleReveals();
  std::vector<std::string> words = ValidatedWords();
  // Sorted because the order in which the two words are validated is not part of the expectation.
  std::sort(words.begin(), words.end());
  EXPECT_EQ(words, (std::vector<std::string>{"car", "cat"}));
  for (const auto& [r, user, w] : validated) EXPECT_TRUE(user) << w;
  // The event counts tiles, not words: one tile finishing two words raises it once.
  EXPECT_EQ(revealed, 1);

  // A tile completing no word only shows its letter; a shown tile is refused.
  Start({"cat"});
  ASSERT_TRUE(board->Hints.TryRevealTile(TileAt(0, 1)));
  EXPECT_TRUE(TileAt(0, 1).IsLetterRevealed());
  // The two words are those from the first half of the test, since Start does not clear the list.
  EXPECT_TRUE(validated.size() == 2) << "no new word";
  EXPECT_FALSE(board->Hints.TryRevealTile(TileAt(0, 1)));
}

TEST_F(HintTiles, RevealHandlersKeepTheirOrderAndVetoReveals) {
  // Refuses in both ways a handler can: BLOCKED makes TryRevealTile return false, and the false
  // from CanUsePowerUpSelectOnTile keeps tiles out of the selectable lists.
  struct Blocker : RevealTileHandler {
    explicit Blocker(RevealHandlerOrder order) : RevealTileHandler(order) {}
    IsTryingToRevealTileResult IsTryingToRevealTile(Tile&) override {
      return IsTryingToRevealTileResult::BLOCKED;
    }
    bool CanUsePowerUpSelectOnTile(Tile&) override { return false; }
  };
  auto pyramid = std::make_shared<Blocker>(RevealHandlerOrder::PYRAMID);
  auto blocked = std::make_shared<Blocker>(RevealHandlerOrder::BLOCKEK_TILE);
  // Registered against their final order on purpose: the pyramid handler goes in first but must
  // end up last.
  board->Hints.RegisterRevealHandler(pyramid);
  board->Hints.RegisterRevealHandler(blocked);
  board->Hints.RegisterRevealHandler(pyramid);
  const auto& handlers = board->Hints.RevealTileHandlers();
  ASSERT_EQ(handlers.size(), 3u) << "a handler already there is ignored";
  EXPECT_TRUE(std::dynamic_pointer_cast<ClassicRevealHandler>(handlers[0]));
  EXPECT_EQ(handlers[1], blocked);
  EXPECT_EQ(handlers[2], pyramid);
  // The result is the other priority minus its own, 2 - 4 = -2, and a negative result sorts this
  // handler first.
  EXPECT_EQ(handlers[0]->CompareTo(*handlers[2]), -2) << "priority 4 against 2";

  Start({"cat"});
  EXPECT_FALSE(board->Hints.TryRevealTile(TileAt(0, 1)));
  EXPECT_TRUE(board->Hints.BuildTilesSelectableByPowerUps().empty());
  board->Hints.UnregisterRevealHandler(pyramid);
  board->Hints.UnregisterRevealHandler(blocked);
  // The same tile can now be revealed, so the earlier refusal left nothing behind on it.
  EXPECT_TRUE(board->Hints.TryRevealTile(TileAt(0, 1)));
}

TEST_F(HintTiles, LetterSelectionLiftsEachTileOnceAndPutsItBack) {
  auto canvas = config->BoardFxContainer->GetTransform().Parent();
  config->FronBoard =
      Engyn::Build("Front").Add<Engyn::RectTransform>().Spawn(canvas)->GetComponent<Engyn::RectTransform>();
  Start({"cat"});
  Tile& shared = TileAt(0, 1);
  // The shared tile is listed at two positions with an empty list between them; it must be lifted
  // and subscribed once, or a single click would count twice.
  Rows lists{{Engyn::Ref<Tile>(&shared)}, {}, {Engyn::Ref<Tile>(&shared), Engyn::Ref<Tile>(&TileAt(0, 2))}};
  int chosen = 0;
  int started = 0;
  int stopped = 0;
  auto s1 = board->Hints.OnLetterSelectionStarted().Subscribe([&] { ++started; });
  auto s2 = board->Hints.OnLetterSelectionStopped().Subscribe([&] { ++stopped; });
  board->Hints.StartLetterSelection([&](Tile&) { ++chosen; }, lists);
  EXPECT_EQ(shared.GetTransform().Parent(), &config->FronBoard->GetTransform());
  EXPECT_EQ(TileAt(0, 2).GetTransform().Parent(), &config->FronBoard->GetTransform());
  // A tile in none of the lists stays on its usual parent.
  EXPECT_EQ(TileAt(0, 0).GetTransform().Parent(), &config->DefaultBackBoard->GetTransform());
  shared.ButtonClicked();
  EXPECT_EQ(chosen, 1);
  board->Hints.StopLetterSelection();
  EXPECT_EQ(shared.GetTransform().Parent(), &config->DefaultBackBoard->GetTransform());
  shared.ButtonClicked();
  EXPECT_EQ(chosen, 1) << "subscribed once, so the stop restores the tile's own action";
  EXPECT_EQ(started, 1);
  EXPECT_EQ(stopped, 1);
}

TEST_F(HintTiles, AResetWhileADelayedHintWaitsRevealsNothing) {
  Start({"cat"});
  // A Ref turns false once its object is destroyed, so it can still be tested after the reset.
  Engyn::Ref<Tile> tile(&TileAt(0, 1));
  board->Hints.HintTile(*tile, {}, 1.f);
  EXPECT_EQ(board->Routines.RunningBoardRoutines(), 1u);
  board->Reset();
  EXPECT_EQ(board->Routines.RunningBoardRoutines(), 0u);
  // Waits past the 1 s delay, so a hint that had survived the reset would have fired by now.
  Seconds(2);
  EXPECT_FALSE(tile) << "the tile went with the grid";
  EXPECT_EQ(board->Routines.RunningBoardRoutines(), 0u);

  // A tile destroyed while its hint waits: the routine ends without revealing.
  Start({"cat"});
  Engyn::Ref<Tile> doomed(&TileAt(0, 2));
  int revealed = 0;
  auto subscription = board->Hints.OnTileRevealed().Subscribe([&] { ++revealed; });
  board->Hints.HintTile(*doomed, {}, 0.5f);
  // Only the tile is destroyed and the board is not reset, so the routine itself has to notice,
  // after its 0.5 s wait, that its tile is gone.
  Engyn::Destroy(&doomed->GetSceneObject());
  Seconds(1);
  EXPECT_EQ(revealed, 0);
  EXPECT_EQ(board->Routines.RunningBoardRoutines(), 0u);
}

}  // namespace
