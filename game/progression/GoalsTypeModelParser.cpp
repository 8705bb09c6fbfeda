/*
 * Builds the set of goal definitions from a configuration list, keeping one bad entry from
 * stopping the rest. Each entry is parsed on its own: an exception is logged and the entry
 * skipped, and GoalsTypeModel::Add refuses a repeated id. The default constructor supplies the
 * standard condition and reward parsers, while the other one accepts replacements.
 */
#include "game/progression/GoalsTypeModelParser.hpp"

#include <exception>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/FamilyParser.hpp"
#include "framework/base/Log.hpp"
#include "game/model/ResourcesRewardParser.hpp"
#include "game/progression/AndConditionTypeModelParser.hpp"
#include "game/progression/OrConditionTypeModelParser.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

// A reader's message can carry a configured text (an unknown type): bounded, without control bytes.
std::string Printable(std::string_view message) {
  // The limit of 256 counts bytes and applies before the replacement, so the result is never
  // longer than that.
  std::string out(message.substr(0, 256));
  // The cast matters where char is signed: byte 0xC3 would be -61, below 0x20, and be replaced
  // although it is no control byte. A line break between a and b gives "a?b".
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

}  // namespace

std::shared_ptr<GoalTypeModelParser::ConditionsParser> GoalsTypeModelParser::MakeConditionsParser() {
  // Each call builds a new family, so parsers made this way share no instance.
  return std::make_shared<FamilyParser<std::shared_ptr<IModelCondition>>>(
      std::vector<std::shared_ptr<IChildParser<std::shared_ptr<IModelCondition>>>>{
          std::make_shared<AndConditionTypeModelParser>(), std::make_shared<OrConditionTypeModelParser>()});
}

GoalsTypeModelParser::GoalsTypeModelParser()
    : GoalsTypeModelParser(MakeConditionsParser(), std::make_shared<ResourcesRewardParser>()) {}

GoalsTypeModelParser::GoalsTypeModelParser(
    std::shared_ptr<GoalTypeModelParser::ConditionsParser> conditionsParser,
    std::shared_ptr<GoalTypeModelParser::RewardParser> rewardParser)
    : _goalParser(std::move(conditionsParser), std::move(rewardParser)) {}

std::shared_ptr<GoalsTypeModel> GoalsTypeModelParser::Parse(const AttrPtr<Attr>& data) {
  auto goals = std::make_shared<GoalsTypeModel>();
  // No data gives an empty set rather than null, so a caller can use the result directly.
  if (!data) return goals;
  const AttrPtr<AttrList> entries = data->AsList();
  for (const auto& entry : *entries) {
    std::shared_ptr<GoalTypeModel> goal;
    try {
      goal = _goalParser.Parse(AttrPtr<Attr>(entry));
    } catch (const std::exception& e) {
      // The failed parse returned no goal, so the id is read again from the entry; a null entry is
      // logged with an empty id.
      const std::string id =
          entry ? AttrPtr<Attr>(entry)->AsDic()->GetValue("id")->ToString() : std::string();
      Log::e("The goal \"" + Engyn::LoggedText(id) + "\" was left out: " + Printable(e.what()));
      continue;
    }
    // Passed as a copy, not moved, because the log line still needs goal after a refusal. The goal
    // parser does not return null, so a refusal here means a repeated id.
    if (!goals->Add(goal))
      Log::e("The goal \"" + Engyn::LoggedText(goal->Id()) + "\" is defined twice: the first one is kept");
  }
  return goals;
}
