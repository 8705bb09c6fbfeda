#pragma once
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"

// The size of one map cell and the step from path-asset units into it. The cell's rectangle is
// centred on its origin, y up; the cell below lies H lower. Path assets are authored for the
// reference resolution with the axes crossed: x is scaled by W / 1920 and y by H / 1080.
namespace MapCellLayout {

// One cell of 20 levels.
inline constexpr float kCellWidth = 1080.f;
inline constexpr float kCellHeight = 2400.f;
inline constexpr Engyn::Vector2 kCellSize{kCellWidth, kCellHeight};
inline constexpr float kReferenceWidth = 1080.f;
inline constexpr float kReferenceHeight = 1920.f;

inline Engyn::Vector3 TransformPointInCell(const Engyn::Vector3& p, Engyn::Vector2 cellSize = kCellSize) {
  return {p.x * cellSize.x / kReferenceHeight, p.y * cellSize.y / kReferenceWidth, p.z};
}

// Whether a point in cell units lies inside the cell's rectangle (its edges included).
inline bool IsInsideCell(const Engyn::Vector3& p, Engyn::Vector2 cellSize = kCellSize) {
  return p.x >= -cellSize.x / 2 && p.x <= cellSize.x / 2 && p.y >= -cellSize.y / 2 && p.y <= cellSize.y / 2;
}

}  // namespace MapCellLayout
