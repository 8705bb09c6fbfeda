/*
 * Decides which game-type reminders are due and queues a popup for them. QueueAllPopups fetches
 * the services, checks the configuration and the player's reminder model, then tests the event,
 * the daily puzzle and the duel separately. An inserter gets its popup from Popup, an action for
 * the go button and a callback that records the display. The go actions lead back into
 * LaunchEvent, OpenCalendar or OpenMultiplayer, provided the manager still exists by then.
 */
#include "game/map/ui/GameTypeReminderPopupManager.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/events/EventModel.hpp"
#include "game/events/EventsModel.hpp"
#include "game/map/ui/GameTypeReminderPopupInserter.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameTypeReminderModel.hpp"
#include "game/model/PlayerGameTypeReminderModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerModelExtension.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/shell/ui/PopupPool.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;

namespace {
// These are text keys, not display text: the popup's Init hands them to SetTextKey.
constexpr const char* kTitleEvent = "game_type_reminder_popup_title_event";
constexpr const char* kDescriptionEvent = "game_type_reminder_popup_description_event";
constexpr const char* kTitleDaily = "game_type_reminder_popup_title_daily_puzzle";
constexpr const char* kDescriptionDaily = "game_type_reminder_popup_description_daily_puzzle";
constexpr const char* kTitleMultiplayer = "game_type_reminder_popup_title_multiplayer";
constexpr const char* kDescriptionMultiplayer = "game_type_reminder_popup_description_multiplayer";

}  // namespace

void GameTypeReminderPopupManager::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<GameTypeReminderPopupManager>& d) {
  using namespace Lanternfold::Dependency;
  // All optional, so the code that uses these members has to check them first.
  d.Field(&GameTypeReminderPopupManager::_game, OptionalDependency());
  d.Field(&GameTypeReminderPopupManager::_player, OptionalDependency());
  d.WeakField(&GameTypeReminderPopupManager::_stack, OptionalDependency());
}

void GameTypeReminderPopupManager::QueueAllPopups(PopupPool& pool) {
  Lanternfold::Dependency::Services::Inject(*this);
  const std::shared_ptr<GameModel>& game = _game;
  const std::shared_ptr<PlayerModel>& player = _player;
  // A missing service or configuration, or reminders switched off, ends the call before anything
  // is queued.
  if (!game || !player || !game->Config()) return;
  const auto& config = game->Config()->GameTypeReminderModel();
  if (!config || !config->Enabled()) return;
  std::shared_ptr<PlayerGameTypeReminderModel> reminders =
      player->Sections.GetShared<PlayerGameTypeReminderModel>();
  if (!reminders) return;
  const Engyn::Ref<UIStackController> stack = _stack.Lock();
  // The go actions wait in the queue and may run after the map is gone, so they hold the manager
  // weakly.
  const Engyn::WeakRef<GameTypeReminderPopupManager> self(Engyn::Ref<GameTypeReminderPopupManager>(this));
  // Makes a separate callback for each type. It shares ownership of the reminder model and runs
  // when the popup starts, not when it is queued, so a reminder that never gets its turn is not
  // recorded.
  auto shown = [reminders](GameType type) { return [reminders, type] { reminders->OnShowedPopup(type); }; };

  const std::shared_ptr<const ::EventsModel> events = Events(*game);
  if (reminders->ShouldShowPopup(GameType::EVENT) && events) {
    // This lambda captures locals by reference and is valid only while the method runs. The go
    // action inside it is kept longer, so it copies the weak reference instead.
    events->DoOnCurrentEventState(
        [&](const std::shared_ptr<EventModel>& event) {
          if (!event) return;
          // No sprite is passed here, so the popup keeps its icon image as it is; the event's
          // trophy name picks the trophy picture.
          pool.Add(std::make_shared<GameTypeReminderPopupInserter>(
                       Popup(GameType::EVENT),
                       [self] {
                         if (auto manager = self.Lock()) manager->LaunchEvent();
                       },
                       shown(GameType::EVENT), kTitleEvent, kDescriptionEvent, Engyn::Ref<Engyn::Sprite>(),
                       event->EventTrophy, stack, reminders),
                   kPriority);
        },
        {}, {});
  }

  if (reminders->ShouldShowPopup(GameType::DAILY_PUZZLE) &&
      PlayerModelExtension::IsDailyPuzzleUnlocked(*player, *game) && game->DailyPuzzles()) {
    // The day is taken from local time, and a day without a puzzle queues nothing.
    auto puzzle = game->DailyPuzzles()->GetPuzzleForDay(DateUtils::NowLocal());
    const auto& dailyPlayer = player->Features.GetPlayerDailyPuzzleModel();
    // A player without a daily-puzzle model counts as not having finished, so the reminder is
    // still queued.
    if (puzzle && !(dailyPlayer && dailyPlayer->IsDailyPuzzleFinished(puzzle.get()))) {
      pool.Add(std::make_shared<GameTypeReminderPopupInserter>(
                   Popup(GameType::DAILY_PUZZLE),
                   [self] {
                     if (auto manager = self.Lock()) manager->OpenCalendar();
                   },
                   shown(GameType::DAILY_PUZZLE), kTitleDaily, kDescriptionDaily,
                   AtlasSprite(kDailyPuzzleSprite), "", stack, reminders),
               kPriority);
    }
  }

  // The three tests do not exclude each other: several reminders can be queued in one call, all
  // with the same priority, and each inserter checks the cooldown for itself.
  if (reminders->ShouldShowPopup(GameType::MULTIPLAYER) && IsMultiplayerAvailable(*game, *player)) {
    pool.Add(std::make_shared<GameTypeReminderPopupInserter>(
                 Popup(GameType::MULTIPLAYER),
                 [self] {
                   if (auto manager = self.Lock()) manager->OpenMultiplayer();
                 },
                 shown(GameType::MULTIPLAYER), kTitleMultiplayer, kDescriptionMultiplayer,
                 AtlasSprite(kMultiplayerSprite), "", stack, reminders),
             kPriority);
  }
}

// A null result skips the event reminder; the other two are still tested.
std::shared_ptr<const ::EventsModel> GameTypeReminderPopupManager::Events(const GameModel& game) const {
  return game.EventsModel();
}

// A player without a multiplayer section counts as not unlocked. The null checks come before the
// calls they guard.
bool GameTypeReminderPopupManager::IsMultiplayerAvailable(const GameModel& game, PlayerModel& player) const {
  const auto* duels = player.Section<PlayerMultiplayerModel>();
  return game.MultiplayerModel() && game.MultiplayerModel()->Active() && duels &&
         duels->IsMultiplayerUnlocked();
}

Engyn::Ref<Engyn::Sprite> GameTypeReminderPopupManager::AtlasSprite(const std::string& name) const {
  // The first match wins, and empty slots are passed over.
  for (const auto& sprite : _mapAtlas)
    if (sprite && sprite->Name() == name) return sprite;
  return {};
}

Engyn::Ref<GameTypeReminderPopupController> GameTypeReminderPopupManager::Popup(GameType gameType) {
  const auto index = static_cast<size_t>(gameType);
  // The array has 3 slots, so an index of 3 or more gets no popup. A negative value would become a
  // huge size_t and end here too.
  if (index >= _popups.size()) return {};
  if (!_popups[index] && _reminderPopupPrefab) {
    // The copy sits under the manager, inactive, and serves the inserter as its template. Without
    // a prefab the result is empty, which the inserter treats as already closed.
    _popups[index] = Engyn::Instantiate(_reminderPopupPrefab, &GetTransform(), false);
    if (_popups[index]) _popups[index]->GetSceneObject().SetActive(false);
  }
  return _popups[index];
}

// The launcher is made on the first press and kept for later ones. Without a prefab nothing
// happens.
void GameTypeReminderPopupManager::LaunchEvent() {
  if (!_eventLaunchManager && _eventLaunchManagerPrefab)
    _eventLaunchManager = Engyn::Instantiate(_eventLaunchManagerPrefab, &GetTransform(), false);
  if (_eventLaunchManager) _eventLaunchManager->LaunchEvent();
}

void GameTypeReminderPopupManager::OpenCalendar() {
  // Runs from a popup's go button, some time after the queueing, so the services are injected
  // again before the stack is locked.
  Lanternfold::Dependency::Services::Inject(*this);
  const Engyn::Ref<UIStackController> stack = _stack.Lock();
  const Engyn::Ref<CalendarController> calendar = CalendarController::LoadPrefab();
  if (!stack || !calendar) return;
  // The calendar blurs the background of the map it is opened over, as from the map's button.
  const Engyn::Ref<MapViewController> map = GetComponentInParent<MapViewController>();
  // With no map above the manager the calendar gets an empty sprite.
  const Engyn::Ref<Engyn::Sprite> background = map ? map->CurrentBackground() : Engyn::Ref<Engyn::Sprite>();
  // The background is captured by value, so the callback does not depend on this method's locals.
  UIStackControllerExtension::InstantiateAndPushView<CalendarController>(
      *stack, calendar, [background](CalendarController& screen) { screen.Init(background); }, true);
}

// Goes through the map's own duel button, OnAppeared before OnClick. Init must have supplied that
// button, or the go action does nothing.
void GameTypeReminderPopupManager::OpenMultiplayer() {
  if (!MultiplayerButtonController) return;
  MultiplayerButtonController->OnAppeared();
  MultiplayerButtonController->OnClick();
}
