/*
 * Fills a pack's cell from its product's display data and works out the old price shown beside the
 * current one. Without display data of the expected type nothing is touched.
 */
#include "game/store/ui/PackOfferCell.hpp"

#include <memory>

#include "framework/locale/LocalizeTextKey.hpp"
#include "game/store/OfferItemDisplayData.hpp"

std::string PackOfferCell::OldPrice(const ProductData& product, int32_t discountPercentage) {
  // The percentage is added on top of the current price: 50 gives a factor of 1.5, so a price of 4
  // is shown as 6, and 0 gives the price itself.
  const float factor = static_cast<float>(discountPercentage) * 0.01f + 1.f;
  return product.GetFormattedPrice(factor * product.Product.Price);
}

void PackOfferCell::SetupItem() {
  auto display = std::dynamic_pointer_cast<OfferItemDisplayData>(_data.ProductData.DisplayData);
  if (!display) return;
  ShowProductTitle(_titleText.Get());
  ShowPrice(_priceText.Get());
  ShowPicture(_image);
  if (_noAds) _noAds->SetActive(display->NoAds);
  // Zero or less hides the badge and the old price's container; the texts are still written.
  const bool discounted = display->DiscountPercentage > 0;
  if (_discountBadge) _discountBadge->SetActive(discounted);
  if (_oldPriceContainer) _oldPriceContainer->SetActive(discounted);
  if (_discountValue) {
    const auto& current = _discountValue->GetLocalizedTextKey();
    // A fresh key with the label's own key text takes the number, so parameters do not pile up
    // when the cell is set up again.
    auto key =
        std::make_shared<Lanternfold::Locale::LocalizeTextKey>(current ? current->Key() : std::string());
    key->AddParamText(std::to_string(display->DiscountPercentage));
    _discountValue->SetLocalizedTextKey(key);
  }
  if (_oldPriceValue) _oldPriceValue->SetText(OldPrice(_data.ProductData, display->DiscountPercentage));
  SetRewards();
}
