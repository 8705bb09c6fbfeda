/*
 * Keeps the local copy of the alliance's donation requests in step with the server. A call such as
 * RequestItem or ContributeItem goes out through Send, and the list changes only when the server
 * has accepted it. Changes made by others arrive as notifications, which alter the list and then
 * raise a signal. OnProcessServices rebuilds everything from a full state, either pushed by the
 * connection or returned by Login, and sets the logged-in flag that the other operations require.
 * Connection has to be set before Init.
 */
#include "framework/social-framework/DonationsManager.hpp"

#include <algorithm>
#include <limits>

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Log.hpp"
#include "framework/social-framework/SocialDictionary.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using Base::Error;
using D = SocialDictionary;

namespace {
// Server seconds as a span; a value beyond the span's range is held at its end.
Utils::TimeSpan Seconds(int64_t seconds) {
  // Dividing first gives the largest number of seconds whose product with TicksPerSecond still
  // fits in 64 bits. Clamping after the multiplication would be too late, as signed overflow is
  // undefined.
  constexpr int64_t limit = std::numeric_limits<int64_t>::max() / Utils::TimeSpan::TicksPerSecond;
  return Utils::TimeSpan::FromTicks(std::clamp(seconds, -limit, limit) * Utils::TimeSpan::TicksPerSecond);
}
}  // namespace

// The clock is a callable member, filled here with the real time; RequestItem reads it to stamp
// new requests.
DonationsManager::DonationsManager() : Now([] { return Utils::TimeUtils::Timestamp(); }) {}

void DonationsManager::Init() {
  // Without a connection nothing is subscribed, and setting one later needs another Init.
  if (!Connection) return;
  // Both handlers capture this, so Dispose has to run while the object still exists.
  _notificationSubscription = Connection->OnNotificationReceived().Subscribe(
      [this](int32_t type, const std::string& topic, const AttrPtr<AttrDic>& data) {
        OnNotificationReceived(type, topic, data);
      });
  _servicesSubscription = Connection->OnProcessServices().Subscribe(
      [this](const AttrPtr<AttrDic>& services) { OnProcessServices(services); });
}

void DonationsManager::Dispose() {
  // The subscriptions go before the state, so that no late event fills the list again after Clear.
  _notificationSubscription.Reset();
  _servicesSubscription.Reset();
  Clear();
}

void DonationsManager::Clear() {
  // Back to the logged-out state, in which requests, contributions, collections and removals are
  // refused until a full state arrives.
  _isLoggedIn = false;
  _numRequests = 0;
  _numDonations = 0;
  _endCooldownTs = Utils::TimeSpan();
  _itemsRequests.clear();
}

// 0 stands for no connection.
int64_t DonationsManager::OwnId() const {
  return Connection ? static_cast<int64_t>(Connection->UserId()) : 0;
}

// Login, contribute, collect and remove send "user_id" as this text, while RequestItem sends the
// number from OwnId. Keep the form each procedure uses.
std::string DonationsManager::OwnIdText() const {
  return std::to_string(Connection ? Connection->UserId() : 0);
}

// Logs the text and returns it as an error, so the log and the callback say the same.
Error DonationsManager::Refuse(const char* text) {
  Base::Log::e(text);
  return Error(std::string(text));
}

// The common path of the server calls. Exactly one of the two handlers runs per reply, and both
// must be set, as they are called without a check.
DonationsManager::Request DonationsManager::Send(std::string_view procedure, const AttrPtr<AttrDic>& kwargs,
                                                 std::function<void(const std::optional<Error>&)> onError,
                                                 std::function<void(const AttrPtr<AttrDic>&)> onSuccess) {
  // Without a connection neither handler runs and the caller gets null.
  if (!Connection) return nullptr;
  return Connection->Call(
      std::string(procedure), MakeAttr<AttrList>(), kwargs,
      [guard = _life.Guard(), onError = std::move(onError), onSuccess = std::move(onSuccess)](
          const std::optional<Error>& error, const AttrPtr<AttrList>&, const AttrPtr<AttrDic>& reply) {
        // The success handlers use this object, so a reply that comes after its end is dropped,
        // errors included.
        if (!guard) return;
        if (!Error::IsNullOrEmpty(error)) return onError(error);
        // A reply without a dictionary becomes an empty one, so handlers can dereference it.
        onSuccess(reply ? reply : MakeAttr<AttrDic>());
      });
}

void DonationsManager::Login(Callback callback) {
  if (_isLoggedIn) {
    // An empty Error means success; here the callback runs before Login returns.
    if (callback) callback(Error());
    return;
  }
  auto kwargs = MakeAttr<AttrDic>();
  kwargs->SetValue("user_id", OwnIdText());
  auto onError = [callback](const std::optional<Error>& error) {
    if (callback) callback(error);
  };
  Send("donation.login", kwargs, onError, [this, callback](const AttrPtr<AttrDic>& reply) {
    // The login reply holds the same state the connection pushes, so both share one path. A result
    // without the donations entry leaves _isLoggedIn false, which the next line reports as a
    // failed login.
    OnProcessServices(D::Dic(*reply, "result"));
    if (callback) callback(_isLoggedIn ? Error() : Error(std::string(LoginFailedText)));
  });
}

DonationsManager::Request DonationsManager::RequestItem(int32_t itemId, int32_t amount,
                                                        const std::string& type,
                                                        const AttrPtr<AttrDic>& metadata,
                                                        RequestCallback callback) {
  if (!_isLoggedIn) {
    const Error error = Refuse(NotLoggedInRequestText);
    // A refusal calls back at once, before the null is returned.
    if (callback) callback(error, nullptr);
    return nullptr;
  }
  // The id is made here and captured below, so the local request bears the same id as the
  // server's.
  const std::string uuid = Utils::RandomUtils::GetUuid();
  // Cloned so that later changes by the caller reach neither the call nor the stored request.
  AttrPtr<AttrDic> meta = metadata ? metadata->Clone()->AsDic() : MakeAttr<AttrDic>();
  auto kwargs = MakeAttr<AttrDic>();
  kwargs->SetValue("user_id", OwnId());
  kwargs->SetValue("item_id", itemId);
  kwargs->SetValue("amount", amount);
  kwargs->SetValue("donation_id", uuid);
  kwargs->SetValue("type", type);
  kwargs->Set("metadata", meta);
  auto onError = [callback](const std::optional<Error>& error) {
    if (callback) callback(error, nullptr);
  };
  return Send("donation.request", kwargs, onError,
              [this, uuid, itemId, amount, type, meta, callback](const AttrPtr<AttrDic>&) {
                // Created only now, so a refused request never appears in the list. Its timestamp
                // is the time of the reply, not of the call.
                RequestPtr request =
                    CreateItemRequest(OwnId(), uuid, itemId, amount, type, Seconds(Now()), meta);
                if (callback) callback(Error(), request);
              });
}

DonationsManager::Request DonationsManager::ContributeItem(int64_t requesterId,
                                                           const std::string& requestUuid, int32_t amount,
                                                           const std::string& type, Callback callback) {
  if (!_isLoggedIn) {
    const Error error = Refuse(NotLoggedInContributeText);
    if (callback) callback(error);
    return nullptr;
  }
  auto kwargs = MakeAttr<AttrDic>();
  kwargs->SetValue("user_id", OwnIdText());
  kwargs->SetValue("requester_id", requesterId);
  kwargs->SetValue("donation_id", requestUuid);
  kwargs->SetValue("amount", amount);
  kwargs->SetValue("type", type);
  auto onError = [callback](const std::optional<Error>& error) {
    if (callback) callback(error);
  };
  return Send("donation.contribute", kwargs, onError,
              [this, requesterId, requestUuid, amount, callback](const AttrPtr<AttrDic>&) {
                // Looked up on the reply, since the request may have been removed while waiting.
                // Then nothing is added locally, but the callback still reports success because
                // the server accepted the contribution.
                if (RequestPtr request = GetItemRequest(requesterId, requestUuid))
                  AddContribution(*request, OwnId(), amount);
                if (callback) callback(Error());
              });
}

DonationsManager::Request DonationsManager::CollectItem(int64_t contributorId, const std::string& requestUuid,
                                                        const std::string& type, Callback callback) {
  if (!_isLoggedIn) {
    const Error error = Refuse(NotLoggedInCollectText);
    if (callback) callback(error);
    return nullptr;
  }
  // Looked up before the call, unlike in ContributeItem, because the amount sent is worked out
  // from it.
  RequestPtr request = GetItemRequest(OwnId(), requestUuid);
  if (!request) {
    // Nothing to compute the amount from: the server is not asked.
    if (callback)
      callback(Error("[DonationsManager] ItemRequest with uuid " + requestUuid + " from user " +
                     std::to_string(OwnId()) + " not found"));
    return nullptr;
  }
  // What the contributor gave and the player has not yet collected: 5 contributed and 2 collected
  // make 3.
  const int32_t amount = request->GetContributedBy(contributorId) - request->GetCollectedBy(contributorId);
  auto kwargs = MakeAttr<AttrDic>();
  kwargs->SetValue("user_id", OwnIdText());
  kwargs->SetValue("contributor_id", contributorId);
  kwargs->SetValue("donation_id", requestUuid);
  kwargs->SetValue("amount", amount);
  kwargs->SetValue("type", type);
  auto onError = [callback](const std::optional<Error>& error) {
    if (callback) callback(error);
  };
  return Send("donation.collect", kwargs, onError,
              [this, request, contributorId, amount, callback](const AttrPtr<AttrDic>&) {
                // The handler holds the request by shared pointer, so it stays valid even if the
                // list is rebuilt meanwhile. The amount is the one sent, not a new calculation, so
                // a contribution arriving in between is not counted as collected.
                CollectContribution(*request, contributorId, amount);
                if (callback) callback(Error());
              });
}

DonationsManager::Request DonationsManager::RemoveRequest(const std::string& requestUuid,
                                                          const std::string& type, Callback callback) {
  if (!_isLoggedIn) {
    const Error error = Refuse(NotLoggedInRemoveText);
    if (callback) callback(error);
    return nullptr;
  }
  auto kwargs = MakeAttr<AttrDic>();
  kwargs->SetValue("user_id", OwnIdText());
  kwargs->SetValue("donation_id", requestUuid);
  kwargs->SetValue("type", type);
  auto onError = [callback](const std::optional<Error>& error) {
    if (callback) callback(error);
  };
  return Send("donation.remove", kwargs, onError, [this, requestUuid, callback](const AttrPtr<AttrDic>&) {
    // Removed only after the server agrees, so on an error the request stays listed.
    RemoveItemRequest(OwnId(), requestUuid);
    if (callback) callback(Error());
  });
}

// The lookup for use after login; the search itself, with its own log line, is in FindItemRequest.
DonationsManager::RequestPtr DonationsManager::GetItemRequest(int64_t requesterId,
                                                              const std::string& requestUuid) const {
  if (!_isLoggedIn) {
    Base::Log::e(NotLoggedInGetText);
    return nullptr;
  }
  return FindItemRequest(requesterId, requestUuid);
}

DonationsManager::RequestPtr DonationsManager::FindItemRequest(int64_t requesterId,
                                                               const std::string& requestUuid) const {
  // Both the requester and the id must match.
  for (const RequestPtr& request : _itemsRequests)
    if (request->RequesterId() == requesterId && request->RequestUuid() == requestUuid) return request;
  Base::Log::e("[DonationsManager] ItemRequest with uuid " + requestUuid + " from user " +
               std::to_string(requesterId) + " not found");
  return nullptr;
}

DonationsManager::RequestPtr DonationsManager::CreateItemRequest(
    int64_t requesterId, const std::string& requestUuid, int32_t itemId, int32_t amount,
    const std::string& donationType, Utils::TimeSpan timestamp, const AttrPtr<AttrDic>& metadata) {
  auto request = std::make_shared<ItemRequest>(requesterId, requestUuid, itemId, amount, donationType,
                                               timestamp, metadata);
  _itemsRequests.push_back(request);
  // Counted together with the insertion; RemoveWhere subtracts and Clear resets, so _numRequests
  // follows the list. Add requests only through here.
  ++_numRequests;
  return request;
}

void DonationsManager::AddContribution(ItemRequest& request, int64_t contributorId, int32_t amount) {
  request.AddContribution(contributorId, amount);
  // Counts contributions, not items: one contribution of 5 adds 1.
  ++_numDonations;
}

void DonationsManager::CollectContribution(ItemRequest& request, int64_t contributorId, int32_t amount) {
  request.CollectContribution(contributorId, amount);
}

// The one way single requests leave the list. It subtracts as many as were erased, so with two
// matches among 5 the counter falls to 3, and with none it stays.
size_t DonationsManager::RemoveWhere(const std::function<bool(const ItemRequest&)>& match) {
  const size_t removed = std::erase_if(_itemsRequests, [&](const RequestPtr& r) { return match(*r); });
  _numRequests -= static_cast<int32_t>(removed);
  return removed;
}

void DonationsManager::RemoveItemRequest(int64_t requesterId, const std::string& requestUuid) {
  RemoveWhere(
      [&](const ItemRequest& r) { return r.RequesterId() == requesterId && r.RequestUuid() == requestUuid; });
}

// Takes out the requests of this type whoever made them; the overload below spares other
// requesters.
void DonationsManager::RemoveUserRequests(const std::string& type) {
  RemoveWhere([&](const ItemRequest& r) { return r.DonationType() == type; });
}

void DonationsManager::RemoveUserRequests(int64_t requesterId, const std::string& type) {
  RemoveWhere(
      [&](const ItemRequest& r) { return r.RequesterId() == requesterId && r.DonationType() == type; });
}

void DonationsManager::OnNotificationReceived(int32_t type, const std::string&,
                                              const AttrPtr<AttrDic>& data) {
  // Before login there is no full state to apply a change to, and the one that comes with login
  // replaces the list anyway.
  if (!_isLoggedIn) return;
  const AttrPtr<AttrDic> payload = data ? data : MakeAttr<AttrDic>();
  switch (type) {
    case 700:
      return OnDonationRequestReceived(payload);
    case 701:
      return OnDonationContributeReceived(payload);
    case 702:
      return OnDonationRequestRemoved(payload);
    case 703:
      return OnDonationUserRemoved(payload);
    // Other codes are ignored, as the subscription also delivers notifications that do not concern
    // donations.
    default:
      return;
  }
}

void DonationsManager::OnDonationRequestReceived(const AttrPtr<AttrDic>& data) {
  // The keys differ from those in OnProcessServices: "user_id", "donation_type" and "ts" here are
  // "requester_id", "type" and "created_at" there.
  CreateItemRequest(D::Long(*data, "user_id"), D::Text(*data, "donation_id"), D::Int(*data, "item_id"),
                    D::Int(*data, "amount"), D::Text(*data, "donation_type"), Seconds(D::Long(*data, "ts")),
                    D::Dic(*data, "metadata"));
  // Raised after the list has changed, so listeners find the new request in it; the other handlers
  // keep this order too.
  _donationsSignal.Raise(ActionType::RequestReceived, data);
}

void DonationsManager::OnDonationContributeReceived(const AttrPtr<AttrDic>& data) {
  RequestPtr request = FindItemRequest(D::Long(*data, "requester_id"), D::Text(*data, "donation_id"));
  // A contribution to a request that is not listed has nothing to apply to.
  if (!request) return;
  // Here "user_id" is the contributor, while "requester_id" names the owner of the request.
  AddContribution(*request, D::Long(*data, "user_id"), D::Int(*data, "amount"));
  _donationsSignal.Raise(ActionType::ContributeReceived, data);
}

void DonationsManager::OnDonationRequestRemoved(const AttrPtr<AttrDic>& data) {
  RemoveItemRequest(D::Long(*data, "user_id"), D::Text(*data, "donation_id"));
  // Raised even if the request was not listed.
  _donationsSignal.Raise(ActionType::RequestRemoved, data);
}

void DonationsManager::OnDonationUserRemoved(const AttrPtr<AttrDic>& data) {
  const int64_t userId = D::Long(*data, "user_id");
  const std::string type = D::Text(*data, "donation_type");
  // When the removed user is the player, the requests of that type go for all requesters; when it
  // is someone else, only that user's go.
  if (userId == OwnId())
    RemoveUserRequests(type);
  else
    RemoveUserRequests(userId, type);
  _donationsSignal.Raise(ActionType::RequestUserRemoved, data);
}

void DonationsManager::OnProcessServices(const AttrPtr<AttrDic>& services) {
  // Done before the payload is looked at, so one without the donations entry leaves the manager
  // empty and logged out. Clearing first also keeps a repeated state from listing requests twice.
  Clear();
  if (!services || !services->ContainsKey(ServicesKey)) return;
  const AttrPtr<AttrDic> donations = D::Dic(*services, ServicesKey);
  // The results of these lookups are dereferenced without a check, so SocialDictionary's Dic and
  // List must return an empty object rather than null for a missing key.
  _endCooldownTs = Seconds(D::Long(*D::Dic(*donations, "stats"), "end_cooldown_ts"));
  // Held: a range over a temporary pointer's list would outlive it.
  const AttrPtr<AttrList> entries = D::List(*donations, "donations");
  for (const auto& entry : *entries) {
    const AttrPtr<AttrDic> dic = D::Entry(entry, "donations");
    // An entry that is not usable is skipped and the rest are still read.
    if (!dic) continue;
    RequestPtr request =
        CreateItemRequest(D::Long(*dic, "requester_id"), D::Text(*dic, "donation_id"),
                          D::Int(*dic, "item_id"), D::Int(*dic, "amount"), D::Text(*dic, "type"),
                          Seconds(D::Long(*dic, "created_at")), D::Dic(*dic, "metadata"));
    const AttrPtr<AttrList> contributions = D::List(*dic, "contributions");
    for (const auto& item : *contributions) {
      const AttrPtr<AttrDic> contribution = D::Entry(item, "contributions");
      if (!contribution) continue;
      const int64_t contributor = D::Long(*contribution, "contributor_id");
      AddContribution(*request, contributor, D::Int(*contribution, "amount_contributed"));
      // The collected amount is set as a total, whereas the contributed one is added. With 5
      // contributed and 2 collected, CollectItem would then ask for 3.
      request->SetCollected(contributor, D::Int(*contribution, "amount_collected"));
    }
  }
  // Set last, once the list is complete; until then GetItemRequest refuses to answer from a
  // half-built list.
  _isLoggedIn = true;
}

}  // namespace Lanternfold::Social
