/*
 * Defines the vocabulary of friend analytics and the interface through which events are reported.
 * Callers pass plain strings, normally taken from the type and source constants, and the concrete
 * class turns each call into one tracker event. Nothing checks those strings, so an unlisted value
 * would be sent as it is.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {
class IEventTracker;
}

// The kinds of friend the analytics name.
struct FriendsTrackingType {
  // These values match what FriendsManager::GetFriendTrackingType returns, so a change here has to
  // agree with that method and with whatever reads the events.
  static constexpr const char* FACEBOOK = "facebook";
  static constexpr const char* CUSTOM = "custom";
  static constexpr const char* NO_FRIEND = "no_friend";
};

// Where a friend was added or blocked.
struct FriendsTrackingSource {
  static constexpr const char* INVITE = "invite";
  static constexpr const char* END_LEVEL = "end_level";
  static constexpr const char* FRIENDS_LIST = "friends_list";
  static constexpr const char* ADMIN_PANEL = "admin_panel";
};

// FriendsManager holds its tracking through this interface, so another implementation can take the
// place of the one below.
class IFriendsTrackingManager {
 public:
  virtual ~IFriendsTrackingManager() = default;
  // An empty matchId is accepted and stands for a block made outside a match.
  virtual void BlockUser(const std::string& friendId, const std::string& friendType,
                         const std::string& source, const std::string& matchId) = 0;
  virtual void UnblockUser(const std::string& friendId, const std::string& friendType) = 0;
  virtual void AddFriend(const std::string& friendId, const std::string& friendType,
                         const std::string& source) = 0;
  virtual void DeleteCustomFriend(const std::string& friendId) = 0;
};

// The friends' events, every value a string.
class FriendsTrackingManager : public Engyn::Object, public IFriendsTrackingManager {
 public:
  static constexpr const char* _kEventBlockUser = "friends.blockuser";
  static constexpr const char* _kEventUnblockUser = "friends.unblockuser";
  static constexpr const char* _kEventAddCustomFriend = "friends.addfriend";
  static constexpr const char* _kEventDeleteCustomFriend = "friends.deletecustomfriend";
  // This key and the next name the two groups of an event's data; the four after them name the
  // values inside those groups.
  static constexpr const char* _kDictionaryId = "friends";
  static constexpr const char* _kMultiplayerId = "multiplayer";
  static constexpr const char* _kFriendId = "friend_id";
  static constexpr const char* _kOpenSource = "source";
  static constexpr const char* _kFriendType = "friend_type";
  static constexpr const char* _kMatchId = "match_id";

  // Leaves the tracker empty until dependency injection fills the field described in
  // DescribeDependencies; the other constructor takes it directly.
  FriendsTrackingManager() = default;
  explicit FriendsTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker)
      : _tracker(std::move(tracker)) {}
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<FriendsTrackingManager>& d);

  void BlockUser(const std::string& friendId, const std::string& friendType, const std::string& source,
                 const std::string& matchId) override;
  void UnblockUser(const std::string& friendId, const std::string& friendType) override;
  void AddFriend(const std::string& friendId, const std::string& friendType,
                 const std::string& source) override;
  void DeleteCustomFriend(const std::string& friendId) override;

 private:
  // May be null, so each event method tests it before sending.
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
};
