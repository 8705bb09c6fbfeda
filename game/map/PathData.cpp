/*
 * Holds a path's points as shared objects in memory and as a plain value list for storage.
 * OnBeforeStore fills the plain list from the shared points, and OnAfterRestore rebuilds the
 * points from it, so each must run on its side of the field visit.
 */
#include "game/map/PathData.hpp"

#include "platform/engyn/core/Exceptions.hpp"

std::span<const Engyn::EnumName> EngynEnumNames(PathPointData::PointType*) {
  static const Engyn::EnumName names[] = {{"Level", 0}, {"World", 1}, {"Control", 2}, {"ComingSoon", 3}};
  return names;
}

namespace {
constexpr const char* kOutOfRange =
    "Index was out of range. Must be non-negative and less than the size of the collection.";
}

const PathData::PointPtr& PathData::GetFirstPoint() const {
  if (_points.empty()) throw Engyn::OutOfRangeError(kOutOfRange);
  return _points.front();
}

const PathData::PointPtr& PathData::GetLastPoint() const {
  if (_points.empty()) throw Engyn::OutOfRangeError(kOutOfRange);
  return _points.back();
}

void PathData::Clone(const PathData& other) {
  // Clearing first would destroy the source, so a self-clone swaps each point for a copy and so
  // detaches it from other holders.
  if (&other == this) {
    for (auto& point : _points) point = std::make_shared<PathPointData>(*point);
    return;
  }
  _points.clear();
  _points.reserve(other._points.size());
  for (const auto& point : other._points) {
    auto copy = std::make_shared<PathPointData>();
    // A null point becomes a default one, which keeps count and order equal to the source.
    if (point) copy->Clone(*point);
    _points.push_back(std::move(copy));
  }
}

void PathData::OnBeforeStore() {
  _stored.clear();
  _stored.reserve(_points.size());
  for (const auto& point : _points) _stored.push_back(point ? *point : PathPointData());
}

void PathData::OnAfterRestore() {
  _points.clear();
  _points.reserve(_stored.size());
  for (auto& point : _stored) _points.push_back(std::make_shared<PathPointData>(std::move(point)));
  // The shared points now hold the data, so the plain list gives its memory back.
  _stored.clear();
  _stored.shrink_to_fit();
}
