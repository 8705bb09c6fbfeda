/*
 * Fills the cell from its product's display data; data of another type, or none, leaves the cell
 * as it was.
 */
#include "game/store/ui/OneTimeOfferCell.hpp"

#include <memory>

#include "game/store/OfferItemDisplayData.hpp"

void OneTimeOfferCell::SetupItem() {
  auto display = std::dynamic_pointer_cast<OfferItemDisplayData>(_data.ProductData.DisplayData);
  if (!display) return;
  ShowProductTitle(_titleText.Get());
  ShowPrice(_priceText.Get());
  ShowPicture(_image);
  if (_noAds) _noAds->SetActive(display->NoAds);
  SetRewards();
}
