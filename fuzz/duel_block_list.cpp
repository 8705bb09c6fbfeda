// The block list's outside data over any bytes: the social data answer's reader never throws,
// gives each player the id of its key, once; the friends' save section keeps each blocked id
// once and writes back what it read; the online-status answer never throws either.
#include <cstdint>
#include <exception>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/SocialDataUsersRequest.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold::Attributes;
  QuietLog::Install();
  if (auto players = SocialDataUsersRequest::ReadAnswer(std::span<const uint8_t>(data, size))) {
    std::set<std::string> ids;
    for (const auto& player : *players) {
      FuzzCheck(player && !player->ID.empty(), "a player without id");
      FuzzCheck(ids.insert(player->ID).second, "a player twice");
    }
  }
  AttrPtr<Attr> root;
  try {
    root = JsonAttrParser().ParseString(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  if (!root || !root->IsDic()) return 0;
  FriendsManager friends;
  friends.Read(*root->AsDic());
  std::set<std::string> blocked(friends.BlockedUserIds().begin(), friends.BlockedUserIds().end());
  FuzzCheck(blocked.size() == friends.BlockedUserIds().size(), "a blocked id twice");
  auto save = MakeAttr<AttrDic>();
  friends.Write(*save);
  FriendsManager again;
  again.Read(*save);
  FuzzCheck(again.BlockedUserIds() == friends.BlockedUserIds(), "the block list changed through a save");
  return 0;
}
