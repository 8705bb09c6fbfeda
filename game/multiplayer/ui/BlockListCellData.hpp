#pragma once
#include <functional>
#include <memory>

#include "game/social/SocialData.hpp"

// One blocked player of the block list.
struct BlockListCellData {
  std::shared_ptr<SocialData> UserData;
  std::function<void()> UnblockAction;

  // By name, byte-wise; a row without data comes after one with.
  static bool ComesBefore(const BlockListCellData& a, const BlockListCellData& b) {
    if (!a.UserData || !b.UserData) return a.UserData && !b.UserData;
    return a.UserData->Name < b.UserData->Name;
  }
};
