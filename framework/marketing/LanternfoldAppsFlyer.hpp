#pragma once
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/marketing/IAttributionClient.hpp"
#include "framework/marketing/IMarketingTracker.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Marketing {

// The attribution service's tracker, over our client interface. Keys are settings, never built in.
class LanternfoldAppsFlyer : public Engyn::Object, public IMarketingTracker {
 public:
  static constexpr const char* TrackerName = "appsflyer";
  static constexpr const char* NonOrganicInstall = "Non-organic";
  static constexpr const char* OrganicInstall = "Organic";
  static constexpr const char* InvitedInstall = "af_app_invites";
  static constexpr const char* AdvertisingIdentifierKey = "ad_id";
  static constexpr const char* CallbackObjectName = "AppsFlyerTrackerCallbacks";
  static constexpr const char* InviteLinkCallback = "onInviteLinkGenerated";
  static constexpr const char* InviteEvent = "af_invite";

  static void DescribeDependencies(Dependency::InjectionDescriptor<LanternfoldAppsFlyer>& d) {
    d.Field(&LanternfoldAppsFlyer::_appInfo, Dependency::RequiredDependency());
    d.Field(&LanternfoldAppsFlyer::_client, Dependency::RequiredDependency());
    d.Initializer(&LanternfoldAppsFlyer::Init);
  }

  LanternfoldAppsFlyer() = default;
  // For tests, where the container does not inject.
  LanternfoldAppsFlyer(std::shared_ptr<Hardware::IAppInfo> appInfo,
                       std::shared_ptr<IAttributionClient> client)
      : _appInfo(std::move(appInfo)), _client(std::move(client)) {}
  ~LanternfoldAppsFlyer() override;

  std::string AppsFlyerKey;
  std::string OneLinkId;

  // The callback object, the key, the app id and the invite template.
  void Init();

  const std::string& Name() const override { return _name; }
  const Marketing::ConversionData& ConversionData() const override { return _conversionData; }
  void SetUserID(const std::string& userID) override;
  // Starts the service; the install kind does not change the call.
  void TrackInstall(bool isNewInstall) override;
  // Only once started and with an invite template.
  void GenerateUserInviteLink(const UserInviteLinkConfig& config) override;
  void SetDebugMode(bool debugMode) override;
  // Destroys the callback object.
  void Dispose() override;
  TrackerDataEvent& DataReceived() override { return _dataReceived; }
  InviteLinkEvent& UserInviteLinkGenerated() override { return _userInviteLinkGenerated; }

  // The override when set, else the app's store id.
  std::string ApplicationId() const;
  void SetApplicationId(std::string id) { _applicationIdOverride = std::move(id); }
  bool IsInviteLinkInitialized() const { return !OneLinkId.empty(); }
  bool IsInitialized() const { return _isAppsFlyerInitialized; }

  // The client's answers. Text that is no JSON object keeps the earlier data (logged).
  void ParseDataReceived(const std::string& json);
  void InviteLinkGenerated(const std::string& link);
  // Replaces the whole record from the service's dictionary.
  void SetConversionData(const Attributes::AttrDic& data);

 private:
  std::string _name = TrackerName;
  std::shared_ptr<Hardware::IAppInfo> _appInfo;
  std::shared_ptr<IAttributionClient> _client;
  std::string _applicationIdOverride;
  bool _isAppsFlyerInitialized = false;
  bool _callbackObjectMade = false;
  Marketing::ConversionData _conversionData;
  TrackerDataEvent _dataReceived;
  InviteLinkEvent _userInviteLinkGenerated;
  Liveness _life;
};

}  // namespace Lanternfold::Marketing
