#pragma once
#include <cstdint>
#include <string>

#include "game/social/ShareType.hpp"

class IBoardTrackingInfoHelper;
class InviteInboxMessage;

// The analytics events of the referral programme.
class IInviteTrackingManager {
 public:
  virtual ~IInviteTrackingManager() = default;
  // The board, when given, fills the event's "game" during the call and is not kept.
  virtual void TrackInviteScreenShot(ShareType shareType, IBoardTrackingInfoHelper* board) = 0;
  virtual void TrackInviteStart(ShareType shareType) = 0;
  virtual void TrackInviteAttribution(const std::string& referrerId, const std::string& invitedId) = 0;
  virtual void TrackInviteClaimedReward(const InviteInboxMessage& inviteData) = 0;
  virtual void TrackInviteClaimedMilestone(int32_t milestoneRequirement) = 0;
};
