#pragma once
#include <memory>
#include <string>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/push/IPushNotificationsServices.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::PushNotifications {

// Registers the push token with the back end once the game has loaded, only when the token, the
// user or the permission differ from the last registration the back end confirmed (kept in the
// engine's preferences).
class PushNotificationsManager : public Engyn::Object {
 public:
  static constexpr const char* PushTokenKey = "orlath_notifications_push_token";
  static constexpr const char* PushTokenUserIdKey = "orlath_push_token_user_id";
  static constexpr const char* PlayerAllowsNotificationKey = "orlath_player_allow_notifications";

  static void DescribeDependencies(Dependency::InjectionDescriptor<PushNotificationsManager>& d) {
    // Optional: the offline desktop binds no user service, and without a queue nothing is sent.
    d.Field(&PushNotificationsManager::_commandQueue, Dependency::OptionalDependency());
    d.Field(&PushNotificationsManager::_userService, Dependency::OptionalDependency());
    d.Property(&PushNotificationsManager::PushNotificationsServices,
               &PushNotificationsManager::SetPushNotificationsServices, Dependency::RequiredDependency());
    d.Property(&PushNotificationsManager::AppEvents, &PushNotificationsManager::SetAppEvents,
               Dependency::RequiredDependency());
  }

  PushNotificationsManager() = default;
  ~PushNotificationsManager() override;

  const std::shared_ptr<IPushNotificationsServices>& PushNotificationsServices() const { return _services; }
  // Asks the new services for the token.
  void SetPushNotificationsServices(std::shared_ptr<IPushNotificationsServices> services);
  const std::shared_ptr<AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  // Moves the game-was-loaded handler (priority 0) to the new app events.
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> events);

  // Only the first answer counts.
  void OnPushTokenReceived(const std::string& token);
  void OnGameWasLoaded();

  // Test seams, where the container does not inject.
  void SetCommandQueue(std::shared_ptr<ServerSync::ICommandQueue> queue) { _commandQueue = std::move(queue); }
  void SetUserService(std::shared_ptr<Login::IUserService> users) { _userService = std::move(users); }

 private:
  void Send();
  Engyn::Action<> GameLoadedAction();

  bool _gameLoaded = false;
  bool _pushTokenReceived = false;
  std::string _pushToken;
  std::shared_ptr<ServerSync::ICommandQueue> _commandQueue;
  std::shared_ptr<Login::IUserService> _userService;
  std::shared_ptr<IPushNotificationsServices> _services;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  Liveness _life;
};

}  // namespace Lanternfold::PushNotifications
