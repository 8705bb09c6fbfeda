#pragma once
#include "game/model/RawPlayerSection.hpp"

// The per-product purchase and offer history, section "store_history"; kept as read until the
// store is installed.
class StoreHistory : public Engyn::Object {
 public:
  RawPlayerSection Section;
};
