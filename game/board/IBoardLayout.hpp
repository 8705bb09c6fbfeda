#pragma once
#include <cstdint>

#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class RectTransform;
class SceneObject;
}  // namespace Engyn

// Where a board's tiles live on screen, as the board screen's settings say; the game modes' views
// start from it.
class IBoardLayout {
 public:
  virtual ~IBoardLayout() = default;
  // The vertical gap between rows (1 without settings).
  virtual int32_t TileSeparation() const = 0;
  // The tiles' parent and the area they are laid out in.
  virtual Engyn::Ref<Engyn::RectTransform> DefaultBackBoard() const = 0;
  // Tiles of a letter selection are lifted onto it.
  virtual Engyn::Ref<Engyn::SceneObject> FrontBoard() const = 0;
};
