/*
 * Hands the running event to the launcher registered for its kind. The launchers sit in a table
 * keyed by the type each one reports, filled on waking or at the latest on the first launch. A
 * launch injects the game model, asks its events model for the running event and looks the kind
 * up; a kind without a launcher is logged and otherwise ignored.
 */
#include "game/events/ui/EventLaunchManager.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/ui/EventLevelsLauncher.hpp"
#include "game/events/ui/EventNeedToUpdateLauncher.hpp"
#include "game/model/GameModel.hpp"

namespace {

std::string KindName(EventModel::EventType type) {
  return ToString(type);
}

}  // namespace

void EventLaunchManager::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EventLaunchManager>& d) {
  // Optional: without a game model LaunchEvent() returns quietly.
  d.Field(&EventLaunchManager::_gameModel, Lanternfold::Dependency::OptionalDependency());
}

void EventLaunchManager::Awake() {
  RegisterLaunchers();
}

void EventLaunchManager::RegisterLaunchers() {
  // Called from both Awake() and LaunchEvent(), so the table is built once. The trophy popup
  // prefab is handed over at that moment; a later change of the field does not reach the launcher.
  if (!_launchers.empty()) return;
  for (std::shared_ptr<IEventTypeLauncher> launcher :
       {std::shared_ptr<IEventTypeLauncher>(std::make_shared<EventLevelsLauncher>(_trophyPopupPrefab)),
        std::shared_ptr<IEventTypeLauncher>(std::make_shared<EventNeedToUpdateLauncher>())})
    _launchers[launcher->Type()] = launcher;
}

IEventTypeLauncher* EventLaunchManager::Launcher(EventModel::EventType type) const {
  auto found = _launchers.find(type);
  // The table keeps ownership, so the pointer must not be deleted or kept beyond this manager.
  return found == _launchers.end() ? nullptr : found->second.get();
}

void EventLaunchManager::LaunchEvent() {
  Lanternfold::Dependency::Services::Inject(*this);
  RegisterLaunchers();
  if (!_gameModel || !_gameModel->EventsModel()) return;
  _gameModel->EventsModel()->DoWithRunningEvent(
      [this](const std::shared_ptr<EventModel>& event) {
        if (!event) return;
        IEventTypeLauncher* launcher = Launcher(event->Type());
        // A tournament plays on the campaign's map, entered from its own button.
        if (!launcher) {
          Lanternfold::Base::Log::w(kNoLauncherText + KindName(event->Type()));
          return;
        }
        launcher->LaunchEvent(event);
      },
      nullptr);
}
