/*
 * Carries out the player's alliance operations on the server and keeps the local player's alliance
 * state in step. Requests go out as keyword dictionaries, mostly through Send; reply handlers that
 * change local state do so before running the callback and raising the action's event. Server
 * notifications come in through the subscriptions made by Init and change the same two components,
 * AlliancePlayerBasic and AlliancePlayerPrivate. Init must run before notifications can arrive,
 * and Dispose ends them.
 */
#include "framework/social-framework/AlliancesManager.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Log.hpp"
#include "framework/social-framework/AllianceJoinRequestComponent.hpp"
#include "framework/social-framework/SocialDictionary.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using Base::Error;
using D = SocialDictionary;

namespace {

// The empty dictionary is one shared static, so it is handed out as const and must stay empty.
const AttrDic& OrEmpty(const AttrPtr<AttrDic>& dic) {
  static const AttrPtr<AttrDic> empty = MakeAttr<AttrDic>();
  return dic ? *dic : *empty;
}

// Replies nest their data under "result". A null reply gives a new empty dictionary, so callers
// can dereference what they get.
AttrPtr<AttrDic> Result(const AttrPtr<AttrDic>& reply) {
  return reply ? D::Dic(*reply, "result") : MakeAttr<AttrDic>();
}

}  // namespace

// Social and Connection are each optional, and what depends on a missing one is skipped. The
// handlers capture this, so their subscriptions must not outlive the manager.
void AlliancesManager::Init() {
  if (Social) {
    _localPlayerSubscription = Social->OnLocalPlayerLoaded().Subscribe(
        [this](const AttrPtr<AttrDic>& dic) { OnLocalPlayerLoaded(dic); });
    if (const auto& players = Social->PlayerFactory()) {
      // Registered so that player dictionaries read from here on can produce the components that
      // GetLocalBasicData and GetLocalPrivateData look for.
      players->AddFactory(std::make_shared<AlliancePlayerBasicFactory>());
      players->AddFactory(std::make_shared<AlliancePlayerPrivateFactory>());
      players->AddFactory(std::make_shared<AllianceJoinRequestComponentFactory>());
    }
  }
  if (Connection) {
    _notificationSubscription = Connection->OnNotificationReceived().Subscribe(
        [this](int32_t type, const std::string& topic, const AttrPtr<AttrDic>& dic) {
          OnNotificationReceived(type, topic, dic);
        });
    _pendingSubscription = Connection->OnPendingNotification().Subscribe(
        [this](int32_t type, const std::string& topic, const AttrPtr<AttrDic>& dic) {
          OnPendingNotificationReceived(type, topic, dic);
        });
  }
  if (DataFactory && Social) DataFactory->SetPlayerFactory(Social->PlayerFactory());
}

// Stops incoming events but cancels no request; replies still under way are gated by the life
// guard in Send.
void AlliancesManager::Dispose() {
  _localPlayerSubscription.Reset();
  _notificationSubscription.Reset();
  _pendingSubscription.Reset();
}

// Builds a new dictionary on each call, so callers can add their own keys. The user id travels as
// text and is "0" without a connection.
AttrPtr<AttrDic> AlliancesManager::UserKwargs() const {
  auto kwargs = MakeAttr<AttrDic>();
  kwargs->SetValue("user_id", std::to_string(Connection ? Connection->UserId() : 0));
  return kwargs;
}

// Empty both when there is no local alliance data and when the player is in no alliance;
// LoadRanking depends on this to leave the id out.
std::string AlliancesManager::LocalAllianceId() const {
  std::shared_ptr<AlliancePlayerBasic> basic = GetLocalBasicData();
  return basic ? basic->Id : std::string();
}

// Shared path for requests: an error goes to callback alone, and a success goes to onSuccess
// alone, which must then report to the caller itself. Without a connection it returns null and
// neither one runs.
AlliancesManager::Request AlliancesManager::Send(std::string_view procedure, const AttrPtr<AttrDic>& kwargs,
                                                 Callback callback, Reply onSuccess) {
  if (!Connection) return nullptr;
  return Connection->Call(
      std::string(procedure), MakeAttr<AttrList>(), kwargs,
      [guard = _life.Guard(), callback = std::move(callback), onSuccess = std::move(onSuccess)](
          const std::optional<Error>& error, const AttrPtr<AttrList>&, const AttrPtr<AttrDic>& reply) {
        // Tested before anything else, because the success handlers use the captured manager,
        // which may be gone when the reply arrives.
        if (!guard) return;
        if (!Error::IsNullOrEmpty(error)) {
          if (callback) callback(error);
          return;
        }
        // A missing reply becomes an empty dictionary, so the handlers may dereference it without
        // a check.
        onSuccess(reply ? reply : MakeAttr<AttrDic>());
      });
}

// The id is captured for the reply handler because CreateAlliance takes it from the caller and not
// from the reply. The callback gets either an error with a null alliance or no error with the
// parsed one.
AlliancesManager::Request AlliancesManager::LoadAllianceInfo(const std::string& allianceId,
                                                             AllianceCallback callback) {
  AttrPtr<AttrDic> kwargs = UserKwargs();
  kwargs->SetValue("alliance_id", allianceId);
  auto onError = [callback](const std::optional<Error>& error) {
    if (callback) callback(error, nullptr);
  };
  return Send("alliance.info", kwargs, onError, [this, allianceId, callback](const AttrPtr<AttrDic>& reply) {
    std::shared_ptr<Alliance> alliance = DataFactory->CreateAlliance(allianceId, *Result(reply));
    if (callback) callback(std::nullopt, alliance);
  });
}

AlliancesManager::Request AlliancesManager::LoadRanking(AttrPtr<AttrDic> extraData,
                                                        RankingCallback callback) {
  // A dictionary passed in is filled directly, not copied, so the caller's object gains the keys
  // set below. Any "user_id" already in it is overwritten.
  AttrPtr<AttrDic> kwargs = extraData ? std::move(extraData) : MakeAttr<AttrDic>();
  const std::string allianceId = LocalAllianceId();
  if (!allianceId.empty()) kwargs->SetValue("alliance_id", allianceId);
  kwargs->SetValue("user_id", std::to_string(Connection ? Connection->UserId() : 0));
  auto onError = [callback](const std::optional<Error>& error) {
    if (callback) callback(error, nullptr);
  };
  return Send("alliance.ranking", kwargs, onError, [this, callback](const AttrPtr<AttrDic>& reply) {
    std::shared_ptr<AlliancesRanking> ranking = DataFactory->CreateRankingData(*Result(reply));
    if (callback) callback(std::nullopt, ranking);
  });
}

// The search is serialized before the call, so changes to it afterwards do not affect the request,
// and the reference need not outlive this method.
AlliancesManager::Request AlliancesManager::LoadSearch(const AlliancesSearch& data, SearchCallback callback) {
  AttrPtr<AttrDic> kwargs = DataFactory->SerializeSearchData(data);
  kwargs->SetValue("user_id", std::to_string(Connection ? Connection->UserId() : 0));
  auto onError = [callback](const std::optional<Error>& error) {
    if (callback) callback(error, nullptr);
  };
  return Send("alliance.search", kwargs, onError, [this, callback](const AttrPtr<AttrDic>& reply) {
    std::shared_ptr<AlliancesSearchResult> result = DataFactory->CreateSearchResultData(*Result(reply));
    if (callback) callback(std::nullopt, result);
  });
}

// The handler shares ownership of data and reads its name and avatar only when the reply comes, so
// the object should stay unchanged until then.
AlliancesManager::Request AlliancesManager::CreateAlliance(const std::shared_ptr<Alliance>& data,
                                                           Callback callback) {
  AttrPtr<AttrDic> kwargs = DataFactory->SerializeAlliance(*data);
  kwargs->SetValue("user_id", std::to_string(Connection ? Connection->UserId() : 0));
  return Send("alliance.create", kwargs, callback, [this, data, callback](const AttrPtr<AttrDic>& reply) {
    // Local state first, then chat, then the callback and the event, so both see the player
    // already in the new alliance.
    OnAllianceCreated(*data, *Result(reply));
    UpdateChatServices(*reply);
    if (callback) callback(std::nullopt);
    NotifyAllianceEvent(AllianceAction::CreateAlliance, reply);
  });
}

// A null current is allowed: the properties are then serialized without a base, and no object is
// updated afterwards. The data must not be null.
AlliancesManager::Request AlliancesManager::EditAlliance(const std::shared_ptr<Alliance>& current,
                                                         const std::shared_ptr<Alliance>& data,
                                                         Callback callback) {
  AttrPtr<AttrDic> kwargs = UserKwargs();
  kwargs->Set("properties", DataFactory->SerializeAlliance(current.get(), *data));
  return Send(
      "alliance.edit", kwargs, callback, [this, current, data, callback](const AttrPtr<AttrDic>& reply) {
        if (std::shared_ptr<AlliancePlayerBasic> basic = GetLocalBasicData()) {
          basic->Name = data->Name;
          basic->Avatar = data->Avatar;
        } else {
          // The server has already accepted the edit, so a missing local player is only logged,
          // and the callback and event still follow.
          Base::Log::e(D::Tag, "The alliance edit's local state needs a local player with alliance data");
        }
        if (current) DataFactory->UpdateAllianceData(*current, *data);
        if (callback) callback(std::nullopt);
        NotifyAllianceEvent(AllianceAction::AllianceDataEdited, reply);
      });
}

// Chooses the route by access type: public alliances are joined at once, those that accept
// candidates get an application, and the rest are refused through the callback without a request.
void AlliancesManager::JoinAlliance(const std::shared_ptr<AllianceBasicData>& alliance, Callback callback,
                                    const JoinExtraData& data) {
  // Both start false, so an unknown type that throws below ends in the refusal and the exception
  // goes no further.
  bool isPublic = false;
  bool acceptsCandidates = false;
  try {
    isPublic = AccessTypes->IsPublic(alliance->AccessType);
    // Asked only for types that are not public, so the public route wins if a type could count as
    // both.
    acceptsCandidates = !isPublic && AccessTypes->AcceptsCandidates(alliance->AccessType);
  } catch (const InvalidAccessTypeException& e) {
    // The server's summary named an access type this game does not know.
    Base::Log::e(D::Tag, std::string("Cannot join an alliance of an unknown access type: ") + e.what());
  }
  // The cast drops the request handle, since this method returns nothing.
  if (isPublic) return static_cast<void>(JoinPublicAlliance(alliance, std::move(callback), data));
  if (acceptsCandidates) return JoinPrivateAlliance(alliance, std::move(callback), data);
  if (callback) callback(Error(CannotJoinText));
}

// Arguments common to a direct join and an application. The timestamp is the one stamped when the
// join data was built, not the time of sending.
AttrPtr<AttrDic> AlliancesManager::JoinKwargs(const AllianceBasicData& alliance,
                                              const JoinExtraData& data) const {
  AttrPtr<AttrDic> kwargs = UserKwargs();
  kwargs->SetValue("alliance_id", alliance.Id);
  kwargs->SetValue("timestamp", data.Timestamp);
  if (data.Origin) {
    kwargs->SetValue("origin", *data.Origin);
  } else {
    // A null node keeps an origin that was not given apart from one given as empty text.
    kwargs->Set("origin", nullptr);
  }
  kwargs->SetValue("message", data.Message);
  return kwargs;
}

// Captures the join data by value, so the local join time set on success equals the timestamp sent
// to the server.
AlliancesManager::Request AlliancesManager::JoinPublicAlliance(
    const std::shared_ptr<AllianceBasicData>& alliance, Callback callback, const JoinExtraData& data) {
  return Send("alliance.join", JoinKwargs(*alliance, data), callback,
              [this, alliance, data, callback](const AttrPtr<AttrDic>& reply) {
                OnAllianceJoined(*alliance, data);
                UpdateChatServices(*reply);
                if (callback) callback(std::nullopt);
                NotifyAllianceEvent(AllianceAction::JoinPublicAlliance, reply);
              });
}

// An application does not change membership: success only queues the alliance id. The player
// enters the alliance later, when notification 1 arrives.
void AlliancesManager::JoinPrivateAlliance(const std::shared_ptr<AllianceBasicData>& alliance,
                                           Callback callback, const JoinExtraData& data) {
  Send("alliance.request.join", JoinKwargs(*alliance, data), callback,
       [this, id = alliance->Id, callback](const AttrPtr<AttrDic>& reply) {
         if (std::shared_ptr<AlliancePlayerPrivate> own = GetLocalPrivateData()) {
           own->AddRequest(id);
         } else {
           Base::Log::e(D::Tag, "The application's local state needs a local player with alliance data");
         }
         if (callback) callback(std::nullopt);
         NotifyAllianceEvent(AllianceAction::ApplyToAlliance, reply);
       });
}

// The alliance id is read before sending, because success clears it. Clearing raises
// OnPlayerAllianceInfoCleared by itself, so a false notifyEvent holds back only the LeaveAlliance
// event.
AlliancesManager::Request AlliancesManager::LeaveAlliance(Callback callback, bool notifyEvent) {
  AttrPtr<AttrDic> kwargs = UserKwargs();
  kwargs->SetValue("alliance_id", LocalAllianceId());
  return Send("alliance.member.leave", kwargs, callback,
              [this, callback, notifyEvent](const AttrPtr<AttrDic>& reply) {
                ClearPlayerAllianceInfo();
                LeaveAllianceChat();
                if (callback) callback(std::nullopt);
                if (notifyEvent) NotifyAllianceEvent(AllianceAction::LeaveAlliance, reply);
              });
}

// Leaves TotalMembers alone; the count goes up when notification 101 or 102 reports the new
// member.
AlliancesManager::Request AlliancesManager::AcceptCandidate(const std::string& candidateUid,
                                                            Callback callback) {
  AttrPtr<AttrDic> kwargs = UserKwargs();
  kwargs->SetValue("new_member_id", candidateUid);
  return Send("alliance.member.accept", kwargs, callback, [this, callback](const AttrPtr<AttrDic>& reply) {
    if (callback) callback(std::nullopt);
    NotifyAllianceEvent(AllianceAction::MateChangedRank, reply);
  });
}

AlliancesManager::Request AlliancesManager::DeclineCandidate(const std::string& candidateUid,
                                                             Callback callback) {
  AttrPtr<AttrDic> kwargs = UserKwargs();
  kwargs->SetValue("denied_user_id", candidateUid);
  if (!Connection) return nullptr;
  // Bypasses Send because there is no state to change and no event to raise. The callback
  // therefore gets the error just as the connection delivered it, on success as well as on
  // failure.
  return Connection->Call(
      "alliance.member.decline", MakeAttr<AttrList>(), kwargs,
      [guard = _life.Guard(), callback](const std::optional<Error>& error, const AttrPtr<AttrList>&,
                                        const AttrPtr<AttrDic>&) {
        if (guard && callback) callback(error);
      });
}

// Leaves TotalMembers alone, as AcceptCandidate does; notification 103 lowers it, so counting here
// too would subtract the member twice.
AlliancesManager::Request AlliancesManager::KickMember(const std::string& memberUid, Callback callback) {
  AttrPtr<AttrDic> kwargs = UserKwargs();
  kwargs->SetValue("kicked_user_id", memberUid);
  kwargs->SetValue("alliance_id", LocalAllianceId());
  return Send("alliance.member.kickoff", kwargs, callback, [this, callback](const AttrPtr<AttrDic>& reply) {
    if (callback) callback(std::nullopt);
    NotifyAllianceEvent(AllianceAction::MateKickedFromPlayerAlliance, reply);
  });
}

// Does not touch the local player's own rank, which changes through notifications 3, 109 and 110.
AlliancesManager::Request AlliancesManager::PromoteMember(const std::string& memberUid, int32_t rank,
                                                          Callback callback) {
  AttrPtr<AttrDic> kwargs = UserKwargs();
  kwargs->SetValue("promoted_user_id", memberUid);
  kwargs->SetValue("new_role", rank);
  return Send("alliance.member.promote", kwargs, callback, [this, callback](const AttrPtr<AttrDic>& reply) {
    if (callback) callback(std::nullopt);
    NotifyAllianceEvent(AllianceAction::MateChangedRank, reply);
  });
}

// Sent with no reply handler, so a failed acknowledgement is not reported or retried here.
void AlliancesManager::SendNotificationAck(int32_t typeCode, const std::string& notificationId) {
  if (!Connection) return;
  AttrPtr<AttrDic> kwargs = UserKwargs();
  kwargs->SetValue("type", typeCode);
  kwargs->SetValue("notification_id", notificationId);
  Connection->Call("notification.received", MakeAttr<AttrList>(), kwargs, nullptr);
}

// Null without a social manager, a local player or the component. Otherwise it is the player's own
// component, so writing to it changes the local player.
std::shared_ptr<AlliancePlayerBasic> AlliancesManager::GetLocalBasicData() const {
  const std::shared_ptr<SocialPlayer> local = Social ? Social->LocalPlayer() : nullptr;
  return local ? local->GetComponent<AlliancePlayerBasic>() : nullptr;
}

std::shared_ptr<AlliancePlayerPrivate> AlliancesManager::GetLocalPrivateData() const {
  const std::shared_ptr<SocialPlayer> local = Social ? Social->LocalPlayer() : nullptr;
  return local ? local->GetComponent<AlliancePlayerPrivate>() : nullptr;
}

std::shared_ptr<AllianceBasicData> AlliancesManager::GetBasicDataFromAlliance(const Alliance& alliance) {
  return DataFactory->CreateBasicData(alliance);
}

// Requires both components, so callers that pass this check dereference either getter without
// testing again. A failure is logged with what was attempted.
bool AlliancesManager::HasLocalComponents(std::string_view what) const {
  if (GetLocalBasicData() && GetLocalPrivateData()) return true;
  Base::Log::e(D::Tag, std::string(what) + " needs a local player with alliance data; ignored");
  return false;
}

void AlliancesManager::OnAllianceCreated(const Alliance& data, const AttrDic& result) {
  if (!HasLocalComponents("A created alliance")) return;
  std::shared_ptr<AlliancePlayerBasic> basic = GetLocalBasicData();
  // The new id can come only from the reply; "alliance_id" is preferred and "id" is the fallback.
  // Name and avatar come from the data that was submitted.
  basic->Id = D::Text(result, result.ContainsKey("alliance_id") ? "alliance_id" : "id");
  basic->Name = data.Name;
  basic->Avatar = data.Avatar;
  basic->Rank = Ranks->FounderRank();
  std::shared_ptr<AlliancePlayerPrivate> own = GetLocalPrivateData();
  // The founder is the sole member at this point.
  own->TotalMembers = 1;
  own->JoinTimestamp = Utils::TimeUtils::Timestamp();
  own->ClearRequests();
}

void AlliancesManager::OnAllianceJoined(const AllianceBasicData& data, const JoinExtraData& extra) {
  // Without both components nothing is written, so the state is never left half updated. The
  // join's callback and event still follow in the caller.
  if (!HasLocalComponents("A joined alliance")) return;
  std::shared_ptr<AlliancePlayerBasic> basic = GetLocalBasicData();
  basic->Id = data.Id;
  basic->Name = data.Name;
  basic->Avatar = data.Avatar;
  basic->Rank = Ranks->DefaultRank();
  std::shared_ptr<AlliancePlayerPrivate> own = GetLocalPrivateData();
  own->TotalMembers = data.Members;
  // The time stamped into the join data and sent with the request, not the time of the reply.
  own->JoinTimestamp = extra.Timestamp;
  // Applications to other alliances no longer matter once the player belongs to one.
  own->ClearRequests();
}

// Resets membership but keeps the queue of applications, since ClearInfo leaves it. If a component
// is missing, nothing is cleared and no event is raised.
void AlliancesManager::ClearPlayerAllianceInfo() {
  if (!HasLocalComponents("Clearing the alliance")) return;
  GetLocalBasicData()->ClearInfo();
  GetLocalPrivateData()->ClearInfo();
  NotifyAllianceEvent(AllianceAction::OnPlayerAllianceInfoCleared, MakeAttr<AttrDic>());
}

// Expects the whole reply or notification, because "services" is looked up at its top level and
// not inside "result".
void AlliancesManager::UpdateChatServices(const AttrDic& dic) {
  if (Chat) Chat->ProcessChatServices(D::Dic(dic, "services"));
}

void AlliancesManager::LeaveAllianceChat() {
  if (Chat) Chat->DeleteSubscription(Chat->AllianceRoom().get());
}

void AlliancesManager::NotifyAllianceEvent(AllianceAction action, const AttrPtr<AttrDic>& dic) {
  _allianceEvent.Raise(action, dic);
}

// The limit is not among the keys the component is read from, so it is set again after each load.
// The event is raised even if the player has no private data.
void AlliancesManager::OnLocalPlayerLoaded(const AttrPtr<AttrDic>& dic) {
  if (std::shared_ptr<AlliancePlayerPrivate> own = GetLocalPrivateData())
    own->MaxRequests = MaxPendingJoinRequests;
  NotifyAllianceEvent(AllianceAction::OnPlayerAllianceInfoParsed, dic);
}

// Applies a server notification to local state, then raises the matching event, so listeners see
// the new values. Types that need the player's components are dropped without an event if those
// are missing; unknown types are ignored.
void AlliancesManager::OnNotificationReceived(int32_t type, const std::string&, const AttrPtr<AttrDic>& dic) {
  const AttrDic& payload = OrEmpty(dic);
  // Listeners get a dictionary even when none was sent; it is separate from the shared empty one,
  // which must not be modified.
  const AttrPtr<AttrDic> event = dic ? dic : MakeAttr<AttrDic>();
  switch (type) {
    case 1:
      if (!HasLocalComponents("Notification 1")) return;
      OnRequestAccepted(payload);
      return NotifyAllianceEvent(AllianceAction::JoinPrivateAlliance, event);
    case 2:
      if (!HasLocalComponents("Notification 2")) return;
      // Listeners hear two events here: OnPlayerAllianceInfoCleared from the clearing, then
      // KickedFromAlliance.
      OnKicked();
      return NotifyAllianceEvent(AllianceAction::KickedFromAlliance, event);
    case 3:
      if (!HasLocalComponents("Notification 3")) return;
      GetLocalBasicData()->Rank = D::Int(payload, "new_role");
      return NotifyAllianceEvent(AllianceAction::PlayerChangedRank, event);
    case 4:
      // Concerns another player's application, so no local data is needed or changed.
      return NotifyAllianceEvent(AllianceAction::UserAppliedToPlayerAlliance, event);
    case 101:
    case 102:
      if (!HasLocalComponents("Notification " + std::to_string(type))) return;
      GetLocalPrivateData()->IncreaseTotalMembers();
      return NotifyAllianceEvent(AllianceAction::MateJoinedPlayerAlliance, event);
    case 103:
      if (!HasLocalComponents("Notification 103")) return;
      GetLocalPrivateData()->DecreaseTotalMembers();
      return NotifyAllianceEvent(AllianceAction::MateKickedFromPlayerAlliance, event);
    case 104:
      if (!HasLocalComponents("Notification 104")) return;
      GetLocalPrivateData()->DecreaseTotalMembers();
      return NotifyAllianceEvent(AllianceAction::MateLeftPlayerAlliance, event);
    case 105: {
      if (!HasLocalComponents("Notification 105")) return;
      AttrPtr<AttrDic> properties = D::Dic(payload, "properties");
      // Applied only if the key is present, so an edit of other properties keeps the current
      // avatar.
      if (properties->ContainsKey("avatar")) GetLocalBasicData()->Avatar = D::Int(*properties, "avatar");
      return NotifyAllianceEvent(AllianceAction::AllianceDataEdited, event);
    }
    case 106:
    case 111:
      // Another member's rank is not stored here, so the event is simply passed on.
      return NotifyAllianceEvent(AllianceAction::MateChangedRank, event);
    case 109:
    case 110:
      // Handled apart because these types must also be acknowledged, even when the local player is
      // missing.
      return OnAutoChangedRank(type, event);
    default:
      return;
  }
}

void AlliancesManager::OnPendingNotificationReceived(int32_t type, const std::string& topic,
                                                     const AttrPtr<AttrDic>& dic) {
  // Lets through rank changes alone. A pending 109 sets the rank and is acknowledged, while a
  // pending 101 is ignored and leaves TotalMembers as it was.
  if (type == 106 || type == 111 || type == 109 || type == 110) OnNotificationReceived(type, topic, dic);
}

// Relies on the caller having checked both components. Unlike a public join, the details come from
// the notification, because the application kept nothing but the alliance id.
void AlliancesManager::OnRequestAccepted(const AttrDic& dic) {
  std::shared_ptr<AlliancePlayerBasic> basic = GetLocalBasicData();
  basic->Id = D::Text(dic, "alliance_id");
  basic->Name = D::Text(dic, "alliance_name");
  // The avatar arrives under "alliance_symbol" here, not under "avatar" as in the player
  // dictionary.
  basic->Avatar = D::Int(dic, "alliance_symbol");
  basic->Rank = Ranks->DefaultRank();
  std::shared_ptr<AlliancePlayerPrivate> own = GetLocalPrivateData();
  own->TotalMembers = D::Int(dic, "total_members");
  // 64-bit: a join after 2038 still reads right.
  own->JoinTimestamp = D::Long(dic, "join_ts");
  own->ClearRequests();
  UpdateChatServices(dic);
}

void AlliancesManager::OnKicked() {
  ClearPlayerAllianceInfo();
  LeaveAllianceChat();
}

// The event must not be null; OnNotificationReceived replaces a missing dictionary with an empty
// one before calling.
void AlliancesManager::OnAutoChangedRank(int32_t type, const AttrPtr<AttrDic>& event) {
  const AttrDic& dic = *event;
  // Read before the event is raised, because listeners receive this same dictionary and could
  // change it.
  const std::string notificationId = D::Text(dic, "notification_id");
  if (std::shared_ptr<AlliancePlayerBasic> basic = GetLocalBasicData()) {
    basic->Rank = D::Int(dic, "new_role");
    NotifyAllianceEvent(AllianceAction::PlayerAutoChangedRank, event);
  } else {
    Base::Log::e(
        D::Tag, "Notification " + std::to_string(type) + " needs a local player with alliance data; ignored");
  }
  // The acknowledgement needs only the connection's user.
  SendNotificationAck(type, notificationId);
}

}  // namespace Lanternfold::Social
