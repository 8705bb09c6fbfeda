/*
 * Forwards the game's support calls to a client obtained from a factory, and holds the state those
 * calls need. Customer data set before Enable is kept here and sent during set-up; afterwards a
 * show call sets the language, logs the customer in, then passes the API option map along. The
 * client pointer doubles as the on/off flag. Unread counts come back through a callback and are
 * stored for a later read, so asking and answering are separate steps.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/push/IPushNotificationsServices.hpp"
#include "framework/support/HelpshiftSettings.hpp"
#include "framework/support/IHelpshift.hpp"
#include "framework/support/ISupportSdk.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Support {

// The support desk over our support client: set up once; a failed set-up turns it off for
// the run, every operation then doing nothing.
class EngynHelpshift : public Engyn::Object, public IHelpshift {
 public:
  static constexpr const char* HsTagsKey = "hs-tags";
  static constexpr const char* CustomMetadataKey = "hs-custom-metadata";
  static constexpr const char* AdvertisingIdKey = "ifda";
  static constexpr const char* FlowsKey = "customContactUsFlows";

  static void DescribeDependencies(Dependency::InjectionDescriptor<EngynHelpshift>& d) {
    d.Field(&EngynHelpshift::_deviceInfo, Dependency::RequiredDependency());
    d.Field(&EngynHelpshift::_localization, Dependency::RequiredDependency());
    // Optional so that a container with no push binding can still build the wrapper; the pointer
    // then stays null.
    d.Field(&EngynHelpshift::_pushServices, Dependency::OptionalDependency());
  }

  // Builds the option maps.
  EngynHelpshift(InstallData install, APIData api, SupportSdkFactory getInstance);

  // Before the first SetUserData this is a default customer with an empty id and no tags, so
  // callers need no null check. The reference points into this object and must not outlive it.
  const HelpshiftCustomer& UserData() const override { return _customer ? *_customer : _noCustomer; }
  void SetUserData(HelpshiftCustomer customer) override;
  // Null before Enable and after a failed one, so no second flag has to be kept in step with the
  // client.
  bool IsEnabled() const override { return _sdk != nullptr; }
  void Enable() override;
  using IHelpshift::ShowFAQ;
  void ShowFAQ(const std::string& sectionId) override;
  void ShowConversation() override;
  void OpenFromPush(const Attributes::AttrPtr<Attributes::AttrDic>& data) override;
  int32_t PendingNotificationsCount() override;
  void AddFlows(const Attributes::AttrPtr<Attributes::AttrList>& flows) override;

  // The client's answer; text that is no number reads 0.
  void didReceiveUnreadMessagesCount(const std::string& count);
  // The player's advertising id is left out of the metadata (set from the local user).
  void SetAdvertisingIdHidden(bool hidden) { _hideAdvertisingId = hidden; }

  const Attributes::AttrPtr<Attributes::AttrDic>& InstallOptions() const { return _installOptions; }
  const Attributes::AttrPtr<Attributes::AttrDic>& ApiOptions() const { return _apiOptions; }

  // Test seams, where the container does not inject.
  void SetDeviceInfo(std::shared_ptr<Hardware::IDeviceInfo> device) { _deviceInfo = std::move(device); }
  void SetLocalization(std::shared_ptr<Locale::ILocalizationManager> l) { _localization = std::move(l); }
  void SetPushServices(std::shared_ptr<PushNotifications::IPushNotificationsServices> p) {
    _pushServices = std::move(p);
  }

 private:
  void UpdateCustomerData();
  void LoginUser();
  void UpdateLanguage();
  void OnPushToken(const std::string& token);

  InstallData _installSettings;
  APIData _apiSettings;
  SupportSdkFactory _getInstance;
  Attributes::AttrPtr<Attributes::AttrDic> _installOptions;
  // Not fixed after construction: customer metadata and contact flows are added under their keys,
  // and the next show call carries them.
  Attributes::AttrPtr<Attributes::AttrDic> _apiOptions;
  std::shared_ptr<ISupportSdk> _sdk;
  // Empty means no customer was given yet, which differs from a customer whose id is empty.
  std::optional<HelpshiftCustomer> _customer;
  HelpshiftCustomer _noCustomer;
  // Starts at 0. After the client answers "3", the next read returns 3 while asking for a newer
  // count.
  int32_t _lastUnreadCount = 0;
  bool _hideAdvertisingId = false;
  std::shared_ptr<Hardware::IDeviceInfo> _deviceInfo;
  std::shared_ptr<Locale::ILocalizationManager> _localization;
  std::shared_ptr<PushNotifications::IPushNotificationsServices> _pushServices;
  Liveness _life;
};

}  // namespace Lanternfold::Support
