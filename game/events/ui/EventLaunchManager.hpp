#pragma once
#include <map>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/events/ui/IEventTypeLauncher.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

class GameModel;

// Opens the running event through the launcher of its kind: a level event's map, or the update
// popup for an event of a newer app. A tournament has no launcher (it plays on the campaign's map).
class EventLaunchManager : public Engyn::Behaviour {
  ENGYN_TYPE(EventLaunchManager, (Engyn::Behaviour))
 public:
  static constexpr const char* kNoLauncherText =
      "[EventLaunchManager] No launcher for the running event of kind ";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_trophyPopupPrefab", _trophyPopupPrefab);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<EventLaunchManager>& d);

  // Nothing when no event runs, the player is below the events' level or its kind has no launcher.
  virtual void LaunchEvent();
  // None for a kind without one.
  IEventTypeLauncher* Launcher(EventModel::EventType type) const;

 protected:
  void Awake() override;

 private:
  void RegisterLaunchers();

  Engyn::Ref<Lanternfold::GUIControl::UIViewController> _trophyPopupPrefab;
  std::shared_ptr<GameModel> _gameModel;
  std::map<EventModel::EventType, std::shared_ptr<IEventTypeLauncher>> _launchers;
};
