#pragma once
#include "game/map/PathData.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Color.hpp"

// A map cell's path asset, "MapCells/<id>" under the resources: the line's colour and its points.
class MapPathData : public Engyn::ScriptableObject {
  ENGYN_TYPE(MapPathData, (Engyn::ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("pathColor", pathColor);
    v("pathData", pathData);
  }

  const Engyn::Color& PathColor() const { return pathColor; }
  const ::PathData& PathData() const { return pathData; }

  // OutOfRangeError for a path without points.
  const PathData::PointPtr& GetFirstPathPoint() const { return pathData.GetFirstPoint(); }
  const PathData::PointPtr& GetLastPathPoint() const { return pathData.GetLastPoint(); }
  // The asset's points become copies of the given path's points.
  void ModifyPathData(const ::PathData& newPathData) { pathData.Clone(newPathData); }

  Engyn::Color pathColor{1.f, 1.f, 1.f, 1.f};
  ::PathData pathData;
};
