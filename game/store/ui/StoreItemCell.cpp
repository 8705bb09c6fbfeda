/*
 * Fills a store item's cell from its product's display data and hides the parts that data does not
 * call for.
 */
#include "game/store/ui/StoreItemCell.hpp"

#include <memory>

#include "game/store/StoreItemDisplayData.hpp"

void StoreItemCell::SetupItem() {
  auto display = std::dynamic_pointer_cast<StoreItemDisplayData>(_data.ProductData.DisplayData);
  if (!display) return;
  ShowProductTitle(_titleText.Get());
  if (_descriptionText) {
    const bool described = !display->Description.empty();
    if (described) _descriptionText->SetTextKey(display->Description);
    _descriptionText->GetSceneObject().SetActive(described);
  }
  // Set in both directions, because a reused cell may still show the previous product's badge.
  if (_hotDeal) _hotDeal->SetActive(display->HotDeal);
  if (_bestValue) _bestValue->SetActive(display->BestValue);
  ShowPrice(_priceText.Get());
  ShowPicture(_image);
}
