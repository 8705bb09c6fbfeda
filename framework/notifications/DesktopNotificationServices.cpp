/*
 * Writes a debug log line for each operation and keeps one piece of state, the permission, as an
 * integer preference that the request sets to 1 and the query compares with 1. No notification is
 * remembered, so cancelling and clearing have nothing to undo.
 */
#include "framework/notifications/DesktopNotificationServices.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "platform/engyn/app/Prefs.hpp"

namespace Lanternfold::Notifications {

void DesktopNotificationServices::RequestPermissions() {
  Base::Log::d(Tag, "Would ask for the permission: granted");
  Engyn::Prefs::Current().SetInt(AllowedPrefsKey, 1);
}

bool DesktopNotificationServices::UserAllows() {
  return Engyn::Prefs::Current().GetInt(AllowedPrefsKey) == 1;
}

void DesktopNotificationServices::Schedule(const Notification& notification) {
  Base::Log::d(Tag, [&] { return "Would schedule " + notification.ToString(); });
}

void DesktopNotificationServices::ClearReceived() {
  Base::Log::d(Tag, "Would clear the received notifications");
}

void DesktopNotificationServices::CancelPending() {
  Base::Log::d(Tag, "Would cancel the pending notifications");
}

void DesktopNotificationServices::SetupChannels(std::span<const NotificationChannel> channels) {
  Base::Log::d(Tag, [&] {
    std::string ids;
    // The separator depends on whether any text has been gathered yet: "generic" then "hint" gives
    // "generic, hint".
    for (const auto& channel : channels) ids += (ids.empty() ? "" : ", ") + channel.Identifier;
    return "Would set up the channels " + ids;
  });
}

}  // namespace Lanternfold::Notifications
