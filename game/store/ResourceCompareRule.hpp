/*
 * Pairs a rule that compares one resource amount with the parser that makes it; the parser hands
 * its own player reference on to each rule.
 */
#pragma once
#include <memory>

#include "game/model/ResourceType.hpp"
#include "game/store/ValueCompareRuleParser.hpp"

class PlayerModel;

// "resource" {"type"}: the player's current amount of that resource.
class ResourceCompareRule : public ValueCompareRule {
 public:
  ResourceCompareRule(int64_t value, CompareFunc func, std::weak_ptr<PlayerModel> playerModel,
                      ResourceType resourceType)
      : ValueCompareRule(value, func), _playerModel(std::move(playerModel)), _resourceType(resourceType) {}
  int64_t ValueToCompare() const override;

 private:
  // Weak, so an offer's rules do not keep the player alive; it has to be locked at each use.
  std::weak_ptr<PlayerModel> _playerModel;
  ResourceType _resourceType;
};

class ResourceCompareRuleParser : public ValueCompareRuleParser {
 public:
  explicit ResourceCompareRuleParser(std::weak_ptr<PlayerModel> playerModel)
      : _playerModel(std::move(playerModel)) {}
  // RuleListParser registers the parser under this text, so it must match the key used in the
  // configuration.
  std::string_view Key() const override { return "resource"; }

 protected:
  std::shared_ptr<IRule> CreateRule(int64_t value, CompareFunc compareFunc,
                                    const Lanternfold::Attributes::AttrDic& attrRule) override;

 private:
  std::weak_ptr<PlayerModel> _playerModel;
};
