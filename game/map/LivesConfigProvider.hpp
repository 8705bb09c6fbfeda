#pragma once
#include <cstdint>
#include <memory>

#include "game/map/ILivesConfigProvider.hpp"
#include "platform/engyn/core/Object.hpp"

class ConfigModel;
namespace Lanternfold::AppEvents {
class IAppEvents;
}

// Reads the lives' globals when the game has loaded (before the lives manager starts), with
// every value at least 1 and a refill price of 1000 gold when none is configured.
class LivesConfigProvider : public Engyn::Object, public ILivesConfigProvider {
 public:
  static constexpr const char* kMaxLivesKey = "lives_max_amount";
  static constexpr const char* kRefillTimeKey = "lives_refill_time_seconds";
  static constexpr const char* kRefillCostKey = "lives_refill_cost";
  static constexpr const char* kDefaultRefillCostType = "gold";
  static constexpr int64_t kDefaultRefillCostAmount = 1000;
  // Runs before the manager's (priority 0).
  static constexpr int32_t kGameWasLoadedPriority = 1;
  static constexpr const char* MaxLivesErrorText = "Error: Max Lives must be greater then zero";
  static constexpr const char* RefillTimeErrorText = "Error: Lives Refill Time must be greater then zero";
  static constexpr const char* RefillCostErrorText = "Error: Lives Refill Cost must be greater then zero";

  LivesConfigProvider(std::shared_ptr<ConfigModel> configModel,
                      std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);
  ~LivesConfigProvider() override;
  LivesConfigProvider(const LivesConfigProvider&) = delete;
  LivesConfigProvider& operator=(const LivesConfigProvider&) = delete;

  int64_t MaxLivesConfig() const override { return _maxLives; }
  int64_t SecondsToRefillConfig() const override { return _secondsToRefill; }
  const std::shared_ptr<ResourcesCost>& RefillCost() const override { return _refillCost; }

  // Reads the globals (the game-was-loaded action).
  void ReadConfig();

 private:
  static std::shared_ptr<ResourcesCost> DefaultCost();

  std::shared_ptr<ConfigModel> _configModel;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  int64_t _maxLives = 1;
  int64_t _secondsToRefill = 1;
  std::shared_ptr<ResourcesCost> _refillCost;
};
