#pragma once
#include <memory>

#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "platform/engyn/core/Object.hpp"

class VanityManager;

// Whether the cosmetics are open for the player (table, switch, app version, level) and whether
// their tutorial may run. Keeps no state: every answer reads the current table and level.
class VanityFeatureStatus : public Engyn::Object {
 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<VanityFeatureStatus>& d);

  VanityFeatureStatus() = default;
  VanityFeatureStatus(std::shared_ptr<Lanternfold::Hardware::IAppInfo> appInfo,
                      std::shared_ptr<Lanternfold::Base::IPlayerData> playerData,
                      std::shared_ptr<VanityManager> manager)
      : _appInfo(std::move(appInfo)),
        _playerData(std::move(playerData)),
        _vanityManager(std::move(manager)) {}

  bool IsEnabled() const;
  bool IsCorrectVersion() const;
  bool PlayerIsEnoughLevel() const;
  bool PlayerIsEnoughLevelForTutorial() const;
  bool Active() const;
  bool TutorialActive() const { return Active() && PlayerIsEnoughLevelForTutorial(); }
  // Whether a usable table has been read.
  bool HasConfig() const;
  // The table's opening level; 0 without a table.
  int32_t UnlockLevel() const;

 private:
  int32_t Level() const { return _playerData ? _playerData->Level() : 0; }

  std::shared_ptr<Lanternfold::Hardware::IAppInfo> _appInfo;
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
  std::shared_ptr<VanityManager> _vanityManager;
};
