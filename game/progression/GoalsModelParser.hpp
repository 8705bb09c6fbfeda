#pragma once
#include <memory>

#include "framework/attributes/Attr.hpp"
#include "game/progression/GoalModelParser.hpp"

class ConfigModel;
class GoalsModel;
class PlayerModel;
namespace Lanternfold::ScriptEvents {
class IScriptEventProcessor;
}

// Reads the player's general goal states, the save's "goals" list (empty when missing), into the
// player's goals model, which then listens once the player is initialised. The section is read
// only: the player's writer leaves it out, so Serialize serves tools and tests. A state whose id no
// configured goal has is dropped; a repeated id keeps the first state, with one error line.
class GoalsModelParser {
 public:
  GoalsModelParser(std::shared_ptr<GoalsModel> goals, std::shared_ptr<ConfigModel> config,
                   std::shared_ptr<Lanternfold::ScriptEvents::IScriptEventProcessor> scriptEventDispatcher,
                   std::weak_ptr<PlayerModel> playerModel);

  void Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(const GoalsModel& goals);

 private:
  std::shared_ptr<GoalsModel> _goals;
  std::shared_ptr<ConfigModel> _config;
  std::shared_ptr<Lanternfold::ScriptEvents::IScriptEventProcessor> _scriptEventDispatcher;
  std::weak_ptr<PlayerModel> _playerModel;
  GoalModelParser _goalParser;
};
