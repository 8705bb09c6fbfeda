/*
 * Declares the event names, the keys and the helpers that assemble the events. An event is a
 * dictionary of named sections; a milestone claim, for example, is {"referrer_player": {"user_id":
 * 12, "max_level": 40}, "milestone": {"invited_players": 5}}.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "game/social/IInviteTrackingManager.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Base {
class IPlayerData;
}
namespace Lanternfold::ServerSync {
class IEventTracker;
}

// The referral programme's analytics events. User ids go out as numbers: one that is not an id
// goes out as 0, logged.
class InviteTrackingManager : public Engyn::Object, public IInviteTrackingManager {
 public:
  // Event names and keys reach the tracker exactly as written here, so changing one changes the
  // data sent.
  static constexpr const char* _kEventInviteStart = "invite.start";
  static constexpr const char* _kEventInviteScreenShot = "invite.screenshot";
  static constexpr const char* _kEventInviteAttribution = "invite.attribution";
  static constexpr const char* _kEventInviteReward = "invite.reward_claimed";
  static constexpr const char* _kEventInviteMilestone = "invite.milestone_claimed";
  // The sections of an event, each holding a dictionary of its own.
  static constexpr const char* _kInviteDataKey = "invite";
  static constexpr const char* _kReferrerPlayerDataKey = "referrer_player";
  static constexpr const char* _kInvitedPlayerDataKey = "invited_player";
  static constexpr const char* _kMilestoneDataKey = "milestone";
  static constexpr const char* _kGameDataKey = "game";
  // Fields inside the sections: "choice" in "invite", the id and level in the player sections, and
  // the requirement in "milestone".
  static constexpr const char* _kInviteStartChoice = "choice";
  static constexpr const char* _kPlayerId = "user_id";
  static constexpr const char* _kPlayerLevel = "max_level";
  static constexpr const char* _kMilestoneRequirement = "invited_players";
  static constexpr const char* InvalidUserIdText = "Error: Invalid user id for invite tracking";

  InviteTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker,
                        std::shared_ptr<Lanternfold::Base::IPlayerData> playerData);

  // The board may be null; the event then goes out with an empty "game" section.
  void TrackInviteScreenShot(ShareType shareType, IBoardTrackingInfoHelper* board) override;
  void TrackInviteStart(ShareType shareType) override;
  void TrackInviteAttribution(const std::string& referrerId, const std::string& invitedId) override;
  void TrackInviteClaimedReward(const InviteInboxMessage& inviteData) override;
  void TrackInviteClaimedMilestone(int32_t milestoneRequirement) override;

  // "mail", "sms", "whatsapp", "fb__messenger", "all".
  static std::string ChoiceText(ShareType shareType);

 private:
  // Builds a new tree on each call, so the caller is free to add to it before tracking.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> StartData(ShareType shareType) const;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> OwnPlayer() const;
  // Id alone; OwnPlayer adds the level, which is known for this player only.
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Player(const std::string& id);
  void Track(const char* name,
             const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& data);

  // Either pointer may be null: without the tracker nothing is sent, and without the player data
  // this player's id and level go out as 0.
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
};
