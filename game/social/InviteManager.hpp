#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/AppSource.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/social/IInviteManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class FriendsManager;
class GameModel;
class InboxManager;
class IInviteTrackingManager;
class IShareConfigProvider;
class InviteRewardConfig;
namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::Base {
class IPlayerData;
}
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}
namespace Lanternfold::Marketing {
class IMarketingTracker;
struct TrackerAttributionData;
}  // namespace Lanternfold::Marketing

// The referral programme between players: a referred install reports itself to its referrer's
// inbox (once per player) and makes them friends; the referrer's waiting invite messages are
// claimed per invited player and count towards the milestones; a friendship link makes its
// sender and this player friends on both sides. Every user id that comes from a link, the
// attribution data or a message is taken only as a back-end id (decimal, 1 to 2^63 - 1) that
// is not this player's own; anything else is dropped with a log line. Main thread only.
class InviteManager : public Engyn::Object,
                      public IInviteManager,
                      public IInviteMessageManager,
                      public IInviteAttributionManager,
                      public IInviteManagerAdmin {
 public:
  static constexpr const char* InviteTag = "INVITE";
  static constexpr const char* FriendshipTag = "FRIENDSHIP";
  static constexpr const char* MilestoneCategory = "invite_multi_reward";
  static constexpr const char* ReferrerUidKey = "referrerUID";
  static constexpr const char* ReferrerCustomerIdKey = "af_referrer_customer_id";
  static constexpr const char* CampaignKey = "campaign";

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InviteManager>& d);

  InviteManager();
  ~InviteManager() override;

  // Moves the manager's three hooks (game loaded, game will restart, opened from a link) from
  // the previous app events to these.
  void SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);
  const std::shared_ptr<Lanternfold::AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }

  // IInviteManager
  bool HasPendingIndividualClaim() const override { return PendingIndividualClaimCount() > 0; }
  bool HasPendingMilestoneClaim() const override { return !PendingMilestoneClaims().empty(); }
  // The distinct invited players of the waiting invite messages that are other players' ids:
  // what the caller grants one reward each for before ClaimIndividuals. Two messages for one
  // player count once; a message naming this player or no id counts for nothing.
  int32_t PendingIndividualClaimCount() const override;
  std::vector<std::shared_ptr<InviteReward>> PendingMilestoneClaims() const override;
  std::shared_ptr<InviteReward> CurrentMilestone() const override;
  InviteHistoryModel& InviteHistory() const override;
  // Tracks each counted invited player once and adds them as friends; deletes every waiting
  // invite message, counted or not. Grants nothing.
  void ClaimIndividuals() override;
  // Grants the milestone's reward and makes it the last claimed. Checks nothing: the caller offers
  // only the next claimable one.
  void ClaimMilestone(const InviteReward& milestone) override;

  // IInviteMessageManager
  Engyn::Event<>& PendingIndividualClaimsReceived() override { return _pendingIndividualClaimsReceived; }
  void RequestPendingIndividualClaims() override;

  // IInviteAttributionManager
  bool IsReferredInstall() const override { return !ReferrerId().empty(); }
  std::string ReferrerId() const override;
  void TrackInviteInstall() override { TrackInviteInstall(ReferrerId()); }

  // IInviteManagerAdmin
  void UpdatePendingInvites() override { OnPendingInvitesReceived(); }
  void TrackInviteInstall(const std::string& referrerId) override;
  // Refused (logged) when the referrer is no other player's id.
  void TrackInviteInstall(const std::string& referrerId, const std::string& invitedId) override;
  void SendFriendshipMessage(const std::string& receiverId, const std::string& friendId) override;

  // The game model's milestone table; none before the configuration is parsed.
  std::shared_ptr<::InviteRewardConfig> InviteRewardConfig() const;

 private:
  void Init();
  void OnGameLoaded();
  void OnGameWillRestart();
  void OnOpenedFromSource(const Lanternfold::AppEvents::AppSource& source);
  void OnShareConfigLoaded();
  void OnAttributionDataReceived(const Lanternfold::Marketing::TrackerAttributionData& data);
  void OnInboxUpdated();
  void OnPendingInvitesReceived();
  void CheckReferredInstall();
  void CheckAcceptedFriendship();
  void CheckRequestedFriendship();
  bool IsOffline() const;
  // A back-end id that is not this player's.
  bool IsOtherPlayerId(const std::string& id) const;
  std::string OwnId() const;

  std::shared_ptr<FriendsManager> _friendsManager;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<InboxManager> _inboxManager;
  std::shared_ptr<IInviteTrackingManager> _inviteTracking;
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  std::shared_ptr<IShareConfigProvider> _shareConfig;
  std::shared_ptr<Lanternfold::Marketing::IMarketingTracker> _marketingTracker;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;

  std::vector<Lanternfold::AppEvents::AppSource> _appSources;
  bool _gameLoaded = false;
  bool _shareConfigLoaded = false;
  bool _badReferrerLogged = false;
  Engyn::Event<> _pendingIndividualClaimsReceived;
  Engyn::Action<> _gameLoadedHook;
  Engyn::Action<> _gameWillRestartHook;
  Engyn::Action<const Lanternfold::AppEvents::AppSource&> _openedFromSourceHook;
  Engyn::Subscription _attributionData;
  Engyn::Subscription _shareConfigLoadedSub;
  Engyn::Subscription _inboxUpdated;
  // Read before the player's history exists: nothing is written to it then.
  mutable std::shared_ptr<InviteHistoryModel> _noHistory;
};
