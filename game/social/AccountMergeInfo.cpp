#include "game/social/AccountMergeInfo.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"

namespace {

std::string ValueText(const Lanternfold::Attributes::AttrDic& info, const char* key) {
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> node;
  if (!info.TryGet(key, node) || !node || !node->IsValue()) return {};
  return node->AsValue()->ToString();
}

}  // namespace

AccountMergeInfo AccountMergeInfo::FromLinkData(
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) {
  AccountMergeInfo out;
  if (!data || !data->IsDic()) return out;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> node;
  if (!data->AsDic()->TryGet("user_info", node) || !node || !node->IsDic()) return out;
  const auto info = node->AsDic();
  out.Level = ValueText(*info, "level");
  out.Gold = ValueText(*info, "gold");
  out.Points = ValueText(*info, "points");
  out.Trophies = ValueText(*info, "trophies");
  out.Stars = ValueText(*info, "stars");
  return out;
}
