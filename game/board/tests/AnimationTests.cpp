/*
 * Checks the timing and order of the board's animations by stepping a simulated clock in frames of
 * 1/60 s. The first tests compare the intro and outro delays with worked numbers. The Sequences
 * tests run whole sequences on a small board: time-outs, the victory wave, closing midway and a
 * board restored as complete. The last part binds daily goals into the same kind of world and
 * checks that the victory waits for their progress popup. Times are compared with a tolerance of a
 * frame or two, since signals arrive on frame boundaries.
 */
#include <gtest/gtest.h>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/board/tests/RevealFixtures.hpp"
#include "game/board/ui/EnterLevelTileAnimationManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"

namespace {

using namespace RevealFixtures;
using Direction = EnterLevelTileAnimationManager::AppearDirection;

TEST(BoardIntro, FiveRowsOfSixTiles) {
  ShippedBoard s;
  s.Generate(FullLevel(5, 6));
  EnterLevelTileAnimationManager intro(s.board->Model().Level(), *s.board);
  float signalled = -1.f;
  const float start = Engyn::Time::time();
  intro.OnAnimationCompleted = [&] { signalled = Engyn::Time::time() - start; };
  // The last tile, (4, 5), starts after 4 × 0.5 / 5 for its row and 5 × 0.01 for its column, then
  // pops for 0.5 s: 0.4 + 0.05 + 0.5 = 0.95.
  EXPECT_FLOAT_EQ(intro.PlayTileAppearAnimation(0.01f, s.board->Model().TileList(), Direction::TopToBottom),
                  0.95f);
  EXPECT_TRUE(intro.IsAnimating());
  // Two rows at 0.1 s give 0.2, and the 0.03 added here is the share of column 3 at 0.01 s a tile.
  EXPECT_NEAR(
      EnterLevelTileAnimationManager::ComputeDelayForRow(0.1f, s.TileAt(2, 3), 0, 4, Direction::TopToBottom) +
          0.03f,
      0.23f, 1e-6);
  // From the bottom, row 1 of rows 0 to 4 is three rows away, hence 3 × 0.1.
  EXPECT_NEAR(
      EnterLevelTileAnimationManager::ComputeDelayForRow(0.1f, s.TileAt(1, 0), 0, 4, Direction::BottomToTop),
      0.3f, 1e-6);
  // Tile (2, 3) stays at scale 0 until 0.23 s.
  s.host.StepFrames(13, 1.0 / 60);  // 0.217 s
  EXPECT_FLOAT_EQ(s.TileAt(2, 3).GetTransform().LocalScale().x, 0.f);
  s.host.StepFrames(2, 1.0 / 60);  // 0.25 s
  EXPECT_GT(s.TileAt(2, 3).GetTransform().LocalScale().x, 0.f);
  s.host.StepUntil([&] { return signalled >= 0; }, 120, 1.0 / 60);
  EXPECT_NEAR(signalled, 0.95f, 1.5f / 60);
  EXPECT_FALSE(intro.IsAnimating());
}

TEST(BoardIntro, OneRowStartsAtOnce) {
  ShippedBoard s;
  s.Generate(FullLevel(1, 4));
  EnterLevelTileAnimationManager intro(s.board->Model().Level(), *s.board);
  // With one row there is no row delay, so the fourth tile starts at 3 × 0.01 and pops for 0.5 s.
  EXPECT_FLOAT_EQ(intro.PlayTileAppearAnimation(0.01f, s.board->Model().TileList(), Direction::TopToBottom),
                  0.53f);
  EXPECT_FLOAT_EQ(
      EnterLevelTileAnimationManager::ComputeDelayForRow(0.5f, s.TileAt(0, 3), 0, 0, Direction::TopToBottom),
      0.f);
  // An empty tile list has nothing to play, so its length is 0.
  EnterLevelTileAnimationManager none(s.board->Model().Level(), *s.board);
  EXPECT_FLOAT_EQ(none.PlayTileAppearAnimation(0.01f, {}, Direction::TopToBottom), 0.f);
}

TEST(BoardOutro, DelaysOfFiveRowsOfSix) {
  struct Case {
    Engyn::Vector2Int position;
    float delay;
  };
  // The expected values fall from 0.35 by 0.1 a row and 0.01 a column: (2, 3) gives 0.35 − 0.2 −
  // 0.03 = 0.12. The bottom right tile therefore has the smallest delay, and values below 0 are
  // expected as they are, not raised to 0.
  for (const Case& k : {Case{{0, 0}, 0.35f}, Case{{3, 5}, 0.f}, Case{{4, 0}, -0.05f}, Case{{4, 5}, -0.1f},
                        Case{{2, 3}, 0.12f}})
    EXPECT_NEAR(BaseBoardAnimationManager::TileDisappearDelay(4, 6, k.position), k.delay, 1e-6)
        << k.position.x << "," << k.position.y;
}

struct Sequences : RevealFixture {
  void SetUp() override { SetUpWorld(); }
  BaseBoardAnimationManager& Animations() { return *board->BaseBoardAnimationManager(); }
  int Calls(const std::string& call) const {
    return static_cast<int>(std::count(calls->begin(), calls->end(), call));
  }
  // Runs the step to its end or for at most `seconds`; whether it ended.
  bool RunStep(const std::string& id, double seconds) {
    // Shared with the coroutine, because a step that does not end in time lives on after this
    // method returns.
    auto ended = std::make_shared<bool>(false);
    // The body and the flag are passed as parameters, which a coroutine keeps in its own frame.
    // Captures would belong to the temporary lambda, which is gone once this statement ends.
    auto step = [](Engyn::Routine body, std::shared_ptr<bool> flag) -> Engyn::Routine {
      co_yield body;
      *flag = true;
    }(Animations().DoOrTimeout([this] { return Animations().WaitForBoardAnimations(); }, id), ended);
    Animations().StartControlledCoroutine(step);
    host.StepUntil([&] { return *ended; }, static_cast<int>(seconds * 60), 1.0 / 60);
    return *ended;
  }
};

TEST_F(Sequences, TimeOutsLetAStepGoOnlyWhenEnabled) {
  Start({"cat"});
  TileAt(0, 1).SetIsAnimating(true);  // an animation that never ends
  ModelTest::ScopedLogCapture log;
  Animations().SetGameConfig(
      Globals(R"({"board_animations_timeout_enabled": false, "board_animations_timeout_time": 2})"));
  EXPECT_FALSE(RunStep("probe-off", 5)) << "without time-outs the step waits";
  EXPECT_TRUE(log.log->Errors.empty());
  // Removes the step still waiting from the first run, so that the time and the warning checked
  // below come from probe-on alone.
  Animations().StopAllControlledCoroutines();

  Animations().SetGameConfig(
      Globals(R"({"board_animations_timeout_enabled": true, "board_animations_timeout_time": 2})"));
  const float start = Now();
  EXPECT_TRUE(RunStep("probe-on", 5));
  // The tile still counts as animating, so only the time-out of 2 s can have ended the step.
  EXPECT_NEAR(Now() - start, 2.f, 2.f / 60);
  EXPECT_EQ(
      log.log->Errors,
      (std::vector<std::string>{"Warning: Timeout reached waiting for board animation sequence probe-on"}));
  TileAt(0, 1).SetIsAnimating(false);
  EXPECT_TRUE(RunStep("probe-done", 1)) << "ends as soon as the animations have";
  // Still the one warning from probe-on: a step that ends by itself logs none.
  EXPECT_EQ(log.log->Errors.size(), 1u);
}

TEST_F(Sequences, TheVictoryWaveOfOneRowLastsHalfASecond) {
  Start({"cat"});
  std::vector<float> lengths;
  auto subscription = Animations().OnVictorySequenceStart().Subscribe([&](float l) { lengths.push_back(l); });
  Animations().StartControlledCoroutine(Animations().VictoryAnimationSequence());
  // No frame is stepped between the start and this check, so the signal must come while the
  // coroutine is being started.
  EXPECT_EQ(lengths, (std::vector<float>{0.5f}));
  Start({"cat", "a..", "rug"});
  Animations().StartControlledCoroutine(Animations().VictoryAnimationSequence());
  ASSERT_EQ(lengths.size(), 2u);
  // Three rows give 0.5 + 2 × 0.1 = 0.7.
  EXPECT_NEAR(lengths[1], 0.7f, 1e-6) << "0.1 s a row after the first";
}

TEST_F(Sequences, ClosingDuringTheVictoryStopsItWithoutResetOrPopup) {
  Start({"cat"});
  Validate("cat");
  int resets = 0;
  auto subscription = Animations().OnMustReset().Subscribe([&] { ++resets; });
  host.StepUntil([&] { return Animations().IsPlayingFinishLevel(); }, 120, 1.0 / 60);
  ASSERT_TRUE(Animations().IsPlayingFinishLevel());
  Seconds(0.2);  // into the victory pulse
  board->Close();
  EXPECT_FALSE(Animations().IsPlayingFinishLevel());
  EXPECT_EQ(Animations().ControlledCoroutineCount(), 0u);
  // Long enough for a sequence that survived Close to show itself through a reset or a popup.
  Seconds(5);
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(Calls("ShowPopup(0)"), 0);
  // The tiles are still there, so closing did not clear the board either.
  EXPECT_FALSE(board->Model().TileList().empty());
}

TEST_F(Sequences, ARestoredCompleteBoardWinsRightAfterItsIntro) {
  // The first column reads c, a, r, so the board holds car beside cat and rug, and the three words
  // restored below complete it.
  Start({"cat", "a..", "rug"});
  // As a save restores it before the intro ends.
  board->Model().SetWordsFound({"cat", "car", "rug"});
  const float start = Now();
  host.StepUntil([&] { return !listener->Results.empty(); }, 120, 1.0 / 60);
  EXPECT_EQ(listener->Results, (std::vector<BoardResult>{BoardResult::Success}));
  // Three rows: the last tile of the list starts at 2 × 0.5 / 3 + 2 × 0.01 and pops for 0.5 s.
  EXPECT_NEAR(Now() - start, 0.5f / 3 * 2 + 0.02f + 0.5f, 1.5f / 60);
}

}  // namespace

namespace {

using namespace RevealFixtures;

// Daily goals that run, with one goal of completing levels.
class LevelGoals : public DailyGoalManager {
 public:
  // The goal requires three levels, so the single step counted in the test leaves it unfinished.
  // The goals are parsed from text in the form of the config, with no data file read.
  LevelGoals()
      : _goals(std::make_shared<DailyGoalCollectionDataModel>(
            *Lanternfold::Attributes::JsonAttrParser()
                 .ParseString(
                     R"({"global": [{"key": "unlock_level", "value": 0}, {"key": "start_time", "value": "00:00"},
                      {"key": "enabled", "value": true}, {"key": "toast_fade_time", "value": 5}], "daily_goal_v2": [{"id": 1, "type": "complete_level",
                      "require": 3, "duration": 24, "enabled": true}]})")
                 ->AsDic(),
            "")) {}
  // This and Enabled answer true whatever the parsed data says, so neither can hold the goals back
  // in the test.
  bool IsUnlocked() const override { return true; }
  bool Enabled() const override { return true; }
  std::shared_ptr<DailyGoalCollectionDataModel> DailyGoalData() const override { return _goals; }

 private:
  std::shared_ptr<DailyGoalCollectionDataModel> _goals;
};

struct GoalAtLevelEnd : RevealFixture {
  std::shared_ptr<LevelGoals> goals = std::make_shared<LevelGoals>();
  void SetUp() override {
    // Set before SetUpWorld, so that the binding is there when the world is built.
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<DailyGoalManager>().ToInstance(goals);
    };
    SetUpWorld();
    PlayerDailyGoalSection::Of(*player).SetDailyGoalProgress(
        std::make_shared<DailyGoalProgressModel>(nullptr, goals, player.get()));
    // A bare popup with only its transform and controller, enough to be shown and found on the
    // stack.
    config->DailyGoalProgressPopupPrefab = Engyn::DataFiles::ReadTemplate(
        R"({"root": {"name": "GoalProgress", "components": [{"$type": "RectTransform"},
            {"$type": "DailyGoalProgressPopupController"}]}})",
        "GoalProgress.tpl.json");
  }
};

TEST_F(GoalAtLevelEnd, TheVictoryWaitsForTheProgressPopup) {
  Start({"cat"});
  // The won level's step, which the campaign's save handler counts (this world has none): the
  // popup shows a counted step and closes at once without one.
  PlayerDailyGoalSection::Of(*player).DailyGoalProgress()->IncreaseDailyGoalProgress(
      DailyGoalType::COMPLETE_LEVEL, 1);
  Seconds(1);  // the intro
  Validate("cat");
  host.StepUntil([&] { return stack->IsTop<DailyGoalProgressPopupController>(); }, 300, 1.0 / 60);
  ASSERT_TRUE(stack->IsTop<DailyGoalProgressPopupController>());
  // The reference is taken while the popup is on top, as it is needed again after the pop to
  // destroy its scene object.
  auto popup = Engyn::RefCast<DailyGoalProgressPopupController>(stack->Top()->Controller);
  EXPECT_TRUE(popup->ShowDim());
  EXPECT_EQ(popup->Progress(), PlayerDailyGoalSection::Of(*player).DailyGoalProgress());
  std::vector<float> pulses;
  auto subscription = board->BaseBoardAnimationManager()->OnVictorySequenceStart().Subscribe(
      [&](float length) { pulses.push_back(length); });
  Seconds(3);
  // Three seconds pass with the popup open and no wave starts, which shows that the victory waits
  // for the popup and not for a fixed time.
  EXPECT_TRUE(pulses.empty()) << "the victory waits while the popup is up";
  stack->PopImmediate();
  Engyn::Destroy(&popup->GetSceneObject());
  host.StepUntil([&] { return !pulses.empty(); }, 120, 1.0 / 60);
  // Exactly one wave starts after the popup has gone, with the 0.5 s length of a board of one row.
  EXPECT_EQ(pulses, (std::vector<float>{0.5f}));
}

}  // namespace
