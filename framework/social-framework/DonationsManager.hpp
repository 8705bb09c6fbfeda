/*
 * Keeps a local picture of a group's item donation requests and declares the calls and push
 * handlers that work on it. Connection is injected and Init is registered as the initializer, so
 * both come before any call. Replies reach a call through the separate error and success handlers
 * of Send, pushes enter by OnNotificationReceived, and service data by OnProcessServices.
 * Listeners follow changes through DonationsSignal, and the getters read the login flag, the
 * counters, the cooldown end and the list.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/connection/IConnectionManager.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/social-framework/ItemRequest.hpp"
#include "framework/utils/TimeSpan.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Social {

// The player's view of the item donations of a group: the open requests listed at each join (or
// by "donation.login"), the five calls, and the pushes 700 to 703 while logged in.
class DonationsManager : public Engyn::Object, public Engyn::IDisposable {
 public:
  // First argument of DonationsSignal, telling a listener how to read the dictionary that comes
  // with it. The values are written out, so reordering the names does not change the numbers.
  enum class ActionType : int32_t {
    RequestReceived = 0,
    ContributeReceived = 1,
    RequestRemoved = 2,
    RequestUserRemoved = 3,
  };

  static constexpr std::string_view Tag = "DonationsManager";
  static constexpr std::string_view ServicesKey = "donations";
  static constexpr const char* LoginFailedText = "[DonationsManager] Failed to process services while Login";
  // The refusal texts are plain C strings because Refuse takes a const char*.
  static constexpr const char* NotLoggedInRequestText =
      "[DonationsManager] Trying to request an item when not logged in";
  static constexpr const char* NotLoggedInContributeText =
      "[DonationsManager] Trying to contribute to an item when not logged in";
  static constexpr const char* NotLoggedInCollectText =
      "[DonationsManager] Trying to collect an item when not logged in";
  static constexpr const char* NotLoggedInRemoveText =
      "[DonationsManager] Trying to remove an item when not logged in";
  static constexpr const char* NotLoggedInGetText =
      "[DonationsManager] Trying to get an item when not logged in";

  using Callback = std::function<void(const std::optional<Base::Error>&)>;
  using RequestCallback =
      std::function<void(const std::optional<Base::Error>&, std::shared_ptr<ItemRequest>)>;
  using Request = std::shared_ptr<WAMP::Caller::CallRequest>;
  using RequestPtr = std::shared_ptr<ItemRequest>;

  // Static because it describes the type by pointers to members, before there is an instance to
  // fill.
  static void DescribeDependencies(Dependency::InjectionDescriptor<DonationsManager>& d) {
    d.Field(&DonationsManager::Connection, Dependency::RequiredDependency());
    d.Initializer(&DonationsManager::Init);
  }

  // Set by injection and not passed to the constructor, so constructor code cannot rely on it.
  std::shared_ptr<Connection::IConnectionManager> Connection;
  // Server-adjusted Unix seconds; replaced by tests.
  std::function<int64_t()> Now;

  DonationsManager();

  // A handler that needs the dictionary after the event returns must copy the AttrPtr, since the
  // argument is only a reference.
  Engyn::Event<ActionType, const Attributes::AttrPtr<Attributes::AttrDic>&>& DonationsSignal() {
    return _donationsSignal;
  }
  bool IsLoggedIn() const { return _isLoggedIn; }
  int32_t NumRequests() const { return _numRequests; }
  int32_t NumDonations() const { return _numDonations; }
  Utils::TimeSpan EndCooldownTs() const { return _endCooldownTs; }
  // A reference to the live list, not a copy: adding or removing requests invalidates iterators
  // into it, so copy the vector before calling something that may change it. The elements are
  // pointers to non-const requests, so a change made through one shows up here too.
  const std::vector<RequestPtr>& ItemsRequests() const { return _itemsRequests; }

  void Init();
  void Dispose() override;
  void Clear();

  void Login(Callback callback);
  // The callback takes both an error and a request; look at the error before using the pointer.
  Request RequestItem(int32_t itemId, int32_t amount, const std::string& type,
                      const Attributes::AttrPtr<Attributes::AttrDic>& metadata, RequestCallback callback);
  // A success for a request that is not listed logs that and applies nothing.
  Request ContributeItem(int64_t requesterId, const std::string& requestUuid, int32_t amount,
                         const std::string& type, Callback callback);
  // Sends what that contributor gave minus what was collected; for a request that is not listed the
  // callback gets the not-found error and nothing is sent.
  Request CollectItem(int64_t contributorId, const std::string& requestUuid, const std::string& type,
                      Callback callback);
  // Unlike ContributeItem this takes no requester id; the uuid and the type name the request.
  Request RemoveRequest(const std::string& requestUuid, const std::string& type, Callback callback);

  // A request is looked up by requester id and uuid together. The result shares ownership, so a
  // pointer held by the caller stays valid after the request leaves the list.
  RequestPtr GetItemRequest(int64_t requesterId, const std::string& requestUuid) const;
  RequestPtr FindItemRequest(int64_t requesterId, const std::string& requestUuid) const;
  // itemId and amount are neighbouring int32_t parameters, so swapping them still compiles.
  RequestPtr CreateItemRequest(int64_t requesterId, const std::string& requestUuid, int32_t itemId,
                               int32_t amount, const std::string& donationType, Utils::TimeSpan timestamp,
                               const Attributes::AttrPtr<Attributes::AttrDic>& metadata);
  // Takes the request itself and not its ids, so the caller must keep an owning pointer to it
  // until the call returns.
  void AddContribution(ItemRequest& request, int64_t contributorId, int32_t amount);
  void CollectContribution(ItemRequest& request, int64_t contributorId, int32_t amount);
  void RemoveItemRequest(int64_t requesterId, const std::string& requestUuid);
  void RemoveUserRequests(const std::string& type);
  void RemoveUserRequests(int64_t requesterId, const std::string& type);

  void OnNotificationReceived(int32_t type, const std::string& topicType,
                              const Attributes::AttrPtr<Attributes::AttrDic>& data);
  void OnProcessServices(const Attributes::AttrPtr<Attributes::AttrDic>& services);

 private:
  int64_t OwnId() const;
  std::string OwnIdText() const;
  // The refusal of a logged-out call: logged, and handed to the callback.
  static Base::Error Refuse(const char* text);
  // The returned handle stands for the pending call. The handlers are taken by value, so whatever
  // they capture must still be usable when the reply comes.
  Request Send(std::string_view procedure, const Attributes::AttrPtr<Attributes::AttrDic>& kwargs,
               std::function<void(const std::optional<Base::Error>&)> onError,
               std::function<void(const Attributes::AttrPtr<Attributes::AttrDic>&)> onSuccess);
  void OnDonationRequestReceived(const Attributes::AttrPtr<Attributes::AttrDic>& data);
  void OnDonationContributeReceived(const Attributes::AttrPtr<Attributes::AttrDic>& data);
  void OnDonationRequestRemoved(const Attributes::AttrPtr<Attributes::AttrDic>& data);
  void OnDonationUserRemoved(const Attributes::AttrPtr<Attributes::AttrDic>& data);
  // The predicate sees the requests as const: it can select them but not alter them.
  size_t RemoveWhere(const std::function<bool(const ItemRequest&)>& match);

  Engyn::Event<ActionType, const Attributes::AttrPtr<Attributes::AttrDic>&> _donationsSignal;
  bool _isLoggedIn = false;
  int32_t _numRequests = 0;
  int32_t _numDonations = 0;
  Utils::TimeSpan _endCooldownTs;
  std::vector<RequestPtr> _itemsRequests;
  // Declared after the list and the counters, so both subscriptions are destroyed before them:
  // members go in reverse order of declaration. Keep that order when adding fields.
  Engyn::Subscription _notificationSubscription;
  Engyn::Subscription _servicesSubscription;
  // Reply handlers of a manager that is gone are skipped.
  Liveness _life;
};

}  // namespace Lanternfold::Social
