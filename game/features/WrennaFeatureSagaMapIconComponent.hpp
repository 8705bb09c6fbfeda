#pragma once
#include <cstdint>

#include "game/map/IFeatureIconComponent.hpp"
#include "platform/engyn/core/Object.hpp"

// The title and map icon of the cat-feeding event. Until that event's subsystem runs it, the event has
// finished: never active, nothing to collect, and its state never changes.
class WrennaFeatureSagaMapIconComponent : public Engyn::Object, public IFeatureIconComponent {
 public:
  bool IsActive() const override { return false; }
  bool IsUnlocked() const override { return false; }
  bool IsRewardToCollect() const override { return false; }
  int32_t MinLevel() const override { return 0; }
  FeatureIconState State() const override { return FeatureIconState::FEATURE_FINISHED; }
};
