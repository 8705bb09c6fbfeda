/*
 * Runs a test board through level start, restart, quit and destruction to check its count of
 * played seconds, then checks which saved data a mode lets the board write. The timing tests share
 * one host, runner and board: the save goes onto the board before Init, and stepping the host's
 * frames moves the count on. The save test steps no frames; it flips the fake handler's permission
 * and calls the two save updates directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/utils/EngynUpdateRunner.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"

namespace {

using namespace BoardFixtures;

// The app's runner on a scene object, stepped by the host's 1/60 s frames.
struct LevelStart {
  Engyn::HeadlessHost host;
  Engyn::Ref<Engyn::SceneObject> runnerObject =
      Engyn::Build("Runner").Add<Lanternfold::Utils::EngynUpdateRunner>().Spawn();
  // Not owned: the scene object holds the runner.
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner{
      std::shared_ptr<void>(), runnerObject->GetComponent<Lanternfold::Utils::EngynUpdateRunner>().Get()};
  std::shared_ptr<GameModeScreen> bundle = ModeFakes::MakeFakeBundle(false);
  // Declared last, so it is destroyed first, while the runner and the host are still there.
  std::unique_ptr<TestBoard> board = std::make_unique<TestBoard>();

  LevelStart() { board->SetCoroutineRunner(runner); }
  void Start(std::shared_ptr<SavedLevelModel> saved) {
    // Has to be in place before Init, which carries the count on from it; with null the count
    // starts at 0.
    board->Saved = std::move(saved);
    board->Init(std::make_shared<BoardConfigData>(), LevelFromBoard(R"([["a","b"]])"), *bundle);
  }
  // Rounds to the nearest frame: 3.1 s gives 186 frames even if the product comes out a hair below
  // 186.
  void Seconds(double seconds) { host.StepFrames(static_cast<int>(seconds * 60 + 0.5), 1.0 / 60); }
};

TEST(LevelStart, TimePlayedCountsOnFromTheSaveAndRestartsWithTheNextLevel) {
  LevelStart s;
  auto saved = std::make_shared<SavedLevelModel>(*LevelFromBoard(R"([["a","b"]])"));
  saved->TimePlayed = 125;
  s.Start(saved);
  EXPECT_EQ(s.board->Routines.TimePlayed, 125);
  // The extra 0.1 s keeps the check clear of the second's edge: three whole seconds have passed,
  // 125 + 3 = 128.
  s.Seconds(3.1);
  EXPECT_EQ(s.board->Routines.TimePlayed, 128);
  EXPECT_EQ(saved->TimePlayed, 128) << "the save follows";

  // The next level in the same controller: the old count stops, the new one starts at 0.
  s.Start(nullptr);
  EXPECT_EQ(s.board->Routines.TimePlayed, 0);
  s.Seconds(2.1);
  EXPECT_EQ(s.board->Routines.TimePlayed, 2) << "one routine counts, not two";
  EXPECT_EQ(saved->TimePlayed, 128);

  bool quit = false;
  s.board->QuitLevel(true, [&] { quit = true; });
  EXPECT_TRUE(quit);
  s.Seconds(2.1);
  EXPECT_EQ(s.board->Routines.TimePlayed, 2) << "quitting stops the count";
}

TEST(LevelStart, TheCountEndsWithTheController) {
  LevelStart s;
  s.Start(nullptr);
  s.Seconds(1.1);
  // The board goes between two frames while the runner lives on; the test passes by getting
  // through the frames that follow.
  s.board.reset();
  s.Seconds(2.1);  // nothing left to count on
  SUCCEED();
}

TEST(SavedLevel, UpdatedOnlyWhereTheModeSaves) {
  Engyn::HeadlessHost host;
  TestBoard board;
  auto level = LevelFromBoard(R"([["a","b"],["c",""]])");
  // Upper case is a shown letter, lower case a hidden one and a dot an empty place, so only "A" is
  // expected unhidden in the save.
  board.Model().SetBoard(MakeTiles({"Ab", "c."}), level);
  board.Saved = std::make_shared<SavedLevelModel>(*level);
  ModeFakes::Parts parts;
  // Taken before Build; the bundle goes on using this same handler, so flipping canSave later
  // changes what the board may save.
  auto* save = static_cast<ModeFakes::FakeSaveLevelHandler*>(parts.saveLevel.get());
  auto bundle = parts.Build();
  board.Model().SetGameModeDefinition(&bundle->Definition());

  save->canSave = false;
  board.Save.UpdateSavedLevelData();
  board.UpdateSavedLevelDataWithWord("ab");
  EXPECT_TRUE(board.Saved->FreshStart);
  EXPECT_TRUE(board.Saved->WordsFound.empty());

  save->canSave = true;
  board.Save.UpdateSavedLevelData();
  board.UpdateSavedLevelDataWithWord("ab");
  EXPECT_FALSE(board.Saved->FreshStart);
  ASSERT_EQ(board.Saved->BoardState.size(), 2u);
  ASSERT_TRUE(board.Saved->BoardState[0][0]);
  EXPECT_FALSE(board.Saved->BoardState[0][0]->Hidden);
  EXPECT_TRUE(board.Saved->BoardState[0][1]->Hidden);
  EXPECT_EQ(board.Saved->WordsFound, (std::vector<std::string>{"ab"}));

  // Positions read from a save: outside the grid or on an empty place there is no tile.
  EXPECT_TRUE(board.Model().GetTileFromPosition({0, 1}));
  for (Engyn::Vector2Int p :
       {Engyn::Vector2Int(1, 1), Engyn::Vector2Int(-1, 0), Engyn::Vector2Int(2, 0), Engyn::Vector2Int(0, 7)})
    EXPECT_FALSE(board.Model().GetTileFromPosition(p)) << p.x << "," << p.y;
}

}  // namespace
