/*
 * Looks the amount up when ValueToCompare is called, not when the rule is parsed, so a long-lived
 * rule follows the player's spending.
 */
#include "game/store/ResourceCompareRule.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"

int64_t ResourceCompareRule::ValueToCompare() const {
  // A player that no longer exists counts as owning 0.
  auto player = _playerModel.lock();
  return player ? QPResourcesUtils::GetResource(player.get(), _resourceType) : 0;
}

std::shared_ptr<IRule> ResourceCompareRuleParser::CreateRule(
    int64_t value, CompareFunc compareFunc, const Lanternfold::Attributes::AttrDic& attrRule) {
  const auto type = QPResourcesUtils::ResourceNameToType(attrRule.GetValue("type")->ToString());
  return std::make_shared<ResourceCompareRule>(value, compareFunc, _playerModel, type);
}
