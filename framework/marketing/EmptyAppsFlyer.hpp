#pragma once
#include <string>

#include "framework/marketing/IMarketingTracker.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Marketing {

// The tracker where the attribution service is not used: no data, an empty link at once.
class EmptyAppsFlyer : public Engyn::Object, public IMarketingTracker {
 public:
  const std::string& Name() const override { return _name; }
  const Marketing::ConversionData& ConversionData() const override { return _conversion; }
  void SetUserID(const std::string&) override {}
  void TrackInstall(bool) override {}
  void GenerateUserInviteLink(const UserInviteLinkConfig&) override { _linkGenerated.Raise(std::string()); }
  void SetDebugMode(bool) override {}
  void Dispose() override {}
  TrackerDataEvent& DataReceived() override { return _dataReceived; }
  InviteLinkEvent& UserInviteLinkGenerated() override { return _linkGenerated; }
  // Passed on to DataReceived.
  void OnDataReceived(const TrackerAttributionData& data) { _dataReceived.Raise(data); }

 private:
  std::string _name = "appsflyer";
  Marketing::ConversionData _conversion;
  TrackerDataEvent _dataReceived;
  InviteLinkEvent _linkGenerated;
};

}  // namespace Lanternfold::Marketing
