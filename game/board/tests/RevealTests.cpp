/*
 * Validates words on a running board and checks what becomes of tiles, flying letters, model,
 * wallet, listener and popups. The usual path is Start, Validate, then frames until the reveal has
 * settled; where words follow one another without settling, their reveals overlap. Time is checked
 * by sampling the board once per frame. The later fixtures bind advert fakes before the world is
 * set up, and further tests cover the popup stack, the feedback texts, the save, the effects
 * container and the intro animator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/ads-notifications/CountingInterstitialAdsManager.hpp"
#include "game/ads-notifications/IAdsReminderManager.hpp"
#include "game/ads-notifications/IVideoAdsDataProvider.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/board-screens/ui/DictionaryViewController.hpp"
#include "game/board/TimedHintManager.hpp"
#include "game/board/WordRules.hpp"
#include "game/board/tests/RevealFixtures.hpp"
#include "game/board/ui/BoardAnimator.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"

namespace {

using namespace RevealFixtures;

struct Reveal : RevealFixture {
  void SetUp() override { SetUpWorld(); }
  // Read from the player's wallet, where the reveal puts its points, and not from the board's
  // save.
  int64_t TravelPoints() const {
    return QPResourcesUtils::GetResource(player.get(),
                                         QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS);
  }
  // Matches whole entries, arguments included, so "ShowPopup(0)", seen after a win, and
  // "ShowPopup(1)", seen after a failure, are counted apart.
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
  // The word's letters by instance, those seen before the crossing word flies its own.
  std::map<int32_t, std::pair<float, float>> seen;  // letter -> (time, local x)
  // Below zero means not seen yet; each time is written once, at the first frame that shows the
  // event.
  float landed = -1.f;
  float pieFound = -1.f;
  // Each pass looks first and steps afterwards, so pass 0 sees what Validate did by itself and the
  // first letter gets time 0. The 120 frames cover 2 s.
  for (int frame = 0; frame < 120; ++frame) {
    for (const auto& [r, user, w] : validated)
      if (w == "pie" && pieFound < 0) pieFound = Now() - start;
    // Only the first sighting of a letter counts, since its position changes once it flies.
    // Sampling stops when "pie" is found, or the letters of that word would be mixed in.
    for (const auto& letter : Letters())
      if (pieFound < 0 && !seen.count(letter->GetInstanceID()))
        seen[letter->GetInstanceID()] = {Now() - start, letter->GetTransform().LocalPosition().x};
    // The word has landed when all four tiles are shown as found, which the last letter decides.
    bool all = true;
    for (size_t c = 0; c < 4; ++c) all = all && TileAt(0, c).IsShownAsFoundWord();
    if (all && landed < 0) landed = Now() - start;
    Frames();
  }
  std::vector<std::pair<float, float>> letters;
  for (const auto& [_, v] : seen) letters.push_back(v);
  // The map is ordered by instance id, which need not follow the order of flight; sorting the
  // pairs puts them by time, then by x.
  std::sort(letters.begin(), letters.end());
  ASSERT_EQ(letters.size(), 4u) << "the shown tile gets its letter too";
  auto* rect = dynamic_cast<Engyn::RectTransform*>(&config->TravelingLetterPrefab->GetTransform());
  ASSERT_TRUE(rect);
  // Neighbouring letters start two thirds of the prefab's width apart: a width of 150 would give a
  // step of 100.
  const float step = rect->GetRect().width / 1.5f;
  for (size_t i = 0; i < letters.size(); ++i) {
    // Letters are due at 0, 0.1, 0.2 and 0.3 s. The tolerance is one and a half frames, 0.025 s,
    // because a letter is noticed only at a frame.
    EXPECT_NEAR(letters[i].first, 0.1f * static_cast<float>(i), 1.5f / 60) << "letter " << i;
    if (i) {
      EXPECT_NEAR(letters[i].second - letters[i - 1].second, step, 0.01f) << "letter " << i;
    }
  }
  ASSERT_GT(landed, 0.f);
  ASSERT_GT(pieFound, 0.f) << "the crossing word completed by the new letters";
  EXPECT_GE(pieFound, landed) << "crossing words are checked after the last landing";
  EXPECT_EQ(board->Model().WordsFound(), (std::vector<std::string>{"lamp", "pie"}));
  EXPECT_EQ(std::get<1>(validated.back()), true) << "the crossing word keeps the trace's userWritten";
  EXPECT_FALSE(board->Reveal.WordFoundAnimPlaying());
  // One point for each of the two words; "pie" earns its own although the player never traced it.
  EXPECT_EQ(TravelPoints(), 2);
}

TEST_F(Reveal, PowerUpWordShowsItsTilesOneByOneWithoutLetters) {
  Start(kLampPie);
  const float start = Now();
  // False marks the word as not written by the player, which is what keeps the letters away.
  Validate("lamp", false);
  std::vector<float> shown(4, -1.f);
  for (int frame = 0; frame < 60; ++frame) {
    // Checked in every frame, so a letter that appears only briefly is caught too.
    EXPECT_TRUE(Letters().empty());
    for (size_t c = 0; c < 4; ++c)
      if (shown[c] < 0 && TileAt(0, c).IsShownAsFoundWord()) shown[c] = Now() - start;
    Frames();
  }
  // The same beat as for flying letters, but the tiles themselves appear on it: the third is due
  // at 0.2 s.
  for (size_t c = 0; c < 4; ++c) EXPECT_NEAR(shown[c], 0.1f * static_cast<float>(c), 1.5f / 60) << c;
}

TEST_F(Reveal, TheLastWordBlocksTheBoardBeforeItsLettersTravelAndWinsOnce) {
  Start({"cat"});
  EXPECT_FLOAT_EQ(BlockerAlpha(), 1.f);
  // No frame is stepped before the next two checks, so the block and the first letter have to come
  // from this call itself.
  Validate("cat");
  EXPECT_FLOAT_EQ(BlockerAlpha(), 0.01f) << "blocked with the first letter";
  EXPECT_EQ(Letters().size(), 1u);
  ASSERT_TRUE(SettleReveals());
  EXPECT_EQ(listener->Results, (std::vector<BoardResult>{BoardResult::Success}));
  EXPECT_EQ(Calls("OnLevelCompleted"), 1);
  EXPECT_TRUE(board->LevelEnd.WinAnimationPlaying);
  board->LevelEnd.LevelWin();  // a second win of the level changes nothing
  EXPECT_EQ(listener->Results.size(), 1u);
  std::vector<BoardResult> ended;
  // Set only after the win was reported, so the single entry checked below comes from the end of
  // the level, between the win and the popup.
  board->OnTrackLevelEnd = [&](BoardResult r) { ended.push_back(r); };
  // Waits up to 600 frames, 10 s. The result is not looked at, as the count below fails if the
  // popup never came.
  host.StepUntil([&] { return Calls("ShowPopup(0)") > 0; }, 600, 1.0 / 60);
  EXPECT_EQ(Calls("ShowPopup(0)"), 1);
  EXPECT_EQ(ended, (std::vector<BoardResult>{BoardResult::Success}));
  EXPECT_TRUE(board->Model().TileList().empty()) << "the board was reset before the popup";
  EXPECT_FALSE(board->BaseBoardAnimationManager()->IsPlayingFinishLevel());
}

TEST_F(Reveal, OnlyTheOneWordLeftIsHighlighted) {
  // "cat", "car" down column 0 and "rug" along row 2.
  Start({"cat", "a..", "rug"});
  Validate("cat");
  ASSERT_TRUE(SettleReveals());
  for (size_t c = 0; c < 3; ++c) EXPECT_FALSE(TileAt(2, c).HighlightSequence()) << "two words left";
  // Shows the r at (2, 0), which "car" shares with "rug"; only u and g stay hidden in the last
  // word.
  Validate("car");
  ASSERT_TRUE(SettleReveals());
  // Left: "rug", whose r is shown by "car".
  EXPECT_FALSE(TileAt(2, 0).HighlightSequence());
  ASSERT_TRUE(TileAt(2, 1).HighlightSequence());
  ASSERT_TRUE(TileAt(2, 2).HighlightSequence());
  // The delay starts with the first tile still hidden, not with the word's first letter: u, second
  // in "rug", gets 0 and g gets 0.2 s.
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
  // Four words are found in each case. At level 3 the first three are funnel steps and the fourth
  // adds none; the repeated level 2 still reports its steps but earns no points; level 4 earns its
  // points without any step.
  const std::vector<Case> cases{
      {3, false, {FunnelStep::WORD_1_LEVEL_3, FunnelStep::WORD_2_LEVEL_3, FunnelStep::WORD_3_LEVEL_3}, 4},
      {2, true, {FunnelStep::WORD_1_LEVEL_2, FunnelStep::WORD_2_LEVEL_2, FunnelStep::WORD_3_LEVEL_2}, 0},
      {4, false, {}, 4},
  };
  for (const auto& k : cases) {
    // One player and one board serve all cases, so the level, the recorded steps and the points
    // are put back before each.
    player->SetHighestLevelNotCompleted(k.highest);
    funnel.clear();
    QPResourcesUtils::SetResource(*player, QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS, 0);
    // Four words apart from one another.
    Start({"cat.dog", ".......", "sun.pen"}, k.highest);
    // Set after Start, on the model of the running level, and before the first word, whose points
    // it may affect.
    board->Model().SetIsRepeatingLevel(k.repeating);
    for (const char* word : {"cat", "dog", "sun", "pen"}) {
      Validate(word);
      // Each reveal ends before the next word, which keeps the steps in the order of the words.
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
  // The type's description is spliced into the JSON between two raw strings, so its quotes belong
  // to the strings on either side. The goal requires 5, more than the 2 a test reaches, so it is
  // not completed along the way.
  explicit RunningGoals(DailyGoalType type)
      : _goals(std::make_shared<DailyGoalCollectionDataModel>(
            *Lanternfold::Attributes::JsonAttrParser()
                 .ParseString(
                     R"({"global": [{"key": "unlock_level", "value": 0}, {"key": "start_time", "value": "00:00"},
                      {"key": "enabled", "value": true}], "daily_goal_v2": [{"id": 1, "type": ")" +
                     std::string(Lanternfold::Utils::EnumUtils<DailyGoalType>::GetDescription(type)) +
                     R"(", "require": 5, "duration": 24, "enabled": true, "extra_data": {"wordLength": 3}}]})")
                 ->AsDic(),
            "")) {}
  bool IsUnlocked() const override { return true; }
  bool Enabled() const override { return true; }
  std::shared_ptr<DailyGoalCollectionDataModel> DailyGoalData() const override { return _goals; }

 private:
  std::shared_ptr<DailyGoalCollectionDataModel> _goals;
};

TEST_F(Reveal, DailyGoalProgressOfBoardAndBonusWords) {
  struct Case {
    DailyGoalType type;
    int32_t afterBoardWord;
    int32_t afterBonusWord;
  };
  // "dog" is a word of the board and "palm" a bonus word. COMPLETE_WORD counts both, 1 then 2;
  // COMPLETE_BONUS_WORD only the second, 0 then 1; COMPLETE_LEVEL neither, as "lamp" and "pie" are
  // still open.
  for (const Case& k :
       {Case{DailyGoalType::COMPLETE_WORD, 1, 2}, Case{DailyGoalType::COMPLETE_BONUS_WORD, 0, 1},
        Case{DailyGoalType::COMPLETE_LEVEL, 0, 0}}) {
    // A new model for each case, so that the count starts at 0 again.
    auto progress = std::make_shared<DailyGoalProgressModel>(nullptr, std::make_shared<RunningGoals>(k.type),
                                                             player.get());
    PlayerDailyGoalSection::Of(*player).SetDailyGoalProgress(progress);
    Start(kLampPie);
    // "palm" has the letters of "lamp" but is no word of this board, so the bonus checker is the
    // one to accept it.
    SetBonusWords({"palm"});
    Validate("dog");
    ASSERT_TRUE(SettleReveals());
    EXPECT_EQ(progress->CurrentPlayerProgress(), k.afterBoardWord) << static_cast<int>(k.type);
    Validate("palm");
    EXPECT_EQ(std::get<0>(validated.back()), Result::InBonus);
    EXPECT_EQ(progress->CurrentPlayerProgress(), k.afterBonusWord)
        << "at once, nothing waits" << static_cast<int>(k.type);
    EXPECT_FALSE(board->Reveal.WordFoundAnimPlaying());
    board->Close();
  }
}

// The faults of the reveal, one probe each.
TEST_F(Reveal, AWordFoundAgainOnlyShakesItsTilesAndEnds) {
  Start(kLampPie);
  Validate("dog");
  ASSERT_TRUE(SettleReveals());
  // Read after the first find, which earns a point; the second must leave the figure as it is.
  const int64_t points = TravelPoints();
  int signals = 0;
  // Subscribed only now, so the signal of the first find is not counted.
  auto subscription = board->Reveal.OnWordFoundSignal().Subscribe([&](const WordData&) { ++signals; });
  Validate("dog");
  EXPECT_EQ(std::get<0>(validated.back()), Result::InBoardAlready);
  EXPECT_TRUE(Letters().empty()) << "no letter flies";
  // A single frame has to be enough for the routine to end, as it has no letters to wait for.
  Frames();
  EXPECT_FALSE(board->Reveal.WordFoundAnimPlaying()) << "the routine ended";
  EXPECT_EQ(board->Routines.RunningBoardRoutines(), 0u);
  EXPECT_EQ(board->Model().WordsFound(), (std::vector<std::string>{"dog"}));
  EXPECT_EQ(TravelPoints(), points);
  EXPECT_EQ(signals, 0);
}

// A word traced again flashes its own tiles and no other: the last word's highlight pauses for the
// flash and comes back after it.
TEST_F(Reveal, AWordFoundAgainFlashesOnlyItsOwnTiles) {
  struct Case {
    std::string traced;
    std::vector<std::pair<size_t, size_t>> flashing;  // row, column
  };
  // The two words share the c at (0, 0), and "car" also shares its r with "rug". Each list runs by
  // row and then by column, the order in which the scan below collects the tiles.
  const std::vector<Case> cases = {
      {"cat", {{0, 0}, {0, 1}, {0, 2}}},
      {"car", {{0, 0}, {1, 0}, {2, 0}}},
  };
  // "cat", "car" down column 0 and "rug" along row 2: "rug" is left, and highlighted.
  Start({"cat", "a..", "rug"});
  Validate("cat");
  Validate("car");
  ASSERT_TRUE(SettleReveals());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.traced);
    // In the second round this also shows that the highlight survived the first flash.
    ASSERT_TRUE(TileAt(2, 1).HighlightSequence());
    Validate(c.traced);
    EXPECT_EQ(std::get<0>(validated.back()), Result::InBoardAlready);
    std::vector<std::pair<size_t, size_t>> flashing;
    for (size_t r = 0; r < 3; ++r)
      for (size_t col = 0; col < 3; ++col)
        if (board->Model().Board()[r][col] && TileAt(r, col).IsFlashingFound()) flashing.emplace_back(r, col);
    EXPECT_EQ(flashing, c.flashing);
    EXPECT_FALSE(TileAt(2, 1).HighlightSequence()) << "the last word's tiles do not answer";
    EXPECT_FALSE(TileAt(2, 2).HighlightSequence());
    // The flash's length in frames, rounded down, with three to spare for its end and for the
    // highlight to return.
    Frames(static_cast<int>(Tile::kFoundFlashDuration * 60) + 3);
    for (const auto& [r, col] : c.flashing) EXPECT_FALSE(TileAt(r, col).IsFlashingFound());
    EXPECT_TRUE(TileAt(2, 1).HighlightSequence()) << "the highlight is back after the flash";
    EXPECT_TRUE(TileAt(2, 2).HighlightSequence());
  }
}

TEST_F(Reveal, ConcurrentRevealsKeepTheFlagUntilTheLastEnds) {
  Start(kLampPie);
  Validate("dog");
  Frames(5);
  Validate("lamp");  // one letter more, started later: ends last
  // Becomes true only if the loop meets a single routine while the flag is still up. Were the flag
  // cleared by the first reveal to end, the loop would stop at once and the check after it would
  // fail.
  bool sawOneRunning = false;
  for (int frame = 0; frame < 120 && board->Reveal.WordFoundAnimPlaying(); ++frame) {
    if (board->Routines.RunningBoardRoutines() == 1) {
      sawOneRunning = true;
      EXPECT_TRUE(board->Reveal.WordFoundAnimPlaying()) << "the first to end does not clear it";
    }
    Frames();
  }
  EXPECT_TRUE(sawOneRunning);
  EXPECT_FALSE(board->Reveal.WordFoundAnimPlaying());
}

TEST_F(Reveal, ClosingMidRevealStopsEverything) {
  // The level has this one word, so a reveal left to run would end in a win; that makes the empty
  // result list below meaningful.
  Start({"cat"});
  // Destroyed objects other tests of the program still hold are theirs.
  const int64_t zombiesBefore = Engyn::HeadlessHost::ZombieCount();
  Validate("cat");
  // Three frames are 0.05 s: the first letter is on its way and the second, due at 0.1 s, is not
  // out yet.
  Frames(3);
  ASSERT_TRUE(board->Reveal.WordFoundAnimPlaying());
  board->Close();
  EXPECT_FALSE(board->Reveal.WordFoundAnimPlaying());
  EXPECT_EQ(board->Routines.RunningBoardRoutines(), 0u);
  board->Reset();
  // Letters still in the container are destroyed by hand, so that what the count below finds can
  // only be held by somebody else.
  for (const auto& letter : Letters()) Engyn::Destroy(&letter->GetSceneObject());
  // Far longer than the reveal of three letters takes, so a win still pending would have come by
  // now.
  Seconds(3);
  EXPECT_TRUE(listener->Results.empty()) << "no win after the player left";
  EXPECT_EQ(Calls("OnLevelCompleted"), 0) << "no save";
  // Not an exact match, because objects held by other tests may be let go in the meantime.
  EXPECT_LE(Engyn::HeadlessHost::ZombieCount(), zombiesBefore)
      << "nothing holds the destroyed tiles and letters";
}

TEST_F(Reveal, ALetterDestroyedInFlightCountsAsLanded) {
  Start(kLampPie);
  Validate("dog");
  // After two frames only the first letter is out. It is the one destroyed; those of o and g start
  // later and fly as usual.
  Frames(2);
  for (const auto& letter : Letters()) Engyn::Destroy(&letter->GetSceneObject());
  ASSERT_TRUE(SettleReveals(2)) << "the routine does not wait for ever";
  // Includes the tile of d, whose letter never arrived.
  for (size_t c = 0; c < 3; ++c) EXPECT_TRUE(TileAt(3, c).IsShownAsFoundWord()) << c;
}

TEST_F(Reveal, TheLevelFailsOnce) {
  Start(kLampPie);
  int failedSignals = 0;
  auto subscription = board->LevelEnd.OnLevelFailedBeforeAnimations().Subscribe([&] { ++failedSignals; });
  board->FailLevel();
  board->FailLevel();  // a second bomb on the same word
  EXPECT_EQ(listener->Results, (std::vector<BoardResult>{BoardResult::Failure}));
  EXPECT_EQ(failedSignals, 1);
  host.StepUntil([&] { return Calls("ShowPopup(1)") > 0; }, 600, 1.0 / 60);
  // A further second in which a popup from the second failure would show itself.
  Seconds(1);
  EXPECT_EQ(Calls("ShowPopup(1)"), 1);
  // After a failure the level has ended, so a win that comes late must not be reported.
  board->LevelEnd.LevelWin();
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
  // With no board on the stack there is nothing to stop at, and the popup is left where it is.
  board->Popups.ClosePopups();  // the board is not on the stack
  EXPECT_EQ(stack->Count(), 1);
  stack->Clear();
  Settle();
  // The board's screen goes in first, at the bottom, with two popups over it; closing has to take
  // both and leave the screen.
  stack->PushImmediate(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(screen));
  stack->PushImmediate(popup(), false);
  stack->PushImmediate(popup(), false);
  Settle();
  board->Popups.ClosePopups();
  Settle();
  ASSERT_EQ(stack->Count(), 1);
  EXPECT_EQ(stack->Top()->Object().Get(), &screen->GetSceneObject());
}

TEST(BoardTextFeedback, OnlyResultsWithoutALookOfTheirOwnShowAText) {
  using R = WordValidationResult;
  // A null key means that no text is shown for the result.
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
    // Null has to be null: an empty string would count as a text and fail here.
    if (!key) {
      EXPECT_EQ(shown, nullptr) << static_cast<int>(result);
    } else {
      EXPECT_STREQ(shown, key) << static_cast<int>(result);
    }
  }
}

}  // namespace

namespace {

using namespace RevealFixtures;

// Fixes the threshold: the interstitial is to be loaded when two words are left.
class TwoWordsBeforeTheEnd : public Engyn::Object, public IVideoAdsDataProvider {
 public:
  int32_t InterstitialRemainingWordsLoading() const override { return 2; }
};

using CountingInterstitials = CountingInterstitialAdsManager;

struct LevelStarts : RevealFixture {
  // Kept under its counting type so that tests can read the counters, and bound under the base
  // type the board asks for.
  std::shared_ptr<CountingInterstitials> ads = std::make_shared<CountingInterstitials>();
  void SetUp() override {
    // Has to be set before SetUpWorld, which starts the root with these bindings.
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<InterstitialAdsManager>().ToInstance(std::static_pointer_cast<InterstitialAdsManager>(ads));
      c.Bind<IVideoAdsDataProvider>().ToInstance(std::make_shared<TwoWordsBeforeTheEnd>());
    };
    SetUpWorld();
  }
};

TEST_F(LevelStarts, AReloadReplacesTheModeAndTheTimedHints) {
  // Given before Start, so that the level finds an interval for its timed hints and schedules
  // them.
  board->SetConfigModel(Globals(R"({"timed_hint_interval": {"normal": 30}})"));
  Start(kLampPie);
  int stops = 0;
  board->Model().GameModeManager()->AddOnStopAction([&] { ++stops; });
  // The pointer keeps the first hints alive after the reload, so they can still be asked whether
  // they are active.
  auto firstHints = board->TimedHints();
  ASSERT_TRUE(firstHints);
  ASSERT_TRUE(firstHints->Active());
  // The number of listeners to the scene's update. It must be the same after the reload: one more
  // would mean that the old hints still listen.
  const size_t scheduled = screen->OnSceneUpdate().Count();
  ASSERT_GE(scheduled, 1u);
  // A second Start without closing the board first, which is what makes this a reload.
  Start({"cat"});
  EXPECT_EQ(stops, 1) << "the old mode was stopped";
  EXPECT_NE(board->TimedHints(), firstHints);
  EXPECT_FALSE(firstHints->Active()) << "the old timed hints were unscheduled";
  EXPECT_TRUE(board->TimedHints()->Active());
  EXPECT_EQ(screen->OnSceneUpdate().Count(), scheduled) << "one timed-hint update, the new one";
}

TEST_F(LevelStarts, TheInterstitialLoadsTwoWordsBeforeTheEnd) {
  Start({"cat.dog", ".......", "sun.pen"});
  board->OnLevelLoaded();
  EXPECT_EQ(ads->LoadRequests, 0) << "four words left";
  // Two of the four words are found, which brings the number left down to the threshold of 2.
  for (const char* word : {"cat", "dog"}) {
    Validate(word);
    ASSERT_TRUE(SettleReveals());
  }
  EXPECT_EQ(ads->LoadRequests, 1) << "asked with the word that leaves two";
  Start({"cat.dog"});
  board->OnLevelLoaded();
  EXPECT_EQ(ads->LoadRequests, 2) << "a level that loads with two words left";
  // One for each of the two OnLevelLoaded calls, whether or not a load was asked for at that
  // moment.
  EXPECT_EQ(ads->PlayRequests, 2) << "each level start tries the mode's automatic interstitial";
}

TEST_F(LevelStarts, TheDictionaryListsTheWordsFoundThenTheBonusWords) {
  config->DictionaryViewControllerPrefab = Engyn::DataFiles::ReadTemplate(
      R"({"root": {"name": "Dictionary", "components": [{"$type": "RectTransform"},
          {"$type": "DictionaryViewController"}]}})",
      "Dictionary.tpl.json");
  Start(kLampPie);
  Validate("dog");
  ASSERT_TRUE(SettleReveals());
  // Set after Start, which empties the list. "dog" is now both a board word and a bonus word, so
  // it must appear twice.
  board->Model().SetBonusWordsList({"god", "dog"});
  board->Popups.OnDictionaryUISelected();
  Settle();
  ASSERT_TRUE(stack->IsTop<DictionaryViewController>());
  auto popup = Engyn::RefCast<DictionaryViewController>(stack->Top()->Controller);
  EXPECT_EQ(popup->Words(), (std::vector<std::string>{"dog", "god", "dog"})) << "duplicates kept";
  EXPECT_EQ(popup->Source(), DictionaryRequestSource::UI_LEVEL);
}

}  // namespace

namespace {

using namespace RevealFixtures;

struct BoardParts : RevealFixture {
  void SetUp() override { SetUpWorld(); }
};

TEST_F(BoardParts, TheSavesTravelPointsFollowTheWallet) {
  // In place before Start, so that the level runs with this save and the wallet's changes have
  // somewhere to go.
  board->Saved = std::make_shared<SavedLevelModel>(*LevelFromBoard(R"([["c","a","t"]])"));
  Start({"cat"});
  QPResourcesUtils::ModifyResource(*player, QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS, 7,
                                   false);
  EXPECT_EQ(board->Saved->TravelPoints, 7);
  board->Close();
  // The wallet moves on by one point after the close while the save stays at 7.
  QPResourcesUtils::ModifyResource(*player, QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS, 1,
                                   false);
  EXPECT_EQ(board->Saved->TravelPoints, 7) << "a closed board no longer listens";
}

TEST_F(BoardParts, ClearingTheEffectsTakesOnlyTheHintLetters) {
  config->TravelingLetterHintPrefab = Engyn::Resources::Load<Engyn::SceneObject>("Board/TravelingLetterHint");
  Start({"cat"});
  auto normal = board->Reveal.InstantiateTileText();
  ASSERT_TRUE(normal);
  // Placed in the same container as the normal letter, so clearing has to tell the two apart by
  // kind and not by place.
  auto hint = Engyn::Instantiate(config->TravelingLetterHintPrefab, config->BoardFxContainer.Get());
  board->Reveal.ClearFxContainer();
  // One frame lets the destruction take effect before the references are tested.
  Frames();
  EXPECT_TRUE(normal) << "a found word's letter flies on";
  EXPECT_FALSE(hint);
}

TEST_F(BoardParts, TheBoardAnimatorFadesInThenSignalsTheIntro) {
  auto animator = Engyn::Build("Animator").Add<BoardAnimator>().Spawn()->GetComponent<BoardAnimator>();
  auto panel = Engyn::Build("Panel").Add<Engyn::RectTransform>().Add<Engyn::CanvasGroup>().Spawn();
  auto group = panel->GetComponent<Engyn::CanvasGroup>();
  // Starts invisible, so that an alpha of 1 at the end can only come from the fade.
  group->SetAlpha(0.f);
  animator->FadeElements().push_back(group);
  int completed = 0;
  auto subscription = animator->OnLevelIntroComplete().Subscribe([&] { ++completed; });
  animator->PlayLevelAppearAnimation();
  // 27 frames, just short of the 30 that make 0.5 s; the next 6 bring the total to 33 and past it.
  Seconds(0.45);
  EXPECT_EQ(completed, 0);
  Seconds(0.1);
  EXPECT_EQ(completed, 1) << "0.5 s after the start";
  EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
  animator->PlayLevelDisappearAnimation();
  Seconds(0.6);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
}

// The remove-ads reminder as a view it pushes over the board, counting how often it is asked.
class PushingReminder : public Engyn::Object, public IAdsReminderManager {
 public:
  explicit PushingReminder(Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack)
      : _stack(std::move(stack)) {}
  Engyn::Ref<Engyn::SceneObject> TryShowAdsReminder(std::function<void()>) override {
    // Counted before anything else, so each request shows. The callback handed in is dropped and
    // never called.
    ++Asked;
    auto view =
        Engyn::SceneObject::Create("Reminder")->AddComponent<Lanternfold::GUIControl::UIViewController>();
    _stack->Push(view);
    return Engyn::Ref<Engyn::SceneObject>(&view->GetSceneObject());
  }
  int Asked = 0;

 private:
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> _stack;
};

struct AdvertReminder : RevealFixture {
  std::shared_ptr<InterstitialAdsManager> ads = std::make_shared<InterstitialAdsManager>();
  std::shared_ptr<PushingReminder> reminder;
  void SetUp() override {
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      // Made when the bindings run, so it takes the stack the fixture has at that moment; it is
      // null before.
      reminder = std::make_shared<PushingReminder>(stack);
      c.Bind<InterstitialAdsManager>().ToInstance(ads);
      c.Bind<IAdsReminderManager>().ToInstance(reminder);
    };
    SetUpWorld();
  }
};

TEST_F(AdvertReminder, OnlyAClosingVideoAdvertQueuesTheReminderOnceOverTheBoard) {
  Start(kLampPie);
  Frames(2);
  // Steps of an advert's life other than its closing; none of them may ask for the reminder.
  const std::pair<AdState, AdState> others[] = {{AdState::UNINITIALIZED, AdState::INITIALIZING},
                                                {AdState::IDLE, AdState::LOADING},
                                                {AdState::LOADING, AdState::AVAILABLE},
                                                {AdState::AVAILABLE, AdState::ABOUT_TO_SHOW},
                                                {AdState::ABOUT_TO_SHOW, AdState::SHOWING}};
  for (const auto& [from, to] : others) ads->OnVideoAdsStateUpdate.Raise(from, to);
  EXPECT_EQ(reminder->Asked, 0);
  EXPECT_TRUE(screen->Overlays.ExternalPopups().empty());

  // From SHOWING back to IDLE is how a closing advert looks. The reminder is asked at once, with
  // no frame in between, and its view is entered among the board's external popups.
  ads->OnVideoAdsStateUpdate.Raise(AdState::SHOWING, AdState::IDLE);
  EXPECT_EQ(reminder->Asked, 1);
  EXPECT_EQ(screen->Overlays.ExternalPopups().size(), 1u);
  // While the reminder is over the board, the next closing advert adds none.
  Frames(2);
  ads->OnVideoAdsStateUpdate.Raise(AdState::SHOWING, AdState::IDLE);
  EXPECT_EQ(reminder->Asked, 1);
  EXPECT_EQ(screen->Overlays.ExternalPopups().size(), 1u);
}

}  // namespace

namespace {

TEST_F(AdvertReminder, AClosedBoardNoLongerAsksForTheReminder) {
  Start(kLampPie);
  // The same frames as in the test of the open board, so that the close is the one difference
  // between them.
  Frames(2);
  board->Close();
  ads->OnVideoAdsStateUpdate.Raise(AdState::SHOWING, AdState::IDLE);
  EXPECT_EQ(reminder->Asked, 0);
  EXPECT_TRUE(screen->Overlays.ExternalPopups().empty());
}

}  // namespace
