/*
 * Keeps a width and height pair that either holds non-negative sides or is the special empty
 * value. Both setters refuse the empty value before looking at the argument, so one side can't
 * become finite while the other stays at minus infinity.
 */
#include "framework/utils/QuadTreeSize.hpp"

#include <limits>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

QuadTreeSize::QuadTreeSize(double w, double h) {
  if (w < 0 || h < 0) throw Engyn::ArgumentError("Width and Height must be non-negative.");
  width = w;
  height = h;
}

QuadTreeSize QuadTreeSize::Empty() {
  QuadTreeSize size;
  // Written straight to the fields, since the two-argument constructor would throw for negative
  // sides.
  size.width = size.height = -std::numeric_limits<double>::infinity();
  return size;
}

bool QuadTreeSize::IsEmpty() const {
  constexpr double minusInfinity = -std::numeric_limits<double>::infinity();
  return width == minusInfinity && height == minusInfinity;
}

void QuadTreeSize::SetWidth(double value) {
  if (IsEmpty()) throw Engyn::InvalidOperationError("Cannot modify this property on the Empty Size.");
  if (value < 0) throw Engyn::ArgumentError("width must be non-negative.");
  width = value;
}

void QuadTreeSize::SetHeight(double value) {
  if (IsEmpty()) throw Engyn::InvalidOperationError("Cannot modify this property on the Empty Size.");
  if (value < 0) throw Engyn::ArgumentError("height must be non-negative.");
  height = value;
}

}  // namespace Lanternfold::Utils
