/*
 * Holds the event's configured limits and milestone chain between configuration loads; before the
 * first one they are zero and empty.
 */
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "game/features/Feature.hpp"
#include "game/features/WrennaMilestone.hpp"
#include "game/model/ResourcePoolParser.hpp"

class WrennaFeature;

// The cat-feeding table's own globals and its milestone chain, sorted by goal.
class WrennaFeatureModel : public FeatureModel<WrennaFeature> {
 public:
  static constexpr const char* kReplayMaxAmountKey = "replay_max_amount";
  static constexpr const char* kFoodBoardPercentageKey = "food_board_percentage";
  static constexpr const char* kFoodBoardMinAmountKey = "food_board_min_amount";
  // Read from the feature's table itself, whereas the three keys above come from its globals.
  static constexpr const char* kMilestonesKey = "milestones";

  int32_t FeatureMaxResetAmount() const { return _featureMaxResetAmount; }
  float FoodBoardPercentage() const { return _foodBoardPercentage; }
  int32_t FoodBoardMinAmount() const { return _foodBoardMinAmount; }
  // A view into the model's own vector, not a copy. SetMilestones replaces that vector, so a span
  // or milestone pointer taken before it must not be used afterwards.
  std::span<const WrennaMilestone> Milestones() const { return _milestones; }
  int32_t MilestoneCount() const { return static_cast<int32_t>(_milestones.size()); }

  // Rebuilds the chain from the table's "milestones": cleared, parsed in row order, then sorted.
  void SetMilestones(const AttrDic& featureConfig);

 protected:
  void SetConfig(const AttrDic& featureConfig, const AttrDic& featureConfigGlobals) override;

 private:
  // Zero allows no restart of the chain.
  int32_t _featureMaxResetAmount = 0;
  float _foodBoardPercentage = 0;
  int32_t _foodBoardMinAmount = 0;
  std::vector<WrennaMilestone> _milestones;
  ResourcePoolParser _poolParser;
};
