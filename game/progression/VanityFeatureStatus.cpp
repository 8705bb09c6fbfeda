/*
 * Answers whether the cosmetics are open by combining the table held by VanityManager with the app
 * version and the player's level. Active joins the switch, version and level checks, and the
 * tutorial has a level of its own. The three services are optional, so each method tests for them
 * before use.
 */
#include "game/progression/VanityFeatureStatus.hpp"

#include "game/model/VersionUtils.hpp"
#include "game/progression/VanityManager.hpp"

void VanityFeatureStatus::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<VanityFeatureStatus>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&VanityFeatureStatus::_appInfo, OptionalDependency());
  d.Field(&VanityFeatureStatus::_playerData, OptionalDependency());
  d.Field(&VanityFeatureStatus::_vanityManager, OptionalDependency());
}

bool VanityFeatureStatus::IsEnabled() const {
  return _vanityManager && _vanityManager->Config() && _vanityManager->Config()->Enabled;
}

bool VanityFeatureStatus::IsCorrectVersion() const {
  if (!_vanityManager || !_vanityManager->Config()) return false;
  const auto& minVersion = _vanityManager->Config()->MinVersion;
  // No minimum means that any app version will do.
  if (!minVersion || minVersion->empty()) return true;
  const std::string current = _appInfo ? _appInfo->ShortVersion() : std::string();
  // Only a lower version fails; an app exactly at the minimum passes.
  return VersionUtils::CompareVersions(current, *minVersion) != VersionUtils::VersionComparisonResult::LOWER;
}

bool VanityFeatureStatus::PlayerIsEnoughLevel() const {
  // Without a table or player data both sides are 0 and this is true, which is why Active tests
  // for the table separately.
  return Level() >= UnlockLevel();
}

bool VanityFeatureStatus::PlayerIsEnoughLevelForTutorial() const {
  return _vanityManager && _vanityManager->Config() && Level() >= _vanityManager->Config()->MinTutorialLevel;
}

bool VanityFeatureStatus::Active() const {
  return _vanityManager && _vanityManager->Config() && IsEnabled() && IsCorrectVersion() &&
         PlayerIsEnoughLevel();
}

int32_t VanityFeatureStatus::UnlockLevel() const {
  return _vanityManager && _vanityManager->Config() ? _vanityManager->Config()->MinLevel : 0;
}

bool VanityFeatureStatus::HasConfig() const {
  return _vanityManager && _vanityManager->Config();
}
