/*
 * Builds one attribute tree per invite event and passes it to the event tracker. Small helpers
 * make the shared parts, the player sections and the start data, and the Track methods add what is
 * particular to their event. This player appears as the referrer except in the attribution event,
 * where both ids come from the caller.
 */
#include "game/social/InviteTrackingManager.hpp"

#include <utility>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/base/Log.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/analytics/TrackingNames.hpp"
#include "game/board/IBoardTrackingInfoHelper.hpp"
#include "game/social/InboxMessageKinds.hpp"
#include "game/social/InviteUserId.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

const char* ShareTypeName(ShareType type) {
  switch (type) {
    case ShareType::MAIL:
      return "MAIL";
    case ShareType::SMS:
      return "SMS";
    case ShareType::WHATSAPP:
      return "WHATSAPP";
    case ShareType::FB_MESSENGER:
      return "FB_MESSENGER";
    case ShareType::ALL:
      return "ALL";
  }
  // Reached only by a value outside the cases above.
  return "";
}

// Valid ids start at 1, so the 0 sent for an unreadable one cannot be taken for a player.
int64_t TrackedId(const std::string& id) {
  if (auto value = ParseInviteUserId(id)) return *value;
  Log::e(InviteTrackingManager::InvalidUserIdText);
  return 0;
}

}  // namespace

InviteTrackingManager::InviteTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker,
                                             std::shared_ptr<Lanternfold::Base::IPlayerData> playerData)
    : _tracker(std::move(tracker)), _playerData(std::move(playerData)) {}

// The enumerator spelling decides the text sent: "FB_MESSENGER" comes out as "fb__messenger", with
// two underscores. Respelling a name above changes the analytics value.
std::string InviteTrackingManager::ChoiceText(ShareType shareType) {
  return TrackingNames::GetTrackingString(std::string_view(ShareTypeName(shareType)));
}

AttrPtr<AttrDic> InviteTrackingManager::Player(const std::string& id) {
  auto player = MakeAttr<AttrDic>();
  player->SetValue(_kPlayerId, TrackedId(id));
  return player;
}

// Without player data the event still goes out, with user id 0 and level 0.
AttrPtr<AttrDic> InviteTrackingManager::OwnPlayer() const {
  auto player = Player(_playerData ? _playerData->Id() : std::string());
  player->SetValue(_kPlayerLevel, _playerData ? _playerData->Level() : 0);
  return player;
}

AttrPtr<AttrDic> InviteTrackingManager::StartData(ShareType shareType) const {
  auto invite = MakeAttr<AttrDic>();
  invite->SetValue(_kInviteStartChoice, ChoiceText(shareType));
  auto data = MakeAttr<AttrDic>();
  data->Set(_kInviteDataKey, invite);
  data->Set(_kReferrerPlayerDataKey, OwnPlayer());
  // Present but empty in a plain start event; a screenshot event fills it.
  data->Set(_kGameDataKey, MakeAttr<AttrDic>());
  return data;
}

// Without a tracker, events are dropped silently.
void InviteTrackingManager::Track(const char* name, const AttrPtr<AttrDic>& data) {
  if (_tracker) _tracker->TrackEvent(name, data, nullptr);
}

void InviteTrackingManager::TrackInviteStart(ShareType shareType) {
  Track(_kEventInviteStart, StartData(shareType));
}

void InviteTrackingManager::TrackInviteScreenShot(ShareType shareType, IBoardTrackingInfoHelper* board) {
  AttrPtr<AttrDic> data = StartData(shareType);
  // Writes straight into the dictionary StartData put in the tree, so nothing has to be set back.
  // A null board leaves it empty.
  if (board) board->FillGameTrackingInformation(*data->Get(_kGameDataKey)->AsDic());
  Track(_kEventInviteScreenShot, data);
}

// Neither section carries a level, as just the two ids are passed in.
void InviteTrackingManager::TrackInviteAttribution(const std::string& referrerId,
                                                   const std::string& invitedId) {
  auto data = MakeAttr<AttrDic>();
  data->Set(_kReferrerPlayerDataKey, Player(referrerId));
  data->Set(_kInvitedPlayerDataKey, Player(invitedId));
  Track(_kEventInviteAttribution, data);
}

void InviteTrackingManager::TrackInviteClaimedReward(const InviteInboxMessage& inviteData) {
  auto data = MakeAttr<AttrDic>();
  data->Set(_kReferrerPlayerDataKey, OwnPlayer());
  data->Set(_kInvitedPlayerDataKey, Player(inviteData.InvitedUserId));
  Track(_kEventInviteReward, data);
}

void InviteTrackingManager::TrackInviteClaimedMilestone(int32_t milestoneRequirement) {
  auto milestone = MakeAttr<AttrDic>();
  milestone->SetValue(_kMilestoneRequirement, milestoneRequirement);
  auto data = MakeAttr<AttrDic>();
  data->Set(_kReferrerPlayerDataKey, OwnPlayer());
  data->Set(_kMilestoneDataKey, milestone);
  Track(_kEventInviteMilestone, data);
}
