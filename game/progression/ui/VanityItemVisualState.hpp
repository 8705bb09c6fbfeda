#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "game/progression/VanityItem.hpp"
#include "platform/engyn/core/Fields.hpp"

class CustomTile;

// How a cosmetics cell shows its item: the player's chosen one of its kind, one the player may
// choose, or the rest.
enum class VanityItemVisualState : int32_t { LOCKED = 0, UNLOCKED = 1, ACTIVE = 2 };

std::span<const Engyn::EnumName> EngynEnumNames(VanityItemVisualState*);

// A part of a cell that receives one piece of its item's data from the dispatcher above it.
template <class T>
class IVanityItemDataHandler {
 public:
  virtual ~IVanityItemDataHandler() = default;
  virtual void HandleData(T data) = 0;
};

class IVanityItemDataHandlerUnlockType : public IVanityItemDataHandler<VanityItem::UnlockTypes> {};
class IVanityItemDataHandlerVisualState : public IVanityItemDataHandler<VanityItemVisualState> {};
// The item as one kind (never null when handed on).
template <class T>
class IVanityItemDataHandlerDerivedType : public IVanityItemDataHandler<const std::shared_ptr<T>&> {};
