#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/IPlayerSection.hpp"
#include "game/model/PlayerSaveOrder.hpp"

// A section that owns several keys of the player document, each at the place PlayerSaveOrder
// gives it: the keys keep the places they have always had however far apart they sit, so the
// written document (and the synchronisation's hash over it) stays as it was.
class PlayerKeysSection : public IPlayerSection {
 public:
  // The place of its main key, Key().
  int32_t SaveOrder() const override { return PlayerSaveOrder::Of(Key()); }
  int32_t SaveOrderOf(std::string_view key) const override { return PlayerSaveOrder::Of(key); }
};
