/*
 * Implements the tracking interface on top of a shared event tracker. The tracker arrives either
 * through the constructor or by field injection after default construction, and both tracking
 * calls end in one private method that uses it.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/shell/IInGameNotificationTrackingManager.hpp"
#include "platform/engyn/core/Object.hpp"

// Sends the toasts' show and click events with the message kind's name.
class InGameNotificationTrackingManager : public Engyn::Object, public IInGameNotificationTrackingManager {
 public:
  // The event names and payload keys are what the receiving side sees, so changing one splits the
  // recorded data from what was sent before.
  static constexpr const char* kShowEvent = "ingamemessage.show";
  static constexpr const char* kClickEvent = "ingamemessage.click";
  static constexpr const char* kMessageKey = "ingamemessage";
  static constexpr const char* kTypeKey = "notification_type";

  // Leaves the tracker empty for the container to fill.
  InGameNotificationTrackingManager() = default;
  explicit InGameNotificationTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker)
      : _tracker(std::move(tracker)) {}

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<InGameNotificationTrackingManager>& d) {
    // Optional, so the object can be built where no tracker is registered.
    d.Field(&InGameNotificationTrackingManager::_tracker, Lanternfold::Dependency::OptionalDependency());
  }

  void TrackNotificationShow(GameNotificationMessage::MessageType type) override;
  void TrackNotificationClick(GameNotificationMessage::MessageType type) override;

 private:
  void Track(const char* eventName, GameNotificationMessage::MessageType type);
  // Shared ownership keeps the tracker alive as long as this object; it may be null, so test it
  // before use.
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
};
