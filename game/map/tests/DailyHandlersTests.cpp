// The daily puzzle's bundle: its fourteen handlers, its level, its end-of-level answers and the
// popup it opens only over the daily board.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <typeinfo>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModelRewardStackStates.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/modes/DoNothingEndLevelSaveHandler.hpp"
#include "game/modes/EmptyContentHandler.hpp"
#include "game/modes/StandardMapConfigProvider.hpp"
#include "game/modes/StandardMusicHandler.hpp"
#include "game/modes/StandardSaveLevelHandler.hpp"
#include "game/modes/daily/DailyLevelProvider.hpp"
#include "game/modes/daily/DailyLevelTrackingHandler.hpp"
#include "game/modes/daily/ui/DailyEndLevelPopupHandler.hpp"
#include "game/modes/daily/ui/DailyEventModeHandlers.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/modes/ui/StandardGameModeFactory.hpp"
#include "game/modes/ui/StandardStartLevelPopupHandler.hpp"
#include "game/modes/ui/StaticBoardModifier.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace DailyTest;

// Reads game.json from the source tree, so the path depends on the MG_SOURCE_DIR macro, and hands
// just its "config" object to Parse. The tests that draw rewards therefore run on the real
// configuration and not on the small section DailyWorld carries.
std::shared_ptr<GameModel> ShippedGame() {
  std::ifstream file(std::string(MG_SOURCE_DIR) + "/content/Resources/game.json");
  std::stringstream text;
  text << file.rdbuf();
  auto game = std::make_shared<GameModel>();
  game->Parse(Json(text.str())->Get("config")->AsDic());
  return game;
}

// Compares the dynamic type of the member with T exactly. A handler derived from T does not match,
// which a dynamic_cast would let through. This needs the member's declared type to be polymorphic,
// since typeid would otherwise answer the declared type.
template <class T, class U>
bool Is(U& member) {
  return typeid(member) == typeid(T);
}

class DailyBundle : public ModelTest::RootFixture {
 protected:
  // The order matters: Model() replaces world.player with a new PlayerModel, so it has to run
  // before the bindings take that pointer. Bound earlier, the root would hold a player that the
  // daily model does not belong to.
  void SetUp() override {
    world.SetPuzzles(2026, 12, 1, 29);
    daily = world.Model();
    InstallRoot([this](Lanternfold::Dependency::IBindingContainer& c) {
      // The bound game is the shipped one, not world.game. The puzzles still come from the world's
      // own collection, so a test mixes real reward configuration with generated puzzles.
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<PlayerModel>().ToInstance(world.player);
      c.Bind<MapModel>().ToInstance(map);
    });
    StartRoot();
  }
  // Looks the daily puzzle's entry up by walking the player's stamps and answers -1 when there is
  // none, so an absent entry can be told from a stamp of 0.
  int64_t DailyStamp() const {
    for (const auto& [type, stamp] : world.player->Features.LastPlayedGameTypeTimestamp())
      if (type == GameType::DAILY_PUZZLE) return stamp;
    return -1;
  }

  DailyWorld world;
  std::shared_ptr<PlayerDailyPuzzleModel> daily;
  std::shared_ptr<GameModel> game = ShippedGame();
  // A map without cells is enough here: the bundle test compares its address and reads nothing
  // from it.
  std::shared_ptr<MapModel> map =
      std::make_shared<MapModel>(std::vector<std::shared_ptr<MapCellData>>{}, nullptr);
};

TEST_F(DailyBundle, HoldsTheDailyChoiceInEachSlotAndStampsTheDailyPuzzleAsPlayed) {
  auto puzzle = world.Puzzle(2026, 12, 29);
  // Taken before the bundle exists, so the stamp checked at the end can come only from building or
  // querying the bundle.
  ASSERT_EQ(DailyStamp(), -1);
  DailyEventModeHandlers bundle(puzzle);
  // One entry per slot, in the order used for the failure message. The third entry covers both the
  // end-of-level handler and its view, which is how fifteen members fit into fourteen slots. Where
  // a cast follows a type check, && stops before the cast if the type is wrong.
  const bool slots[] = {
      Is<DoNothingEndLevelSaveHandler>(bundle.Definition().EndLevelSaveHandler()),
      Is<StandardStartLevelPopupHandler>(bundle.StartLevelPopupHandler()),
      Is<DailyEndLevelPopupHandler>(bundle.Definition().EndLevelPopupHandler()) &&
          Is<DailyEndLevelPopupView>(bundle.EndLevelPopupView()),
      Is<DailyLevelProvider>(bundle.Definition().LevelProvider()) &&
          static_cast<DailyLevelProvider&>(bundle.Definition().LevelProvider()).DailyPuzzleModel == puzzle,
      Is<StandardSaveLevelHandler>(bundle.Definition().SaveLevelHander()) &&
          bundle.Definition().SaveLevelHander().CanSaveLoadLevel(),
      Is<DailyLevelTrackingHandler>(bundle.Definition().LevelTrackingHandler()) &&
          bundle.Definition().LevelTrackingHandler().TrackingCategory() == "daily_puzzle",
      bundle.Definition().ReturnToMapCheckers().empty(),
      bundle.Definition().MapModifier() == nullptr,
      Is<StandardMusicHandler>(bundle.Definition().MusicHandler()),
      Is<StaticBoardModifier>(bundle.Definition().BoardModifier()),
      Is<StandardMapConfigProvider>(bundle.Definition().MapModelProvider()) &&
          bundle.Definition().MapModelProvider().MapModel() == map,
      Is<StandardGameModeFactory>(bundle.GameModeFactory()),
      [&] {
        // The callback must not run at all. The flag stays false when the bundle has no remover,
        // and the slot then holds true.
        bool any = false;
        bundle.Definition().WithCollectibleRemover([&](CollectibleRemover&) { any = true; });
        return !any;
      }(),
      Is<EmptyContentHandler>(bundle.Definition().ContentHandler()),
  };
  // A failure names its slot counting from 1, so "slot 5" is the save-level handler.
  for (size_t i = 0; i < std::size(slots); ++i) EXPECT_TRUE(slots[i]) << "slot " << i + 1;
  // Exact equality can be asked for because the world's fake clock moves only when a test advances
  // it.
  EXPECT_EQ(DailyStamp(), Lanternfold::Utils::TimeUtils::Timestamp());
}

TEST_F(DailyBundle, TheLevelIsThePuzzlesOneLevelAndThereIsNoNext) {
  auto puzzle = world.Puzzle(2026, 12, 29);
  DailyLevelProvider provider(puzzle);
  EXPECT_EQ(provider.NextLevel(), -1);
  // The arguments are arbitrary. The next call passes different ones and must get the same pointer
  // back.
  auto level = provider.GetLevel(3, 7);
  ASSERT_TRUE(level);
  EXPECT_EQ(level, provider.GetLevel(0, 0)) << "one object, whatever the arguments";
  EXPECT_EQ(level->Level(), -10);
  EXPECT_EQ(provider.GetNextModelIndexToPlay(1, 1), 0);
  // A provider built without a puzzle answers an empty level instead of failing.
  EXPECT_FALSE(DailyLevelProvider(nullptr).GetLevel(1, 0));
}

TEST_F(DailyBundle, TheDrawIsKeptUntilItIsClaimed) {
  DailyEndLevelPopupHandler handler;
  auto level = world.Puzzle(2026, 12, 29)->LevelModel();
  auto first = handler.GetReward(*level);
  ASSERT_TRUE(first);
  // Asking again must not draw again. The comparison is by identity, so an equal reward drawn anew
  // would fail here too.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(handler.GetReward(*level), first);
  // OnRewarded is what ends the kept draw; until it is called GetReward keeps answering the same
  // object.
  handler.OnRewarded(*level);
  // The stack holds three entries: the claimed one is out of the series until all three were given.
  std::vector<std::string> drawn{first->ToString()};
  // With three entries in the stack, one claimed before the loop and two claimed in it make one
  // full series. Each new draw is compared by its text with those already in the list, so the
  // third must differ from the first and the second.
  for (int i = 0; i < 2; ++i) {
    auto next = handler.GetReward(*level);
    ASSERT_TRUE(next);
    EXPECT_NE(next, first) << "drawn anew";
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), next->ToString()), 0) << next->ToString();
    drawn.push_back(next->ToString());
    handler.OnRewarded(*level);
  }
  EXPECT_FALSE(handler.CanPlayNextLevel(*level, true));
  EXPECT_FALSE(handler.DoesLevelHasReward(*level->SharedData()));
}

// Follows the record's flags. The first completion leaves the puzzle finished and not repeating,
// which gives the reward. RepeatDailyPuzzle turns the repeating flag on, and a later completion
// does not turn it off, so the reward cannot be earned twice.
TEST_F(DailyBundle, ThePuzzleHasItsRewardOnlyRightAfterItsFirstCompletion) {
  DailyEndLevelPopupHandler handler;
  auto today = world.Puzzle(2026, 12, 29);
  auto earlier = world.Puzzle(2026, 12, 2);
  EXPECT_FALSE(handler.DoesLevelHasReward(*today)) << "no record";
  daily->SaveFinishedDailyPuzzle(today->DateId(), 2);
  EXPECT_TRUE(handler.DoesLevelHasReward(*today));
  daily->RepeatDailyPuzzle(today->DateId());
  EXPECT_FALSE(handler.DoesLevelHasReward(*today)) << "being repeated";
  daily->SaveFinishedDailyPuzzle(today->DateId(), 3);
  EXPECT_FALSE(handler.DoesLevelHasReward(*today)) << "a repeat's completion";
  // Starting a past puzzle sets the repeating and paid flags together. Completing it clears the
  // paid flag but leaves the repeating one, so the answer stays false after the completion as
  // well.
  daily->StartPreviousDailyPuzzle(earlier->DateId());
  EXPECT_FALSE(handler.DoesLevelHasReward(*earlier)) << "paid for as a past puzzle";
  daily->SaveFinishedDailyPuzzle(earlier->DateId(), 3);
  EXPECT_FALSE(handler.DoesLevelHasReward(*earlier));
}

TEST_F(DailyBundle, ThePopupOpensOnlyOverTheDailyBoard) {
  BoardFixtures::TestBoard board;
  DailyEndLevelPopupView view;
  auto config = std::make_shared<BoardConfigData>();
  // A plain test board is not a daily board, so the view's cast throws. Both results are tried
  // because the check must not depend on how the level ended.
  EXPECT_THROW(view.ShowPopup(board, config, BoardResult::Success), Engyn::InvalidCastError);
  EXPECT_THROW(view.ShowPopup(board, config, BoardResult::Failure), Engyn::InvalidCastError);

  // The daily board passes; without a stack nothing is pushed, and that is said.
  DailyPuzzleBoardController daily(world.Puzzle(2026, 12, 29), nullptr, nullptr);
  // Cleared so that the count below covers this one ShowPopup call and nothing logged while the
  // board was set up.
  host.Log().Clear();
  EXPECT_NO_THROW(view.ShowPopup(daily, config, BoardResult::Failure));
  EXPECT_EQ(host.Log().Count(Engyn::LogType::Error), 1u);
}

}  // namespace
