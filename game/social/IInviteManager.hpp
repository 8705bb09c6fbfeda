#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/core/Action.hpp"

class InviteHistoryModel;
class InviteReward;

// The referral programme as the invite popups see it: rewards waiting per invited player and
// per milestone.
class IInviteManager {
 public:
  virtual ~IInviteManager() = default;
  virtual bool HasPendingIndividualClaim() const = 0;
  virtual bool HasPendingMilestoneClaim() const = 0;
  virtual int32_t PendingIndividualClaimCount() const = 0;
  // The reached milestones above the last one claimed, in table order.
  virtual std::vector<std::shared_ptr<InviteReward>> PendingMilestoneClaims() const = 0;
  // The first milestone not reached yet; null when every one is.
  virtual std::shared_ptr<InviteReward> CurrentMilestone() const = 0;
  virtual InviteHistoryModel& InviteHistory() const = 0;
  // The caller grants the rewards first.
  virtual void ClaimIndividuals() = 0;
  virtual void ClaimMilestone(const InviteReward& milestone) = 0;
};

// The invite messages waiting in the inbox.
class IInviteMessageManager {
 public:
  virtual ~IInviteMessageManager() = default;
  virtual Engyn::Event<>& PendingIndividualClaimsReceived() = 0;
  virtual void RequestPendingIndividualClaims() = 0;
};

// Whether this install came through another player's invite.
class IInviteAttributionManager {
 public:
  virtual ~IInviteAttributionManager() = default;
  virtual bool IsReferredInstall() const = 0;
  virtual std::string ReferrerId() const = 0;
  virtual void TrackInviteInstall() = 0;
};

// Developer tools; no game screen calls them.
class IInviteManagerAdmin {
 public:
  virtual ~IInviteManagerAdmin() = default;
  virtual void UpdatePendingInvites() = 0;
  virtual void TrackInviteInstall(const std::string& referrerId) = 0;
  virtual void TrackInviteInstall(const std::string& referrerId, const std::string& invitedId) = 0;
  virtual void SendFriendshipMessage(const std::string& receiverId, const std::string& friendId) = 0;
};
