#pragma once
#include <vector>

class MapCellData;

// May append cells to the map's list whenever it rebuilds them.
class IContentHandler {
 public:
  virtual ~IContentHandler() = default;
  virtual void SetContentNode(std::vector<MapCellData>& mapCellList) = 0;
};
