#pragma once
#include <string>

#include "framework/marketing/AttributionTypes.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Marketing {

using TrackerDataEvent = Engyn::Event<const TrackerAttributionData&>;
using InviteLinkEvent = Engyn::Event<const std::string&>;

// One attribution service: who the player is, the install, the conversion data, invite links.
class IMarketingTracker : public virtual Engyn::IDisposable {
 public:
  virtual const std::string& Name() const = 0;
  virtual const Marketing::ConversionData& ConversionData() const = 0;
  virtual void SetUserID(const std::string& userID) = 0;
  virtual void TrackInstall(bool isNewInstall) = 0;
  virtual void GenerateUserInviteLink(const UserInviteLinkConfig& config) = 0;
  virtual void SetDebugMode(bool debugMode) = 0;
  // Raised for a non-organic install's conversion data.
  virtual TrackerDataEvent& DataReceived() = 0;
  virtual InviteLinkEvent& UserInviteLinkGenerated() = 0;
};

}  // namespace Lanternfold::Marketing
