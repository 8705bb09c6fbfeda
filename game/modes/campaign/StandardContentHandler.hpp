#pragma once
#include "game/modes/IContentHandler.hpp"

// Closes the campaign map with a coming-soon cell after its last cell.
class StandardContentHandler : public IContentHandler {
 public:
  // An empty list stays empty.
  void SetContentNode(std::vector<std::shared_ptr<MapCellData>>& mapCellList) override;
};
