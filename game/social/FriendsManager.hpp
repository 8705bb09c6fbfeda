#pragma once
#include "game/model/PlayerSectionStorage.hpp"
#include "platform/engyn/core/Object.hpp"

// The player's friends, as far as the save goes: the "friends" section kept as read.
class FriendsManager : public Engyn::Object, public PlayerSectionStorage {
 public:
  static constexpr const char* StorageKey = "friends";
  FriendsManager() : PlayerSectionStorage(StorageKey) {}

  // Whether any friend is known. No social network is connected yet, so none ever is.
  bool HasFriends() const { return false; }
};
