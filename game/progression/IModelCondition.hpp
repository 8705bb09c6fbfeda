#pragma once
#include <cstdint>
#include <memory>

#include "framework/attributes/Attr.hpp"
#include "framework/script-events/IScriptCondition.hpp"

class PlayerModel;

// Decides whether something counts as a repetition of a goal: a script event it matches, then
// validates, or the player's state by itself. The player is passed for the call only (none once
// it is gone).
class IModelCondition : public Lanternfold::ScriptEvents::IScriptCondition {
 public:
  // How many validations the goal needs from this condition; 0 never blocks completion.
  virtual int32_t RequiredRepetitions() const = 0;
  // Whether an event that Matches counts as one repetition.
  virtual bool ValidateEvent(
      const std::shared_ptr<PlayerModel>& playerModel,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& eventData) = 0;
  // Whether the player's state counts as a repetition by itself.
  virtual bool ValidateModel(const std::shared_ptr<PlayerModel>& playerModel) = 0;
};
