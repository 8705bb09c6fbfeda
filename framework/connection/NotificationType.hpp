/*
 * Gives names to the integer codes that tell notification types apart. The codes are plain int32_t
 * constants and not an enum, so a received number can be compared with them without a cast, and a
 * number with no name here is still a valid value of its type. The list is grouped by subject and
 * not sorted by number, so look through all of it before choosing a new code.
 */
#pragma once
#include <cstdint>

namespace Lanternfold::Connection {

// The named notification type codes; the manager passes every type through unread.
class NotificationType {
 public:
  static constexpr int32_t ChatWarning = 99;
  static constexpr int32_t TextMessage = 100;
  // The codes 1 to 4 are the lowest in the list, although they stand after 99 and 100.
  static constexpr int32_t NotificationAllianceMemberAccept = 1;
  static constexpr int32_t NotificationAllianceMemberKickoff = 2;
  static constexpr int32_t NotificationAllianceMemberPromote = 3;
  static constexpr int32_t NotificationAllianceJoinRequest = 4;
  // 109 and 110 belong with the alliance notifications but are numbered among the alliance
  // broadcasts below, which use 101 to 106 and 111.
  static constexpr int32_t NotificationAlliancePlayerAutoPromote = 109;
  static constexpr int32_t NotificationAlliancePlayerAutoDemote = 110;
  static constexpr int32_t NotificationUserChatBan = 307;
  static constexpr int32_t NotificationFriendsInviteReceived = 120;
  static constexpr int32_t NotificationFriendsInviteAccepted = 121;
  static constexpr int32_t NotificationFriendsInviteDeclined = 122;
  static constexpr int32_t NotificationFriendsInviteCancelled = 123;
  static constexpr int32_t NotificationFriendsRemoved = 124;
  static constexpr int32_t BroadcastAllianceMemberAccept = 101;
  static constexpr int32_t BroadcastAllianceJoin = 102;
  static constexpr int32_t BroadcastAllianceMemberKickoff = 103;
  static constexpr int32_t BroadcastAllianceMemberLeave = 104;
  static constexpr int32_t BroadcastAllianceEdit = 105;
  static constexpr int32_t BroadcastAllianceMemberPromote = 106;
  static constexpr int32_t BroadcastAllianceMemberRankChange = 111;
  static constexpr int32_t BroadcastAllianceOnlineMember = 308;
  static constexpr int32_t NotificationUserConnected = 160;
  static constexpr int32_t NotificationUserDisconnected = 161;
  static constexpr int32_t MatchmakingSuccessNotification = 502;
  static constexpr int32_t MatchmakingTimeoutNotification = 503;
  static constexpr int32_t MatchmakingWaitingTimeNotification = 504;
  static constexpr int32_t MatchmakingCanceled = 505;
  static constexpr int32_t MessagingSystemNewMessage = 600;
  static constexpr int32_t BroadcastDonationRequest = 700;
  static constexpr int32_t BroadcastDonationContribute = 701;
  static constexpr int32_t BroadcastDonationRemove = 702;
  static constexpr int32_t BroadcastDonationUserRemove = 703;
  // Lies above every code named here, the highest of which is 703.
  static constexpr int32_t MaxValue = 1000;
};

}  // namespace Lanternfold::Connection
