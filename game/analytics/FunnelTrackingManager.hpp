/*
 * Declares the stage between the funnel's callers and the event tracker. Level events are resolved
 * to steps, and each step becomes one operation with its additional data. The class keeps no
 * record of steps already sent, so tracking a step twice sends it twice.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "framework/server-sync/FunnelOperation.hpp"
#include "game/analytics/FunnelLevelEvent.hpp"
#include "game/analytics/FunnelStep.hpp"

namespace Lanternfold::ServerSync {
class IEventTracker;
}
class PlayerModel;

// The onboarding funnel's steps, as system events of the tracker ("%05d_NAME").
class FunnelTrackingManager {
 public:
  static constexpr const char* _kFunnelFormat = "00000";
  // The keys of the additional data, nested as game, then basic, then level.
  static constexpr const char* _kGameKey = "game";
  static constexpr const char* _kLevelKey = "level";
  static constexpr const char* _kBasicKey = "basic";

  FunnelTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker,
                        std::shared_ptr<PlayerModel> player);

  void TrackFunnelStep(FunnelStep step);
  void TrackFunnelLevelEvent(int32_t level, FunnelLevelEvent levelEvent);
  Lanternfold::ServerSync::FunnelOperation CreateOperation(FunnelStep step) const;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> CreateAdditionalData() const;
  // Runs `action` (may be empty) with the step named "<event>_<level>" when there is one.
  static bool IfCanFormStepDo(int32_t level, FunnelLevelEvent levelEvent,
                              const std::function<void(FunnelStep)>& action);

 private:
  // May be null: steps are then dropped before any operation is built.
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
  // May be null: the level is then reported as 0. Otherwise it is read anew for each operation.
  std::shared_ptr<PlayerModel> _player;
};
