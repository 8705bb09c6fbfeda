/*
 * Pairs a rule that compares an offer's shown count with the parser that builds it. The parser
 * hands its player pointer to each rule, and the base class gets the limit and the comparison.
 */
#pragma once
#include <memory>

#include "game/store/ValueCompareRuleParser.hpp"

class PlayerModel;

// "max_display": how many times this offer was started for the player; adds no history entry.
class DisplayCountComparerRule : public ValueCompareOfferRule {
 public:
  DisplayCountComparerRule(int64_t value, CompareFunc func, std::weak_ptr<PlayerModel> playerData)
      : ValueCompareOfferRule(value, func), _playerData(std::move(playerData)) {}
  int64_t GetValueToCompare(const Offer& offer) const override;

 private:
  // Weak, so a rule does not keep the player alive; once the player is gone the count reads as 0.
  std::weak_ptr<PlayerModel> _playerData;
};

class DisplayCountComparerRuleParser : public ValueCompareRuleParser {
 public:
  explicit DisplayCountComparerRuleParser(std::weak_ptr<PlayerModel> playerModel)
      : _playerModel(std::move(playerModel)) {}
  std::string_view Key() const override { return "max_display"; }

 protected:
  // The row itself is not used: value and comparison arrive already parsed.
  std::shared_ptr<IRule> CreateRule(int64_t value, CompareFunc compareFunc,
                                    const Lanternfold::Attributes::AttrDic&) override {
    return std::make_shared<DisplayCountComparerRule>(value, compareFunc, _playerModel);
  }

 private:
  std::weak_ptr<PlayerModel> _playerModel;
};
