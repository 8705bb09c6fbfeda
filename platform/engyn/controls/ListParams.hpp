#pragma once
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

// What a list adapter lays out: the item template and sizes along the list's axis (pixels in
// the content's space). Subclasses of an adapter derive their parameters from it and add their
// data; their Fields call these first.
struct ListParams {
  Ref<SceneObject> itemPrefab;  // cloned for every holder made
  float defaultItemSize = 100.f;
  float spacing = 0.f;
  float paddingStart = 0.f;  // before the first item (top or left)
  float paddingEnd = 0.f;    // after the last one
  int spareHolders = 1;      // holders kept bound beyond each edge of the viewport

  template <class V>
  void Fields(V& v) {
    v("itemPrefab", itemPrefab);
    v("defaultItemSize", defaultItemSize);
    v("spacing", spacing);
    v("paddingStart", paddingStart);
    v("paddingEnd", paddingEnd);
    v("spareHolders", spareHolders);
  }
};

// A grid adapter's parameters: cells grouped into lines (rows of a vertical grid, columns of a
// horizontal one). The list's item size is the line's: the cell size along the axis.
struct GridParams : ListParams {
  Vector2 cellSize{100.f, 100.f};
  Vector2 cellSpacing;      // between cells of a line (across the axis); along it `spacing` holds
  int maxCellsPerLine = 0;  // 0: as many as fit the viewport's cross size

  template <class V>
  void Fields(V& v) {
    ListParams::Fields(v);
    v("cellSize", cellSize);
    v("cellSpacing", cellSpacing);
    v("maxCellsPerLine", maxCellsPerLine);
  }
};

}  // namespace Engyn
