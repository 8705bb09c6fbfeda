/*
 * Declares the sender of the subscription screen event. The tracker arrives either through the
 * container, which fills the private field, or through the second constructor; ScreenOpen checks
 * it on each call.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/store/ISubscriptionsTrackingManager.hpp"
#include "platform/engyn/core/Object.hpp"

class SubscriptionsTrackingManager : public Engyn::Object, public ISubscriptionsTrackingManager {
 public:
  static constexpr const char* ScreenOpenEvent = "subscriptions.screen_open";

  // The container works on a default-constructed object, so the tracker stays null until this
  // field has been filled.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<SubscriptionsTrackingManager>& d) {
    // The offline game binds no tracker: nothing is tracked then.
    d.Field(&SubscriptionsTrackingManager::_tracker, Lanternfold::Dependency::OptionalDependency());
  }

  SubscriptionsTrackingManager() = default;
  explicit SubscriptionsTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker)
      : _tracker(std::move(tracker)) {}

  void ScreenOpen(SubscriptionsTrackingScreenSource source) override;

 private:
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
};
