#pragma once
#include <memory>
#include <vector>

class MapCellData;

// May append cells to the map's list whenever it rebuilds them.
class IContentHandler {
 public:
  virtual ~IContentHandler() = default;
  virtual void SetContentNode(std::vector<std::shared_ptr<MapCellData>>& mapCellList) = 0;
};
