#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/connection/IConnectionManager.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/social-framework/AllianceDataFactory.hpp"
#include "framework/social-framework/AlliancePlayerBasic.hpp"
#include "framework/social-framework/AlliancePlayerPrivate.hpp"
#include "framework/social-framework/AllianceRecords.hpp"
#include "framework/social-framework/ChatManager.hpp"
#include "framework/social-framework/IAccessTypeManager.hpp"
#include "framework/social-framework/IRankManager.hpp"
#include "framework/social-framework/SocialManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Social {

enum class AllianceAction : int32_t {
  CreateAlliance = 0,
  ApplyToAlliance = 1,
  JoinPublicAlliance = 2,
  JoinPrivateAlliance = 3,
  LeaveAlliance = 4,
  AllianceDataEdited = 5,
  PlayerChangedRank = 6,
  PlayerAutoChangedRank = 7,
  MateJoinedPlayerAlliance = 8,
  MateLeftPlayerAlliance = 9,
  MateKickedFromPlayerAlliance = 10,
  MateChangedRank = 11,
  UserAppliedToPlayerAlliance = 12,
  KickedFromAlliance = 13,
  OnPlayerAllianceInfoParsed = 14,
  OnPlayerAllianceInfoCleared = 15,
};

// The client of the server's alliance service: sends the requests, keeps the local player's
// alliance components up to date from the replies and the notifications, hands the alliance chat's
// services to the chat manager when there is one, and reports everything through AllianceEvent.
// On success: local state, chat services, callback, event; on an error only the callback.
class AlliancesManager : public Engyn::Object, public Engyn::IDisposable {
 public:
  using AllianceEventDelegate = Engyn::Event<AllianceAction, const Attributes::AttrPtr<Attributes::AttrDic>&>;
  using Callback = std::function<void(const std::optional<Base::Error>&)>;
  using AllianceCallback = std::function<void(const std::optional<Base::Error>&, std::shared_ptr<Alliance>)>;
  using RankingCallback =
      std::function<void(const std::optional<Base::Error>&, std::shared_ptr<AlliancesRanking>)>;
  using SearchCallback =
      std::function<void(const std::optional<Base::Error>&, std::shared_ptr<AlliancesSearchResult>)>;
  using Request = std::shared_ptr<WAMP::Caller::CallRequest>;

  static constexpr const char* CannotJoinText = "Cannot join the alliance";

  static void DescribeDependencies(Dependency::InjectionDescriptor<AlliancesManager>& d) {
    d.Field(&AlliancesManager::DataFactory, Dependency::RequiredDependency());
    d.Field(&AlliancesManager::Connection, Dependency::RequiredDependency());
    d.Field(&AlliancesManager::Social, Dependency::RequiredDependency());
    // Alliances run without chat: every use is guarded.
    d.Field(&AlliancesManager::Chat, Dependency::OptionalDependency());
    d.Field(&AlliancesManager::Ranks, Dependency::RequiredDependency());
    d.Field(&AlliancesManager::AccessTypes, Dependency::RequiredDependency());
    d.Initializer(&AlliancesManager::Init);
  }

  std::shared_ptr<AllianceDataFactory> DataFactory;
  std::shared_ptr<Connection::IConnectionManager> Connection;
  std::shared_ptr<SocialManager> Social;
  std::shared_ptr<ChatManager> Chat;
  std::shared_ptr<IRankManager> Ranks;
  std::shared_ptr<IAccessTypeManager> AccessTypes;
  // Copied into the local player's MaxRequests whenever it is loaded.
  int32_t MaxPendingJoinRequests = 0;

  const std::shared_ptr<AllianceDataFactory>& Factory() const { return DataFactory; }
  AllianceEventDelegate& AllianceEvent() { return _allianceEvent; }

  void Init();
  void Dispose() override;

  Request LoadAllianceInfo(const std::string& allianceId, AllianceCallback callback);
  // `extraData` itself is sent, with the local alliance id when there is one.
  Request LoadRanking(Attributes::AttrPtr<Attributes::AttrDic> extraData, RankingCallback callback);
  Request LoadSearch(const AlliancesSearch& data, SearchCallback callback);
  Request CreateAlliance(const std::shared_ptr<Alliance>& data, Callback callback);
  Request EditAlliance(const std::shared_ptr<Alliance>& current, const std::shared_ptr<Alliance>& data,
                       Callback callback);
  // By access type: open joins, by application applies; anything else gets "Cannot join the alliance".
  void JoinAlliance(const std::shared_ptr<AllianceBasicData>& alliance, Callback callback,
                    const JoinExtraData& data);
  Request JoinPublicAlliance(const std::shared_ptr<AllianceBasicData>& alliance, Callback callback,
                             const JoinExtraData& data);
  void JoinPrivateAlliance(const std::shared_ptr<AllianceBasicData>& alliance, Callback callback,
                           const JoinExtraData& data);
  Request LeaveAlliance(Callback callback, bool notifyEvent);
  Request AcceptCandidate(const std::string& candidateUid, Callback callback);
  // The callback gets the call's error as it came, on success too; no event.
  Request DeclineCandidate(const std::string& candidateUid, Callback callback);
  Request KickMember(const std::string& memberUid, Callback callback);
  Request PromoteMember(const std::string& memberUid, int32_t rank, Callback callback);
  void SendNotificationAck(int32_t typeCode, const std::string& notificationId);

  std::shared_ptr<AlliancePlayerBasic> GetLocalBasicData() const;
  std::shared_ptr<AlliancePlayerPrivate> GetLocalPrivateData() const;
  std::shared_ptr<AllianceBasicData> GetBasicDataFromAlliance(const Alliance& alliance);
  void OnAllianceCreated(const Alliance& data, const Attributes::AttrDic& result);
  void OnAllianceJoined(const AllianceBasicData& data, const JoinExtraData& extra);
  void ClearPlayerAllianceInfo();
  void UpdateChatServices(const Attributes::AttrDic& dic);
  void LeaveAllianceChat();
  void NotifyAllianceEvent(AllianceAction action, const Attributes::AttrPtr<Attributes::AttrDic>& dic);
  void OnLocalPlayerLoaded(const Attributes::AttrPtr<Attributes::AttrDic>& dic);

  void OnNotificationReceived(int32_t type, const std::string& topic,
                              const Attributes::AttrPtr<Attributes::AttrDic>& dic);
  void OnPendingNotificationReceived(int32_t type, const std::string& topic,
                                     const Attributes::AttrPtr<Attributes::AttrDic>& dic);

 private:
  using Reply = std::function<void(const Attributes::AttrPtr<Attributes::AttrDic>&)>;
  Request Send(std::string_view procedure, const Attributes::AttrPtr<Attributes::AttrDic>& kwargs,
               Callback callback, Reply onSuccess);
  Attributes::AttrPtr<Attributes::AttrDic> UserKwargs() const;
  std::string LocalAllianceId() const;
  Attributes::AttrPtr<Attributes::AttrDic> JoinKwargs(const AllianceBasicData& alliance,
                                                      const JoinExtraData& data) const;
  // Both components; else false with one log line naming what needed them.
  bool HasLocalComponents(std::string_view what) const;
  void OnRequestAccepted(const Attributes::AttrDic& dic);
  void OnKicked();
  void OnAutoChangedRank(int32_t type, const Attributes::AttrPtr<Attributes::AttrDic>& event);

  AllianceEventDelegate _allianceEvent;
  Engyn::Subscription _localPlayerSubscription;
  Engyn::Subscription _notificationSubscription;
  Engyn::Subscription _pendingSubscription;
  // Reply handlers of an object that is gone are skipped.
  Liveness _life;
};

}  // namespace Lanternfold::Social
