/*
 * Links a coming-soon cell behind the map's last cell and appends it.
 */
#include "game/modes/campaign/StandardContentHandler.hpp"

#include "game/map/MapCellData.hpp"

void StandardContentHandler::SetContentNode(std::vector<std::shared_ptr<MapCellData>>& mapCellList) {
  if (mapCellList.empty() || !mapCellList.back()) return;
  auto comingSoon = MapCellData::CreateComingSoonCell(mapCellList.back());
  // Linked before the push, while back() is still the old last cell.
  mapCellList.back()->CellExternalData().SetNextCellData(comingSoon);
  mapCellList.push_back(std::move(comingSoon));
}
