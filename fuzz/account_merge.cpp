// The other account's "user_info" of a merge confirmation over any JSON: the reader never throws,
// shows nothing without a "user_info" dictionary, and reads a copy of the data the same.
#include <cstdint>

#include "framework/attributes/AttrDic.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/social/AccountMergeInfo.hpp"

namespace {

bool Same(const AccountMergeInfo& a, const AccountMergeInfo& b) {
  return a.Level == b.Level && a.Gold == b.Gold && a.Points == b.Points && a.Trophies == b.Trophies &&
         a.Stars == b.Stars;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold::Attributes;
  AttrPtr<Attr> root = ParseFuzzJson(data, size);
  if (!root) return 0;
  const AccountMergeInfo info = AccountMergeInfo::FromLinkData(root);
  AttrPtr<Attr> userInfo;
  if (!root->IsDic() || !root->AsDic()->TryGet("user_info", userInfo) || !userInfo || !userInfo->IsDic())
    FuzzCheck(Same(info, AccountMergeInfo{}), "texts without a user_info dictionary");
  FuzzCheck(Same(info, AccountMergeInfo::FromLinkData(root->Clone())), "a copy read differently");
  return 0;
}
