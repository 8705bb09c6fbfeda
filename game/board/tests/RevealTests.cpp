#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/board/tests/RevealFixtures.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"

namespace {

using namespace RevealFixtures;

struct Reveal : RevealFixture {
  void SetUp() override { SetUpWorld(); }
  int64_t TravelPoints() const {
    return QPResourcesUtils::GetResource(player.get(),
                                         QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS);
  }
  int Calls(const std::string& call) const {
    return static_cast<int>(std::count(calls->begin(), calls->end(), call));
  }
};

// "lamp" along row 0 crosses "pie" down column 3; l, i and e are shown before play.
const std::vector<std::string> kLampPie{"Lamp", "...I", "...E", "dog."};

TEST_F(Reveal, TracedWordFliesItsLettersOneByOneThenFindsTheCrossingWord) {
  Start(kLampPie);
  const float start = Now();
  Validate("lamp");
  std::map<const Engyn::Object*, std::pair<float, float>> seen;  // letter -> (time, local x)
  float landed = -1.f;
  float pieFound = -1.f;
  for (int frame = 0; frame < 120; ++frame) {
    for (const auto& letter : Letters())
      if (!seen.count(letter.Get()))
        seen[letter.Get()] = {Now() - start, letter->GetTransform().LocalPosition().x};
    bool all = true;
    for (size_t c = 0; c < 4; ++c) all = all && TileAt(0, c).IsShownAsFoundWord();
    if (all && landed < 0) landed = Now() - start;
    for (const auto& [r, user, w] : validated)
      if (w == "pie" && pieFound < 0) pieFound = Now() - start;
    Frames();
  }
  std::vector<std::pair<float, float>> letters;
  for (const auto& [_, v] : seen) letters.push_back(v);
  std::sort(letters.begin(), letters.end());
  ASSERT_EQ(letters.size(), 4u) << "the shown tile gets its letter too";
  auto* rect = dynamic_cast<Engyn::RectTransform*>(&config->TravelingLetterPrefab->GetTransform());
  ASSERT_TRUE(rect);
  const float step = rect->GetRect().width / 1.5f;
  for (size_t i = 0; i < letters.size(); ++i) {
    EXPECT_NEAR(letters[i].first, 0.1f * static_cast<float>(i), 1.5f / 60) << "letter " << i;
    if (i) {
      EXPECT_NEAR(letters[i].second - letters[i - 1].second, step, 0.01f) << "letter " << i;
    }
  }
  ASSERT_GT(landed, 0.f);
  ASSERT_GT(pieFound, 0.f) << "the crossing word completed by the new letters";
  EXPECT_GE(pieFound, landed) << "crossing words are checked after the last landing";
  EXPECT_EQ(board->WordsFound(), (std::vector<std::string>{"lamp", "pie"}));
  EXPECT_EQ(std::get<1>(validated.back()), true) << "the crossing word keeps the trace's userWritten";
  EXPECT_FALSE(board->WordFoundAnimPlaying());
  EXPECT_EQ(TravelPoints(), 2);
}

TEST_F(Reveal, PowerUpWordShowsItsTilesOneByOneWithoutLetters) {
  Start(kLampPie);
  const float start = Now();
  Validate("lamp", false);
  std::vector<float> shown(4, -1.f);
  for (int frame = 0; frame < 60; ++frame) {
    EXPECT_TRUE(Letters().empty());
    for (size_t c = 0; c < 4; ++c)
      if (shown[c] < 0 && TileAt(0, c).IsShownAsFoundWord()) shown[c] = Now() - start;
    Frames();
  }
  for (size_t c = 0; c < 4; ++c) EXPECT_NEAR(shown[c], 0.1f * static_cast<float>(c), 1.5f / 60) << c;
}

TEST_F(Reveal, TheLastWordBlocksTheBoardBeforeItsLettersTravelAndWinsOnce) {
  Start({"cat"});
  EXPECT_FLOAT_EQ(BlockerAlpha(), 1.f);
  Validate("cat");
  EXPECT_FLOAT_EQ(BlockerAlpha(), 0.01f) << "blocked with the first letter";
  EXPECT_EQ(Letters().size(), 1u);
  ASSERT_TRUE(SettleReveals());
  EXPECT_EQ(listener->Results, (std::vector<BoardResult>{BoardResult::Success}));
  EXPECT_EQ(Calls("OnLevelCompleted"), 1);
  EXPECT_TRUE(board->WinAnimationPlaying);
  board->LevelWin();  // a second win of the level changes nothing
  EXPECT_EQ(listener->Results.size(), 1u);
  std::vector<BoardResult> ended;
  board->OnTrackLevelEnd = [&](BoardResult r) { ended.push_back(r); };
  host.StepUntil([&] { return Calls("ShowPopup(0)") > 0; }, 600, 1.0 / 60);
  EXPECT_EQ(Calls("ShowPopup(0)"), 1);
  EXPECT_EQ(ended, (std::vector<BoardResult>{BoardResult::Success}));
  EXPECT_TRUE(board->TileList().empty()) << "the board was reset before the popup";
  EXPECT_FALSE(board->BaseBoardAnimationManager()->IsPlayingFinishLevel());
}

TEST_F(Reveal, OnlyTheOneWordLeftIsHighlighted) {
  // "cat", "car" down column 0 and "rug" along row 2.
  Start({"cat", "a..", "rug"});
  Validate("cat");
  ASSERT_TRUE(SettleReveals());
  for (size_t c = 0; c < 3; ++c) EXPECT_FALSE(TileAt(2, c).HighlightSequence()) << "two words left";
  Validate("car");
  ASSERT_TRUE(SettleReveals());
  // Left: "rug", whose r is shown by "car".
  EXPECT_FALSE(TileAt(2, 0).HighlightSequence());
  ASSERT_TRUE(TileAt(2, 1).HighlightSequence());
  ASSERT_TRUE(TileAt(2, 2).HighlightSequence());
  EXPECT_FLOAT_EQ(TileAt(2, 1).HighlightSequence()->Delay(), 0.f);
  EXPECT_FLOAT_EQ(TileAt(2, 2).HighlightSequence()->Delay(), 0.2f);
}

TEST_F(Reveal, TravelPointsAndTheFunnelOfTheFirstLevels) {
  struct Case {
    int32_t highest;
    bool repeating;
    std::vector<FunnelStep> steps;
    int64_t points;
  };
  const std::vector<Case> cases{
      {3, false, {FunnelStep::WORD_1_LEVEL_3, FunnelStep::WORD_2_LEVEL_3, FunnelStep::WORD_3_LEVEL_3}, 4},
      {2, true, {FunnelStep::WORD_1_LEVEL_2, FunnelStep::WORD_2_LEVEL_2, FunnelStep::WORD_3_LEVEL_2}, 0},
      {4, false, {}, 4},
  };
  for (const auto& k : cases) {
    player->SetHighestLevelNotCompleted(k.highest);
    funnel.clear();
    QPResourcesUtils::SetResource(*player, QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS, 0);
    // Four words apart from one another.
    Start({"cat.dog", ".......", "sun.pen"}, k.highest);
    board->SetIsRepeatingLevel(k.repeating);
    for (const char* word : {"cat", "dog", "sun", "pen"}) {
      Validate(word);
      ASSERT_TRUE(SettleReveals());
    }
    EXPECT_EQ(funnel, k.steps) << "highest level " << k.highest;
    EXPECT_EQ(TravelPoints(), k.points) << "highest level " << k.highest;
    board->Close();
  }
}

// Daily goals that run: unlocked, enabled, one goal of a type for today.
class RunningGoals : public DailyGoalManager {
 public:
  explicit RunningGoals(DailyGoalType type) : _goal(std::make_shared<DailyGoalModel>()) {
    _goal->Type = type;
    _goal->Amount = 5;
  }
  bool IsUnlocked() const override { return true; }
  bool Enabled() const override { return true; }
  std::shared_ptr<DailyGoalModel> PickNextGoal() const override { return _goal; }

 private:
  std::shared_ptr<DailyGoalModel> _goal;
};

TEST_F(Reveal, DailyGoalProgressOfBoardAndBonusWords) {
  struct Case {
    DailyGoalType type;
    int32_t afterBoardWord;
    int32_t afterBonusWord;
  };
  for (const Case& k :
       {Case{DailyGoalType::COMPLETE_WORD, 1, 2}, Case{DailyGoalType::COMPLETE_BONUS_WORD, 0, 1},
        Case{DailyGoalType::COMPLETE_LEVEL, 0, 0}}) {
    auto progress = std::make_shared<DailyGoalProgressModel>(nullptr, std::make_shared<RunningGoals>(k.type),
                                                             player.get());
    player->SetDailyGoalProgress(progress);
    Start(kLampPie);
    SetBonusWords({"palm"});
    Validate("dog");
    ASSERT_TRUE(SettleReveals());
    EXPECT_EQ(progress->Progress, k.afterBoardWord) << static_cast<int>(k.type);
    Validate("palm");
    EXPECT_EQ(std::get<0>(validated.back()), Result::InBonus);
    EXPECT_EQ(progress->Progress, k.afterBonusWord) << "at once, nothing waits" << static_cast<int>(k.type);
    EXPECT_FALSE(board->WordFoundAnimPlaying());
    board->Close();
  }
}

// The faults of the reveal, one probe each.
TEST_F(Reveal, AWordFoundAgainOnlyShakesItsTilesAndEnds) {
  Start(kLampPie);
  Validate("dog");
  ASSERT_TRUE(SettleReveals());
  const int64_t points = TravelPoints();
  int signals = 0;
  auto subscription = board->OnWordFoundSignal().Subscribe([&](const WordData&) { ++signals; });
  Validate("dog");
  EXPECT_EQ(std::get<0>(validated.back()), Result::InBoardAlready);
  EXPECT_TRUE(Letters().empty()) << "no letter flies";
  Frames();
  EXPECT_FALSE(board->WordFoundAnimPlaying()) << "the routine ended";
  EXPECT_EQ(board->RunningBoardRoutines(), 0u);
  EXPECT_EQ(board->WordsFound(), (std::vector<std::string>{"dog"}));
  EXPECT_EQ(TravelPoints(), points);
  EXPECT_EQ(signals, 0);
}

TEST_F(Reveal, ConcurrentRevealsKeepTheFlagUntilTheLastEnds) {
  Start(kLampPie);
  Validate("dog");
  Frames(5);
  Validate("lamp");  // one letter more, started later: ends last
  bool sawOneRunning = false;
  for (int frame = 0; frame < 120 && board->WordFoundAnimPlaying(); ++frame) {
    if (board->RunningBoardRoutines() == 1) {
      sawOneRunning = true;
      EXPECT_TRUE(board->WordFoundAnimPlaying()) << "the first to end does not clear it";
    }
    Frames();
  }
  EXPECT_TRUE(sawOneRunning);
  EXPECT_FALSE(board->WordFoundAnimPlaying());
}

TEST_F(Reveal, ClosingMidRevealStopsEverything) {
  Start({"cat"});
  // Destroyed objects other tests of the program still hold are theirs.
  const int64_t zombiesBefore = Engyn::HeadlessHost::ZombieCount();
  Validate("cat");
  Frames(3);
  ASSERT_TRUE(board->WordFoundAnimPlaying());
  board->Close();
  EXPECT_FALSE(board->WordFoundAnimPlaying());
  EXPECT_EQ(board->RunningBoardRoutines(), 0u);
  board->Reset();
  for (const auto& letter : Letters()) Engyn::Destroy(&letter->GetSceneObject());
  Seconds(3);
  EXPECT_TRUE(listener->Results.empty()) << "no win after the player left";
  EXPECT_EQ(Calls("OnLevelCompleted"), 0) << "no save";
  EXPECT_LE(Engyn::HeadlessHost::ZombieCount(), zombiesBefore)
      << "nothing holds the destroyed tiles and letters";
}

TEST_F(Reveal, ALetterDestroyedInFlightCountsAsLanded) {
  Start(kLampPie);
  Validate("dog");
  Frames(2);
  for (const auto& letter : Letters()) Engyn::Destroy(&letter->GetSceneObject());
  ASSERT_TRUE(SettleReveals(2)) << "the routine does not wait for ever";
  for (size_t c = 0; c < 3; ++c) EXPECT_TRUE(TileAt(3, c).IsShownAsFoundWord()) << c;
}

TEST_F(Reveal, TheLevelFailsOnce) {
  Start(kLampPie);
  int failedSignals = 0;
  auto subscription = board->OnLevelFailedBeforeAnimations().Subscribe([&] { ++failedSignals; });
  board->FailLevel();
  board->FailLevel();  // a second bomb on the same word
  EXPECT_EQ(listener->Results, (std::vector<BoardResult>{BoardResult::Failure}));
  EXPECT_EQ(failedSignals, 1);
  host.StepUntil([&] { return Calls("ShowPopup(1)") > 0; }, 600, 1.0 / 60);
  Seconds(1);
  EXPECT_EQ(Calls("ShowPopup(1)"), 1);
  board->LevelWin();
  EXPECT_EQ(listener->Results.size(), 1u) << "no win after the failure";
}

TEST_F(Reveal, ClosePopupsStopsAtTheBoardOrAtAnEmptyStack) {
  Start(kLampPie);
  auto popup = [] {
    return Engyn::Build("Popup")
        .Add<Engyn::RectTransform>()
        .Add<Lanternfold::GUIControl::UIViewController>()
        .Spawn()
        ->GetComponent<Lanternfold::GUIControl::UIViewController>();
  };
  stack->PushImmediate(popup());
  board->ClosePopups();  // the board is not on the stack
  EXPECT_EQ(stack->Count(), 1);
  stack->Clear();
  Settle();
  stack->PushImmediate(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(screen));
  stack->PushImmediate(popup(), false);
  stack->PushImmediate(popup(), false);
  Settle();
  board->ClosePopups();
  Settle();
  ASSERT_EQ(stack->Count(), 1);
  EXPECT_EQ(stack->Top()->Object().Get(), &screen->GetSceneObject());
}

TEST(BoardTextFeedback, OnlyResultsWithoutALookOfTheirOwnShowAText) {
  using R = QPUtils::WordValidationResult;
  const std::vector<std::pair<R, const char*>> cases{
      {R::InBonusAlready, "word_already_found"},
      {R::BonusCanNotBeCollected, "tid_bonus_word_cannot_be_collected"},
      {R::BlockedWord, "word_blocked"},
      {R::Offensive, "tid_offensive_word"},
      {R::InBoardAlready, nullptr},
      {R::TooShort, nullptr},
      {R::InBoard, nullptr},
      {R::Invalid, nullptr},
      {R::InBonus, nullptr},
  };
  for (const auto& [result, key] : cases) {
    const char* shown = BoardTextFeedbackController::MessageFor(result);
    if (!key) {
      EXPECT_EQ(shown, nullptr) << static_cast<int>(result);
    } else {
      EXPECT_STREQ(shown, key) << static_cast<int>(result);
    }
  }
}

}  // namespace
