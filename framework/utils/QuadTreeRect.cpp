/*
 * Holds the checked part of the rectangle: setters refuse the empty rectangle first, then a
 * negative size, and throw before any field changes.
 */
#include "framework/utils/QuadTreeRect.hpp"

#include <limits>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

QuadTreeRect::QuadTreeRect(double px, double py, double w, double h) {
  if (w < 0 || h < 0) throw Engyn::ArgumentError("width and height must be non-negative.");
  x = px;
  y = py;
  width = w;
  height = h;
}

QuadTreeRect::QuadTreeRect(const QuadTreePoint& location, const QuadTreeSize& size)
    : x(location.x), y(location.y), width(size.Width()), height(size.Height()) {}

// Filled field by field because the four-number constructor rejects a negative width. The right
// edge is infinity minus infinity, which is NaN, so Contains is false for every point.
QuadTreeRect QuadTreeRect::Empty() {
  QuadTreeRect r;
  r.x = r.y = std::numeric_limits<double>::infinity();
  r.width = r.height = -std::numeric_limits<double>::infinity();
  return r;
}

bool QuadTreeRect::IsEmpty() const {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // Infinity equals itself, so exact comparison is reliable here.
  return x == inf && y == inf && width == -inf && height == -inf;
}

void QuadTreeRect::CheckNotEmpty() const {
  if (IsEmpty()) throw Engyn::InvalidOperationError("Cannot modify this property on the Empty Rect.");
}

void QuadTreeRect::SetX(double value) {
  CheckNotEmpty();
  x = value;
}

void QuadTreeRect::SetY(double value) {
  CheckNotEmpty();
  y = value;
}

void QuadTreeRect::SetWidth(double value) {
  CheckNotEmpty();
  if (value < 0) throw Engyn::ArgumentError("width must be non-negative.");
  width = value;
}

void QuadTreeRect::SetHeight(double value) {
  CheckNotEmpty();
  if (value < 0) throw Engyn::ArgumentError("height must be non-negative.");
  height = value;
}

bool QuadTreeRect::Contains(double px, double py) const {
  // With x 0 and width 10, px 10 passes, so two rectangles sharing that edge can both contain the
  // point.
  return px >= Left() && px <= Right() && py >= Top() && py <= Bottom();
}

}  // namespace Lanternfold::Utils
