#pragma once
#include <functional>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/events/ui/IEventTypeLauncher.hpp"
#include "platform/engyn/scene/Ref.hpp"

class LevelEventModel;
class MapViewController;
class PlayerEventLevelsModel;
class PlayerModel;
class PopupInserter;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// A level event: its map pushed over the screens, with the event's end popup and its trophy
// popup queued on it.
class EventLevelsLauncher : public Engyn::Object, public IEventTypeLauncher {
 public:
  static constexpr int32_t kEndEventPriority = 0;
  static constexpr int32_t kTrophyPriority = 1;
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<EventLevelsLauncher>& d);

  explicit EventLevelsLauncher(Engyn::Ref<Lanternfold::GUIControl::UIViewController> trophyPopupTemplate);

  EventModel::EventType Type() const override { return EventModel::EventType::LEVELS; }
  void LaunchEvent(const std::shared_ptr<EventModel>& eventModel) override;

  // The map last pushed; none before a launch or once it is gone.
  Engyn::Ref<MapViewController> LastMap() const;

 private:
  Engyn::Ref<Lanternfold::GUIControl::UIViewController> _trophyPopupTemplate;
  std::shared_ptr<PlayerModel> _playerModel;
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
  Engyn::WeakRef<MapViewController> _lastMap;
};
