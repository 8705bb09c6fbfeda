/*
 * Opens the map of a level event and queues two popups on it. A launch injects the player model
 * and the screen stack, narrows the event to a level event, finds the player's record for it, and
 * returns quietly when a piece is missing. The map is set up while it is being pushed, with mode
 * handlers built for this launch. The popups are added once the map exists, and a weak reference
 * to the map is kept for later queries.
 */
#include "game/events/ui/EventLevelsLauncher.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/events/LevelEventModel.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/ui/EndEventPopupInserter.hpp"
#include "game/events/ui/EventLevelModeHandlers.hpp"
#include "game/events/ui/EventRewardTrophyPopupController.hpp"
#include "game/events/ui/EventRewardTrophyPopupInserter.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

namespace {

// Reads the level count from the event, so the event must not be null. The count is taken when the
// popup is queued and stays fixed in the inserter.
std::shared_ptr<PopupInserter> MakeTrophyInserter(
    const Engyn::Ref<PopupInserter::UIViewController>& popupTemplate,
    const std::shared_ptr<LevelEventModel>& event, const std::shared_ptr<PlayerEventLevelsModel>& record) {
  // Without a template of its kind the inserter takes the shipped one.
  return std::make_shared<EventRewardTrophyPopupInserter>(
      Engyn::RefCast<EventRewardTrophyPopupController>(popupTemplate), event, record,
      event->NumberOfLevels());
}

}  // namespace

void EventLevelsLauncher::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EventLevelsLauncher>& d) {
  using namespace Lanternfold::Dependency;
  // Both are optional, so a missing one makes the launch return early instead of failing the
  // injection.
  d.Field(&EventLevelsLauncher::_playerModel, OptionalDependency());
  d.WeakField(&EventLevelsLauncher::_stack, OptionalDependency());
}

EventLevelsLauncher::EventLevelsLauncher(
    Engyn::Ref<Lanternfold::GUIControl::UIViewController> trophyPopupTemplate)
    : _trophyPopupTemplate(std::move(trophyPopupTemplate)) {}

Engyn::Ref<MapViewController> EventLevelsLauncher::LastMap() const {
  return _lastMap.Lock();
}

void EventLevelsLauncher::LaunchEvent(const std::shared_ptr<EventModel>& eventModel) {
  Lanternfold::Dependency::Services::Inject(*this);
  auto event = std::dynamic_pointer_cast<LevelEventModel>(eventModel);
  PlayerEventsModel* records = _playerModel ? _playerModel->Section<PlayerEventsModel>() : nullptr;
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stack.Lock();
  if (!event || !records || !stack) return;
  auto record = std::dynamic_pointer_cast<PlayerEventLevelsModel>(records->GetPlayerEventModel(*event));
  Engyn::Ref<MapViewController> prefab = MapViewController::LoadPrefab();
  // The last check before the push: a launch that fails up to here leaves the stack untouched.
  if (!record || !prefab) return;
  // The setup callback borrows record and event by reference, so it must run before this function
  // returns.
  Engyn::Ref<MapViewController> map = UIStackControllerExtension::InstantiateAndPushView<MapViewController>(
      *stack, prefab, [&](MapViewController& view) {
        view.SetupEventView(false, event->LevelModelCollection,
                            std::make_shared<EventLevelModeHandlers>(record, event), event);
      });
  if (!map) return;
  // Held weakly, so this launcher does not keep a closed map alive.
  _lastMap = map;
  map->KeepPopup(std::make_shared<EndEventPopupInserter>(ConfirmationPopupController::LoadTemplate(), event),
                 kEndEventPriority);
  map->KeepPopup(MakeTrophyInserter(_trophyPopupTemplate, event, record), kTrophyPriority);
}
