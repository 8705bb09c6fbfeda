#pragma once
#include <cstdint>

#include "framework/attributes/AttrDic.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/Vector2Int.hpp"

// An item of a level placed on a board tile. Kinds without a model of their own (bombs and the
// others) are plain base models of their kind.
class BaseCollectibleModel : public Engyn::Object {
 public:
#define MG_COLLECTIBLE_TYPE_VALUES(X) \
  X(BOMB, 0)                          \
  X(BAG, 1)                           \
  X(POWER_UP, 2)                      \
  X(ROCKET, 3)                        \
  X(RESOURCE, 4)                      \
  X(BUTTERFLY, 5)                     \
  X(BLOCKED, 6)                       \
  X(KEY, 7)                           \
  X(LOCK, 8)                          \
  X(EXTRA_SCORE, 9)                   \
  X(SQUIRREL, 10)                     \
  X(FEATURE_COLLECTIBLE, 11)          \
  X(NONE, 999)
  ORLATH_DESCRIBED_NESTED_ENUM(CollectibleType, int32_t, MG_COLLECTIBLE_TYPE_VALUES)
#undef MG_COLLECTIBLE_TYPE_VALUES

  // Tries −1, kind BOMB (the zero value).
  BaseCollectibleModel() = default;
  BaseCollectibleModel(CollectibleType type, int32_t tries, Engyn::Vector2Int position)
      : Type(type), Tries(tries), Position(position) {}
  // The common reading of an item's data.
  BaseCollectibleModel(const Lanternfold::Attributes::AttrDic& data, CollectibleType type) {
    Init(data, type);
  }

  CollectibleType Type = CollectibleType::BOMB;
  // Remaining tries before the item acts; −1 for none.
  int32_t Tries = -1;
  // x the row, y the column.
  Engyn::Vector2Int Position;

 protected:
  // Tries from "tries" (−1 without it); "pos" must be a list of exactly two integers, anything else
  // leaves (0, 0) and the kind NONE.
  void Init(const Lanternfold::Attributes::AttrDic& data, CollectibleType type);
};
