#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Vector3.hpp"

// One point of a map cell's path. Positions are in path-asset units and absolute (handles
// included); z is carried along and means nothing.
class PathPointData {
 public:
  enum class PointType : int32_t { Level = 0, World = 1, Control = 2, ComingSoon = 3 };
  static constexpr int32_t kPointTypeCount = 4;

  bool hasNextCurve = false;
  bool hasPrevCurve = false;
  // The board background of the level played at this point; the loader fills it.
  std::string levelBackground;
  Engyn::Vector3 nextCurvePosition;
  Engyn::Vector3 position;
  Engyn::Vector3 prevCurvePosition;
  PointType type = PointType::Level;

  template <class V>
  void Fields(V& v) {
    v("hasNextCurve", hasNextCurve);
    v("hasPrevCurve", hasPrevCurve);
    v("levelBackground", levelBackground);
    v("nextCurvePosition", nextCurvePosition);
    v("position", position);
    v("prevCurvePosition", prevCurvePosition);
    v("type", type);
  }

  // Copies every field of `other` into this point.
  void Clone(const PathPointData& other) { *this = other; }

  // A point from a point of the line the paths are authored with: the line carries the point
  // type in its angle value (clamped to the types, rounded to the nearest, halves to even).
  template <class LinePoint>
  static PathPointData CreateFromUiPoint(const LinePoint& linePoint) {
    PathPointData p;
    p.position = Engyn::Vector3(linePoint.position.x, linePoint.position.y, 0.f);
    p.hasPrevCurve = linePoint.hasPrevCurve;
    p.prevCurvePosition = Engyn::Vector3(linePoint.prevCurvePosition.x, linePoint.prevCurvePosition.y, 0.f);
    p.hasNextCurve = linePoint.hasNextCurve;
    p.nextCurvePosition = Engyn::Vector3(linePoint.nextCurvePosition.x, linePoint.nextCurvePosition.y, 0.f);
    p.type = TypeFromAngle(static_cast<float>(linePoint.angle));
    return p;
  }

  // A line's angle value as a point type; a value that is not a number is a level point.
  static PointType TypeFromAngle(float angle) {
    if (std::isnan(angle)) return PointType::Level;
    const float clamped = std::clamp(angle, 0.f, static_cast<float>(kPointTypeCount - 1));
    return static_cast<PointType>(static_cast<int32_t>(std::nearbyint(clamped)));
  }
};

std::span<const Engyn::EnumName> EngynEnumNames(PathPointData::PointType*);
