/*
 * Makes an offer depend on the player's level. The parser turns a value and a comparison into a
 * rule and passes on its own weak player pointer. The rule keeps no level of its own:
 * ValueToCompare fetches it when the rule is evaluated, so progress made after parsing counts.
 */
#pragma once
#include <memory>

#include "game/store/ValueCompareRuleParser.hpp"

class PlayerModel;

// "level": the player's highest level reached in any language.
class LevelCompareRule : public ValueCompareRule {
 public:
  LevelCompareRule(int64_t value, CompareFunc func, std::weak_ptr<PlayerModel> playerData)
      : ValueCompareRule(value, func), _playerData(std::move(playerData)) {}
  int64_t ValueToCompare() const override;

 private:
  // Weak: the player reaches the offers through its store section.
  std::weak_ptr<PlayerModel> _playerData;
};

class LevelCompareRuleParser : public ValueCompareRuleParser {
 public:
  explicit LevelCompareRuleParser(std::weak_ptr<PlayerModel> playerModel)
      : _playerModel(std::move(playerModel)) {}
  std::string_view Key() const override { return "level"; }

 protected:
  std::shared_ptr<IRule> CreateRule(int64_t value, CompareFunc compareFunc,
                                    const Lanternfold::Attributes::AttrDic&) override {
    return std::make_shared<LevelCompareRule>(value, compareFunc, _playerModel);
  }

 private:
  // Only handed on to the rules; the parser itself never locks it.
  std::weak_ptr<PlayerModel> _playerModel;
};
