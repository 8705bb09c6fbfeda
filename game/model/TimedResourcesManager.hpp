#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::Utils {
class IUpdateScheduler;
class UpdateableForwarder;
}  // namespace Lanternfold::Utils

class PlayerModel;
class IEconomyTracker;

// Counts the timed resources of the wallet (seconds that run down in real time) down once a second
// while the game runs, takes off the time that passed while it was closed, and reports what was
// consumed as economy events.
class TimedResourcesManager : public Engyn::Object, public Lanternfold::Utils::IUpdateable {
 public:
  using ResourceType = QPResourcesUtils::ResourceType;
  static constexpr const char* LoadCategory = "temporarily_resource_load";
  static constexpr const char* InGameCategory = "temporarily_resource_in_game";
  static constexpr const char* BackgroundCategory = "temporarily_resource_on_background";
  static constexpr int32_t kGameLoadedPriority = 0;
  static constexpr int32_t kGameWillRestartPriority = 0;
  static constexpr int32_t kWillGoBackgroundPriority = 1;
  static constexpr float kTickInterval = 1.0f;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<TimedResourcesManager>& d) {
    d.Property(&TimedResourcesManager::AppEvents, &TimedResourcesManager::SetAppEvents,
               Lanternfold::Dependency::RequiredDependency());
    d.Field(&TimedResourcesManager::_playerModel, Lanternfold::Dependency::RequiredDependency());
    d.Field(&TimedResourcesManager::_updateScheduler, Lanternfold::Dependency::RequiredDependency());
    d.Field(&TimedResourcesManager::_economyTracker, Lanternfold::Dependency::RequiredDependency());
  }

  TimedResourcesManager();
  ~TimedResourcesManager() override;

  const std::shared_ptr<Lanternfold::AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  // Moves the three handlers from the previous app events, if any, to these.
  void SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);

  // One second of real time.
  void Update() override;
  void ResetConsumedResources();
  // Seconds consumed since the last report, per timed resource.
  const std::vector<std::pair<ResourceType, int32_t>>& ConsumedResources() const {
    return _consumedResources;
  }

 private:
  void OnGameLoaded();
  void OnGameWillRestart();
  void OnWillGoBackground();
  void Subscribe(bool add);

  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> _updateScheduler;
  std::shared_ptr<IEconomyTracker> _economyTracker;
  std::vector<std::pair<ResourceType, int32_t>> _consumedResources;
  // The scheduler holds this, not the manager, which holds the scheduler.
  std::shared_ptr<Lanternfold::Utils::UpdateableForwarder> _ticks;
};
