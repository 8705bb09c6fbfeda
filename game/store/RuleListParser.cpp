/*
 * Turns an offer's rule configuration into one flat RuleList. The constructor registers a parser
 * for each known key, and Parse looks every key up and appends the rule it gets, so dictionaries
 * with one and two keys give three rules.
 */
#include "game/store/RuleListParser.hpp"

#include "framework/attributes/AttrList.hpp"
#include "game/store/DisplayCountComparerRule.hpp"
#include "game/store/InvalidRule.hpp"
#include "game/store/LevelCompareRule.hpp"
#include "game/store/LockedRule.hpp"
#include "game/store/ResourceCompareRule.hpp"
#include "game/store/StartTimeRuleParser.hpp"
#include "game/store/WeekDaysRule.hpp"

using namespace Lanternfold::Attributes;

RuleListParser::RuleListParser(const std::shared_ptr<PlayerModel>& playerModel)
    : _defaultParser(std::make_shared<InvalidRuleParser>()) {
  AddParser(std::make_shared<LevelCompareRuleParser>(playerModel));
  AddParser(std::make_shared<ResourceCompareRuleParser>(playerModel));
  AddParser(std::make_shared<WeekDaysRuleParser>());
  AddParser(std::make_shared<StartTimeRuleParser>());
  AddParser(std::make_shared<LockedRuleParser>(playerModel));
  AddParser(std::make_shared<DisplayCountComparerRuleParser>(playerModel));
}

// A parser added later under the same key replaces the earlier one.
void RuleListParser::AddParser(std::shared_ptr<IRuleParser> parser) {
  if (!parser) return;
  // Copied out first, because the parser is moved from in the next statement.
  std::string key(parser->Key());
  _ruleParsers[std::move(key)] = std::move(parser);
}

std::shared_ptr<const RuleList> RuleListParser::Parse(const AttrPtr<Attr>& data) {
  std::vector<std::shared_ptr<IRule>> rules;
  // Gives an empty list, which ValidateRules accepts for any offer.
  if (!data || !data->IsList()) return std::make_shared<RuleList>();
  const auto list = data->AsList();
  rules.reserve(static_cast<size_t>(list->Count()));
  for (const auto& element : *list) {
    // Skipped without a rule, unlike an unknown key, which adds one that fails.
    if (!element || !element->IsDic()) continue;
    const auto dic = element->AsDic();
    for (const auto& [key, value] : *dic) {
      auto it = _ruleParsers.find(key);
      IRuleParser& parser = it != _ruleParsers.end() ? *it->second : *_defaultParser;
      // A value that is no dictionary becomes an empty one, so the parser still runs and the key
      // is not silently dropped.
      const auto parameters = value && value->IsDic() ? value->AsDic() : MakeAttr<AttrDic>();
      rules.push_back(parser.Parse(*parameters));
    }
  }
  return std::make_shared<RuleList>(std::move(rules));
}
