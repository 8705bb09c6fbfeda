#pragma once
#include <string>
#include <vector>

#include "framework/marketing/IMarketingTracker.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Marketing {

// For tests: records the calls; the test raises the events and sets the conversion data.
class FakeMarketingTracker : public Engyn::Object, public IMarketingTracker {
 public:
  explicit FakeMarketingTracker(std::string name = "fake") : TrackerName(std::move(name)) {}

  std::string TrackerName;
  Marketing::ConversionData Conversion;
  std::vector<std::string> Calls;  // "user:<id>", "install:<0|1>", "link", "debug:<0|1>", "dispose"
  std::vector<UserInviteLinkConfig> LinkRequests;

  const std::string& Name() const override { return TrackerName; }
  const Marketing::ConversionData& ConversionData() const override { return Conversion; }
  void SetUserID(const std::string& userID) override { Calls.push_back("user:" + userID); }
  void TrackInstall(bool isNewInstall) override { Calls.push_back(isNewInstall ? "install:1" : "install:0"); }
  void GenerateUserInviteLink(const UserInviteLinkConfig& config) override {
    Calls.push_back("link");
    LinkRequests.push_back(config);
  }
  void SetDebugMode(bool debugMode) override { Calls.push_back(debugMode ? "debug:1" : "debug:0"); }
  void Dispose() override { Calls.push_back("dispose"); }
  TrackerDataEvent& DataReceived() override { return _dataReceived; }
  InviteLinkEvent& UserInviteLinkGenerated() override { return _linkGenerated; }

 private:
  TrackerDataEvent _dataReceived;
  InviteLinkEvent _linkGenerated;
};

}  // namespace Lanternfold::Marketing
