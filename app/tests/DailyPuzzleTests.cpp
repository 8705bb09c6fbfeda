// The daily puzzle's road through the real start-up on 2026-12-29, the player at level 10: the
// map's daily button opens the calendar on today, its play button today's board, every word is
// traced on the wheel while the butterfly flies its points to the bar, the stars light in the
// daily popup, and its next button returns to the calendar, which shows today's stars and the
// month's chests, also after a restart on the same data folder; and the same road in the
// off-screen window, with the review shots calendar.png and daily-complete.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/DailyGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/PlayerVideoAdsData.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/GameTypeReminderPopupController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/MonthRewardBarController.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameTypeReminderModel.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/daily/DailyPuzzleRules.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/modes/daily/ui/CalendarButtonController.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/modes/daily/ui/CalendarDayController.hpp"
#include "game/modes/daily/ui/CalendarViewFiller.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/modes/daily/ui/DailyPuzzleEndLevelPopupController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/tutorials/ui/CalendarPopupTutorialController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Mossglyphs::Testing;
using Lanternfold::Dependency::Services;
using ResourceType = QPResourcesUtils::ResourceType;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;
using State = CalendarController::SelectedPuzzleState;

class DailyPuzzle : public DailyGame {
 protected:
  void TearDown() override { RestoreClock(); }

  // The map's daily button pressed: the calendar, shown and ready, its tutorial (shown the first
  // time only) closed as a player closes it.
  Engyn::Ref<CalendarController> OpenCalendar(FirstLevelDriver& driver, MapViewController& map,
                                              bool firstTime) {
    Engyn::Ref<CalendarButtonController> button =
        map.GetSceneObject().GetComponentInChildren<CalendarButtonController>(true);
    if (!button || !button->IsGameTypeUnlocked() || !button->IsButtonDisplaying()) return {};
    driver.TapPath(driver.PathOf(button->GetSceneObject()));
    Engyn::Ref<CalendarController> calendar = driver.WaitForShown<CalendarController>(600);
    if (!calendar || !driver.WaitUntil([&] { return calendar->Ready(); }, 300)) return {};
    Engyn::Ref<CalendarPopupTutorialController> tutorial =
        driver.WaitForShown<CalendarPopupTutorialController>(120);
    EXPECT_EQ(static_cast<bool>(tutorial), firstTime) << "the calendar's tutorial";
    if (tutorial) {
      driver.TapPath(driver.PathOf(tutorial->GetSceneObject()) + "/Panel/Close");
      if (!driver.WaitUntil([&] { return !tutorial || tutorial->State() == ViewState::Hidden; }, 300))
        return {};
    }
    return calendar;
  }
  // Every word of the board traced, the butterfly's first as a player after stars does, each once
  // the butterfly the one before caught has scored and sits on its next tile.
  static void TraceEveryWord(FirstLevelDriver& driver, BoardSceneController& screen,
                             DailyPuzzleBoardController& board) {
    ASSERT_TRUE(driver.WaitForWheel(screen));
    ASSERT_TRUE(board.Model().Level());
    const std::vector<WordData> words = board.Model().Level()->Words();
    while (board.Model().GetRemainingWordsToFind() > 0) {
      const WordData* next = nullptr;
      for (const WordData& word : words)
        if (!board.Model().IsWordAlreadyFound(word.Word) &&
            (!next || (board.StarredWord() && word.Word == board.StarredWord()->Word)))
          next = &word;
      ASSERT_TRUE(next);
      const WordData word = *next;
      ASSERT_TRUE(driver.WaitForWheel(screen)) << word.Word;
      ASSERT_TRUE(driver.TraceWord(screen, word.Word)) << word.Word;
      ASSERT_TRUE(driver.WaitUntil([&] { return FirstLevelDriver::WordShown(board, word); }, 300))
          << word.Word;
      ASSERT_TRUE(driver.WaitUntil(
          [&] { return board.GetStarTile() || board.Model().GetRemainingWordsToFind() == 0; }, 300))
          << "the next butterfly after " << word.Word;
    }
  }
  // The calendar's play button: today's board with every word traced, up to its end popup with its
  // next button showing.
  static void PlayToday(FirstLevelDriver& driver, CalendarController& calendar,
                        Engyn::Ref<DailyPuzzleEndLevelPopupController>& popup) {
    driver.TapPath(driver.PathOf(calendar.GetSceneObject()) + "/Actions/Active/Play");
    Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
    ASSERT_TRUE(screen);
    auto board = std::dynamic_pointer_cast<DailyPuzzleBoardController>(screen->BaseBoardController());
    ASSERT_TRUE(board);
    TraceEveryWord(driver, *screen, *board);
    if (testing::Test::HasFatalFailure()) return;
    popup = driver.WaitForShown<DailyPuzzleEndLevelPopupController>(900);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(driver.WaitUntil(
        [&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); },
        900));
  }
  // The calendar's selected day is today, with the given stars on it and in the action area.
  static void ExpectToday(const CalendarController& calendar, int32_t stars, State state) {
    ASSERT_TRUE(calendar.Filler());
    const auto selected = calendar.Filler()->SelectedPuzzle();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->DateId(), "20261229");
    EXPECT_EQ(calendar.CurrentState(), state);
    const Engyn::Ref<CalendarDayController>& day = calendar.Filler()->CurrentlySelectedDay();
    ASSERT_TRUE(day);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(day->Star(i)->ActiveSelf(), i < stars) << "the day's star " << i;
      EXPECT_EQ(calendar.Star(i)->ActiveSelf(), i < stars) << "the action area's star " << i;
    }
    ASSERT_TRUE(calendar.MonthRewardBar());
    EXPECT_TRUE(calendar.MonthRewardBar()->GetSceneObject().ActiveInHierarchy());
    EXPECT_FALSE(calendar.MonthRewardBar()->Chests().empty()) << "December's chests";
  }
};

TEST_F(DailyPuzzle, PlaysTodayHeadless) {
  ASSERT_TRUE(BootHeadlessOnTheDay());
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  auto player = Services::Resolve<PlayerModel>();
  const int64_t starsBefore = player->Resources().Get(ResourceType::STAR);
  Engyn::Ref<MapViewController> map = OpenMapAtLevel(driver, 10);
  ASSERT_TRUE(map);
  Engyn::Ref<CalendarController> calendar = OpenCalendar(driver, *map, true);
  ASSERT_TRUE(calendar) << "the calendar from the map's daily button";
  ExpectToday(*calendar, 0, State::Free);
  ASSERT_TRUE(calendar->ActivePuzzleVisual()->ActiveInHierarchy()) << "the play group";

  // Play: today's board, G R I M E D on its wheel.
  driver.TapPath(driver.PathOf(calendar->GetSceneObject()) + "/Actions/Active/Play");
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  auto board = std::dynamic_pointer_cast<DailyPuzzleBoardController>(screen->BaseBoardController());
  ASSERT_TRUE(board && board->DailyPuzzle());
  EXPECT_EQ(board->DailyPuzzle()->DateId(), "20261229");
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  ASSERT_TRUE(board->Model().Level());
  std::string letters;
  for (char32_t c : board->Model().Level()->Letters()) letters += static_cast<char>(c);
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(letters, "AACELP") << "the shipped puzzle of the day (PALACE)";
  ASSERT_TRUE(board->GetStarTile()) << "the butterfly on the board";
  TraceEveryWord(driver, *screen, *board);
  if (HasFatalFailure()) return;

  // The popup: the stars of the butterfly points, added and recorded; next returns to the calendar.
  Engyn::Ref<DailyPuzzleEndLevelPopupController> popup =
      driver.WaitForShown<DailyPuzzleEndLevelPopupController>(900);
  ASSERT_TRUE(popup) << "the daily end popup";
  const int64_t points = player->Resources().Get(ResourceType::BUTTERFLY_POINTS);
  const int32_t stars = DailyPuzzleRules::Stars(*board->DailyPuzzle(), points);
  EXPECT_GT(stars, 0) << points << " butterfly points";
  EXPECT_EQ(popup->Stars(), stars);
  EXPECT_EQ(player->Resources().Get(ResourceType::STAR) - starsBefore, stars);
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); }, 900));
  game->Host().StepFrames(10);
  driver.TapPath(driver.PathOf(popup->NextButton()->GetSceneObject()));
  ASSERT_TRUE(driver.WaitUntil([&] { return !screen; }, 400)) << "the board quits";
  ASSERT_TRUE(driver.WaitUntil([&] { return calendar && calendar->State() == ViewState::Shown; }, 600));
  game->Host().StepFrames(30);
  ExpectToday(*calendar, stars, stars > 2 ? State::UnReplayable : State::Replay);
  const auto record = player->Features.GetPlayerDailyPuzzleModel()->GetFinishedDailyPuzzleModel("20261229");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->AchievedRewards, stars);

  // Restarted on the same data folder: the calendar shows the same.
  Services::Resolve<IGameSaver>()->SaveGame();
  calendar = {};
  map = {};
  popup = {};
  board.reset();
  player.reset();
  RestoreClock();
  game.reset();
  ASSERT_TRUE(BootHeadlessOnTheDay());
  FirstLevelDriver again(game->Host());
  ASSERT_TRUE(again.WaitForTitle());
  map = OpenMapAtLevel(again, 10);
  ASSERT_TRUE(map);
  calendar = OpenCalendar(again, *map, false);
  ASSERT_TRUE(calendar);
  ExpectToday(*calendar, stars, stars > 2 ? State::UnReplayable : State::Replay);
}

// Played today, the daily puzzle is not recalled; two days later the map recalls it once (the next
// day's puzzle is not played), and not again at its next appearance.
TEST_F(DailyPuzzle, TheMapRecallsTheDailyPuzzleOnceTheTimeBetweenHasPassed) {
  ASSERT_TRUE(BootHeadlessOnTheDay());
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  Engyn::Ref<MapViewController> map = OpenMapAtLevel(driver, 10);
  ASSERT_TRUE(map);
  auto reminderShown = [&](int frames) {
    return static_cast<bool>(driver.WaitForShown<GameTypeReminderPopupController>(frames));
  };
  EXPECT_FALSE(reminderShown(60)) << "never played: never recalled";
  Engyn::Ref<CalendarController> calendar = OpenCalendar(driver, *map, true);
  ASSERT_TRUE(calendar);

  // Today's puzzle played to its popup, whose next returns to the calendar.
  Engyn::Ref<DailyPuzzleEndLevelPopupController> popup;
  PlayToday(driver, *calendar, popup);
  if (HasFatalFailure()) return;
  game->Host().StepFrames(10);
  driver.TapPath(driver.PathOf(popup->NextButton()->GetSceneObject()));
  ASSERT_TRUE(driver.WaitUntil([&] { return calendar && calendar->State() == ViewState::Shown; }, 600));
  auto backToTheMap = [&] {
    calendar->BackPressed();
    return driver.WaitUntil(
        [&] {
          return (!calendar || calendar->State() == ViewState::Hidden) && map->State() == ViewState::Shown &&
                 !map->Blocked();
        },
        600);
  };

  // The same day: played, not recalled.
  ASSERT_TRUE(backToTheMap());
  EXPECT_FALSE(reminderShown(120)) << "played today";

  // The time between passed: the map's next appearance recalls the new day's puzzle.
  const auto config = Services::Resolve<GameModel>()->Config()->GameTypeReminderModel();
  ASSERT_TRUE(config && config->Enabled());
  _dailyClock->Advance(config->TimeBetween() + 60);
  calendar = OpenCalendar(driver, *map, false);
  ASSERT_TRUE(calendar);
  ASSERT_TRUE(backToTheMap());
  Engyn::Ref<GameTypeReminderPopupController> reminder =
      driver.WaitForShown<GameTypeReminderPopupController>(300);
  ASSERT_TRUE(reminder) << "the daily reminder";
  ASSERT_TRUE(reminder->IconImage() && reminder->IconImage()->GetSprite());
  EXPECT_EQ(reminder->IconImage()->GetSprite()->Name(), "DailyPuzzle_Icon");
  reminder->OnClickClose();
  ASSERT_TRUE(driver.WaitUntil([&] { return !reminder || reminder->State() == ViewState::Hidden; }, 300));

  // Once: the next appearance of the map recalls nothing.
  calendar = OpenCalendar(driver, *map, false);
  ASSERT_TRUE(calendar);
  ASSERT_TRUE(backToTheMap());
  EXPECT_FALSE(reminderShown(120)) << "recalled once";
}

// A past day bought with two taps 80 ms apart is paid once and opens one board; after a restart it
// is still bought, and the title's daily button (the player now at level 10) opens the calendar.
TEST_F(DailyPuzzle, ABoughtPastPuzzleIsPaidOnceAndStaysBoughtAfterARestart) {
  ASSERT_TRUE(BootHeadlessOnTheDay());
  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  {
    auto spawned = title->GetSceneObject().GetComponentInChildren<CalendarButtonController>(true);
    ASSERT_TRUE(spawned) << "the title's daily button";
    EXPECT_FALSE(spawned->IsGameTypeUnlocked()) << "a fresh player";
    ASSERT_TRUE(spawned->Visuals());
  }
  auto player = Services::Resolve<PlayerModel>();
  player->Resources().Set("gold", 200);
  // The day's videos for the calendar already watched: it offers the paid replay.
  player->PlayerVideoAdsData()->AdsRewardedDailyPuzzleCounter->Amount = 3;
  Engyn::Ref<MapViewController> map = OpenMapAtLevel(driver, 10);
  ASSERT_TRUE(map);
  Engyn::Ref<CalendarController> calendar = OpenCalendar(driver, *map, true);
  ASSERT_TRUE(calendar);
  auto selectDay = [](CalendarController& c, int day) {
    for (const auto& object : c.Filler()->SpawnedObjects()) {
      auto cell = object->GetComponent<CalendarDayController>();
      if (cell && cell->Puzzle() && cell->Puzzle()->Date().Day() == day) {
        c.Filler()->OnDaySelected(*cell);
        return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(selectDay(*calendar, 20));
  ASSERT_EQ(calendar->CurrentState(), State::PlayOldPuzzle);
  const std::string price = driver.PathOf(calendar->GetSceneObject()) + "/Actions/PayedRepeat";
  driver.TapPath(price);
  game->Host().StepFrames(2);
  driver.TapPath(price);
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  game->Host().StepFrames(60);
  EXPECT_EQ(player->Resources().Get("gold"), 140) << "60 paid once";
  int boards = 0;
  for (const auto& node : Services::Resolve<Lanternfold::GUIControl::UIStackController>()->Stack())
    boards += node && node->Controller && dynamic_cast<BoardSceneController*>(node->Controller.Get());
  EXPECT_EQ(boards, 1);

  // Quit and started again on the same data folder.
  Services::Resolve<IGameSaver>()->SaveGame();
  calendar = {};
  map = {};
  screen = {};
  title = {};
  player.reset();
  RestoreClock();
  game.reset();
  ASSERT_TRUE(BootHeadlessOnTheDay());
  FirstLevelDriver again(game->Host());
  title = again.WaitForTitle();
  ASSERT_TRUE(title);
  auto button = title->GetSceneObject().GetComponentInChildren<CalendarButtonController>(true);
  ASSERT_TRUE(button && button->IsGameTypeUnlocked());
  again.WaitUntil([&] { return button->GetSceneObject().ActiveInHierarchy(); }, 300);
  again.TapPath(again.PathOf(button->GetSceneObject()));
  calendar = again.WaitForShown<CalendarController>(600);
  ASSERT_TRUE(calendar) << "the calendar from the title's daily button";
  ASSERT_TRUE(again.WaitUntil([&] { return calendar->Ready(); }, 300));
  ASSERT_TRUE(selectDay(*calendar, 20));
  EXPECT_EQ(calendar->CurrentState(), State::Free) << "bought before the restart";
  EXPECT_EQ(Services::Resolve<PlayerModel>()->Resources().Get("gold"), 140);
}

TEST_F(DailyPuzzle, OffscreenShots) {
  BootOffscreenOnTheDay();
  ASSERT_TRUE(sdl);
  FirstLevelDriver driver = SdlDriver();
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  // The title's daily button, locked for a fresh player; pressed, it says when it unlocks.
  Engyn::Ref<CalendarButtonController> button =
      title->GetSceneObject().GetComponentInChildren<CalendarButtonController>(true);
  ASSERT_TRUE(button);
  ASSERT_TRUE(driver.WaitUntil([&] { return button->GetSceneObject().ActiveInHierarchy(); }, 300));
  Frames(120);
  ASSERT_FALSE(Shot("title-daily-locked.png").empty());
  driver.TapPath(driver.PathOf(button->GetSceneObject()));
  Frames(20);
  ASSERT_FALSE(Shot("title-daily-toast.png").empty());

  // At level 10 (the map sets it) and back on the title: unlocked, today's puzzle waiting.
  Engyn::Ref<MapViewController> map = OpenMapAtLevel(driver, 10);
  ASSERT_TRUE(map);
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  stack->Pop();
  ASSERT_TRUE(driver.WaitUntil([&] { return title->State() == ViewState::Shown; }, 600));
  Frames(120);
  EXPECT_TRUE(button->IsGameTypeUnlocked());
  EXPECT_TRUE(button->MustDisplayAlertIcon());
  ASSERT_FALSE(Shot("title-daily-unlocked.png").empty());

  // Its press opens the calendar, whose tutorial shows the first time.
  driver.TapPath(driver.PathOf(button->GetSceneObject()));
  Engyn::Ref<CalendarController> calendar = driver.WaitForShown<CalendarController>(600);
  ASSERT_TRUE(calendar) << "the calendar from the title's daily button";
  ASSERT_TRUE(driver.WaitUntil([&] { return calendar->Ready(); }, 300));
  if (Engyn::Ref<CalendarPopupTutorialController> tutorial =
          driver.WaitForShown<CalendarPopupTutorialController>(120)) {
    driver.TapPath(driver.PathOf(tutorial->GetSceneObject()) + "/Panel/Close");
    ASSERT_TRUE(driver.WaitUntil([&] { return !tutorial || tutorial->State() == ViewState::Hidden; }, 300));
  }
  Frames(60);
  ASSERT_FALSE(Shot("calendar.png").empty());

  // Today's board with its first words found.
  driver.TapPath(driver.PathOf(calendar->GetSceneObject()) + "/Actions/Active/Play");
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  auto board = std::dynamic_pointer_cast<DailyPuzzleBoardController>(screen->BaseBoardController());
  ASSERT_TRUE(board && driver.WaitForWheel(*screen));
  // The butterfly's word first each time, as TraceEveryWord picks them.
  const std::vector<WordData> words = board->Model().Level()->Words();
  for (int found = 0; found < 3; ++found) {
    const WordData* next = nullptr;
    for (const WordData& word : words)
      if (!board->Model().IsWordAlreadyFound(word.Word) &&
          (!next || (board->StarredWord() && word.Word == board->StarredWord()->Word)))
        next = &word;
    ASSERT_TRUE(next);
    const WordData word = *next;
    ASSERT_TRUE(driver.WaitForWheel(*screen));
    ASSERT_TRUE(driver.TraceWord(*screen, word.Word)) << word.Word;
    ASSERT_TRUE(driver.WaitUntil([&] { return FirstLevelDriver::WordShown(*board, word); }, 300));
    ASSERT_TRUE(driver.WaitUntil([&] { return static_cast<bool>(board->GetStarTile()); }, 300));
  }
  Frames(40);
  ASSERT_FALSE(Shot("daily-found-tiles.png").empty());
  TraceEveryWord(driver, *screen, *board);
  if (HasFatalFailure()) return;
  Engyn::Ref<DailyPuzzleEndLevelPopupController> popup =
      driver.WaitForShown<DailyPuzzleEndLevelPopupController>(900);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); }, 900));
  Frames(30);
  ASSERT_FALSE(Shot("daily-complete.png").empty());
  EXPECT_GT(popup->Stars(), 0);
}

}  // namespace
