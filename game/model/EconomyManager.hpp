#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/IEconomyManager.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ResourcePoolParser.hpp"

class ConfigModel;
class PlayerModel;

// The economy's fixed rewards, read from the configuration's "economy" tab on first use and kept
// for the rest of the run.
class EconomyManager : public Engyn::Object, public IEconomyManager {
 public:
  EconomyManager() = default;
  EconomyManager(std::shared_ptr<ConfigModel> configModel, std::shared_ptr<PlayerModel> playerModel)
      : _configModel(std::move(configModel)), _playerModel(std::move(playerModel)) {}

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<EconomyManager>& d) {
    d.Field(&EconomyManager::_configModel, Lanternfold::Dependency::RequiredDependency());
    d.Field(&EconomyManager::_playerModel, Lanternfold::Dependency::RequiredDependency());
  }

  // A kind whose key the "economy" tab lacks has no reward, and nothing is kept for it.
  [[nodiscard]] bool TryGetReward(QPEconomy::RewardType rewardType, ResourcePool& reward) override;
  bool ApplyReward(QPEconomy::RewardType rewardType) override;
  std::string GetGoldRewardAmount(QPEconomy::RewardType rewardType) override;
  void SetBoardTracker(std::weak_ptr<IBoardTrackingInfoHelper> boardTrackingInfoHelper) override {
    _boardTrackingInfoHelper = std::move(boardTrackingInfoHelper);
  }

 private:
  ResourcePoolParser _rewardParser;
  std::vector<std::pair<QPEconomy::RewardType, ResourcePool>> _rewards;
  std::weak_ptr<IBoardTrackingInfoHelper> _boardTrackingInfoHelper;
  std::shared_ptr<ConfigModel> _configModel;
  std::shared_ptr<PlayerModel> _playerModel;
};
