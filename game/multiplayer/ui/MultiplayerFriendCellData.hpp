#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/social/SocialData.hpp"

// One row of the duel friends list: a friend, or the title of the online or offline group.
struct MultiplayerFriendCellData {
  // A friend row.
  std::shared_ptr<SocialData> UserData;
  int64_t WinsAgainstHim = 0;
  int64_t LosesAgainstHim = 0;
  bool IsFacebookFriend = false;
  std::function<void(const SocialData&)> OnDelete;
  // A title row: its text key.
  std::string Title;
  bool IsOnline = false;
  // True for a friend row (the title is empty).
  bool IsTitleEmpty = true;

  static MultiplayerFriendCellData TitleRow(std::string key, bool online) {
    MultiplayerFriendCellData row;
    row.Title = std::move(key);
    row.IsOnline = online;
    row.IsTitleEmpty = false;
    return row;
  }
  // Online before offline, then by name byte-wise; a row without data comes after one with.
  static bool ComesBefore(const MultiplayerFriendCellData& a, const MultiplayerFriendCellData& b) {
    if (!a.UserData || !b.UserData) return a.UserData && !b.UserData;
    if (a.IsOnline != b.IsOnline) return a.IsOnline;
    return a.UserData->Name < b.UserData->Name;
  }
};
