#pragma once
#include <memory>
#include <span>
#include <vector>

#include "game/map/PathPointData.hpp"

// A map cell's path: its points in order. Points are shared objects: the list constructor
// shares the given points, `Clone` copies them.
class PathData {
 public:
  using PointPtr = std::shared_ptr<PathPointData>;

  PathData() = default;
  explicit PathData(std::vector<PointPtr> points) : _points(std::move(points)) {}

  std::span<const PointPtr> PointsList() const { return _points; }
  auto begin() const { return _points.cbegin(); }
  auto end() const { return _points.cend(); }
  bool Empty() const { return _points.empty(); }
  size_t Count() const { return _points.size(); }

  // OutOfRangeError for a path without points.
  const PointPtr& GetFirstPoint() const;
  const PointPtr& GetLastPoint() const;

  // Empties this path, then appends a copy of each of `other`'s points.
  void Clone(const PathData& other);

  // Stored as a plain list of points; the shared points are rebuilt from it after a read.
  template <class V>
  void Fields(V& v) {
    v("points", _stored);
  }
  void OnBeforeStore();
  void OnAfterRestore();

 private:
  std::vector<PointPtr> _points;
  std::vector<PathPointData> _stored;
};
