/*
 * Declares the launcher chosen by the FOR_OTHER_VERSION event type, with the keys of its popup's
 * texts and the two services filled in at launch.
 */
#pragma once
#include "framework/dependency/ServiceDependency.hpp"
#include "game/events/ui/IEventTypeLauncher.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Hardware {
class INativeUtils;
}

// An event for a newer app: a popup asking for the update, whose button opens the store.
class EventNeedToUpdateLauncher : public Engyn::Object, public IEventTypeLauncher {
 public:
  static constexpr const char* kTitle = "event_update_required_title";
  static constexpr const char* kDescription = "event_update_required_desc";
  static constexpr const char* kButton = "alert_ok";

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<EventNeedToUpdateLauncher>& d);

  EventModel::EventType Type() const override { return EventModel::EventType::FOR_OTHER_VERSION; }
  void LaunchEvent(const std::shared_ptr<EventModel>& eventModel) override;

 private:
  // Weak, so the launcher does not keep the screen stack alive; each launch locks it anew.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
  // Stays null when the optional dependency is not there.
  std::shared_ptr<Lanternfold::Hardware::INativeUtils> _nativeUtils;
};
