/*
 * Turns one configuration row into a wheel theme, then answers which picture a pie gets and
 * whether the theme's time window is open. The constructor reads every field once; the picture
 * getters index the two lists it filled, wrapping round when there are more pies than pictures.
 * The special list may stay empty, and its getter then hands over to the normal one.
 */
#include "game/store/SpinningWheelTheme.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

namespace {

// An absent, non-value or EMPTY node gives nullopt instead of 0, so IsInForce can tell an unset
// bound from a time of 0.
std::optional<int64_t> Timestamp(const AttrDic& row, std::string_view key) {
  AttrPtr<Attr> node;
  if (!row.TryGet(key, node) || !node || !node->IsValue() ||
      node->AsValue()->AttrValueType() == AttrValueType::EMPTY)
    return std::nullopt;
  return node->AsValue()->ToLong();
}

// The texts of the list under listKey, else the one text under singleKey.
std::vector<std::string> Pictures(const AttrDic& row, std::string_view listKey, std::string_view singleKey,
                                  bool keepEmptySingle) {
  std::vector<std::string> pictures;
  AttrPtr<Attr> node;
  if (row.TryGet(listKey, node) && node && node->IsList())
    for (const auto& item : *node->AsList())
      if (item && item->IsValue()) pictures.push_back(item->AsValue()->ToString());
  // One usable text in the list is enough to win, and the single key is then not read; an empty
  // list falls through to it.
  if (!pictures.empty()) return pictures;
  std::string single = row.GetValue(singleKey)->ToString();
  // With keepEmptySingle the result holds at least one text, so Turn gets a count above zero for
  // the normal pictures.
  if (keepEmptySingle || !single.empty()) pictures.push_back(std::move(single));
  return pictures;
}

// Widens to 64 bits before negating, because the lowest int32_t has no positive counterpart in 32
// bits. With count 3, index 7 gives 1 and index -4 gives 4 % 3 = 1. The count must be above zero.
size_t Turn(int32_t index, size_t count) {
  int64_t i = index;
  return static_cast<size_t>((i < 0 ? -i : i) % static_cast<int64_t>(count));
}

}  // namespace

SpinningWheelTheme::SpinningWheelTheme(const AttrDic& row)
    : _id(row.GetValue("id")->ToInt()),
      _tsStart(Timestamp(row, "start_timestamp")),
      _tsFinish(Timestamp(row, "end_timestamp")),
      _cost(row.GetValue("cost")->ToString()),
      _rewardsId(row.GetValue("rewards")->ToString()),
      _assetPopupBackground(row.GetValue("popup_background")->ToString()),
      _assetWheelBackground(row.GetValue("background")->ToString()),
      _assetWheelSelector(row.GetValue("selector")->ToString()),
      _assetWheelCenter(row.GetValue("wheel_center")->ToString()),
      _assetWheelDecorationTopLeft(row.GetValue("decoration_top_left")->ToString()),
      _assetWheelDecorationBottomRight(row.GetValue("decoration_bottom_right")->ToString()),
      _assetWheelDecorationBasic(row.GetValue("decoration_basic")->ToString()),
      _assetWheelPieNormals(Pictures(row, "pie_normal_multiple", "pie_normal", true)),
      _assetWheelPieSpecials(Pictures(row, "pie_special_multiple", "pie_special", false)) {}

std::string SpinningWheelTheme::GetAssetPieNormal(int32_t pieIndex) const {
  return _assetWheelPieNormals[Turn(pieIndex, _assetWheelPieNormals.size())];
}

std::string SpinningWheelTheme::GetAssetPieSpecial(int32_t pieIndex) const {
  // Also keeps a zero count away from Turn, which would divide by it.
  if (!HasCustomAssetPieSpecial()) return GetAssetPieNormal(pieIndex);
  return _assetWheelPieSpecials[Turn(pieIndex, _assetWheelPieSpecials.size())];
}

bool SpinningWheelTheme::IsInForce(int64_t now) const {
  return _tsStart && _tsFinish && *_tsStart < now && now < *_tsFinish;
}
