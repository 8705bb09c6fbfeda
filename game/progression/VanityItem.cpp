/*
 * Holds the item logic that depends on no particular kind: the kind's word used in ids, the
 * numeric reading of the unlock value, and whether the item is on offer now.
 */
#include "game/progression/VanityItem.hpp"

#include <charconv>

#include "framework/utils/TextCase.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"

std::string VanityItem::KindWord(ItemType type) {
  switch (type) {
    case ItemType::Tile:
      return "tile";
    case ItemType::Background:
      return "background";
    case ItemType::Wheel:
      return "wheel";
  }
  // Reached only for a value outside the three kinds.
  return Lanternfold::Utils::TextCase::ToLower(Lanternfold::Utils::EnumUtils<ItemType>::GetName(type));
}

std::optional<int32_t> VanityItem::UnlockIntValue() const {
  int32_t value = 0;
  const char* begin = UnlockValue.data();
  const char* end = begin + UnlockValue.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The whole text must be the number: "12" gives 12, while "12a", an empty text and "3000000000",
  // too large for 32 bits, give none.
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return value;
}

bool VanityItem::IsActive() const {
  // Tested before the window, so dates cannot open a subscription item while that feature is off.
  if (UnlockType == UnlockTypes::UnlockBySubscription && !SubscriptionsFeatureStatus::FeatureEnabled)
    return false;
  if (!TsStart || !TsFinish) return true;
  const int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  return *TsStart < now && now < *TsFinish;
}
