/*
 * Builds the attribute dictionaries of the friend events and passes them to the event tracker.
 * Each event nests its friend's values under one key, and a block made in a match adds a second
 * group beside it. Without a tracker the events are dropped silently.
 */
#include "game/social/FriendsTrackingManager.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/server-sync/IEventTracker.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Starts the group of friend values with the id alone; callers add the type and source where their
// event has them.
AttrPtr<AttrDic> Friend(const std::string& friendId) {
  auto friends = MakeAttr<AttrDic>();
  friends->SetValue(FriendsTrackingManager::_kFriendId, friendId);
  return friends;
}

// Wraps a group under its key, so friend "42" becomes friends: { friend_id: "42" }. The result is
// a new dictionary, which lets BlockUser add another group to it.
AttrPtr<AttrDic> Under(const char* key, AttrPtr<AttrDic> values) {
  auto data = MakeAttr<AttrDic>();
  data->Set(key, std::move(values));
  return data;
}

}  // namespace

void FriendsTrackingManager::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<FriendsTrackingManager>& d) {
  d.Field(&FriendsTrackingManager::_tracker, Lanternfold::Dependency::RequiredDependency());
}

void FriendsTrackingManager::BlockUser(const std::string& friendId, const std::string& friendType,
                                       const std::string& source, const std::string& matchId) {
  AttrPtr<AttrDic> friends = Friend(friendId);
  friends->SetValue(_kFriendType, friendType);
  friends->SetValue(_kOpenSource, source);
  AttrPtr<AttrDic> data = Under(_kDictionaryId, friends);
  // An empty match id means the block has no match to report, so the whole multiplayer group is
  // left out instead of being sent with an empty value.
  if (!matchId.empty()) {
    auto match = MakeAttr<AttrDic>();
    match->SetValue(_kMatchId, matchId);
    data->Set(_kMultiplayerId, match);
  }
  if (_tracker) _tracker->TrackEvent(_kEventBlockUser, data, nullptr);
}

void FriendsTrackingManager::UnblockUser(const std::string& friendId, const std::string& friendType) {
  AttrPtr<AttrDic> friends = Friend(friendId);
  friends->SetValue(_kFriendType, friendType);
  if (_tracker) _tracker->TrackEvent(_kEventUnblockUser, Under(_kDictionaryId, friends), nullptr);
}

void FriendsTrackingManager::AddFriend(const std::string& friendId, const std::string& friendType,
                                       const std::string& source) {
  AttrPtr<AttrDic> friends = Friend(friendId);
  friends->SetValue(_kFriendType, friendType);
  friends->SetValue(_kOpenSource, source);
  if (_tracker) _tracker->TrackEvent(_kEventAddCustomFriend, Under(_kDictionaryId, friends), nullptr);
}

// Sends the id alone, with neither type nor source.
void FriendsTrackingManager::DeleteCustomFriend(const std::string& friendId) {
  if (_tracker)
    _tracker->TrackEvent(_kEventDeleteCustomFriend, Under(_kDictionaryId, Friend(friendId)), nullptr);
}
