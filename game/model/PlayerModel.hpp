#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/model/IPlayerResources.hpp"
#include "game/model/PlayerModelRewardStackStates.hpp"
#include "game/model/ResourcePool.hpp"
#include "platform/engyn/core/IDisposable.hpp"

class IGameProductProvider;

// The player's state: the wallet, the claimed reward-stack entries and the one-time offers bought.
// One instance for the run; the wallet keeps its identity.
class PlayerModel : public Engyn::Object, public IPlayerResources, public Engyn::IDisposable {
 public:
  PlayerModel();
  ~PlayerModel() override;

  ResourcePool& Resources() override { return _resources; }
  const ResourcePool& Resources() const { return _resources; }
  PlayerModelRewardStackStates& RewardStackStates() { return *_rewardStackStates; }
  void SetRewardStackStates(std::shared_ptr<PlayerModelRewardStackStates> states);
  std::vector<std::string>& OneTimeOffersBought() { return _oneTimeOffersBought; }
  void SetOneTimeOffersBought(std::vector<std::string> offers) { _oneTimeOffersBought = std::move(offers); }

  // Keeps the services the model reads from the root (those bound so far).
  void InitServiceDependencies();
  // A bought product's reward: records a one-time offer of the catalogue, then gives the reward
  // (category "store", the pack id as subcategory).
  void OnPurchaseComplete(const ResourcePool& reward, const std::string& packId);
  void Dispose() override {}

 private:
  ResourcePool _resources;
  std::shared_ptr<PlayerModelRewardStackStates> _rewardStackStates;
  std::vector<std::string> _oneTimeOffersBought;
  std::shared_ptr<IGameProductProvider> _productDataProvider;
};
