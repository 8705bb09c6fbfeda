/*
 * Holds a fixed sequence of offer actions and launches them one after another; a default-made list
 * launches nothing.
 */
#pragma once
#include <memory>
#include <vector>

#include "game/store/OfferAction.hpp"

// An offer's at-end actions in configuration order.
class ActionList {
 public:
  ActionList() = default;
  explicit ActionList(std::vector<std::shared_ptr<OfferAction>> actions) : _actions(std::move(actions)) {}

  // Null entries are skipped, so a parser that yields no action does not stop those after it.
  void TriggerActions() const {
    for (const auto& action : _actions)
      if (action) action->LaunchAction();
  }
  const std::vector<std::shared_ptr<OfferAction>>& Actions() const { return _actions; }

 private:
  std::vector<std::shared_ptr<OfferAction>> _actions;
};
