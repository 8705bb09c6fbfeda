#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "framework/attributes/Attr.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "platform/engyn/core/Object.hpp"

#define MG_VANITY_ITEM_TYPE_VALUES(X) \
  X(Tile, 0)                          \
  X(Background, 1)                    \
  X(Wheel, 2)
// The kinds of cosmetic item; the lower-case name is the kind's word in ids, saves and tracking.
ORLATH_DESCRIBED_ENUM(VanityItemType, int32_t, MG_VANITY_ITEM_TYPE_VALUES)
#undef MG_VANITY_ITEM_TYPE_VALUES

#define MG_VANITY_UNLOCK_TYPE_VALUES(X) \
  X(UnlockByDefault, 0)                 \
  X(UnlockByPurchase, 1)                \
  X(UnlockByLevel, 2)                   \
  X(UnlockByReward, 3)                  \
  X(UnlockBySubscription, 4)
ORLATH_DESCRIBED_ENUM(VanityUnlockType, int32_t, MG_VANITY_UNLOCK_TYPE_VALUES)
#undef MG_VANITY_UNLOCK_TYPE_VALUES

// A configured cosmetic item (tile, background or wheel). Drawing one is VanityItemView's
// (game/progression/ui): the data keeps no scene code.
class VanityItem : public Engyn::Object {
 public:
  using ItemType = VanityItemType;
  using UnlockTypes = VanityUnlockType;

  VanityItem() = default;
  VanityItem(std::string id, std::string nameTid) : Id(std::move(id)), NameTid(std::move(nameTid)) {}

  // "tile", "background" or "wheel".
  static std::string KindWord(ItemType type);
  // The kind's word and "_default".
  static std::string DefaultId(ItemType type) { return KindWord(type) + "_default"; }

  std::string Id;
  // The localisation key of the item's name.
  std::string NameTid;
  // The availability window, server seconds; both ends exclusive, a one-sided window always open.
  std::optional<int64_t> TsStart;
  std::optional<int64_t> TsFinish;
  UnlockTypes UnlockType = UnlockTypes::UnlockByDefault;
  // The text form of "unlock_value" (a level, a price, or a text key).
  std::string UnlockValue;
  // The "unlock_value" node as configured: a price written as an object is read from it, since
  // its text form is no JSON.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> UnlockValueNode;
  int32_t DisplayOrder = 0;

  virtual ItemType Type() const = 0;
  // The class name the configuration's messages give ("CustomTile" ...).
  virtual const char* KindName() const = 0;

  // UnlockValue as a decimal 32-bit number; none when it is not one.
  std::optional<int32_t> UnlockIntValue() const;
  // Whether the item is offered now (not whether it is the chosen one).
  bool IsActive() const;
};
