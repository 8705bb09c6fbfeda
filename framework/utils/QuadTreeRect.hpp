#pragma once
#include "framework/utils/QuadTreePoint.hpp"
#include "framework/utils/QuadTreeSize.hpp"

namespace Lanternfold::Utils {

// An axis-aligned rectangle; y grows downwards. Edges count as inside.
class QuadTreeRect {
 public:
  QuadTreeRect() = default;
  // ArgumentError for a negative width or height.
  QuadTreeRect(double x, double y, double width, double height);
  QuadTreeRect(const QuadTreePoint& location, const QuadTreeSize& size);
  // The empty rectangle: position positive infinity, size negative infinity.
  static QuadTreeRect Empty();

  bool IsEmpty() const;
  double X() const { return x; }
  double Y() const { return y; }
  double Width() const { return width; }
  double Height() const { return height; }
  // InvalidOperationError on the empty rectangle; ArgumentError for a negative size.
  void SetX(double value);
  void SetY(double value);
  void SetWidth(double value);
  void SetHeight(double value);

  double Left() const { return x; }
  double Top() const { return y; }
  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
  QuadTreePoint TopLeft() const { return {x, y}; }
  QuadTreePoint TopRight() const { return {x + width, y}; }
  QuadTreePoint BottomLeft() const { return {x, y + height}; }
  QuadTreePoint BottomRight() const { return {x + width, y + height}; }

  bool Contains(double px, double py) const;
  bool Contains(const QuadTreePoint& point) const { return Contains(point.x, point.y); }
  // Inline: the quad tree asks these at every level of every insert and query.
  bool Contains(const QuadTreeRect& rect) const {
    return x <= rect.x && rect.x + rect.width <= Right() && y <= rect.y && rect.y + rect.height <= Bottom();
  }
  // Interiors overlap: rectangles that only touch do not intersect.
  bool IntersectsWith(const QuadTreeRect& rect) const {
    return x < rect.Right() && Right() > rect.x && y < rect.Bottom() && Bottom() > rect.y;
  }

 private:
  void CheckNotEmpty() const;

  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

}  // namespace Lanternfold::Utils
