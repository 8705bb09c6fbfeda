/*
 * Connects invites, friendship links and install attribution to the inbox, the friends list, the
 * tracking and the player's saved history. Events set flags or queue data and then call the Check
 * methods, which return early until their conditions hold, so the order in which the events arrive
 * does not matter. An invite message is first filed in the history, where it counts towards
 * milestones, and stays in the inbox until ClaimIndividuals deletes it. The saved ReferrerId and
 * LastRewardMilestone keep an install from being reported twice and a milestone from being offered
 * again.
 */
#include "game/social/InviteManager.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/base/Log.hpp"
#include "framework/marketing/IMarketingTracker.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/IInviteTrackingManager.hpp"
#include "game/social/IShareConfigProvider.hpp"
#include "game/social/InboxManager.hpp"
#include "game/social/InboxMessageKinds.hpp"
#include "game/social/InviteDeepLinkConfig.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "game/social/InviteRewardConfig.hpp"
#include "game/social/InviteUserId.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::AppEvents::AppSource;
using Lanternfold::Base::Log;

namespace {

constexpr int32_t kHookPriority = 0;

AttrPtr<AttrList> Tags(const char* tag) {
  auto tags = MakeAttr<AttrList>();
  tags->AddValue(tag);
  return tags;
}

// Picks the entries of one message kind by dynamic cast; the rest are skipped. The list shares
// ownership of the messages, so they outlive their deletion from the table.
template <class T>
std::vector<std::shared_ptr<T>> MessagesOf(const InboxTable& table) {
  std::vector<std::shared_ptr<T>> messages;
  for (const auto& entry : table.Values())
    if (auto message = std::dynamic_pointer_cast<T>(entry)) messages.push_back(std::move(message));
  return messages;
}

}  // namespace

void InviteManager::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InviteManager>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  using Lanternfold::Dependency::RequiredDependency;
  // Injected through the setter rather than as a field, because storing the pointer alone would
  // leave the three hooks unregistered.
  d.Property([](InviteManager& m) { return m._appEvents; },
             [](InviteManager& m, std::shared_ptr<Lanternfold::AppEvents::IAppEvents> v) {
               m.SetAppEvents(std::move(v));
             },
             OptionalDependency());
  d.Field(&InviteManager::_friendsManager, RequiredDependency());
  d.Field(&InviteManager::_gameModel, RequiredDependency());
  d.Field(&InviteManager::_inboxManager, RequiredDependency());
  d.Field(&InviteManager::_inviteTracking, RequiredDependency());
  d.Field(&InviteManager::_playerData, RequiredDependency());
  d.Field(&InviteManager::_sessionWatcher, RequiredDependency());
  d.Field(&InviteManager::_shareConfig, RequiredDependency());
  d.Field(&InviteManager::_marketingTracker, OptionalDependency());
  // Init subscribes through the members declared above and skips those that are null, so it has to
  // run after they are filled in.
  d.Initializer(&InviteManager::Init);
}

// The hooks are bound once and kept as members, so that SetAppEvents removes the same actions it
// added.
InviteManager::InviteManager()
    : _gameLoadedHook(Engyn::Action<>::Bind(this, &InviteManager::OnGameLoaded)),
      _gameWillRestartHook(Engyn::Action<>::Bind(this, &InviteManager::OnGameWillRestart)),
      _openedFromSourceHook(Engyn::Action<const AppSource&>::Bind(this, &InviteManager::OnOpenedFromSource)) {
}

// The hooks point at this object, so they have to come off before it goes away.
InviteManager::~InviteManager() {
  SetAppEvents(nullptr);
}

// Passing the current object again takes the hooks off and puts them back, so each stays
// registered once. Null just detaches.
void InviteManager::SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents) {
  if (_appEvents) {
    _appEvents->GameWasLoaded().Remove(_gameLoadedHook);
    _appEvents->GameWillRestart().Remove(_gameWillRestartHook);
    _appEvents->RemoveOpenedFromSource(_openedFromSourceHook);
  }
  _appEvents = std::move(appEvents);
  if (_appEvents) {
    _appEvents->GameWasLoaded().Add(kHookPriority, _gameLoadedHook);
    _appEvents->GameWillRestart().Add(kHookPriority, _gameWillRestartHook);
    _appEvents->AddOpenedFromSource(_openedFromSourceHook);
  }
}

void InviteManager::Init() {
  if (_marketingTracker) {
    _attributionData = _marketingTracker->DataReceived().Subscribe(
        [this](const Lanternfold::Marketing::TrackerAttributionData& data) {
          OnAttributionDataReceived(data);
        });
    // Covers attribution data the tracker already holds. Before the game is loaded the check does
    // nothing, and OnGameLoaded repeats it.
    CheckReferredInstall();
  }
  if (_shareConfig)
    _shareConfigLoadedSub = _shareConfig->Loaded().Subscribe([this] { OnShareConfigLoaded(); });
  if (_inboxManager) _inboxUpdated = _inboxManager->InboxUpdated().Subscribe([this] { OnInboxUpdated(); });
}

std::string InviteManager::OwnId() const {
  return _playerData ? _playerData->Id() : std::string();
}

bool InviteManager::IsOtherPlayerId(const std::string& id) const {
  return IsInviteUserId(id) && id != OwnId();
}

// Without a session watcher the player counts as online.
bool InviteManager::IsOffline() const {
  return _sessionWatcher && _sessionWatcher->Session() == Lanternfold::Connectivity::SessionMode::Offline;
}

std::shared_ptr<InviteRewardConfig> InviteManager::InviteRewardConfig() const {
  return _gameModel ? _gameModel->InviteRewardConfig() : nullptr;
}

// Returns a reference into the player's own history, so what callers change through it is changed
// in the model. With no history yet, one empty fallback is created on first use and kept, which
// gives the reference something lasting to point to.
InviteHistoryModel& InviteManager::InviteHistory() const {
  if (_gameModel && _gameModel->Player())
    if (const auto& history = _gameModel->Player()->InviteHistory()) return *history;
  if (!_noHistory) _noHistory = std::make_shared<InviteHistoryModel>();
  return *_noHistory;
}

// Messages for players 12, 12 and 15 plus one naming this player give 2.
int32_t InviteManager::PendingIndividualClaimCount() const {
  if (!_inboxManager) return 0;
  std::unordered_set<std::string> invited;
  for (const auto& message : MessagesOf<InviteInboxMessage>(_inboxManager->Invites()))
    if (IsOtherPlayerId(message->InvitedUserId)) invited.insert(message->InvitedUserId);
  return static_cast<int32_t>(invited.size());
}

// Lists the milestones above the last one claimed and within the players invited. With milestones
// at 1, 3, 5 and 10, six invited players and 1 claimed last, the result is 3 and 5, in the
// ascending order of the configuration.
std::vector<std::shared_ptr<InviteReward>> InviteManager::PendingMilestoneClaims() const {
  std::vector<std::shared_ptr<InviteReward>> pending;
  const auto config = InviteRewardConfig();
  if (!config) return pending;
  const InviteHistoryModel& history = InviteHistory();
  for (const auto& milestone : config->InviteMilestoneRewards())
    if (milestone->InviteAmount() <= history.InvitedPlayersCount() &&
        milestone->InviteAmount() > history.LastRewardMilestone)
      pending.push_back(milestone);
  return pending;
}

// Returns the first milestone not yet reached, which is the nearest one because the table is
// sorted by amount. Six invited players and milestones at 3, 5 and 10 give 10. Claims play no
// part: a milestone reached but unclaimed is passed over. Null means all are reached or there is
// no table.
std::shared_ptr<InviteReward> InviteManager::CurrentMilestone() const {
  const auto config = InviteRewardConfig();
  if (!config) return nullptr;
  const int32_t invited = InviteHistory().InvitedPlayersCount();
  for (const auto& milestone : config->InviteMilestoneRewards())
    if (milestone->InviteAmount() > invited) return milestone;
  return nullptr;
}

void InviteManager::ClaimIndividuals() {
  if (!_inboxManager) return;
  // Copied first: deleting changes the table.
  const auto messages = MessagesOf<InviteInboxMessage>(_inboxManager->Invites());
  std::unordered_set<std::string> paid;
  std::vector<std::string> friends;
  for (const auto& message : messages) {
    if (!IsOtherPlayerId(message->InvitedUserId)) {
      Log::e("Invites: an invite message names no other player, deleted without reward: " +
             Engyn::LoggedText(message->InvitedUserId));
      continue;
    }
    // A repeat is neither tracked nor befriended again, but it stays in messages and is deleted
    // below with the others.
    if (!paid.insert(message->InvitedUserId).second) continue;
    if (_inviteTracking) _inviteTracking->TrackInviteClaimedReward(*message);
    friends.push_back(message->InvitedUserId);
  }
  for (const auto& id : friends)
    if (_friendsManager) _friendsManager->AddCustomFriendId(id, nullptr);
  for (const auto& message : messages) _inboxManager->DeleteMessage(*message);
}

void InviteManager::ClaimMilestone(const InviteReward& milestone) {
  if (_inviteTracking) _inviteTracking->TrackInviteClaimedMilestone(milestone.InviteAmount());
  if (_gameModel && _gameModel->Player())
    QPResourcesUtils::GiveRewardOrPayCost(*_gameModel->Player(), milestone.Reward, true,
                                          EconomyTracking::FromRoot(), MilestoneCategory,
                                          std::to_string(milestone.InviteAmount()), "", false);
  // This mark takes the milestone out of PendingMilestoneClaims, together with any smaller one.
  // Claiming 5 while 3 is still pending would drop 3 unpaid, so claims have to go in ascending
  // order.
  InviteHistory().LastRewardMilestone = milestone.InviteAmount();
}

void InviteManager::RequestPendingIndividualClaims() {
  if (_inboxManager) _inboxManager->RequestAllMessages();
}

// Asks the tracker on each call, so a referrer that arrives late is seen by the next check. Empty
// stands for no referrer, which is what IsReferredInstall tests.
std::string InviteManager::ReferrerId() const {
  if (!_marketingTracker) return "";
  return _marketingTracker->ConversionData().Referrer.value_or("");
}

void InviteManager::TrackInviteInstall(const std::string& referrerId) {
  TrackInviteInstall(referrerId, OwnId());
}

// The referrer is compared with invitedId, not with this player's id, because the admin interface
// can report an install for another pair of players.
void InviteManager::TrackInviteInstall(const std::string& referrerId, const std::string& invitedId) {
  if (!IsInviteUserId(referrerId) || referrerId == invitedId) {
    Log::e("Invites: the referrer is no other player's id, no install reported: " +
           Engyn::LoggedText(referrerId));
    return;
  }
  // Addressed to the referrer and naming the invited player: in the referrer's inbox it becomes
  // the message that is counted and claimed.
  if (_inboxManager) _inboxManager->SendMessage(InviteInboxMessage(invitedId), referrerId, Tags(InviteTag));
  if (_inviteTracking) _inviteTracking->TrackInviteAttribution(referrerId, invitedId);
  if (_friendsManager) _friendsManager->AddCustomFriendId(referrerId, nullptr);
}

void InviteManager::SendFriendshipMessage(const std::string& receiverId, const std::string& friendId) {
  if (_inboxManager)
    _inboxManager->SendMessage(FriendshipInboxMessage(friendId), receiverId, Tags(FriendshipTag));
}

void InviteManager::OnGameLoaded() {
  // Set before the checks below, which return at once while it is false.
  _gameLoaded = true;
  OnPendingInvitesReceived();
  CheckReferredInstall();
  CheckAcceptedFriendship();
  CheckRequestedFriendship();
}

// Both flags drop so that the checks wait for the next load. Links already queued are kept and
// handled then.
void InviteManager::OnGameWillRestart() {
  _shareConfigLoaded = false;
  _gameLoaded = false;
}

// The link is queued because it may arrive before the game or the share configuration is loaded.
// Whichever of the three comes last gets the queue handled, provided the player is online.
void InviteManager::OnOpenedFromSource(const AppSource& source) {
  _appSources.push_back(source);
  CheckRequestedFriendship();
}

void InviteManager::OnShareConfigLoaded() {
  _shareConfigLoaded = true;
  CheckRequestedFriendship();
}

void InviteManager::OnAttributionDataReceived(const Lanternfold::Marketing::TrackerAttributionData&) {
  CheckReferredInstall();
}

void InviteManager::OnInboxUpdated() {
  CheckAcceptedFriendship();
}

// Runs at game load and through UpdatePendingInvites. Messages stay in the inbox until claimed, so
// the same ones turn up again; asking the history first avoids the logged refusal in
// AddInviteData. The event is raised even when nothing new was filed.
void InviteManager::OnPendingInvitesReceived() {
  if (_inboxManager) {
    InviteHistoryModel& history = InviteHistory();
    for (const auto& message : MessagesOf<InviteInboxMessage>(_inboxManager->Invites()))
      // This player's own id or no id is no invited player: it would count towards the milestones.
      if (IsOtherPlayerId(message->InvitedUserId) && !history.HasInvitedPlayer(message->InvitedUserId))
        history.AddInviteData(message);
  }
  _pendingIndividualClaimsReceived.Raise();
}

// Called from Init, on game load and on new attribution data. A referrer already saved in the
// history ends it, which limits the report to one per player.
void InviteManager::CheckReferredInstall() {
  if (!IsReferredInstall() || !_gameLoaded || IsOffline() || !InviteHistory().ReferrerId.empty()) return;
  const std::string referrer = ReferrerId();
  if (!IsOtherPlayerId(referrer)) {
    // A bad referrer is not saved, so later triggers come back here; the flag keeps the log to one
    // line.
    if (!_badReferrerLogged)
      Log::e("Invites: the install's referrer is no other player's id, ignored: " +
             Engyn::LoggedText(referrer));
    _badReferrerLogged = true;
    return;
  }
  // Saved before the report goes out, so a check set off while reporting finds it and stops.
  InviteHistory().ReferrerId = referrer;
  TrackInviteInstall(referrer, OwnId());
}

void InviteManager::CheckAcceptedFriendship() {
  if (!_gameLoaded || IsOffline() || !_inboxManager) return;
  const auto messages = MessagesOf<FriendshipInboxMessage>(_inboxManager->Friendship());
  for (const auto& message : messages) {
    if (IsOtherPlayerId(message->FriendUserId)) {
      if (_friendsManager) _friendsManager->AddCustomFriendId(message->FriendUserId, nullptr);
    } else {
      Log::e("Invites: a friendship message names no other player, deleted: " +
             Engyn::LoggedText(message->FriendUserId));
    }
  }
  // Messages that name no other player go too, or they would be logged again at the next inbox
  // update.
  for (const auto& message : messages) _inboxManager->DeleteMessage(*message);
}

void InviteManager::CheckRequestedFriendship() {
  if (!_gameLoaded || !_shareConfigLoaded || IsOffline()) return;
  const std::string campaign = _shareConfig ? _shareConfig->AppsFlyerCampaign() : std::string();
  // Both rules ask for the configured campaign and differ in the key that carries the sender's id.
  // The campaign is the reason to wait for the share configuration.
  const InviteDeepLinkConfig rules[] = {
      InviteDeepLinkConfig(ReferrerUidKey, {{CampaignKey, campaign}}),
      InviteDeepLinkConfig(ReferrerCustomerIdKey, {{CampaignKey, campaign}}),
  };
  // Taken first: a send or an add must not see a list being walked.
  std::vector<AppSource> sources = std::move(_appSources);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. Links that arrive
  // during the loop go into it and wait for the next check.
  _appSources.clear();
  for (const auto& source : sources) {
    std::string senderId;
    const bool recognised = std::any_of(
        std::begin(rules), std::end(rules),
        [&](const InviteDeepLinkConfig& rule) { return rule.ValidateDeepLink(source, senderId); });
    if (!recognised) continue;
    if (!IsOtherPlayerId(senderId)) {
      Log::e("Invites: a friendship link names no other player, dropped: " + Engyn::LoggedText(senderId));
      continue;
    }
    // The message lets the sender's game add this player; the call after it adds the sender on
    // this side.
    SendFriendshipMessage(senderId, OwnId());
    if (_friendsManager) _friendsManager->AddCustomFriendId(senderId, nullptr);
  }
}
