#pragma once
#include <memory>
#include <string>

#include "game/store/OfferAction.hpp"

class PlayerModel;

// The at-end actions, each naming its target offer by product id ("offer"). They hold the player
// weakly: the player reaches the offers through its store section.
class UnlockOfferAction : public OfferAction {
 public:
  UnlockOfferAction(std::string offerId, std::weak_ptr<PlayerModel> playerModel)
      : _offerId(std::move(offerId)), _playerModel(std::move(playerModel)) {}
  void LaunchAction() const override;
  const std::string& OfferId() const { return _offerId; }

 private:
  std::string _offerId;
  std::weak_ptr<PlayerModel> _playerModel;
};

class RemoveUnlockOfferAction : public OfferAction {
 public:
  RemoveUnlockOfferAction(std::string offerId, std::weak_ptr<PlayerModel> playerModel)
      : _offerId(std::move(offerId)), _playerModel(std::move(playerModel)) {}
  void LaunchAction() const override;

 private:
  std::string _offerId;
  std::weak_ptr<PlayerModel> _playerModel;
};

// Puts the target offer into its cooldown from now, so that it counts as just finished.
class StartOfferCooldownAction : public OfferAction {
 public:
  StartOfferCooldownAction(std::string offerId, std::weak_ptr<PlayerModel> playerModel)
      : _offerId(std::move(offerId)), _playerModel(std::move(playerModel)) {}
  void LaunchAction() const override;

 private:
  std::string _offerId;
  std::weak_ptr<PlayerModel> _playerModel;
};

// Reads "offer" and makes the action A.
template <class A>
class OfferTargetActionParser : public OfferActionParser {
 public:
  explicit OfferTargetActionParser(std::weak_ptr<PlayerModel> playerModel)
      : _playerModel(std::move(playerModel)) {}
  std::shared_ptr<OfferAction> Parse(const Lanternfold::Attributes::AttrDic& valueAsDic) const override;

 private:
  std::weak_ptr<PlayerModel> _playerModel;
};

using UnlockOfferActionParser = OfferTargetActionParser<UnlockOfferAction>;
using RemoveUnlockOfferActionParser = OfferTargetActionParser<RemoveUnlockOfferAction>;
using StartOfferCooldownActionParser = OfferTargetActionParser<StartOfferCooldownAction>;
