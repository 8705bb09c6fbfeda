/*
 * Turns a toast's show or click into a tracker event. Both public calls go through one private
 * method and differ just in the event name, so their payloads have the same shape.
 */
#include "game/shell/InGameNotificationTrackingManager.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/server-sync/IEventTracker.hpp"

using namespace Lanternfold::Attributes;

void InGameNotificationTrackingManager::TrackNotificationShow(GameNotificationMessage::MessageType type) {
  Track(kShowEvent, type);
}

void InGameNotificationTrackingManager::TrackNotificationClick(GameNotificationMessage::MessageType type) {
  Track(kClickEvent, type);
}

void InGameNotificationTrackingManager::Track(const char* eventName,
                                              GameNotificationMessage::MessageType type) {
  // The tracker is optional; without one the event is dropped silently.
  if (!_tracker) return;
  auto message = MakeAttr<AttrDic>();
  message->SetValue(kTypeKey,
                    Lanternfold::Utils::EnumUtils<GameNotificationMessage::MessageType>::GetName(type));
  auto data = MakeAttr<AttrDic>();
  // The result is nested: {"ingamemessage": {"notification_type": "FriendlyMatch"}} for a friendly
  // match.
  data->Set(kMessageKey, message);
  _tracker->TrackEvent(eventName, data, {});
}
