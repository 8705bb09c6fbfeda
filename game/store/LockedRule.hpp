/*
 * Ties an offer's display to an unlock kept in the player's store section. The parser ignores its
 * attributes, because the rule needs nothing beyond the player: the offer to look up arrives with
 * each Validate call.
 */
#pragma once
#include <memory>

#include "game/store/IRuleParser.hpp"

class PlayerModel;

// "locked": holds once another offer's end actions unlocked this one on the device.
class LockedRule : public IRule {
 public:
  explicit LockedRule(std::weak_ptr<PlayerModel> playerData) : _playerData(std::move(playerData)) {}
  bool Validate(const Offer& offer) const override;

 private:
  // Weak, as a shared pointer would close an ownership cycle through the player's store section.
  std::weak_ptr<PlayerModel> _playerData;
};

class LockedRuleParser : public IRuleParser {
 public:
  explicit LockedRuleParser(std::weak_ptr<PlayerModel> playerModel) : _playerModel(std::move(playerModel)) {}
  std::string_view Key() const override { return "locked"; }
  std::shared_ptr<IRule> Parse(const Lanternfold::Attributes::AttrDic&) override {
    return std::make_shared<LockedRule>(_playerModel);
  }

 private:
  std::weak_ptr<PlayerModel> _playerModel;
};
