// Social data and the friends' save section over any JSON: the readers never throw, a read
// player written and read again is the same player, and the friends' model survives a save with
// each id once.
#include <cstdint>
#include <set>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/social/FriendsModelParser.hpp"
#include "game/social/SocialDataSerializer.hpp"

namespace {

// Compares field by field through the getters; a field missing from this list can change in the
// round trip unnoticed.
bool SamePlayer(const SocialData& a, const SocialData& b) {
  return a.ID == b.ID && a.GetName() == b.GetName() && a.GetMaxLevel() == b.GetMaxLevel() &&
         a.GetPoints() == b.GetPoints() && a.GetMultiplayerPoints() == b.GetMultiplayerPoints() &&
         a.GetAvatarId() == b.GetAvatarId() && a.GetCustomTile() == b.GetCustomTile() &&
         a.GetCustomBackground() == b.GetCustomBackground() &&
         a.GetLevelByLanguage() == b.GetLevelByLanguage();
}

// The set drops repeats, so the sizes differ when an id occurs twice: a, b, a gives 2 against 3.
// An empty list is unique.
bool Unique(const std::vector<std::string>& ids) {
  return std::set<std::string>(ids.begin(), ids.end()).size() == ids.size();
}

}  // namespace

// Feeds the same tree to two independent readers, first as a player, then as the friends' section.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold::Attributes;
  AttrPtr<Attr> root = ParseFuzzJson(data, size);
  if (!root) return 0;
  if (root->IsDic()) {
    std::shared_ptr<SocialData> player = SocialDataSerializer::Deserialize(*root->AsDic());
    // The input may lack fields or hold odd ones, so the comparison starts from the player already
    // read, not from the raw JSON.
    std::shared_ptr<SocialData> again =
        SocialDataSerializer::Deserialize(*SocialDataSerializer::Serialize(*player));
    FuzzCheck(SamePlayer(*player, *again), "a player changed through its wire form");
  }
  // Unlike the player, this reader takes the root as it is, so lists and plain values reach it
  // too.
  FriendsModel model = FriendsModelParser::Deserialize(root);
  FuzzCheck(
      Unique(model.CustomFriendIds()) && Unique(model.BlockedUserIds()) && Unique(model.RecordedFriendIds()),
      "an id twice");
  FriendsModel back = FriendsModelParser::Deserialize(FriendsModelParser::Serialize(model));
  // The id lists must match in order as well as content, while the match history is compared by
  // size here and entry by entry below.
  FuzzCheck(back.CustomFriendIds() == model.CustomFriendIds() &&
                back.BlockedUserIds() == model.BlockedUserIds() &&
                back.RecordedFriendIds() == model.RecordedFriendIds() &&
                back.ImportedInvited() == model.ImportedInvited() &&
                back.FriendsMatchHistory.size() == model.FriendsMatchHistory.size(),
            "the friends changed through a save");
  for (const auto& [id, score] : model.FriendsMatchHistory) {
    // Looking up by id also proves that the id itself came back, which equal sizes alone would not
    // show.
    const FriendMatchHistory& other = back.FriendsMatchHistory.at(id);
    FuzzCheck(other.Wins == score.Wins && other.Losses == score.Losses, "a score changed through a save");
  }
  return 0;
}
