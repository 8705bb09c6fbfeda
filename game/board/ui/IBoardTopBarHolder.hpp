#pragma once
#include "game/board/ui/IBoardTopBar.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The part of a screen that holds its top bar (made when the screen wakes), as the board finds it.
class IBoardTopBarHolder {
 public:
  virtual ~IBoardTopBarHolder() = default;
  // The bar; none before it is made or without one.
  virtual Engyn::Ref<IBoardTopBar> BoardTopBar() const = 0;
};
