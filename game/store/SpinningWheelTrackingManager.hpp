/*
 * Declares the sender of the wheel's tracking events, which works with both, one or none of its
 * two collaborators. They arrive by field injection after default construction, or directly
 * through the second constructor. The public methods share them through Level and Send, where the
 * null checks sit.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/store/ISpinningWheelTrackingManager.hpp"
#include "platform/engyn/core/Object.hpp"

class SpinningWheelTrackingManager : public Engyn::Object, public ISpinningWheelTrackingManager {
 public:
  // These three names reach the tracker unchanged.
  static constexpr const char* OpenEvent = "spinningwheel.open";
  static constexpr const char* SpinStartedEvent = "spinningwheel.spinstarted";
  static constexpr const char* RewardsGivenEvent = "spinningwheel.rewards_given";

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<SpinningWheelTrackingManager>& d) {
    // The offline game binds no tracker: nothing is tracked then.
    d.Field(&SpinningWheelTrackingManager::_tracker, Lanternfold::Dependency::OptionalDependency());
    // Unbound, events that carry a level send 0 for it.
    d.Field(&SpinningWheelTrackingManager::_playerModel, Lanternfold::Dependency::OptionalDependency());
  }

  SpinningWheelTrackingManager() = default;
  // Sets both collaborators without injection; either may be null.
  SpinningWheelTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker,
                               std::shared_ptr<PlayerModel> player)
      : _tracker(std::move(tracker)), _playerModel(std::move(player)) {}

  void TrackOpenUI(const std::string& source) override;
  void TrackSpinStart(SpinningWheelTrackingSpinningSource spinSource) override;
  void TrackRewardGiven(const ResourcePool& resourcePool) override;

 private:
  int32_t Level() const;
  // Takes only the inner fields; the enclosing "spinningwheel" dictionary is added inside.
  void Send(const char* name,
            Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> fields) const;

  // Shared ownership keeps the tracker alive as long as this object; null turns each event into a
  // no-op.
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
  std::shared_ptr<PlayerModel> _playerModel;
};
