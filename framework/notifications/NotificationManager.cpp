/*
 * Ties four app events to two operations: leaving or quitting schedules, returning or being
 * uncovered clears. Providers are asked for their reminders at each scheduling, so nothing is
 * cached between runs. The injected events and the events actually registered on are held
 * separately, which lets the handlers be taken off the right object after the injected one is
 * replaced.
 */
#include "framework/notifications/NotificationManager.hpp"

#include <algorithm>
#include <exception>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Log.hpp"

namespace Lanternfold::Notifications {

namespace {
// Built afresh for both adding and removing, so both must go through this helper to name the same
// target and method.
Engyn::Action<> Schedule(NotificationManager* m) {
  return Engyn::Action<>::Bind(m, &NotificationManager::ScheduleNotifications);
}
Engyn::Action<> Clear(NotificationManager* m) {
  return Engyn::Action<>::Bind(m, &NotificationManager::ClearNotifications);
}
}  // namespace

NotificationManager::~NotificationManager() {
  // The handlers were bound to a raw this, so they must come off before the object is gone.
  Disconnect();
}

void NotificationManager::AddProvider(std::shared_ptr<INotificationProvider> provider) {
  if (!provider) return;
  if (std::find(_notificationProviders.begin(), _notificationProviders.end(), provider) !=
      _notificationProviders.end())
    return;
  _notificationProviders.push_back(std::move(provider));
}

void NotificationManager::ConnectAppEvents() {
  // A repeated call with the same events changes nothing. With new ones, the old handlers are
  // removed first, so one event source at a time drives the manager.
  if (!_appEvents || _connected == _appEvents) return;
  Disconnect();
  _connected = _appEvents;
  _connected->WillGoBackground().Add(WillGoBackgroundPriority, Schedule(this));
  _connected->AddApplicationQuit(Schedule(this));
  _connected->WasOnBackground().Add(WasOnBackgroundPriority, Clear(this));
  _connected->AddWasCovered(Clear(this));
}

void NotificationManager::Disconnect() {
  if (!_connected) return;
  _connected->WillGoBackground().Remove(Schedule(this));
  _connected->RemoveApplicationQuit(Schedule(this));
  _connected->WasOnBackground().Remove(Clear(this));
  _connected->RemoveWasCovered(Clear(this));
  _connected = nullptr;
}

void NotificationManager::ScheduleNotifications() {
  // Going to the background and then quitting runs this twice; clearing first makes the second run
  // replace the first one's reminders instead of doubling them.
  ClearNotifications();
  if (!_notificationServices) return;
  // A provider may add another while it is read.
  const std::vector<std::shared_ptr<INotificationProvider>> providers = _notificationProviders;
  for (const auto& provider : providers) {
    // The try sits inside the loop, so a failure costs only the rest of that provider's reminders;
    // those it already scheduled stay.
    try {
      for (const Notification& notification : provider->Notifications())
        _notificationServices->Schedule(notification);
    } catch (const std::exception& e) {
      Base::Log::x(e);
    }
  }
}

void NotificationManager::ClearNotifications() {
  if (!_notificationServices) return;
  _notificationServices->CancelPending();
  _notificationServices->ClearReceived();
}

}  // namespace Lanternfold::Notifications
