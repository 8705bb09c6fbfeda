// The board screen over the booted game: its ways out, the blocker, the power-ups, the external
// popups and the screenshots, on a screen made from the shipped template with a bundle of
// recording handlers around the shipped level 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/BoardTutorialSteps.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board-screens/ui/LosePopupController.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/GetAnimalPopupController.hpp"
#include "game/features/ui/TriviaQuestionsPanelController.hpp"
#include "game/map/ILivesTrackingManager.hpp"
#include "game/map/LivesTrackingManager.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "game/modes/daily/DailyLevelProvider.hpp"
#include "game/modes/daily/ui/DailyEventModeHandlers.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/modes/trivia/ui/TriviaBoardController.hpp"
#include "game/modes/trivia/ui/TriviaModeHandlers.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/ui/MultiplayerBoardController.hpp"
#include "game/multiplayer/ui/MultiplayerComboController.hpp"
#include "game/shell/ScreenShotFile.hpp"
#include "game/shell/ui/ConfirmQuitLevelPopupController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/audio/AudioBackend.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace Mossglyphs::Testing;
using Lanternfold::Dependency::Services;
using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;

// The classic rules, noting how the level was left.
class QuitRecordingMode : public ClassicGameModeManager {
 public:
  // The list belongs to the fixture and is only pointed to, so it has to outlive every mode the
  // factory makes.
  QuitRecordingMode(BoardModel& board, std::vector<bool>* quits)
      : ClassicGameModeManager(board), _quits(quits) {}
  // Notes the flag first, then hands the callback on unchanged, so leaving the board proceeds as
  // usual. The call names GameModeManager and so goes past the direct base: a QuitLevel in
  // ClassicGameModeManager would not run here.
  void QuitLevel(bool playerDriven, const std::function<void()>& onQuitLevel) override {
    _quits->push_back(playerDriven);
    GameModeManager::QuitLevel(playerDriven, onQuitLevel);
  }

 private:
  std::vector<bool>* _quits;
};

// Gives each board its own recording mode, all writing to the same list. A test that opens several
// screens therefore has to clear the list between them.
struct RecordingModeFactory : IGameModeFactory {
  explicit RecordingModeFactory(std::vector<bool>* quits) : quits(quits) {}
  std::shared_ptr<GameModeManager> CreateGameModeManager(const LevelModel&,
                                                         BaseBoardController& board) override {
    return std::make_shared<QuitRecordingMode>(board.Model(), quits);
  }
  std::vector<bool>* quits;
};

// The daily provider, noting its level asks as the recording one does.
struct RecordingDailyLevelProvider : DailyLevelProvider {
  RecordingDailyLevelProvider(std::shared_ptr<::DailyPuzzleModel> puzzle, ModeFakes::CallLog log)
      : DailyLevelProvider(std::move(puzzle)), calls(std::move(log)) {}
  // Writes the ask down before passing it on; level 1 with index 0 is logged as "GetLevel(1,0)".
  // The daily test looks for this prefix to show that no further level was asked for.
  std::shared_ptr<LevelModel> GetLevel(int32_t currentLevel, int32_t index) override {
    calls->push_back("GetLevel(" + std::to_string(currentLevel) + "," + std::to_string(index) + ")");
    return DailyLevelProvider::GetLevel(currentLevel, index);
  }
  ModeFakes::CallLog calls;
};

// Counts how often leaving the board asks about a reward on the map. It answers no each time, so
// the count is its only effect on a test.
struct CountingReturnToMapChecker : IReturnToMapChecker {
  explicit CountingReturnToMapChecker(int* asked) : asked(asked) {}
  bool HasRewardForMap(int32_t, bool) override {
    ++*asked;
    return false;
  }
  int* asked;
};

// Boots the game once per test and opens screens through Open, which can be called again after the
// previous screen has gone. The recorders here (quits, calls, exits and the map checker's count)
// are what the tests read to see how a screen was left.
class BoardScreen : public AppTest {
 protected:
  void SetUp() override {
    // A fatal failure in here keeps the test body from running, so the tests can use the driver,
    // the player and the stack without checking them.
    ASSERT_TRUE(BootHeadlessUntilLoaded());
    driver = std::make_unique<FirstLevelDriver>(game->Host());
    ASSERT_TRUE(driver->WaitForTitle());
    // The screen's own parts are under test here, not the board's tutorials.
    ASSERT_TRUE(RecordBoardTutorialsDone());
    player = Services::Resolve<PlayerModel>();
    stack = Services::Resolve<UIStackController>();
  }
  void TearDown() override {
    // The screen and the driver are let go here; the driver works on the host that the game owns.
    screen = {};
    driver.reset();
  }

  // A screen from the shipped template on the stack, with the recording bundle around level 1.
  void Open(int32_t level = 1, bool canSave = true, int32_t nextLevel = 1) {
    ModeFakes::Parts parts;
    // The log is shared with the handlers in the bundle, so a test can read and clear through this
    // member what they were asked.
    calls = parts.calls;
    // With a puzzle set, the provider gives the puzzle's level, and the level and nextLevel
    // arguments play no part in it.
    if (dailyPuzzle) {
      parts.levelProvider = std::make_unique<RecordingDailyLevelProvider>(dailyPuzzle, parts.calls);
    } else {
      auto provider = std::make_unique<ModeFakes::FakeLevelProvider>(parts.calls);
      provider->level = Services::Resolve<LevelManager>()->Levels()->GetLevel(level, 0);
      // The player's next level as the handlers see it. When it differs from the opened level, as
      // with level 1 and next 5, the board counts as a repeat.
      provider->next = nextLevel;
      parts.levelProvider = std::move(provider);
    }
    parts.saveLevel = std::make_unique<ModeFakes::FakeSaveLevelHandler>();
    // The cast holds because the line above has just stored an object of exactly this type.
    static_cast<ModeFakes::FakeSaveLevelHandler&>(*parts.saveLevel).canSave = canSave;
    // The list is not cleared here, so quits from an earlier screen of the same test are still in
    // it.
    parts.gameModeFactory = std::make_unique<RecordingModeFactory>(&quits);
    parts.returnToMap.push_back(std::make_unique<CountingReturnToMapChecker>(&mapCheckerAsked));
    auto bundle = parts.Build();
    auto prefab = Engyn::Resources::Load<BoardSceneController>("GUI_BoardScene");
    ASSERT_TRUE(prefab);
    screen = UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
        *stack, prefab, [&](BoardSceneController& s) {
          // A form set by the test replaces the campaign's Init completely, including the level
          // number; it gets the bundle to use or to leave aside.
          if (initForm)
            initForm(s, bundle);
          else
            s.Init(level, {}, bundle, false);
        });
    ASSERT_TRUE(screen);
    // Reset before subscribing, and assigning the subscription replaces the one to the previous
    // screen, so the count covers this screen only.
    exits = 0;
    exitSubscription = screen->Exits.OnExitBoard().Subscribe([this] { ++exits; });
    // Open returns only when the wheel is ready to be used. A failed assertion in this method
    // leaves Open, not the test that called it.
    ASSERT_TRUE(driver->WaitForWheel(*screen));
  }

  Engyn::HeadlessHost& Host() { return game->Host(); }
  // Goes from the screen's generic bar to the view with the buttons. It dereferences on the way,
  // so it may be called only while the screen exists.
  TopBarView& Bar() { return *Engyn::RefCast<TopBarController>(screen->TopBarArea.TopBar)->TopBarView(); }
  // Counts over everything the audio backend has logged, including sounds from before the screen
  // opened. Callers therefore compare a count from before an action with one from after it.
  int Played(const std::string& sound) const {
    int n = 0;
    for (const auto& call : Engyn::CurrentAudioBackend().Calls())
      if (call.op == "play" && call.clip == sound) ++n;
    return n;
  }
  int64_t Owned(QPResourcesUtils::ResourceType type) { return player->Resources().Get(type); }

  std::unique_ptr<FirstLevelDriver> driver;
  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<UIStackController> stack;
  // Turns false once the engine has destroyed the screen. The tests wait for that before opening
  // the next one.
  Engyn::Ref<BoardSceneController> screen;
  ModeFakes::CallLog calls;
  // Each entry is one quit: true when the player drove it, false otherwise.
  std::vector<bool> quits;
  // Another game type's Init, with the recording bundle; the campaign's when unset.
  std::function<void(BoardSceneController&, const std::shared_ptr<GameModeScreen>&)> initForm;
  // The daily puzzle the bundle's provider gives (a daily provider); none for the others.
  std::shared_ptr<DailyPuzzleModel> dailyPuzzle;
  int mapCheckerAsked = 0;
  int exits = 0;
  // Its callback writes to this fixture. As the last member it is destroyed first, before the
  // counter it writes to.
  Engyn::Subscription exitSubscription;
};

// Runs the four ways out on a fresh screen each and compares the two things that tell them apart:
// whether the map checkers are asked and whether the mode hears of a player's quit.
TEST_F(BoardScreen, TheFourQuitsLeaveAsTheirFlagsSay) {
  struct Case {
    const char* name;
    // A pointer to the member function lets one loop body call each exit on the screen of its own
    // round.
    void (BoardSceneExits::*quit)();
    bool checkForRewards;
    bool playerDriven;
  };
  const Case cases[] = {
      {"QuitLevelWithVictoryCheck", &BoardSceneExits::QuitLevelWithVictoryCheck, true, false},
      {"QuitLevelWithoutRemovingLives", &BoardSceneExits::QuitLevelWithoutRemovingLives, false, false},
      {"QuitLevelAndRemoveLife", &BoardSceneExits::QuitLevelAndRemoveLife, false, false},
      {"QuitLevelPlayerDriven", &BoardSceneExits::QuitLevelPlayerDriven, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    // Both recorders carry over from the previous round, so they are emptied after opening and
    // before the exit under test.
    quits.clear();
    mapCheckerAsked = 0;
    const int64_t lives = Owned(QPResourcesUtils::ResourceType::LIVE);
    ((*screen).Exits.*c.quit)();
    // Asserted without a frame in between: the mode hears of the quit during the call itself,
    // while the exit signal comes frames later.
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0], c.playerDriven);
    EXPECT_FALSE(Bar().BackButtonEnabled) << "off while the board is left";
    BoardSceneController* left = screen.Get();
    ASSERT_TRUE(driver->WaitUntil([&] { return exits == 1; }, 300));
    // The checker may be asked more than once, so only asked or not asked is compared. Of the
    // four, only the victory check asks.
    EXPECT_EQ(mapCheckerAsked > 0, c.checkForRewards);
    EXPECT_EQ(Owned(QPResourcesUtils::ResourceType::LIVE), lives) << "the empty lives lose none";
    // The first half guards the second: the raw pointer is followed only while the screen still
    // exists. Either the screen is gone or its back button works again.
    EXPECT_TRUE(
        !screen ||
        Engyn::RefCast<TopBarView>(left->BaseBoardController()->Layout.TopBarView())->BackButtonEnabled);
    ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 300)) << "hidden, then destroyed";
  }
}

TEST_F(BoardScreen, TheLosePopupShowsTheModesReasonAndItsExitCostsNoLife) {
  Open();
  auto popup = UIStackControllerExtension::InstantiateAndPushView<LosePopupController>(
      *stack, Engyn::Resources::Load<LosePopupController>("LosePopup"), {}, false);
  ASSERT_TRUE(popup);
  // The popup was pushed with no setup of its own; the board gives it the texts of its mode here,
  // so the description can be read only after this call.
  screen->BaseBoardController()->ConfigureLevelLosePopup(*popup);
  auto description = popup->GetTransform()
                         .Find("Panel/Description")
                         ->GetSceneObject()
                         .GetComponent<Lanternfold::Locale::LocalizedTextMesh>();
  // Compares the text's key and not the shown words, so the check holds in every language.
  EXPECT_EQ(description->GetLocalizedTextKey()->Key(),
            screen->BaseBoardController()->Model().Level()->SharedData()->ModeLoseTid);
  Host().StepFrames(30);
  const int64_t lives = Owned(QPResourcesUtils::ResourceType::LIVE);
  popup->Exit();
  ASSERT_TRUE(driver->WaitUntil([&] { return exits == 1; }, 300));
  EXPECT_EQ(Owned(QPResourcesUtils::ResourceType::LIVE), lives);
}

TEST_F(BoardScreen, TheLevelCompletePopupGoesOnToTheNextLevelOrOutOfTheBoard) {
  // Both answers of the end popup on a new screen each: with true the same screen goes on to the
  // next level, with false the board is left.
  for (const bool playNext : {true, false}) {
    SCOPED_TRACE(playNext);
    Open();
    // The bundle from ModeFakes holds the fake handler, so the cast gives access to its switch. It
    // has to be set before the popup's button is pressed.
    auto& handler = static_cast<ModeFakes::FakeEndLevelPopupHandler&>(
        screen->Handlers()->Definition().EndLevelPopupHandler());
    handler.playNext = playNext;
    auto popup = UIStackControllerExtension::InstantiateAndPushView<EndLevelPopupController>(
        *stack, Engyn::Resources::Load<EndLevelPopupController>("EndLevelPopup"), {}, false);
    ASSERT_TRUE(popup);
    screen->BaseBoardController()->ConfigureEndLevelPopup(*popup);
    // The button is pressed only after the popup reports itself complete, so the press is not made
    // while it is still being shown.
    ASSERT_TRUE(driver->WaitUntil([&] { return popup->AlreadyComplete; }, 600));
    const int32_t level = screen->CurrentLevel;
    popup->OnNextLevel();
    if (playNext) {
      // Level 1 becomes level 2 on the same screen, with no exit signalled. The screen is then
      // left by hand, so both rounds end in the same two waits.
      ASSERT_TRUE(driver->WaitUntil([&] { return screen->CurrentLevel == level + 1; }, 300));
      EXPECT_EQ(exits, 0);
      EXPECT_TRUE(Bar().GetSceneObject().ActiveSelf()) << "the top bar is back";
      screen->Exits.QuitLevelWithoutRemovingLives();
    }
    ASSERT_TRUE(driver->WaitUntil([&] { return exits == 1; }, 300));
    ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 300));
  }
}

// The exit is asked for while a popup covers the board. It has to be held back, not dropped: as
// soon as the popup is popped, the same request goes through without a second call.
TEST_F(BoardScreen, TheMapRoutineWaitsForThePopupsOverTheBoard) {
  Open();
  auto popupPrefab = Engyn::Resources::Load<UIViewController>("LosePopup");
  ASSERT_TRUE(popupPrefab);
  auto popup =
      UIStackControllerExtension::InstantiateAndPushView<UIViewController>(*stack, popupPrefab, {}, false);
  Host().StepFrames(30);
  screen->Exits.QuitLevelWithoutRemovingLives();
  // Long enough for an exit that ignored the popup to show up; the other tests allow 300 for a
  // normal one.
  Host().StepFrames(120);
  EXPECT_EQ(exits, 0) << "a popup is still over the board";
  EXPECT_TRUE(screen);
  stack->Pop();
  ASSERT_TRUE(driver->WaitUntil([&] { return exits == 1; }, 300));
}

TEST_F(BoardScreen, TheBackButtonQuitsAtOncePlayerDriven) {
  Open();
  quits.clear();
  // A tap at the button's place on screen instead of a call, so it also proves that nothing covers
  // the button. The quit is recorded by the time the tap returns.
  driver->TapPath(FirstLevelDriver::PathOf(Bar().BackButton->GetSceneObject()));
  ASSERT_EQ(quits.size(), 1u);
  EXPECT_TRUE(quits[0]);
  ASSERT_TRUE(driver->WaitUntil([&] { return exits == 1; }, 300));
}

TEST_F(BoardScreen, FailLevelDeletesTheSavedLevelOnly) {
  Open();
  // The save has to exist first, or its absence after the failure would prove nothing. Open
  // creates it because saving is allowed by default.
  ASSERT_TRUE(player->SavedLevel());
  const int64_t lives = Owned(QPResourcesUtils::ResourceType::LIVE);
  const int32_t highest = player->HighestLevelNotCompleted();
  screen->Exits.FailLevel();
  EXPECT_FALSE(player->SavedLevel());
  EXPECT_EQ(Owned(QPResourcesUtils::ResourceType::LIVE), lives);
  EXPECT_EQ(player->HighestLevelNotCompleted(), highest);
}

// Ends the whole game inside the test body. Weak references watch the screen, its board and the
// stack while the fixture drops its own strong ones.
TEST_F(BoardScreen, AScreenStillOpenWhenTheGameEndsIsFreedWithIt) {
  // Earlier tests of this program may leave their own.
  const int64_t zombiesBefore = Engyn::HeadlessHost::ZombieCount();
  Open();
  std::weak_ptr<Engyn::EngineObject> wScreen = screen.Owner();
  std::weak_ptr<BaseBoardController> wBoard = screen->BaseBoardController();
  std::weak_ptr<UIStackController> wStack = stack;
  // Every strong reference the fixture holds has to go before the game does; one left here would
  // keep its object alive and fail the test for the wrong reason.
  screen = {};
  stack.reset();
  player.reset();
  driver.reset();
  game.reset();
  // The board holds the stack and the stack held the screen: nothing of them may outlive the game.
  EXPECT_TRUE(wScreen.expired());
  EXPECT_TRUE(wBoard.expired());
  EXPECT_TRUE(wStack.expired());
  // Compared with the count from the start and not with zero, since objects left by earlier tests
  // are still counted.
  EXPECT_LE(Engyn::HeadlessHost::ZombieCount(), zombiesBefore);
}

// Walks the veil through block, a fade that is interrupted, and a fade that completes, checking
// both its active state and its alpha.
TEST_F(BoardScreen, TheBlockerShowsAtOnceAndFadesOut) {
  Open();
  Engyn::Image& blocker = *screen->BoardArea.BlockingImage;
  screen->Blocker.BlockBoard();
  EXPECT_TRUE(blocker.GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(blocker.GetColor().a, BoardSceneBlocker::kMaxAlpha);
  // A running fade-out is stopped by the next block.
  screen->Blocker.UnblockBoard(0.1f);
  Host().StepFrames(2);
  // The second argument is the alpha, which applies at once: the colour reads 0.01 with no frame
  // in between.
  screen->Blocker.BlockBoard(3.f, 0.01f);
  EXPECT_TRUE(blocker.GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(blocker.GetColor().a, 0.01f);
  // The last fade of this test, also 0.1 seconds long, is over within 13 frames. A fade that had
  // not been stopped would therefore have hidden the veil by now.
  Host().StepFrames(30);
  EXPECT_TRUE(blocker.GetSceneObject().ActiveSelf()) << "the stopped fade-out hides nothing";
  EXPECT_FLOAT_EQ(blocker.GetColor().a, 0.01f);
  screen->Blocker.UnblockBoard(0.1f);
  // Three frames in, the fade has begun but not ended: the alpha is below the 0.01 it started from
  // and the object is still active. It is deactivated only at the end of the fade.
  Host().StepFrames(3);
  EXPECT_TRUE(blocker.GetSceneObject().ActiveSelf());
  EXPECT_LT(blocker.GetColor().a, 0.01f);
  Host().StepFrames(10);
  EXPECT_FALSE(blocker.GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(blocker.GetColor().a, 0.f);
}

TEST_F(BoardScreen, ARefusedHintSpendsPlaysAndRaisesNothing) {
  Open();
  // Every tile already picked: nothing may be hinted.
  for (auto& tile : screen->BaseBoardController()->Model().TileList()) tile->MarkForReveal();
  // Everything below is a difference between before and after the three calls, so the test does
  // not depend on what the player owns at the start.
  int used = 0;
  auto s =
      screen->PowerUpActions.OnPowerUpUsed().Subscribe([&used](QPResourcesUtils::ResourceType) { ++used; });
  const int64_t hints = Owned(QPResourcesUtils::ResourceType::POWER_UP_HINT);
  const int64_t gold = Owned(QPResourcesUtils::ResourceType::GOLD);
  // The two clips are added together, so a refused power-up playing either of them is noticed.
  const int sounds = Played("sfx_tip_01") + Played("sfx_tip_02");
  screen->HintPowerUp();
  screen->SuperHintPowerUp();
  screen->SelectLetterPowerUp();
  Host().StepFrames(5);
  EXPECT_EQ(used, 0);
  EXPECT_EQ(Owned(QPResourcesUtils::ResourceType::POWER_UP_HINT), hints);
  EXPECT_EQ(Owned(QPResourcesUtils::ResourceType::GOLD), gold);
  EXPECT_EQ(Played("sfx_tip_01") + Played("sfx_tip_02"), sounds);
  // With no tile left to choose, select mode must not even begin; otherwise the board would wait
  // for a choice that cannot be made.
  EXPECT_FALSE(screen->PowerUpActions.SelectLetterPowerUpActive());
}

// On level 1 the select-a-tile and super-hint buttons are locked: a press says, over the board,
// at which level each unlocks (from game.json), and spends and opens nothing.
TEST_F(BoardScreen, ALockedPowerUpSaysAtWhichLevelItUnlocks) {
  Open();
  struct Case {
    const char* name;
    Engyn::Ref<PowerUpButtonController> button;
    const char* message;
  };
  // The expected texts are the full shown messages, so a change of an unlock level in the game's
  // data has to be followed here.
  const Case cases[] = {{"select a tile", screen->PowerUps.SelectPowerUpButton, "Unlocks at level 12"},
                        {"super hint", screen->PowerUps.SuperHintPowerUpButton, "Unlocks at level 20"}};
  auto message = screen->BaseBoardController()->Config()->MessageSystemController;
  ASSERT_TRUE(message && message->MessageLabel());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.button);
    // Confirms the lock itself before the tap; an unlocked button would spend or open something
    // and fail further down with a less clear message.
    ASSERT_TRUE(c.button->LockedByLevel());
    const int64_t gold = Owned(QPResourcesUtils::ResourceType::GOLD);
    const int stacked = stack->Count();
    driver->TapPath(driver->PathOf(c.button->GetSceneObject()));
    Host().StepFrames(5);
    EXPECT_TRUE(message->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(message->MessageLabel()->Label()->Text(), c.message);
    EXPECT_EQ(Owned(QPResourcesUtils::ResourceType::GOLD), gold);
    EXPECT_EQ(stack->Count(), stacked) << "no store";
    // Frames between the two taps, so that the second message does not start right on top of the
    // first.
    Host().StepFrames(180);
  }
}

// The top bar's coin counter opens the store; the star button and the travel points counter each
// have a place of their own on the bar, the star button one icon.
TEST_F(BoardScreen, TheCoinCounterOpensTheStoreAndTheStarButtonStandsAlone) {
  Open();
  // The entry can exist without a container to tap, so both are checked.
  const auto* gold = Bar().GetResourceContainer(QPResourcesUtils::ResourceType::GOLD);
  ASSERT_TRUE(gold && gold->Container);
  const int stacked = stack->Count();
  driver->TapPath(driver->PathOf(gold->Container->GetSceneObject()));
  Host().StepFrames(5);
  // Exactly one view more, whether the store stayed or its error popup took its place.
  ASSERT_EQ(stack->Count(), stacked + 1);
  // Offline (no back end here) the store gives its place to its error popup.
  auto* top = stack->Top()->Controller.Get();
  EXPECT_TRUE(dynamic_cast<StorePopupController*>(top) || dynamic_cast<ConfirmationPopupController*>(top));
  // Takes the popup off at once, leaving the bar uncovered for the layout checks that follow.
  stack->PopImmediate();

  ASSERT_TRUE(Bar().BonusWordsButton);
  const auto* points =
      Bar().GetResourceContainer(QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS);
  ASSERT_TRUE(points && points->Container);
  auto box = Bar().BonusWordsButton->GetComponent<Engyn::RectTransform>();
  const Engyn::Ref<Engyn::RectTransform>& counter = points->Container;
  ASSERT_TRUE(box && counter);
  // The distance between the two places on the bar must be at least half of both widths together:
  // a button 100 wide and a counter 60 wide need 80 between them, and anything less overlaps.
  const float apart = std::abs(box->AnchoredPosition().x - counter->AnchoredPosition().x);
  EXPECT_GE(apart, (box->SizeDelta().x + counter->SizeDelta().x) / 2.f)
      << "side by side, not one over the other";
  // Counts the text labels in the button and everything below it, so a second icon drawn on top of
  // the first would be found.
  EXPECT_EQ(Bar().BonusWordsButton->GetSceneObject().GetComponentsInChildren<Engyn::TextLabel>().size(), 1u)
      << "one star";
}

// With no hint in stock, one press has to do two things in order: buy a hint for gold, then spend
// it. The economy events are captured to prove both steps and their order.
TEST_F(BoardScreen, AGoldPaidHintIsABoosterBoughtThenUsed) {
  // The hint unlocks at level 2 (level 1 is the guided one).
  player->SetHighestLevelNotCompleted(2);
  Open(2);
  // An empty stock forces the purchase; with a hint left, the press would use that one and no gold
  // would move.
  player->Resources().Set(QPResourcesUtils::ResourceTypeToName(QPResourcesUtils::ResourceType::POWER_UP_HINT),
                          0);
  std::vector<EconomyTrackData> economy;
  Services::Resolve<TrackingManager>()->Economy.SetSink(
      [&economy](const EconomyTrackData& d) { economy.push_back(d); });
  // The sink writes to this frame: it goes with it, also when an assertion leaves early.
  struct SinkReset {
    // Declared after the event list, so it is destroyed before it: the sink is gone by the time
    // the list it writes to goes. Find is checked, so a missing manager is simply skipped.
    ~SinkReset() {
      if (auto tracking = Services::Find<TrackingManager>()) tracking->Economy.SetSink({});
    }
  } sinkReset;
  std::vector<QPResourcesUtils::ResourceType> used;
  auto s = screen->PowerUpActions.OnPowerUpUsed().Subscribe(
      [&used](QPResourcesUtils::ResourceType t) { used.push_back(t); });
  Host().StepFrames(2);
  const int64_t gold = Owned(QPResourcesUtils::ResourceType::GOLD);
  driver->TapPath(FirstLevelDriver::PathOf(screen->PowerUps.HintPowerUpButton->GetSceneObject()));
  Host().StepFrames(5);
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0], QPResourcesUtils::ResourceType::POWER_UP_HINT);
  // Only a drop is required and not an amount, so the price can change without touching this test.
  EXPECT_LT(Owned(QPResourcesUtils::ResourceType::GOLD), gold);
  std::vector<int64_t> boosterAmounts;
  bool paidAsBooster = false;
  for (const auto& e : economy) {
    if (e.Subcategory == "booster") paidAsBooster = true;
    if (e.ResourceType == QPResourcesUtils::ResourceType::POWER_UP_HINT) boosterAmounts.push_back(e.Amount);
  }
  EXPECT_TRUE(paidAsBooster);
  // Plus one for the bought hint, then minus one for its use, so the stock is back at the zero set
  // above. The reverse order would mean it was spent before it was bought.
  EXPECT_EQ(boosterAmounts, (std::vector<int64_t>{1, -1}));
}

// First enters and cancels select mode without paying, then enters it again and picks a tile. Each
// time the button's sorting order and the letter wheel have to return to their state from before.
TEST_F(BoardScreen, SelectModeTogglesAndAChosenTileSpendsOnce) {
  Open();
  // The signal carries whether the press cancelled: false on entering, true on the second press.
  std::vector<bool> pressed;
  auto s = screen->PowerUpActions.OnSelectLetterPowerUpPressed().Subscribe(
      [&pressed](bool cancelled) { pressed.push_back(cancelled); });
  auto canvas = screen->PowerUps.SelectPowerUpButton->GetSceneObject().GetComponent<Engyn::Canvas>();
  ASSERT_TRUE(canvas) << "the select button draws on a canvas of its own";
  const int order = canvas->SortingOrder();
  // The veil has no order of its own here; the canvas above it in the hierarchy decides, so that
  // one is read.
  const int blockerOrder =
      screen->BoardArea.BlockingImage->GetSceneObject().GetComponentInParent<Engyn::Canvas>()->SortingOrder();
  // Entering select mode changes three things together: the wheel stops taking input, the veil
  // covers the board, and the button is lifted one order above the veil so it can still be pressed
  // to cancel.
  screen->SelectLetterPowerUp();
  EXPECT_TRUE(screen->PowerUpActions.SelectLetterPowerUpActive());
  EXPECT_FALSE(screen->BoardArea.LetterSelector->Enabled);
  EXPECT_EQ(canvas->SortingOrder(), blockerOrder + 1) << "the button over the veil";
  Host().StepFrames(10);
  {
    // The veil takes every tap but the button's own.
    Engyn::PointerEventData tap(Engyn::EventSystem::Current());
    // Aims at the button's centre area, where the veil lies too, so the order of the hits tells
    // which of the two would get the tap.
    tap.position = FirstLevelDriver::PointOf(screen->PowerUps.SelectPowerUpButton->GetSceneObject());
    std::vector<Engyn::RaycastResult> hits;
    Engyn::EventSystem::Current()->RaycastAll(tap, hits);
    ASSERT_GE(hits.size(), 2u);
    // Hits come front first. The button in first place keeps the cancel press possible, and the
    // veil right behind it shows that nothing else lies between them.
    EXPECT_EQ(hits[0].gameObject.Get(), &screen->PowerUps.SelectPowerUpButton->GetSceneObject());
    EXPECT_EQ(hits[1].gameObject.Get(), &screen->BoardArea.BlockingImage->GetSceneObject());
  }
  screen->SelectLetterPowerUp();
  EXPECT_FALSE(screen->PowerUpActions.SelectLetterPowerUpActive());
  EXPECT_TRUE(screen->BoardArea.LetterSelector->Enabled);
  EXPECT_EQ(pressed, (std::vector<bool>{false, true}));
  EXPECT_EQ(canvas->SortingOrder(), order);

  // Taken only after the cancelled round, so these amounts already include anything that round
  // might have spent.
  const int64_t selects = Owned(QPResourcesUtils::ResourceType::POWER_UP_SELECT);
  const int64_t gold = Owned(QPResourcesUtils::ResourceType::GOLD);
  screen->SelectLetterPowerUp();
  // Asks the hint manager for the tiles that may be chosen, so the pick below is a valid one and
  // not just some tile of the board.
  auto lists = screen->BaseBoardController()->Hints.BuildTilesSelectableByPowerUps();
  ASSERT_FALSE(lists.empty());
  Tile& tile = *lists.front().front().Get();
  EXPECT_EQ(canvas->SortingOrder(), blockerOrder + 1);
  // Reports the choice directly instead of tapping the tile. Select mode ends within this call,
  // while the tile's reveal follows later and is waited for at the end.
  screen->PowerUpActions.OnLetterSelected(tile);
  EXPECT_EQ(canvas->SortingOrder(), order);
  EXPECT_FALSE(screen->PowerUpActions.SelectLetterPowerUpActive());
  EXPECT_TRUE(screen->BoardArea.LetterSelector->Enabled);
  // Either kind of payment is accepted: one power-up from the stock, or gold when the stock is
  // empty.
  EXPECT_TRUE(Owned(QPResourcesUtils::ResourceType::POWER_UP_SELECT) == selects - 1 ||
              Owned(QPResourcesUtils::ResourceType::GOLD) < gold)
      << "the select power-up is paid once";
  ASSERT_TRUE(driver->WaitUntil([&] { return tile.IsRevealed(); }, 300));
}

TEST_F(BoardScreen, ExternalPopupsOneAtATimeFreedWhenTheyLeave) {
  Open();
  auto popupPrefab = Engyn::Resources::Load<UIViewController>("LosePopup");
  int made = 0;
  // Counts its calls, which shows whether the overlay ran the factory at all, not only whether it
  // took the popup.
  auto push = [&]() -> Engyn::Ref<UIViewController> {
    ++made;
    return UIStackControllerExtension::InstantiateAndPushView<UIViewController>(*stack, popupPrefab, {},
                                                                                false);
  };
  // The empty result must leave the slot free, as the next line checks; a slot kept for nothing
  // would refuse every later popup.
  EXPECT_FALSE(screen->Overlays.TryAddExternalPopup([] { return Engyn::Ref<UIViewController>{}; }))
      << "a factory that gives none keeps nothing";
  EXPECT_TRUE(screen->Overlays.CanAddExternalPopup());
  EXPECT_TRUE(screen->Overlays.TryAddExternalPopup(push));
  EXPECT_FALSE(screen->Overlays.CanAddExternalPopup());
  // The refusal comes before the factory is run, so the count stays at 1 and no popup is made only
  // to be thrown away.
  EXPECT_FALSE(screen->Overlays.TryAddExternalPopup(push));
  EXPECT_EQ(made, 1);
  Host().StepFrames(30);
  stack->Pop();
  // Popping does not free the slot at once; the popup first has to leave, so the slot is polled.
  ASSERT_TRUE(driver->WaitUntil([&] { return screen->Overlays.CanAddExternalPopup(); }, 120));
  EXPECT_TRUE(screen->Overlays.ExternalPopups().empty());
  EXPECT_TRUE(screen->Overlays.TryAddExternalPopup(push)) << "one again once the first has left";
  EXPECT_EQ(made, 2);
}

TEST_F(BoardScreen, ScreenshotsAlternateBetweenTheTwoFiles) {
  Open();
  // The index has two states and picks the file. The test goes through a whole round: it changes
  // with the first shot and is back at this value after the second.
  const int32_t index = player->Profile.ScreenShotIndex();
  screen->OnShareScreenShoot();
  Host().StepFrames(5);
  // Read after the shot, since the path depends on the index that the shot has just moved.
  const std::string first = ScreenShotFile::GetScreenShotPath(true);
  EXPECT_NE(player->Profile.ScreenShotIndex(), index);
  EXPECT_TRUE(std::filesystem::exists(first));
  stack->Pop();
  Host().StepFrames(30);
  screen->OnShareScreenShoot();
  Host().StepFrames(5);
  const std::string second = ScreenShotFile::GetScreenShotPath(true);
  EXPECT_NE(first, second);
  EXPECT_EQ(player->Profile.ScreenShotIndex(), index);
  EXPECT_TRUE(std::filesystem::exists(second));
  // The second shot removes the first file, so at most one of the two remains after a share.
  EXPECT_FALSE(std::filesystem::exists(first)) << "the previous screenshot goes";
}

TEST_F(BoardScreen, TheVariantComesFromASaveOfTheSameLevelOnly) {
  struct Case {
    int32_t savedLevel;
    int32_t savedIndex;
    int32_t expected;
  };
  // A save of level 1 with variant 1 is taken up when level 1 opens, giving 1. A save of level 2
  // belongs to another level, so its variant is ignored and the result is 0.
  for (const Case c : {Case{1, 1, 1}, Case{2, 1, 0}}) {
    SCOPED_TRACE(c.savedLevel);
    // Starts from a valid save of level 1 and changes only the two fields under test. It has to be
    // on the player before Open, as the variant is chosen while the screen is set up.
    auto saved =
        PlayerModel::CreateNewSavedLevelData(*Services::Resolve<LevelManager>()->Levels()->GetLevel(1, 0));
    saved->Level = c.savedLevel;
    saved->LevelModelIndex = c.savedIndex;
    player->SetSavedLevel(saved);
    Open();
    EXPECT_EQ(screen->CurrentLevelModelIndex(), c.expected);
    screen->Exits.QuitLevelWithoutRemovingLives();
    ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 400));
  }
}

TEST_F(BoardScreen, TheCampaignBoardOfARepeatOrWithoutSaves) {
  struct Case {
    int32_t nextLevel;
    bool canSave;
    bool repeat;
  };
  // Level 1 is opened three times: as the current level with saving, as a repeat because the
  // player's next level is 5, and as the current level without saving.
  for (const Case c : {Case{1, true, false}, Case{5, true, true}, Case{1, false, false}}) {
    SCOPED_TRACE(std::to_string(c.nextLevel) + (c.canSave ? " saving" : " not saving"));
    // Removes the save that an earlier round left behind, so that a saved level found on the board
    // can only come from this round.
    player->SetSavedLevel(nullptr);
    Open(1, c.canSave, c.nextLevel);
    auto board = std::dynamic_pointer_cast<NormalBoardController>(screen->BaseBoardController());
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Model().CurrentGameType(), BoardModel::GameType::SAGA_MAP);
    EXPECT_EQ(board->Model().IsRepeatingLevel(), c.repeat);
    // The combo counter is off on a repeat and on otherwise, whether or not the level is saved.
    EXPECT_EQ(screen->BoardArea.ComboController->Enabled(), !c.repeat);
    EXPECT_EQ(board->SavedLevelData() != nullptr, c.canSave);
    // Present in all three rounds: the finished record depends neither on saving nor on the level
    // being new.
    EXPECT_TRUE(board->FinishedLevel());
    screen->Exits.QuitLevelWithoutRemovingLives();
    ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 400));
  }
}

TEST_F(BoardScreen, EachGameTypesInitMakesItsBoard) {
  // Shared by the table's lambda and the check below, which compares the pointer, so the board
  // must hold this very match and not a copy.
  auto match = std::make_shared<MatchInfo>();
  struct Case {
    const char* name;
    std::function<void(BoardSceneController&, const std::shared_ptr<GameModeScreen>&)> init;
    int32_t currentLevel;
    BoardModel::GameType gameType;
  };
  // The campaign's form is left empty, which makes Open fall back to its own Init with level 1.
  // The other two bring their own level numbers, 3 for the duel and 0 for trivia.
  const Case cases[] = {
      {"campaign", {}, 1, BoardModel::GameType::SAGA_MAP},
      {"duel",
       [match](BoardSceneController& s, const std::shared_ptr<GameModeScreen>& bundle) {
         // The factory has to be set before Init is called, since Init is what makes the board.
         bundle->SetBoardFactory(
             [match](std::shared_ptr<HintManager> hints, BoardSceneController& screen, bool) {
               return std::make_shared<MultiplayerBoardController>(match, std::move(hints), &screen);
             });
         s.Init(3, {}, bundle, false);
       },
       3, BoardModel::GameType::MULTIPLAYER},
      {"trivia",
       [](BoardSceneController& s, const std::shared_ptr<GameModeScreen>&) {
         // Brings its own handlers and leaves the recording bundle aside, so quits and level asks
         // are not recorded in this round.
         s.Init(0, {},
                std::make_shared<TriviaModeHandlers>(std::vector<std::shared_ptr<LevelModel>>{
                    Services::Resolve<LevelManager>()->Levels()->GetLevel(1, 0)}),
                false);
       },
       0, BoardModel::GameType::TRIVIA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    initForm = c.init;
    Open();
    const auto& board = screen->BaseBoardController();
    EXPECT_EQ(screen->CurrentLevel, c.currentLevel);
    EXPECT_EQ(board->Model().CurrentGameType(), c.gameType);
    // The screen takes its board kind's traits: trivia's board is not blocked at its end.
    EXPECT_EQ(screen->ModeTraits().BlocksBoardAtLevelEnd, c.gameType != BoardModel::GameType::TRIVIA);
    auto duel = std::dynamic_pointer_cast<MultiplayerBoardController>(board);
    EXPECT_EQ(duel != nullptr, c.gameType == BoardModel::GameType::MULTIPLAYER);
    if (duel) {
      EXPECT_EQ(duel->MatchInfo(), match);
    }
    // The duel's counter counts this board's words, and no board but the duel's switches it on.
    EXPECT_EQ(screen->BoardArea.MultiplayerCombo->BaseBoardController(), board);
    EXPECT_FALSE(screen->BoardArea.MultiplayerCombo->Enabled());
    EXPECT_EQ(board->Config()->MultiplayerComboController, screen->BoardArea.MultiplayerCombo);
    EXPECT_EQ(screen->BoardArea.TriviaQuestionsPanel->GetSceneObject().ActiveSelf(),
              c.gameType == BoardModel::GameType::TRIVIA)
        << "hidden from the start; a trivia board shows it";
    EXPECT_EQ(board->Config()->TriviaQuestionsPanelController, screen->BoardArea.TriviaQuestionsPanel);
    if (c.gameType == BoardModel::GameType::TRIVIA) {
      EXPECT_FALSE(screen->BoardArea.ComboController->Enabled());
      // Running out of time while a found word flies fails nothing.
      const auto& words = board->Model().Level()->Words();
      ASSERT_FALSE(words.empty());
      // Starts the flight of a real word of this level; the line after confirms it is under way,
      // because the failure is ignored only while it lasts.
      board->Reveal.WordValidationManager()->Validate(words.front().Word, true);
      ASSERT_TRUE(board->Reveal.WordFoundAnimPlaying());
      board->FailLevel();
      // The failure came in mid-flight, so the level is still undecided and the word in the air
      // can count.
      EXPECT_EQ(board->LevelEnd.LevelResult(), BoardResult::None);
    }
    screen->Exits.QuitLevelWithoutRemovingLives();
    ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 400));
  }
}

TEST_F(BoardScreen, TheBoardDataTrackersReadTheBoardInPlayThenNone) {
  auto lives = std::dynamic_pointer_cast<LivesTrackingManager>(Services::Resolve<ILivesTrackingManager>());
  ASSERT_TRUE(lives);
  Open();
  // Compares plain addresses: the tracker must point at this screen's board itself.
  EXPECT_EQ(lives->BoardTracker().get(), screen->BaseBoardController().get());
  screen->Exits.QuitLevelWithoutRemovingLives();
  ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 400));
  // The board of a left screen must not be tracked any longer, or a later lives event would be
  // told about a board no longer in play.
  EXPECT_FALSE(lives->BoardTracker());
}

// The daily puzzle's board screen over the recording bundle, whose provider is a daily one: a
// shipped puzzle of the game's.
std::shared_ptr<DailyPuzzleModel> Puzzle() {
  // A fixed day makes the test independent of the day it runs on. The shipped puzzles must include
  // that day; the test below asserts that it got one.
  return Services::Resolve<GameModel>()->DailyPuzzles()->GetPuzzleForDay(
      Lanternfold::Utils::DateTime(2026, 12, 29));
}

// On a daily board, going on and replaying both lead back to the map, and losing a life costs
// nothing. The campaign's save serves as the witness, because a lost life would delete it.
TEST_F(BoardScreen, TheDailyFormLeavesForTheMapAndItsQuitCostsNoLife) {
  struct Case {
    const char* name;
    void (BoardSceneExits::*leave)();
  };
  const Case cases[] = {{"PlayNextLevel", &BoardSceneExits::PlayNextLevel},
                        {"ReplayCurrentLevel", &BoardSceneExits::ReplayCurrentLevel},
                        {"QuitLevelAndRemoveLife", &BoardSceneExits::QuitLevelAndRemoveLife}};
  // Set before Open, which picks the daily provider only when a puzzle is there; the form below
  // reads the same member for its board.
  dailyPuzzle = Puzzle();
  ASSERT_TRUE(dailyPuzzle);
  initForm = [this](BoardSceneController& s, const std::shared_ptr<GameModeScreen>& bundle) {
    bundle->SetBoardFactory(DailyEventModeHandlers::DailyBoard(dailyPuzzle));
    s.Init(BoardSceneController::kDailyPuzzleLevel, {}, bundle, false);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A campaign save in progress: a life lost would delete it with the life.
    auto saved =
        PlayerModel::CreateNewSavedLevelData(*Services::Resolve<LevelManager>()->Levels()->GetLevel(1, 0));
    // Set anew in each round, so every exit is tested against a save that is certainly there.
    player->SetSavedLevel(saved);
    Open();
    EXPECT_EQ(screen->CurrentLevel, BoardSceneController::kDailyPuzzleLevel);
    EXPECT_FALSE(screen->ModeTraits().ContinuesOnBoard);
    // Opening the screen asks for its level, which is fine; only asks made after this point would
    // mean that the exit went on to another level.
    calls->clear();
    ((*screen).Exits.*c.leave)();
    ASSERT_TRUE(driver->WaitUntil([&] { return exits == 1; }, 400)) << "back to the map";
    // The screen may already be destroyed by now. In that case there is no level to read, and the
    // comparison passes by using the expected value.
    EXPECT_EQ(screen ? screen->CurrentLevel : BoardSceneController::kDailyPuzzleLevel,
              BoardSceneController::kDailyPuzzleLevel);
    // Searching backwards from position 0 can match only at the start of the text, so this tests
    // whether the entry begins with "GetLevel".
    for (const auto& call : *calls) EXPECT_EQ(call.rfind("GetLevel", 0), std::string::npos) << call;
    EXPECT_EQ(player->SavedLevel(), saved) << "no life lost, so the save stays";
    ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 400));
  }
}

// The back key has three outcomes: nothing while the win animation plays, a quit at once, or a
// confirmation first. The table covers which of the board's flags leads to which.
TEST_F(BoardScreen, TheBarsBackKeyQuitsByTheBoardsKindAndAsksFirstWhenALifeIsAtStake) {
  struct Case {
    const char* name;
    bool daily;
    bool winAnimation;
    bool lifeSystem;
    bool confirmation;        // the quit confirmation is pushed
    std::vector<bool> quits;  // the mode's quits (player driven or not), at once
  };
  const Case cases[] = {
      {"the win animation plays", false, true, true, false, {}},
      {"no life system", false, false, false, false, {true}},
      {"the daily puzzle, even with a life system", true, false, true, false, {true}},
      {"a life system", false, false, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puzzle and form are members and survive a round, so both are set again each time; otherwise
    // the campaign case after the daily one would open a daily board.
    dailyPuzzle = c.daily ? Puzzle() : nullptr;
    initForm = nullptr;
    if (c.daily)
      initForm = [this](BoardSceneController& s, const std::shared_ptr<GameModeScreen>& bundle) {
        bundle->SetBoardFactory(DailyEventModeHandlers::DailyBoard(dailyPuzzle));
        s.Init(BoardSceneController::kDailyPuzzleLevel, {}, bundle, false);
      };
    Open();
    const auto& board = screen->BaseBoardController();
    // The flags are set by hand after the opening, so each case fixes its situation without having
    // to win a level or lose a life.
    board->LevelEnd.WinAnimationPlaying = c.winAnimation;
    board->Config()->HasLifeSystem = c.lifeSystem;
    quits.clear();
    const int depth = stack->Count();
    Bar().OnBackPressed();
    Host().StepFrames(2);
    // The daily case has a life system and still quits at once, so the kind of board is decided
    // before the lives are looked at.
    EXPECT_EQ(quits, c.quits);
    EXPECT_EQ(stack->IsTop<ConfirmQuitLevelPopupController>(), c.confirmation);
    if (c.confirmation) {
      // Closing it keeps the level; only its confirm quits, and takes the life with the save.
      stack->Top()->Controller->Close();
      // Back at the depth from before the key press: the popup is gone and the board is on top
      // again, with no quit recorded and the save untouched.
      ASSERT_TRUE(driver->WaitUntil([&] { return stack->Count() == depth; }, 200));
      EXPECT_TRUE(quits.empty());
      EXPECT_TRUE(player->SavedLevel());
      Bar().OnBackPressed();
      Host().StepFrames(2);
      auto confirm = stack->Top()
                         ? dynamic_cast<ConfirmQuitLevelPopupController*>(stack->Top()->Controller.Get())
                         : nullptr;
      // The cast fails on any other view, and an empty stack gives null as well, so this stops
      // before the confirm is called on nothing.
      ASSERT_TRUE(confirm);
      confirm->OnConfirm();
      ASSERT_EQ(quits, (std::vector<bool>{false})) << "quit and lose a life, not player driven";
      EXPECT_FALSE(player->SavedLevel()) << "the life lost deletes the level's save";
    }
    // Only the win animation's case gets here without a quit. Its flag is cleared and the screen
    // left by hand, so that every round ends with one exit.
    if (quits.empty()) {
      board->LevelEnd.WinAnimationPlaying = false;
      screen->Exits.QuitLevelWithoutRemovingLives();
    }
    ASSERT_TRUE(driver->WaitUntil([&] { return exits == 1; }, 400));
    ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 400));
  }
}

// Runs the same hint on a daily and on a campaign board. The daily one switches both hint buttons
// off until a tile is revealed; on the campaign they stay usable throughout.
TEST_F(BoardScreen, OnlyTheDailyFormHoldsBothHintButtonsOffUntilTheNextReveal) {
  for (const bool daily : {true, false}) {
    SCOPED_TRACE(daily ? "daily" : "campaign");
    dailyPuzzle = daily ? Puzzle() : nullptr;
    if (daily)
      initForm = [this](BoardSceneController& s, const std::shared_ptr<GameModeScreen>& bundle) {
        bundle->SetBoardFactory(DailyEventModeHandlers::DailyBoard(dailyPuzzle));
        s.Init(BoardSceneController::kDailyPuzzleLevel, {}, bundle, false);
      };
    else
      initForm = {};
    Open();
    // The daily hint opens the butterfly's tile, which the board has placed.
    if (auto board = std::dynamic_pointer_cast<DailyPuzzleBoardController>(screen->BaseBoardController())) {
      ASSERT_TRUE(board->GetStarTile());
    }
    Engyn::Button& hint = *screen->PowerUps.HintPowerUpButton->GetButton();
    Engyn::Button& superHint = *screen->PowerUps.SuperHintPowerUpButton->GetButton();
    int revealed = 0;
    // Subscribed before the hint is used, so a reveal that comes early is not missed.
    auto s = screen->BaseBoardController()->Hints.OnTileRevealed().Subscribe([&revealed] { ++revealed; });
    screen->HintPowerUp();
    // Read straight after the call, before any frame: the buttons must already be off, or a quick
    // second press could spend another hint.
    EXPECT_EQ(hint.Interactable(), !daily);
    EXPECT_EQ(superHint.Interactable(), !daily);
    ASSERT_TRUE(driver->WaitUntil([&] { return revealed > 0; }, 300));
    // Both buttons come back with the first reveal. On the campaign board they were never off, so
    // the check holds there too.
    EXPECT_TRUE(hint.Interactable());
    EXPECT_TRUE(superHint.Interactable());
    screen->Exits.QuitLevelWithoutRemovingLives();
    ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 400));
  }
}

// Feeds one collectible of each listed kind to the board and reads the finished record: bags and
// resources are marked at the tile's place, the other three are not.
TEST_F(BoardScreen, TheFinishedRecordKeepsCollectedBagsAndResourcesOfTheirVariant) {
  Open();
  auto board = std::dynamic_pointer_cast<NormalBoardController>(screen->BaseBoardController());
  ASSERT_TRUE(board && board->FinishedLevel());
  const int32_t variant = board->Model().Level()->LevelModelIndex();
  const auto& tiles = board->Model().TileList();
  // One tile for each of the five cases, so a mark left by an earlier case cannot be mistaken for
  // the current one.
  ASSERT_GE(tiles.size(), 5u);
  struct Case {
    BoardModel::CollectibleType type;
    bool recorded;
  };
  using Type = BoardModel::CollectibleType;
  const Case cases[] = {{Type::BAG, true},
                        {Type::RESOURCE, true},
                        {Type::BOMB, false},
                        {Type::POWER_UP, false},
                        {Type::SQUIRREL, false}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(static_cast<int>(cases[i].type));
    Tile& tile = *board->Tiles.TileView(tiles[i]);
    board->UpdateFinishedLevelData(tile, cases[i].type);
    const auto* grid = board->FinishedLevel()->GetObtainedRewards(variant);
    ASSERT_TRUE(grid);
    const auto p = tile.BoardPosition();
    // The grid is indexed by x first and then by y, both taken from the tile's place on the board.
    EXPECT_EQ((*grid)[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)], cases[i].recorded);
  }
  // A variant in which nothing was collected has no grid at all; null here means no record, not an
  // empty one.
  EXPECT_FALSE(board->FinishedLevel()->GetObtainedRewards(variant + 1)) << "no other variant";
}

// Ending a level with a rescued animal shows its popup first. The level's continuation has to wait
// until that popup has left, and then run exactly once.
TEST_F(BoardScreen, TheRescuedAnimalsPopupGoesOnOnceItHasLeft) {
  Open();
  BaseBoardController& board = *screen->BaseBoardController();
  // A bare template made in code stands in for the shipped popup, so only the waiting is tested.
  // It is kept inactive, as it serves for making copies and is not to be shown itself.
  auto popupTemplate = Engyn::SceneObject::Create("GetAnimalPopup");
  popupTemplate->AddComponent<GetAnimalPopupController>();
  popupTemplate->SetActive(false);
  board.Config()->GetAnimalPopupPrefab = popupTemplate;
  // The player's own rescue is put aside and given back at the end, so the invented one does not
  // stay in the collection.
  auto saved = PlayerCollectionSection::Of(*player).SavingAnimal();
  auto rescue = std::make_shared<SavingAnimalModel>(nullptr, nullptr);
  rescue->LastSavingAnimal = std::make_unique<LastSavingAnimalModel>();
  // A record needs its animal: without one there is nothing to show and the level goes on.
  rescue->LastSavingAnimal->AnimalData = std::make_shared<AnimalDataModel>();
  PlayerCollectionSection::Of(*player).SetSavingAnimal(rescue);
  int wentOn = 0;
  screen->Handlers()->EndLevelPopupView().ShowGetAnimalPopup([&wentOn] { ++wentOn; }, board);
  ASSERT_TRUE(driver->WaitUntil(
      [&] {
        // The last node of the stack is the top view; an empty stack is ruled out before it is
        // read.
        const auto& nodes = stack->Stack();
        return !nodes.empty() && dynamic_cast<GetAnimalPopupController*>(nodes.back()->Controller.Get());
      },
      60));
  EXPECT_EQ(wentOn, 0) << "not before the player has seen the animal";
  Host().StepFrames(30);
  stack->Pop();
  // Waits for the first call and then runs 30 more frames before comparing with 1, so that a
  // second call coming late would be caught too.
  ASSERT_TRUE(driver->WaitUntil([&] { return wentOn > 0; }, 120));
  Host().StepFrames(30);
  EXPECT_EQ(wentOn, 1);
  PlayerCollectionSection::Of(*player).SetSavingAnimal(saved);
  // The template was created by this test and sits on no stack, so it has to be destroyed by hand.
  Engyn::Destroy(popupTemplate);
}

}  // namespace
