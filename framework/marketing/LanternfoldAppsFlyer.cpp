/*
 * Drives the attribution client and turns its text answers into events. Init creates the callback
 * object and passes the settings, TrackInstall starts the client with that object's name, and
 * invite links are requested only after that start. Conversion JSON goes through ParseDataReceived
 * into the stored record, while links go straight to the listeners.
 */
#include "framework/marketing/LanternfoldAppsFlyer.hpp"

#include <exception>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"

namespace Lanternfold::Marketing {

namespace {
constexpr const char* kTag = "LanternfoldAppsFlyer";

// The text of a key; none when it is missing or no value.
std::optional<std::string> TextOf(const Attributes::AttrDic& data, std::string_view key) {
  if (!data.ContainsKey(key)) return std::nullopt;
  Attributes::AttrPtr<Attributes::Attr> node = data.Get(key);
  if (!node || !node->IsValue()) return std::nullopt;
  return node->ToString();
}
}  // namespace

LanternfoldAppsFlyer::~LanternfoldAppsFlyer() {
  // Dispose clears the flag, so an object already destroyed there is not destroyed again here.
  if (_callbackObjectMade && _client) _client->DestroyCallbackObject(CallbackObjectName);
}

void LanternfoldAppsFlyer::Init() {
  if (!_client) return;
  // A second Init keeps the existing callback object but sends the settings below again, so
  // changed ones reach the client.
  if (!_callbackObjectMade) {
    // The client may answer after the tracker went: the guard drops those answers.
    auto guard = _life.Guard();
    _client->CreateCallbackObject(
        CallbackObjectName,
        [this, guard](const std::string& json) {
          if (guard) ParseDataReceived(json);
        },
        [this, guard](const std::string& link) {
          if (guard) InviteLinkGenerated(link);
        });
    _callbackObjectMade = true;
  }
  _client->setAppsFlyerKey(AppsFlyerKey);
  _client->setAppID(ApplicationId());
  if (!OneLinkId.empty()) _client->setAppInviteOneLinkID(OneLinkId);
}

std::string LanternfoldAppsFlyer::ApplicationId() const {
  if (!_applicationIdOverride.empty()) return _applicationIdOverride;
  return _appInfo ? _appInfo->StoreId() : std::string();
}

void LanternfoldAppsFlyer::SetUserID(const std::string& userID) {
  if (_client) _client->setCustomerUserID(userID);
}

void LanternfoldAppsFlyer::TrackInstall(bool) {
  if (!_client) return;
  _client->init(AppsFlyerKey, CallbackObjectName);
  // Set after init returns. A client may answer inside init, as the desktop one does, and a link
  // requested by a listener at that moment is still ignored.
  _isAppsFlyerInitialized = true;
}

void LanternfoldAppsFlyer::GenerateUserInviteLink(const UserInviteLinkConfig& config) {
  if (!_client || !_isAppsFlyerInitialized || OneLinkId.empty()) return;
  _client->generateUserInviteLink(config.GenerateUserInviteLinkDictionary(), CallbackObjectName,
                                  InviteLinkCallback, InviteLinkCallback);
  _client->trackRichEvent(InviteEvent, {});
}

void LanternfoldAppsFlyer::SetDebugMode(bool debugMode) {
  if (_client) _client->setIsDebug(debugMode);
}

void LanternfoldAppsFlyer::Dispose() {
  if (_callbackObjectMade && _client) _client->DestroyCallbackObject(CallbackObjectName);
  _callbackObjectMade = false;
}

void LanternfoldAppsFlyer::InviteLinkGenerated(const std::string& link) {
  // An empty link raises no event, so a listener cannot count on an answer to each request.
  if (!link.empty()) _userInviteLinkGenerated.Raise(link);
}

void LanternfoldAppsFlyer::ParseDataReceived(const std::string& json) {
  if (json.empty()) return;
  try {
    Attributes::AttrPtr<Attributes::Attr> parsed = Attributes::JsonAttrParser().ParseString(json);
    if (!parsed || !parsed->IsDic()) {
      Base::Log::w(kTag, "The conversion data is no JSON object; the earlier data stays");
      return;
    }
    Attributes::AttrPtr<Attributes::AttrDic> data = parsed->AsDic();
    // The record is replaced before the event is raised, so a listener that reads ConversionData
    // sees the new values.
    SetConversionData(*data);
    if (_conversionData.Status == NonOrganicInstall)
      _dataReceived.Raise(TrackerAttributionData{TrackerName, json});
  } catch (const std::exception& e) {
    Base::Log::e(kTag, std::string("The conversion data was dropped: ") + e.what());
  }
}

void LanternfoldAppsFlyer::SetConversionData(const Attributes::AttrDic& data) {
  // Filled aside and moved in at the end: an exception on the way leaves the earlier record whole,
  // and fields not set here do not survive from it.
  Marketing::ConversionData next;
  next.Status = TextOf(data, "af_status");
  // A missing status compares unequal, so like an organic install it leaves the other fields
  // empty.
  if (next.Status == NonOrganicInstall) {
    next.AdId = TextOf(data, AdvertisingIdentifierKey);
    next.MediaSource = TextOf(data, "media_source");
    next.Campaign = TextOf(data, "campaign");
    if (next.MediaSource == InvitedInstall) {
      // The first non-empty text wins: with af_referrer_customer_id "" and af_referrer_uid "u7"
      // the referrer is "u7".
      for (const char* key : {"af_referrer_customer_id", "af_referrer_uid"}) {
        std::optional<std::string> referrer = TextOf(data, key);
        if (referrer && !referrer->empty()) {
          next.Referrer = std::move(referrer);
          break;
        }
      }
      // Last choice, taken as it is: it may be an empty text, or none when the key is missing.
      if (!next.Referrer) next.Referrer = TextOf(data, "referrer_af_id");
      next.Channel = TextOf(data, "af_channel");
    }
  }
  _conversionData = std::move(next);
}

}  // namespace Lanternfold::Marketing
