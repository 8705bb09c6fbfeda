/*
 * Forwards each operation to a static method of one Java class, looked up once in the constructor
 * and given back through the same bridge in the destructor. That class reference is the state
 * everything rests on: while it is empty, the methods return before touching the bridge. Text and
 * channel lists are turned into Java values just before the call that needs them.
 */
#include "framework/notifications/AndroidNotificationServices.hpp"

#include <string>
#include <vector>

#include "framework/base/Log.hpp"

namespace Lanternfold::Notifications {

namespace {

using Engyn::JavaBridge;
using Engyn::JavaObject;
using Engyn::JavaValue;

constexpr const char* kTag = "AndroidNotificationServices";
constexpr const char* kStringClass = "java.lang.String";

// Keeps absent text apart from empty text: no value becomes a default JavaValue, while an empty
// string is still passed as a string.
JavaValue TextOrNull(const std::optional<std::string>& text) {
  return text ? JavaValue(*text) : JavaValue();
}

}  // namespace

AndroidNotificationServices::AndroidNotificationServices() : _bridge(JavaBridge::Current()) {
  // A Java exception is caught here so that the object is still built, only without its class;
  // other exception types leave the constructor.
  try {
    _notifClass = _bridge->FindClass(FullClassName);
  } catch (const Engyn::JavaException& e) {
    Base::Log::w(kTag, std::string("No notification bridge: ") + e.what());
  }
}

AndroidNotificationServices::~AndroidNotificationServices() {
  if (_notifClass) _bridge->ReleaseClass(_notifClass);
}

bool AndroidNotificationServices::UserAllows() {
  if (!_notifClass) return false;
  const JavaValue answer = _bridge->CallStatic(_notifClass, "userAllows", {});
  // get_if gives null when the answer holds something other than a bool, so only a real true
  // counts as permission.
  const bool* allows = std::get_if<bool>(&answer);
  return allows && *allows;
}

void AndroidNotificationServices::Schedule(const Notification& n) {
  if (!_notifClass) return;
  // The arguments are positional. With a base delay of 60 and a Negative offset of 100, the delay
  // passed is 0, not -40.
  _bridge->CallStatic(_notifClass, "schedule",
                      {int32_t{0}, n.ScheduledDelay(), n.Title, n.Message, n.ChannelID,
                       TextOrNull(n.ExtraDataKeys), TextOrNull(n.ExtraDataValues)});
}

void AndroidNotificationServices::ClearReceived() {
  if (_notifClass) _bridge->CallStatic(_notifClass, "clearReceived", {});
}

void AndroidNotificationServices::CancelPending() {
  if (_notifClass) _bridge->CallStatic(_notifClass, "cancelPending", {});
}

void AndroidNotificationServices::SetupChannels(std::span<const NotificationChannel> channels) {
  if (!_notifClass) return;
  std::vector<std::string> ids, names, descriptions;
  for (const auto& channel : channels) {
    ids.push_back(channel.Identifier);
    names.push_back(channel.Name);
    descriptions.push_back(channel.Description);
  }
  // The three scopes are locals so that the arrays are held until the call below has returned.
  JavaBridge::ObjectScope idArray(_bridge, JavaBridge::TextArray(*_bridge, kStringClass, ids));
  JavaBridge::ObjectScope nameArray(_bridge, JavaBridge::TextArray(*_bridge, kStringClass, names));
  JavaBridge::ObjectScope descriptionArray(_bridge,
                                           JavaBridge::TextArray(*_bridge, kStringClass, descriptions));
  _bridge->CallStatic(_notifClass, "setupChannels", {idArray.Get(), nameArray.Get(), descriptionArray.Get()});
}

}  // namespace Lanternfold::Notifications
