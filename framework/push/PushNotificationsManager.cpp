/*
 * Waits for two events in either order, the platform's token answer and the game load, and tries
 * to send the registration once both have come. Send compares token, user id and permission with
 * the preferences and queues a command only on a difference. The preferences change only in that
 * command's callback, so an unconfirmed registration is tried again on a later load.
 */
#include "framework/push/PushNotificationsManager.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "framework/push/PushEnabledCommand.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::PushNotifications {

namespace {
constexpr const char* kTag = "PushNotificationsManager";
}

PushNotificationsManager::~PushNotificationsManager() {
  if (_appEvents) _appEvents->GameWasLoaded().Remove(GameLoadedAction());
}

// Remove is given a newly built action, so it relies on actions bound to the same object and
// method comparing equal.
Engyn::Action<> PushNotificationsManager::GameLoadedAction() {
  return Engyn::Action<>::Bind(this, &PushNotificationsManager::OnGameWasLoaded);
}

void PushNotificationsManager::SetPushNotificationsServices(
    std::shared_ptr<IPushNotificationsServices> services) {
  _services = std::move(services);
  if (!_services) return;
  // The services keep waiting callbacks: this one may be called after the manager went.
  _services->RegisterForRemoteToken([this, guard = _life.Guard()](const std::string& token) {
    if (guard) OnPushTokenReceived(token);
  });
}

void PushNotificationsManager::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> events) {
  if (_appEvents) _appEvents->GameWasLoaded().Remove(GameLoadedAction());
  _appEvents = std::move(events);
  if (_appEvents) _appEvents->GameWasLoaded().Add(0, GameLoadedAction());
}

void PushNotificationsManager::OnPushTokenReceived(const std::string& token) {
  if (_pushTokenReceived) return;
  _pushToken = token;
  _pushTokenReceived = true;
  if (_gameLoaded) Send();
}

void PushNotificationsManager::OnGameWasLoaded() {
  _gameLoaded = true;
  if (_pushTokenReceived) Send();
}

void PushNotificationsManager::Send() {
  if (!_commandQueue || !_userService) return;
  Engyn::Prefs& prefs = Engyn::Prefs::Current();
  const std::string storedToken = prefs.GetString(PushTokenKey);
  const std::string storedUser = prefs.GetString(PushTokenUserIdKey);
  const bool storedFlag = prefs.GetInt(PlayerAllowsNotificationKey, 0) != 0;
  const std::string userId = std::to_string(_userService->UserId());
  const bool enabled = !_pushToken.empty();
  if (storedToken == _pushToken && storedUser == userId && storedFlag == enabled) return;
  // A lost permission is reported with the token registered before.
  const std::string token = enabled ? _pushToken : storedToken;
  // Either nothing was ever registered or the loss is already confirmed, so there is no token to
  // report as disabled.
  if (token.empty()) return;
  // The callback captures copies and not the manager, so it can still store the result after the
  // manager is gone.
  _commandQueue->Add(std::make_shared<PushEnabledCommand>(token, enabled),
                     [held = _pushToken, userId, enabled](const Attributes::AttrPtr<Attributes::Attr>&,
                                                          const std::optional<Base::Error>& err) {
                       if (!Base::Error::IsNullOrEmpty(err)) return;  // the next game load tries again
                       Engyn::Prefs& p = Engyn::Prefs::Current();
                       // Stores the token held, not the one sent: after losing t1 the command
                       // carries t1 with false, while an empty token and 0 are stored, so the next
                       // start finds no difference.
                       p.SetString(PushTokenKey, held);
                       p.SetString(PushTokenUserIdKey, userId);
                       p.SetInt(PlayerAllowsNotificationKey, enabled ? 1 : 0);
                       try {
                         p.Save();
                       } catch (const Engyn::IOError& e) {
                         Base::Log::e(kTag,
                                      std::string("The push registration could not be saved: ") + e.what());
                       }
                     });
}

}  // namespace Lanternfold::PushNotifications
