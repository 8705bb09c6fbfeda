/*
 * Checks the rules around a level: the order of its start stages, the life of a game mode, when a
 * level counts as complete, the walks over the tiles and the choice of tiles for items. The fakes
 * log or count their calls, so both order and number can be compared. Several tests meet in the
 * initialization manager: a mode adds its stages there and takes them out on Stop, and running it
 * makes the completion validator forget an earlier yes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/BaseTilesModifier.hpp"
#include "game/board/LevelCompleteValidator.hpp"
#include "game/board/TileBoardHelper.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardGenerator.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace BoardFixtures;
using Log = std::vector<std::string>;

// Writes its name to a shared log when it runs. The log is held by reference, so it has to outlive
// the stage.
struct StartStage : OnBaseBoardStartInitManager {
  StartStage(OnBaseBoardStartInitManagerOrder order, std::string name, Log& log)
      : OnBaseBoardStartInitManager(order), Name(std::move(name)), Calls(log) {}
  void OnStartInit() override {
    // Logged before the throw, so a failing stage still appears as the last entry.
    Calls.push_back(Name);
    if (Throws) throw std::runtime_error(Name);
  }
  std::string Name;
  Log& Calls;
  bool Throws = false;
};

// The counterpart for the second group of stages, those that run after the level start callback.
struct InitializedStage : OnBaseBoardInitializedManager {
  InitializedStage(OnBaseBoardInitializedManagerOrder order, std::string name, Log& log)
      : OnBaseBoardInitializedManager(order), Name(std::move(name)), Calls(log) {}
  void OnInitialized() override { Calls.push_back(Name); }
  std::string Name;
  Log& Calls;
};

TEST(LevelStartOrder, StagesRunByOrderThenRegistration) {
  using Start = OnBaseBoardStartInitManagerOrder;
  using Initialized = OnBaseBoardInitializedManagerOrder;
  Log log;
  BaseBoardInitializationManager manager;
  // Registered in an order that differs from the expected one, so a pass without sorting would
  // fail. "validator" and "mode" share an order value and are told apart by registration alone.
  StartStage validator(Start::LEVEL_COMPLETE_VALIDATOR, "validator", log);
  StartStage generator(Start::FIRSTS, "generator", log);
  StartStage mode(Start::LEVEL_COMPLETE_VALIDATOR, "mode", log);
  StartStage growing(Start::GROWING_LAYOUT, "growing", log);
  InitializedStage end(Initialized::END, "end", log);
  InitializedStage giant(Initialized::GIANT, "giant", log);
  InitializedStage words(Initialized::WORD_CHECKER, "words", log);
  InitializedStage animation(Initialized::ANIMATION, "animation", log);
  for (StartStage* s : {&validator, &generator, &mode, &growing}) manager.RegisterOnStartInitManager(s);
  // A repeated registration must neither add an entry nor move the stage; giant is repeated below
  // in the same way.
  manager.RegisterOnStartInitManager(&mode);
  for (InitializedStage* s : {&end, &giant, &words, &animation, &giant})
    manager.RegisterOnInitializedManager(s);

  EXPECT_EQ(manager.StartInitManagers().size(), 4u) << "the same stage twice is kept once";
  EXPECT_EQ(validator.Key(), 5);
  // The comparison is the difference of the keys: 1 - 5 = -4, and a negative result puts the
  // generator first.
  EXPECT_EQ(generator.CompareTo(validator), -4);
  // The callback runs between the two groups, after the last start stage and before the first
  // initialized one.
  manager.Initialize([&] { log.push_back("level start"); });
  EXPECT_EQ(log, (Log{"generator", "growing", "validator", "mode", "level start", "giant", "animation",
                      "words", "end"}));

  // An exception ends the pass there and reaches the caller.
  log.clear();
  growing.Throws = true;
  // "growing" is second in order, so the two later stages, the callback and the whole second group
  // are skipped.
  EXPECT_THROW(manager.Initialize([&] { log.push_back("level start"); }), std::runtime_error);
  EXPECT_EQ(log, (Log{"generator", "growing"}));

  manager.RemoveOnStartInitManager(&growing);
  manager.RemoveOnInitializedManager(&end);
  log.clear();
  // An empty callback is allowed and simply skipped. The removed stages are gone from the pass and
  // the rest keep their order.
  manager.Initialize({});
  EXPECT_EQ(log, (Log{"generator", "validator", "mode", "giant", "animation", "words"}));
}

// Asks the classic mode for its fixed answers on a board without configuration, then checks what
// Stop undoes.
TEST(GameModes, ClassicAnswersAndStopActions) {
  Engyn::HeadlessHost host;
  TestBoard board;
  board.Model().SetLevel(LevelFromBoard(R"([["a","b","c"],["d","",""]])"));
  ClassicGameModeManager mode(board.Model());
  // The counts come from the level's grid, 2 rows of 3, and include its empty cells.
  EXPECT_EQ(mode.RowsToDisplayCount(board.Model()), 2);
  EXPECT_EQ(mode.ColumnsToDisplayCount(board.Model()), 3);
  EXPECT_TRUE(mode.AcceptBonusWords() && mode.CollectBonusWords() && mode.HandleOffensiveWords());
  EXPECT_TRUE(mode.AllowsCollectibles() && mode.AllowsDictionary() && mode.IsTilesModificationAllowed());
  EXPECT_FALSE(mode.DisableTimeMode());
  EXPECT_EQ(mode.TimeLeftRedSeconds(), 10);
  EXPECT_EQ(mode.TimeLeftWarningSfxSeconds(), 5);
  EXPECT_EQ(mode.GetExtraTimeAfterReplaying(), 0) << "no configuration";
  EXPECT_EQ(mode.QuitReason(), QuitReason::NONE);
  EXPECT_EQ(mode.View().VerticalTileSeparation(), 1);
  // Starts at -1 so that a callback that never ran can be told from one that passed 0.
  float pause = -1.f;
  mode.View().InitiatePauseHintTilePowerUp([&](float p) { pause = p; });
  EXPECT_EQ(pause, 0.f);
  // A null callback must be accepted; the call after it shows that a given one runs before
  // QuitLevel returns.
  mode.QuitLevel(true, nullptr);
  int quits = 0;
  mode.QuitLevel(false, [&] { ++quits; });
  EXPECT_EQ(quits, 1);

  // The mode's stage, registered after the validator's own, runs second; Stop removes it.
  Log log;
  StartStage stage(OnBaseBoardStartInitManagerOrder::LEVEL_COMPLETE_VALIDATOR, "mode", log);
  // Registering through the mode rather than on the manager lets Stop find the stage and remove
  // it.
  mode.RegisterOnStartInitManager(board.Model(), &stage);
  const auto& stages = board.Model().BaseBoardInitializationManager().StartInitManagers();
  // The board's generator, the validator's own stage and the one just added. The last two share an
  // order value, so the later registration comes last.
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(stages[0], &board.Tiles.BoardGenerator());
  EXPECT_EQ(stages[2], &stage);
  int stops = 0;
  mode.AddOnStopAction([&] { ++stops; });
  mode.Stop();
  // Stop takes out the mode's stage and leaves the board's own two.
  EXPECT_EQ(board.Model().BaseBoardInitializationManager().StartInitManagers().size(), 2u);
  mode.Stop();
  EXPECT_EQ(stops, 2) << "a second Stop runs the actions again";
}

// Loads two levels on the same board and checks that the first mode is stopped once and replaced.
TEST(GameModes, ALevelReloadStopsTheOldMode) {
  Engyn::HeadlessHost host;
  struct Factory : IGameModeFactory {
    std::shared_ptr<GameModeManager> CreateGameModeManager(const LevelModel&,
                                                           BaseBoardController& board) override {
      auto mode = std::make_shared<ClassicGameModeManager>(board.Model());
      // Counts in the factory, not in the mode, so the number can still be read after the mode has
      // been replaced.
      mode->AddOnStopAction([this] { ++Stopped; });
      return mode;
    }
    int Stopped = 0;
  };
  ModeFakes::Parts parts;
  auto factory = std::make_unique<Factory>();
  // Taken before the factory is moved into the parts, since the unique pointer is null afterwards.
  // The bundle built from them has to live as long as this pointer is used.
  Factory* made = factory.get();
  parts.gameModeFactory = std::move(factory);
  auto bundle = parts.Build();
  TestBoard board;
  board.Init(std::make_shared<BoardConfigData>(), LevelFromBoard(R"([["a","b"]])"), *bundle);
  auto first = board.Model().GameModeManager();
  ASSERT_TRUE(first);
  // Init goes all the way through to the level entry, once per call.
  EXPECT_EQ(board.EnteredLevels, 1);
  board.Init(std::make_shared<BoardConfigData>(), LevelFromBoard(R"([["a","b"]])"), *bundle);
  EXPECT_EQ(made->Stopped, 1);
  EXPECT_NE(board.Model().GameModeManager(), first);
}

// The standard rule, that the words are found, is asked first and the registered rules after it. A
// yes is stored until the start stages run again.
TEST(LevelCompletion, TheYesIsKeptUntilTheNextStart) {
  Engyn::HeadlessHost host;
  TestBoard board;
  board.Model().SetBoard(MakeTiles({"cat"}), LevelFromBoard(R"([["c","a","t"]])"));
  // An extra rule whose answer can be changed during the test and which counts how often it is
  // asked.
  struct Rule : ILevelCompleteValidator {
    LevelCompleteStatus CheckLevelCompleted() override {
      ++Asked;
      return Answer;
    }
    LevelCompleteStatus Answer = LevelCompleteStatus::COMPLETE;
    int Asked = 0;
  } rule;
  LevelCompleteValidator& validator = board.Model().LevelCompleteValidator();
  validator.RegisterValidator(&rule);
  validator.RegisterValidator(&rule);
  // Asks the level itself whether it has words, because without any the standard rule has nothing
  // to refuse.
  const bool hasWords = !board.Model().Level()->Words().empty();
  if (hasWords) {
    EXPECT_FALSE(validator.CheckLevelCompleted());
    EXPECT_EQ(rule.Asked, 0) << "the standard rule said no first";
    // Finding the one word satisfies the standard rule, so from here on the extra rule decides.
    board.Model().AddWordFound(board.Model().Level()->Words().front().Word);
  }
  EXPECT_TRUE(validator.CheckLevelCompleted());
  EXPECT_EQ(rule.Asked, 1);
  // The stored yes wins over the changed answer, and the count stays at 1 because the rule is not
  // asked again.
  rule.Answer = LevelCompleteStatus::NOT_COMPLETE;
  EXPECT_TRUE(validator.CheckLevelCompleted()) << "remembered";
  EXPECT_EQ(rule.Asked, 1);
  // An empty callback is enough: it is the validator's start stage that clears the stored yes.
  board.Model().BaseBoardInitializationManager().Initialize({});
  EXPECT_FALSE(validator.IsLevelCompleted());
  // The word still counts as found, so the no comes from the extra rule.
  EXPECT_FALSE(validator.CheckLevelCompleted());
  EXPECT_EQ(rule.Asked, 2) << "asked once, though registered twice";
  // The rule is declared after the board and so is destroyed before it; unregistering leaves the
  // validator no pointer to it.
  validator.UnregisterValidator(&rule);

  TestBoard empty;
  empty.Model().SetBoard({}, LevelFromBoard("[]"));
  EXPECT_TRUE(empty.Model().LevelCompleteValidator().CheckLevelCompleted()) << "no words: complete";
}

// Runs the tile helpers on one small grid. The letters differ from tile to tile, so a string of
// letters shows both which tiles were visited and in what order.
TEST(TileBoardHelper, WalksTable) {
  Engyn::HeadlessHost host;
  TestBoard board;
  // "cat" across, "cow" down, and a lone "x" at (2, 2).
  board.Model().SetBoard(MakeTiles({"cat", "o..", "w.x"}),
                         LevelFromBoard(R"([["c","a","t"],["o","",""],["w","","x"]])"));
  auto names = [](const std::vector<Engyn::Ref<TileState>>& tiles) {
    std::string out;
    for (const auto& t : tiles) out += t->Letter();
    return out;
  };
  std::string walked;
  // Goes row by row and passes over the empty cells. A callback that returns nothing lets the walk
  // run to the end.
  TileBoardHelper::ForeachTile(board.Model(), [&](const Engyn::Ref<TileState>& t) { walked += t->Letter(); });
  EXPECT_EQ(walked, "catowx");
  walked.clear();
  TileBoardHelper::ForeachTile(board.Model(), [&](const Engyn::Ref<TileState>& t) {
    walked += t->Letter();
    return ContinueIteration::False;
  });
  EXPECT_EQ(walked, "c") << "False on the first tile stops the walk";

  TileState& corner = *board.Model().Board()[0][0];
  TileState& lone = *board.Model().Board()[2][2];
  // The neighbour to the right comes before the one below.
  EXPECT_EQ(names(TileBoardHelper::GetNeighborTiles(board.Model(), corner)), "ao");
  EXPECT_EQ(names(TileBoardHelper::GetNeighborTiles(board.Model(), lone)), "")
      << "no diagonals, none across gaps";
  // c is the one letter lying on two words, "cat" and "cow".
  EXPECT_EQ(names(TileBoardHelper::GetIntersectionTiles(board.Model())), "c")
      << "word ends crossing nothing are not";

  std::string found = "none";
  bool missing = false;
  auto onFound = [&](const Engyn::Ref<TileState>& t) { found = t->Letter(); };
  TileBoardHelper::WithFirstTile(
      board.Model(), [](const Engyn::Ref<TileState>& t) { return t->Letter() == "q"; }, onFound,
      [&] { missing = true; });
  EXPECT_EQ(found, "none");
  EXPECT_TRUE(missing);
  // Leaves out the last callback: with no match and nothing to call, the helper must just return.
  TileBoardHelper::WithFirstTile(
      board.Model(), [](const Engyn::Ref<TileState>&) { return false; }, onFound);

  board.Model().Board()[0][2]->SetCollectible(MakeItem(Kind::BOMB));
  board.Model().Board()[2][0]->SetCollectible(MakeItem(Kind::BOMB));
  board.Model().Board()[1][0]->SetCollectible(MakeItem(Kind::BAG));
  // The items were put on tiles after the first SetBoard, so the same grid is set again to bring
  // them into the model's list.
  board.Model().SetBoard(board.Model().Board(), board.Model().Level());
  // t at (0,2) comes before w at (2,0) in the walk, so its bomb is the first.
  TileBoardHelper::WithFirstCollectible(Kind::BOMB, board.Model(), onFound);
  EXPECT_EQ(found, "t");
  TileBoardHelper::WithFirstCollectible(Kind::NONE, board.Model(), onFound);
  EXPECT_EQ(found, "c") << "NONE finds the first tile without an item";
  std::string bombs, none;
  TileBoardHelper::WithAllCollectible(Kind::BOMB, board.Model(),
                                      [&](const Engyn::Ref<TileState>& t) { bombs += t->Letter(); });
  // Here NONE finds nothing although c, a and x are free, unlike the search for the first tile
  // above. The two must not be swapped for one another.
  TileBoardHelper::WithAllCollectible(Kind::NONE, board.Model(),
                                      [&](const Engyn::Ref<TileState>& t) { none += t->Letter(); });
  EXPECT_EQ(bombs, "tw");
  EXPECT_EQ(none, "");
  std::vector<Kind> kinds;
  // Empty slots are skipped, and the items come in tile order: t, o, w.
  TileBoardHelper::DoForeachCollectible(
      board.Model(), [&](const Engyn::Ref<ICollectible>& c) { kinds.push_back(c->Type()); });
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::BOMB, Kind::BAG, Kind::BOMB}));
}

// Checks which tiles may take an item or lose one, and that CanModifyTiles stands in front of the
// change itself.
TEST(TilesModifiers, SelectionsTable) {
  Engyn::HeadlessHost host;
  // Agrees to multiplayer levels only and puts an item on the tiles the base class finds valid.
  struct Modifier : BaseTilesModifier {
    bool CanModifyTiles(const std::vector<TileRef>&, int32_t, BoardModel::GameType type,
                        const LevelModel&) override {
      return type == BoardModel::GameType::MULTIPLAYER;
    }
    void ModifyTilesImpl(const std::vector<TileRef>& tiles, int32_t count, const LevelModel&) override {
      // Adds the requested count, not the number of tiles changed. The 6 expected below shows that
      // the count was passed on, though a single tile gets an item.
      Modified += count;
      for (const auto& tile : GetValidTilesToPlaceCollectibles(tiles))
        tile->SetCollectible(MakeItem(Kind::EXTRA_SCORE));
    }
    int32_t Modified = 0;
  } modifier;
  // a: free; B: shown; c: marked for reveal; d: item; E: shown with an item; f: marked with an item.
  SavedLevelModel::TileBoard grid = MakeTiles({"aBcdEf"});
  std::vector<Engyn::Ref<TileState>> tiles(grid[0].begin(), grid[0].end());
  tiles[2]->MarkForReveal();
  tiles[5]->MarkForReveal();
  for (size_t i : {3u, 4u, 5u}) tiles[i]->SetCollectible(MakeItem(Kind::BOMB));
  // A null entry, like an empty cell of a grid. The selections must drop it, since letters() reads
  // through the references it gets.
  tiles.push_back({});
  auto letters = [](const std::vector<Engyn::Ref<TileState>>& list) {
    std::string out;
    for (const auto& t : list) out += t->Letter();
    return out;
  };
  // Placing needs a tile that is hidden, not marked and without an item.
  EXPECT_EQ(letters(modifier.GetValidTilesToPlaceCollectibles(tiles)), "a");
  // Removing needs a hidden, unmarked tile with an item. E and f have items too but are shown or
  // marked, so they keep them.
  EXPECT_EQ(letters(modifier.GetValidTilesToRemoveCollectibles(tiles)), "d");
  EXPECT_TRUE(modifier.GetValidTilesToPlaceCollectibles({}).empty());
  EXPECT_TRUE(modifier.GetValidTilesToRemoveCollectibles({}).empty());
  // MakeTiles stores letters in lower case, so the shown E compares as "e". PickTiles applies the
  // given test alone: shown and marked tiles pass.
  EXPECT_EQ(letters(BaseTilesModifier::PickTiles(tiles, [](const TileState& t) { return t.Letter() > "c"; })),
            "def");

  auto level = LevelFromBoard(R"([["a"]])");
  modifier.ModifyTiles(tiles, 6, BoardModel::GameType::SAGA_MAP, *level);
  EXPECT_EQ(modifier.Modified, 0) << "CanModifyTiles said no: untouched";
  EXPECT_FALSE(tiles[0]->HasBonus());
  // The same arguments with the accepted type: a gets the item, and the shown B stays without one.
  modifier.ModifyTiles(tiles, 6, BoardModel::GameType::MULTIPLAYER, *level);
  EXPECT_EQ(modifier.Modified, 6);
  EXPECT_EQ(tiles[0]->CollectibleType(), Kind::EXTRA_SCORE);
  EXPECT_FALSE(tiles[1]->HasBonus());
}

}  // namespace
