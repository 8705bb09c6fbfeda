#pragma once
#include "platform/engyn/core/Vector3.hpp"

// Turns path-asset positions into a map cell's own units, and into the units of the cells above
// and below, so neighbouring cells can join their lines.
class IMapCellPointTransformer {
 public:
  virtual ~IMapCellPointTransformer() = default;
  virtual Engyn::Vector3 TransformPointInCell(const Engyn::Vector3& point) const = 0;
  // In the coordinates of the cell below this one (one cell height lower).
  virtual Engyn::Vector3 TransformPointInPrevCell(const Engyn::Vector3& point) const = 0;
  // In the coordinates of the cell above this one (one cell height higher).
  virtual Engyn::Vector3 TransformPointInNextCell(const Engyn::Vector3& point) const = 0;
};
