#pragma once
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector2.hpp"

namespace Lanternfold::GestureDetector {

// Two-finger pinches: a start, one update per frame with both finger positions (screen
// space, first finger first), and an end.
class IGestureDetector {
 public:
  virtual ~IGestureDetector() = default;
  virtual Engyn::Event<Engyn::Vector2, Engyn::Vector2>& OnPinchStart() = 0;
  virtual Engyn::Event<Engyn::Vector2, Engyn::Vector2>& OnPinch() = 0;
  virtual Engyn::Event<>& OnPinchEnd() = 0;
};

}  // namespace Lanternfold::GestureDetector
