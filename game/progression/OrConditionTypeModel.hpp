/*
 * Combines the inner conditions so that the first one to accept an event or the player's state
 * decides the result.
 */
#pragma once
#include "game/progression/ConditionContainerTypeModel.hpp"

// Holds when one inner condition holds; without inner conditions it never does.
class OrConditionTypeModel : public ConditionContainerTypeModel {
 public:
  using ConditionContainerTypeModel::ConditionContainerTypeModel;

  bool ValidateEvent(
      const std::shared_ptr<PlayerModel>& player,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& eventData) override {
    // Stops at the first hit: with results false, true, true the third condition is never called,
    // so an inner condition must not count on seeing each event.
    for (const auto& condition : _conditions)
      if (condition->ValidateEvent(player, eventData)) return true;
    return false;
  }
  bool ValidateModel(const std::shared_ptr<PlayerModel>& player) override {
    for (const auto& condition : _conditions)
      if (condition->ValidateModel(player)) return true;
    return false;
  }
};
