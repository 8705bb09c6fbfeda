#pragma once
#include "game/modes/IContentHandler.hpp"

// Leaves the map's cells as they are.
class EmptyContentHandler : public IContentHandler {
 public:
  void SetContentNode(std::vector<std::shared_ptr<MapCellData>>&) override {}
};
