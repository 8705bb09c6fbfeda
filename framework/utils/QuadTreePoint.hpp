/*
 * A pair of doubles compared exactly, with no tolerance; rectangles take one as their position and
 * return corners as fresh copies.
 */
#pragma once

namespace Lanternfold::Utils {

struct QuadTreePoint {
  double x = 0;
  double y = 0;

  QuadTreePoint() = default;
  QuadTreePoint(double px, double py) : x(px), y(py) {}
  double X() const { return x; }
  double Y() const { return y; }
  void SetX(double v) { x = v; }
  void SetY(double v) { y = v; }
  bool operator==(const QuadTreePoint&) const = default;
};

}  // namespace Lanternfold::Utils
