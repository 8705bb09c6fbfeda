#pragma once
#include <memory>

#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class SubscriptionsManager;

// The subscription gate every perk asks. The feature is switched off in this build: it is never
// offered, never active, and nothing that reads the gate applies a perk.
class SubscriptionsFeatureStatus : public Engyn::Object {
 public:
  // The constant answers of the gates, also for code that cannot hold the status.
  static constexpr bool FeatureEnabled = false;
  static constexpr bool SubscriptionActive = false;

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<SubscriptionsFeatureStatus>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&SubscriptionsFeatureStatus::_appInfo, OptionalDependency());
    d.Field(&SubscriptionsFeatureStatus::_playerData, OptionalDependency());
    d.Field(&SubscriptionsFeatureStatus::_subscriptionsManager, OptionalDependency());
  }

  SubscriptionsFeatureStatus() = default;
  SubscriptionsFeatureStatus(std::shared_ptr<Lanternfold::Hardware::IAppInfo> appInfo,
                             std::shared_ptr<Lanternfold::Base::IPlayerData> playerData,
                             std::shared_ptr<SubscriptionsManager> manager)
      : _appInfo(std::move(appInfo)),
        _playerData(std::move(playerData)),
        _subscriptionsManager(std::move(manager)) {}

  bool IsEnabled() const { return FeatureEnabled; }
  bool IsSubscriptionActive() const { return SubscriptionActive; }
  bool IsEnabledByConfig() const { return false; }
  // Not consulted by the gates above.
  bool PlayerIsEnoughLevel() const;
  bool IsCorrectVersion() const;

  // Raised when the perks begin to apply: never, while the gates are off.
  Engyn::Event<> OnSubscriptionActivation;

 private:
  std::shared_ptr<Lanternfold::Hardware::IAppInfo> _appInfo;
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
  std::shared_ptr<SubscriptionsManager> _subscriptionsManager;
};
