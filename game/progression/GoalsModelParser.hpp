#pragma once
#include <memory>

#include "framework/attributes/Attr.hpp"

class ConfigModel;
class GoalsModel;
class PlayerModel;
namespace Lanternfold::ScriptEvents {
class IScriptEventProcessor;
}

// Reads the player's goal records (a list, empty when missing) into the goals model it was given.
// The player model is held weakly: once it is gone the goals are read without it.
class GoalsModelParser {
 public:
  GoalsModelParser(std::shared_ptr<GoalsModel> goals, std::shared_ptr<ConfigModel> config,
                   std::shared_ptr<Lanternfold::ScriptEvents::IScriptEventProcessor> scriptEventDispatcher,
                   std::weak_ptr<PlayerModel> playerModel)
      : _goals(std::move(goals)),
        _config(std::move(config)),
        _scriptEventDispatcher(std::move(scriptEventDispatcher)),
        _playerModel(std::move(playerModel)) {}

  void Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);

 private:
  std::shared_ptr<GoalsModel> _goals;
  std::shared_ptr<ConfigModel> _config;
  std::shared_ptr<Lanternfold::ScriptEvents::IScriptEventProcessor> _scriptEventDispatcher;
  std::weak_ptr<PlayerModel> _playerModel;
};
