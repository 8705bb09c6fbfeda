/*
 * Turns configured day names into a set of day numbers at parse time, then looks up the current
 * local day in that set at each validation.
 */
#include "game/store/WeekDaysRule.hpp"

#include <string>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/model/DateUtils.hpp"

using namespace Lanternfold::Attributes;

bool WeekDaysRule::Validate(const Offer&) const {
  return _activeDays.contains(static_cast<int>(DateUtils::NowLocal().DayOfWeek()));
}

std::shared_ptr<IRule> WeekDaysRuleParser::Parse(const AttrDic& attrRule) {
  std::set<int> days;
  AttrPtr<Attr> node;
  // A missing or non-list "days" leaves the set empty; a rule is still returned, not null.
  if (attrRule.TryGet("days", node) && node && node->IsList()) {
    const auto list = node->AsList();
    for (const auto& item : *list) {
      std::string name = item && item->IsValue() ? item->AsValue()->ToString() : std::string();
      for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      const auto& ids = DateUtils::ConfigDayOfWeeksIds();
      if (auto it = ids.find(name); it != ids.end()) {
        // Repeated names collapse in the set: "Monday" and "MONDAY" both become "monday" and add
        // at most one entry.
        days.insert(it->second);
      } else {
        Lanternfold::Base::Log::e("ERROR: Invalid day of week rule. Found invalid day: " + name);
      }
    }
  }
  return std::make_shared<WeekDaysRule>(std::move(days));
}
