/*
 * Drives a support client through ISupportSdk and keeps the options it is given. The constructor
 * turns the settings into two dictionaries, one for install and one passed with each page that is
 * opened. Enable creates the client, sends the customer and installs; until that succeeds, calls
 * that need the client do nothing. Customer data set earlier is kept and sent by Enable. Unread
 * counts come back through a callback and are stored for later queries.
 */
#include "framework/support/EngynHelpshift.hpp"

#include <charconv>
#include <exception>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/base/Log.hpp"

namespace Lanternfold::Support {

namespace {
constexpr const char* kTag = "EngynHelpshift";

using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

const char* YesNo(bool flag) {
  return flag ? "yes" : "no";
}
}  // namespace

const char* ContactModeText(ContactMode mode) {
  switch (mode) {
    case ContactMode::CONTACT_US_NEVER:
      return "never";
    case ContactMode::CONTACT_US_AFTER_VIEWING_FAQS:
      return "after_viewing_faqs";
    case ContactMode::CONTACT_US_AFTER_MARKING_ANSWER_UNHELPFUL:
      return "after_marking_answer_unhelpful";
    case ContactMode::CONTACT_US_ALWAYS:
      // Leaves the switch so that a value outside the enum also ends up as "always".
      break;
  }
  return "always";
}

EngynHelpshift::EngynHelpshift(InstallData install, APIData api, SupportSdkFactory getInstance)
    : _installSettings(std::move(install)),
      _apiSettings(api),
      _getInstance(std::move(getInstance)),
      _installOptions(MakeAttr<AttrDic>()),
      _apiOptions(MakeAttr<AttrDic>()) {
  // Read from the member, because the install parameter has been moved from by now.
  _installOptions->SetValue("disableEntryExitAnimations", YesNo(_installSettings.DisableEntryExitAnimations));
  _installOptions->SetValue("enableInboxPolling", YesNo(_installSettings.EnableInboxPolling));
  _installOptions->SetValue("enableLogging", YesNo(_installSettings.EnableLogging));

  _apiOptions->SetValue("enableContactUs", ContactModeText(api.EnableContactUs));
  _apiOptions->SetValue("enableFullPrivacy", YesNo(api.EnableFullPrivacy));
  _apiOptions->SetValue("showConversationInfoScreen", YesNo(api.ShowConversationInfoScreen));
  _apiOptions->SetValue("showConversationResolutionQuestion", YesNo(api.ShowConversationResolutionQuestion));
  _apiOptions->SetValue("enableTypingIndicator", YesNo(api.EnableTypingIndicator));
  _apiOptions->SetValue("gotoConversationAfterContactUs", YesNo(api.GotoConversation));
  _apiOptions->SetValue("requireEmail", YesNo(api.RequireEmail));
  _apiOptions->SetValue("hideNameAndEmail", YesNo(api.HideNameAndEmail));
  _apiOptions->SetValue("showSearchOnNewConversation", YesNo(api.ShowSearchOnNewConversation));
}

void EngynHelpshift::SetUserData(HelpshiftCustomer customer) {
  _customer = std::move(customer);
  UpdateCustomerData();
}

void EngynHelpshift::Enable() {
  if (_sdk) return;
  try {
    // A missing factory and a factory that returns null take the same failure path below.
    std::shared_ptr<ISupportSdk> sdk = _getInstance ? _getInstance() : nullptr;
    if (!sdk) throw Engyn::InvalidOperationError("The support client gave no instance");
    sdk->SetUnreadCountReceiver([this, guard = _life.Guard()](const std::string& count) {
      if (guard) didReceiveUnreadMessagesCount(count);
    });
    // Has to be set before UpdateCustomerData, which returns at once without a client. Login and
    // metadata thus go ahead of install.
    _sdk = sdk;
    UpdateCustomerData();
    sdk->install(_installSettings.ApiKey, _installSettings.DomainName, _installSettings.AndroidAppId,
                 _installOptions);
  } catch (const std::exception& e) {
    Base::Log::e(kTag, std::string("The support desk is off for this run: ") + e.what());
    // Clears what may have been set before the throw, so that later calls return early instead of
    // using a client that was not installed.
    _sdk = nullptr;
    return;
  }
  // A failed start has already returned, so push tokens are requested only with a client in place.
  if (_pushServices) {
    _pushServices->RegisterForRemoteToken([this, guard = _life.Guard()](const std::string& token) {
      if (guard) OnPushToken(token);
    });
  }
  UpdateLanguage();
}

void EngynHelpshift::UpdateCustomerData() {
  if (!_sdk || !_customer) return;
  LoginUser();
  auto metadata = MakeAttr<AttrDic>();
  if (!_customer->CustomerTags.empty()) {
    auto tags = MakeAttr<AttrList>();
    for (const auto& tag : _customer->CustomerTags) tags->Add(MakeAttr<Attributes::AttrString>(tag));
    metadata->Set(HsTagsKey, tags);
  }
  // A player who chose anonymous ads keeps the advertising id out of the support desk.
  if (_hideAdvertisingId) {
    // The id is written into the customer's own metadata, so one added by an earlier call has to
    // be taken out again, not just skipped.
    _customer->CustomMetaData->Remove(AdvertisingIdKey);
  } else if (_deviceInfo) {
    _customer->CustomMetaData->SetValue(AdvertisingIdKey, _deviceInfo->AdvertisingId());
  }
  // Values are cloned so that the options do not share them with the customer. This runs after the
  // tags are set, so a custom entry under the same key replaces them.
  for (const auto& [key, value] : *_customer->CustomMetaData)
    metadata->Set(key, value ? value->Clone() : nullptr);
  _apiOptions->Set(CustomMetadataKey, metadata);
}

void EngynHelpshift::LoginUser() {
  if (_sdk && _customer && !_customer->UserId.empty()) _sdk->login(_customer->UserId);
}

void EngynHelpshift::UpdateLanguage() {
  if (_sdk && _localization) _sdk->setSDKLanguage(_localization->SelectedLanguage());
}

void EngynHelpshift::OnPushToken(const std::string& token) {
  if (!_sdk) return;
  _sdk->registerDelegates();
  // Delegates are registered even when the token is empty; only the token itself is held back.
  if (!token.empty()) _sdk->registerDeviceToken(token);
}

void EngynHelpshift::ShowFAQ(const std::string& sectionId) {
  if (!_sdk) return;
  // Language and login are sent again before each opening, so the page follows a language selected
  // since Enable.
  UpdateLanguage();
  LoginUser();
  if (sectionId.empty()) {
    _sdk->showFAQs(_apiOptions);
  } else {
    _sdk->showSingleFAQ(sectionId, _apiOptions);
  }
}

void EngynHelpshift::ShowConversation() {
  if (!_sdk) return;
  UpdateLanguage();
  LoginUser();
  _sdk->showConversation(_apiOptions);
}

void EngynHelpshift::OpenFromPush(const AttrPtr<AttrDic>& data) {
  if (_sdk) _sdk->handlePushNotification(data);
}

int32_t EngynHelpshift::PendingNotificationsCount() {
  if (_sdk) _sdk->requestUnreadMessagesCount(true);
  // Returns the last count received. An answer to the request above that arrives later shows up in
  // the next call.
  return _lastUnreadCount;
}

void EngynHelpshift::didReceiveUnreadMessagesCount(const std::string& count) {
  int32_t value = 0;
  const char* end = count.data() + count.size();
  auto [ptr, ec] = std::from_chars(count.data(), end, value);
  // The whole text must be a number: "12" gives 12, while "12a", an empty text or a number too
  // large for int32_t gives 0.
  _lastUnreadCount = (ec == std::errc() && ptr == end) ? value : 0;
}

void EngynHelpshift::AddFlows(const AttrPtr<AttrList>& flows) {
  // A null list leaves the flows set earlier in place.
  if (flows) _apiOptions->Set(FlowsKey, flows);
}

}  // namespace Lanternfold::Support
