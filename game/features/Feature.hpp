#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "game/features/FeatureConfig.hpp"
#include "game/features/IFeature.hpp"
#include "game/model/VersionUtils.hpp"
#include "platform/engyn/core/Object.hpp"

// Every piece of a feature that needs the feature's table. T, the concrete feature class, keeps
// the pieces of different features apart in the container.
template <class T>
class IFeatureComponent {
 public:
  virtual ~IFeatureComponent() = default;
  virtual void InitWithConfig(const Lanternfold::Attributes::AttrDic& featureConfig) = 0;
};

// The gating settings of a feature's "globals"; the concrete model reads its own keys in SetConfig.
// Before its first table it is disabled.
template <class T>
class FeatureModel : public Engyn::Object {
 public:
  using AttrDic = Lanternfold::Attributes::AttrDic;

  static constexpr const char* kGlobalsKey = "globals";
  static constexpr const char* kEnabledKey = "enabled";
  static constexpr const char* kMinimumLevelKey = "minimum_level";
  static constexpr const char* kMinimumVersionKey = "minimum_version";

  // Keeps the table, reads its "globals", then SetConfig().
  void InitWithConfig(const AttrDic& featureConfig) {
    _featureConfig = featureConfig.Clone()->AsDic();
    _featureConfigGlobals = FeatureConfig::GlobalTable(FeatureConfig::Require(*_featureConfig, kGlobalsKey));
    SetConfig();
  }

  void SetConfig() {
    const AttrDic& globals = *_featureConfigGlobals;
    _enabled = FeatureConfig::Require(globals, kEnabledKey)->AsValue()->ToBool();
    _minLevel = FeatureConfig::Require(globals, kMinimumLevelKey)->AsValue()->ToInt();
    _minVersion = FeatureConfig::Require(globals, kMinimumVersionKey)->AsValue()->ToString();
    SetConfig(*_featureConfig, globals);
  }

  bool Enabled() const { return _enabled; }
  int32_t MinLevel() const { return _minLevel; }
  const std::string& MinVersion() const { return _minVersion; }

 protected:
  virtual void SetConfig(const AttrDic& featureConfig, const AttrDic& featureConfigGlobals) = 0;

  Lanternfold::Attributes::AttrPtr<AttrDic> _featureConfig;
  Lanternfold::Attributes::AttrPtr<AttrDic> _featureConfigGlobals;

 private:
  bool _enabled = false;
  int32_t _minLevel = 0;
  std::string _minVersion;
};

// A live-ops feature: switched on by its table, gated by app version and player level. Every
// property is read again at each call; each condition only when the ones before it hold.
template <class T>
class Feature : public Engyn::Object, public IFeature {
 public:
  using AttrDic = Lanternfold::Attributes::AttrDic;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<Feature<T>>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&Feature::_appInfo, OptionalDependency());
    d.Field(&Feature::_playerData, OptionalDependency());
    d.Field(&Feature::_featureComponents, {.AsList = true});
    d.Initializer(&Feature::HoldComponentsWeakly);
  }

  // The model first, then every component in binding order; a throw stops the ones after it.
  void InitWithConfig(const AttrDic& featureConfig) override {
    BaseFeatureModel().InitWithConfig(featureConfig);
    for (const auto& weak : _components)
      if (auto component = weak.lock()) component->InitWithConfig(featureConfig);
  }
  std::string ConfigTableName() const override = 0;
  virtual FeatureModel<T>& BaseFeatureModel() const = 0;
  virtual bool IsActiveCustom() const { return _isActiveCustom; }
  virtual bool IsUnlockedCustom() const { return _isUnlockedCustom; }

  bool IsEnabled() const { return BaseFeatureModel().Enabled(); }
  // True unless the app's version is older than the minimum.
  bool IsCorrectVersion() const {
    const std::string version = _appInfo ? _appInfo->ShortVersion() : std::string();
    return VersionUtils::CompareVersions(version, BaseFeatureModel().MinVersion()) !=
           VersionUtils::VersionComparisonResult::LOWER;
  }
  // The player's highest level over every language.
  bool PlayerIsEnoughLevel() const {
    return (_playerData ? _playerData->Level() : 0) >= BaseFeatureModel().MinLevel();
  }
  bool IsActive() const { return IsEnabled() && IsCorrectVersion() && IsActiveCustom(); }
  bool IsUnlocked() const { return IsActive() && PlayerIsEnoughLevel() && IsUnlockedCustom(); }

  size_t ComponentCount() const { return _components.size(); }

 protected:
  std::shared_ptr<Lanternfold::Hardware::IAppInfo> _appInfo;
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
  std::vector<std::shared_ptr<IFeatureComponent<T>>> _featureComponents;
  bool _isActiveCustom = true;
  bool _isUnlockedCustom = true;

 private:
  // The container owns the components, and many of them hold the feature (through its schedule
  // manager or tiles modifier): the feature keeps them weakly so that none keeps the other alive.
  void HoldComponentsWeakly() {
    _components.assign(_featureComponents.begin(), _featureComponents.end());
    _featureComponents.clear();
  }

  std::vector<std::weak_ptr<IFeatureComponent<T>>> _components;
};
