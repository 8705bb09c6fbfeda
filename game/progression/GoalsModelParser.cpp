/*
 * Loads a saved list of goal states into an existing GoalsModel and writes such a list back. Each
 * entry goes through the single-goal parser, and the surviving states are handed over in one Init
 * call together with the definitions, the processor and the player.
 */
#include "game/progression/GoalsModelParser.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Log.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/progression/GoalsModel.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

GoalsModelParser::GoalsModelParser(
    std::shared_ptr<GoalsModel> goals, std::shared_ptr<ConfigModel> config,
    std::shared_ptr<Lanternfold::ScriptEvents::IScriptEventProcessor> scriptEventDispatcher,
    std::weak_ptr<PlayerModel> playerModel)
    : _goals(std::move(goals)),
      _config(config),
      _scriptEventDispatcher(std::move(scriptEventDispatcher)),
      _playerModel(std::move(playerModel)),
      _goalParser(std::move(config)) {}

void GoalsModelParser::Parse(const AttrPtr<Attr>& data) {
  if (!_goals) return;
  GoalsModel::GoalStates states;
  if (data && data->IsList()) {
    const AttrPtr<AttrList> entries = data->AsList();
    for (const auto& entry : *entries) {
      std::shared_ptr<GoalModel> goal = _goalParser.Parse(AttrPtr<Attr>(entry));
      // An undefined id is dropped here without a log line.
      if (!goal) continue;
      bool repeated = false;
      // Init would drop a repeat too, but silently; checking here allows the error line. Saved ids
      // a, b, a give the states a, b and one line.
      for (const auto& kept : states) repeated = repeated || kept->Id() == goal->Id();
      if (repeated) {
        Log::e("The saved goal \"" + Engyn::LoggedText(goal->Id()) +
               "\" is there twice: the first one is kept");
        continue;
      }
      states.push_back(std::move(goal));
    }
  }
  // Runs even when the data is missing or not a list, so the model still gets its definitions and
  // waits for the player.
  _goals->Init(std::move(states), _config ? _config->Goals() : nullptr, _scriptEventDispatcher, _playerModel);
}

AttrPtr<Attr> GoalsModelParser::Serialize(const GoalsModel& goals) {
  auto list = MakeAttr<AttrList>();
  for (const auto& goal : goals.Goals()) list->Add(_goalParser.Serialize(goal));
  return list;
}
