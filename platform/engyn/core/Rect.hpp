/*
 * Stores a corner and a size, either of which may be negative. The edge accessors put each pair of
 * edges in order, and the containment and overlap tests build on them, while position, size and
 * equality use the stored values as they are.
 */
#pragma once
#include "platform/engyn/core/Vector2.hpp"

namespace Engyn {

// Axis-aligned rectangle: position of the lower-left corner and size.
struct Rect {
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  // With x = 10 and width = -4 the edges are 6 and 10.
  constexpr float xMin() const { return width < 0.f ? x + width : x; }
  constexpr float xMax() const { return width < 0.f ? x : x + width; }
  constexpr float yMin() const { return height < 0.f ? y + height : y; }
  constexpr float yMax() const { return height < 0.f ? y : y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.f, y + height / 2.f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  // Lower and left edges inside, upper and right edges outside.
  constexpr bool Contains(Vector2 p) const {
    // A rectangle of zero width or height contains no point.
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  // Strict comparisons: spans 0 to 2 and 2 to 4 only touch and do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }

  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    // Compares stored values exactly, so (0, 0, 2, 2) and (2, 2, -2, -2) differ though they cover
    // the same area.
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
  friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

}  // namespace Engyn
