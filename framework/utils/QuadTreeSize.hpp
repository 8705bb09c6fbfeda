#pragma once

namespace Lanternfold::Utils {

class QuadTreeSize {
 public:
  QuadTreeSize() = default;
  // ArgumentError for a negative side.
  QuadTreeSize(double width, double height);
  // The empty size: both sides negative infinity.
  static QuadTreeSize Empty();

  bool IsEmpty() const;
  double Width() const { return width; }
  double Height() const { return height; }
  // InvalidOperationError on the empty size, ArgumentError for a negative value.
  void SetWidth(double value);
  void SetHeight(double value);

 private:
  double width = 0;
  double height = 0;
};

}  // namespace Lanternfold::Utils
