/*
 * Fills a timed offer's row and runs its countdown only while the row is enabled. Awake binds the
 * countdown, SetupItem stores the offer's end and starts it, and OnDisable and OnEnable stop and
 * restart it from that stored end. When it runs out, OnCountdownEnded closes the sale.
 */
#include "game/store/ui/TimedOfferCell.hpp"

#include <memory>

#include "framework/locale/LocalizeTextKey.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"
#include "game/store/ui/PackOfferCell.hpp"

void TimedOfferCell::Awake() {
  BaseStoreCellView::Awake();
  _countdown.Bind(*this, _timeLeftCounter, [this] { OnCountdownEnded(); });
}

void TimedOfferCell::OnEnable() {
  BaseStoreCellView::OnEnable();
  // Before SetupItem has found an offer there is no end to count to, so nothing is started.
  if (_hasTimedData) _countdown.Start(_endTimeStamp);
}

void TimedOfferCell::OnDisable() {
  _countdown.Stop();
  BaseStoreCellView::OnDisable();
}

void TimedOfferCell::SetupItem() {
  auto display = std::dynamic_pointer_cast<TimedOfferItemDisplayData>(_data.ProductData.DisplayData);
  if (!display) {
    // Cleared so that a later OnEnable doesn't restart the countdown with a previous item's end.
    _hasTimedData = false;
    _countdown.Stop();
    GetSceneObject().SetActive(false);
    return;
  }
  _hasTimedData = true;
  _endTimeStamp = display->EndTimeStamp();
  ShowPrice(_priceText.Get());
  ShowPicture(_image);
  ShowProductTitle(_title.Get());
  // A row made after its offer's end: shown at zero and not for sale; the rebuild was asked
  // when that end ran.
  const bool counting = _countdown.Start(_endTimeStamp, false);
  if (_purchaseButton) _purchaseButton->SetInteractable(counting);
  if (_noAds) _noAds->SetActive(display->NoAds);
  SetRewards();
  if (display->NoAds) IncreaseGridPaddingLeft(kNoAdsPadding);
  const bool discounted = display->DiscountPercentage > 0;
  if (_discountBadge) _discountBadge->SetActive(discounted);
  if (_oldPriceContainer) _oldPriceContainer->SetActive(discounted);
  if (_discountValue) {
    // Keeps the key already on the label and puts it in a new object with the percentage as its
    // one parameter, so repeated setups don't pile up values.
    const auto& current = _discountValue->GetLocalizedTextKey();
    auto key =
        std::make_shared<Lanternfold::Locale::LocalizeTextKey>(current ? current->Key() : std::string());
    key->ClearParams();
    key->AddParamValue(display->DiscountPercentage);
    _discountValue->SetLocalizedTextKey(key);
  }
  if (_oldPriceValue)
    _oldPriceValue->SetText(PackOfferCell::OldPrice(_data.ProductData, display->DiscountPercentage));
}

void TimedOfferCell::OnCountdownEnded() {
  // Turned off before the list is told, so the ended offer can't be pressed while its row is still
  // there.
  if (_purchaseButton) _purchaseButton->SetInteractable(false);
  OnPurchaseDisabled();
}
