#include "game/social/FacebookTrackingManager.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/analytics/TrackingNames.hpp"

using namespace Lanternfold::Attributes;

void FacebookTrackingManager::Track(const char* eventType, FacebookActionSource source, int32_t errorCode) {
  if (!_tracker) return;
  auto facebook = MakeAttr<AttrDic>();
  facebook->SetValue(_kActionSourceKey, TrackingNames::GetTrackingString(source));
  if (errorCode >= 0) facebook->SetValue(_kErrorCodeKey, errorCode);
  auto data = MakeAttr<AttrDic>();
  data->Set(_kFacebookData, facebook);
  _tracker->TrackEvent(eventType, data, nullptr);
}
