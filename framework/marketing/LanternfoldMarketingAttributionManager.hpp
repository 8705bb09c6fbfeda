/*
 * Declares the manager that holds the marketing trackers, tells them about the install once the
 * game has loaded, and offers their data to a hook. The container fills the dependencies and then
 * runs Init; with the test constructor the caller runs Init itself. The install flag and the
 * listening flag carry state from Init to the load event and on to Dispose.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/marketing/IMarketingAttributionManager.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Marketing {

class LanternfoldMarketingAttributionManager : public Engyn::Object, public IMarketingAttributionManager {
 public:
  static constexpr const char* MarketingLogEventName = "log.marketing";
  // The storage key of the install flag. With another key, devices that already hold the flag
  // would count as new installs.
  static constexpr const char* AppPreviouslyInstalledForMarketing =
      "orlath_app_previously_installed_for_marketing";
  static constexpr const char* DuplicateTrackerText = "A marketing tracker of this name is already added";

  // Tells the container which fields to fill and that Init is the initializer, since Init reads
  // the injected events and storage.
  static void DescribeDependencies(
      Dependency::InjectionDescriptor<LanternfoldMarketingAttributionManager>& d) {
    d.Field(&LanternfoldMarketingAttributionManager::_appEvents, Dependency::RequiredDependency());
    d.Field(&LanternfoldMarketingAttributionManager::_storage, Dependency::RequiredDependency("persistent"));
    // Optional: the offline desktop binds no user service (the player is then user 0).
    d.Field(&LanternfoldMarketingAttributionManager::_userService, Dependency::OptionalDependency());
    d.Initializer(&LanternfoldMarketingAttributionManager::Init);
  }

  LanternfoldMarketingAttributionManager() = default;
  // For tests, where the container does not inject.
  LanternfoldMarketingAttributionManager(std::shared_ptr<AppEvents::IAppEvents> events,
                                         std::shared_ptr<Attributes::IAttrStorage> storage,
                                         std::shared_ptr<Login::IUserService> users)
      : _appEvents(std::move(events)), _storage(std::move(storage)), _userService(std::move(users)) {}
  // Calls Dispose, so the events do not keep actions bound to a destroyed manager.
  ~LanternfoldMarketingAttributionManager() override;

  // Listens for the game load and reads (then sets) the install flag.
  void Init();

  // Ignores null and throws InvalidOperationError when the name is taken; the tracker added first
  // then stays.
  void AddTracker(std::shared_ptr<IMarketingTracker> tracker) override;
  // Gives null for an unknown name.
  std::shared_ptr<IMarketingTracker> GetTracker(const std::string& name) const override;
  // Once per process.
  void OnGameLoaded() override;
  void TrackInstall() override;
  bool DebugMode() const override { return _debugMode; }
  void SetDebugMode(bool debugMode) override { _debugMode = debugMode; }
  void OnTrackerReceivedData(const TrackerAttributionData& data) override;
  const TrackEventDelegate& TrackEvent() const override { return _trackEvent; }
  // Replaces the earlier hook; an empty one turns forwarding off even in debug mode.
  void SetTrackEvent(TrackEventDelegate hook) override { _trackEvent = std::move(hook); }
  void Dispose() override;

  bool AppPreviouslyInstalled() const { return _appPreviouslyInstalled; }

 private:
  Engyn::Action<> GameLoadedAction();
  Engyn::Action<const TrackerAttributionData&> DataAction();

  // Keyed by the tracker's own name, so trackers are called in name order and not in the order
  // they were added.
  std::map<std::string, std::shared_ptr<IMarketingTracker>, std::less<>> _trackers;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Attributes::IAttrStorage> _storage;
  std::shared_ptr<Login::IUserService> _userService;
  // What storage said when Init read it. It stays false through a first run although true has been
  // saved by then, and TrackInstall passes on its opposite.
  bool _appPreviouslyInstalled = false;
  bool _debugMode = false;
  // True from the subscription in Init until OnGameLoaded or Dispose removes it; it prevents a
  // second subscription.
  bool _listening = false;
  TrackEventDelegate _trackEvent;
};

}  // namespace Lanternfold::Marketing
