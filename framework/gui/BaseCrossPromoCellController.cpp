/*
 * Ties a banner cell to its popup and the promotion manager. InitCell stores both and reads the
 * banner's flags, which later decide how a click is handled and reported.
 */
#include "framework/gui/BaseCrossPromoCellController.hpp"

#include "framework/gui/BaseCrossPromoPopupController.hpp"

namespace Lanternfold::CrossPromotion {

void BaseCrossPromoCellController::InitCell(std::shared_ptr<CrossPromotionManager> crossPromoManager,
                                            const Engyn::Ref<BaseCrossPromoPopupController>& popupController,
                                            uint32_t bannerId, int position) {
  _cpm = std::move(crossPromoManager);
  _pc = popupController;
  _bannerId = bannerId;
  _position = position;
  // A missing manager, missing data or unknown id leaves banner null, and both flags below then
  // become false.
  const CrossPromotionBannerData* banner =
      _cpm && _cpm->Data() ? _cpm->Data()->FindBanner(bannerId) : nullptr;
  _selfGame = banner && banner->CurrentGame;
  _isNew = banner && banner->ShowRibbon;
  if (_newGameFlag) _newGameFlag->SetActive(_isNew);
}

void BaseCrossPromoCellController::OnButtonPressed() {
  OnClickBanner();
}

void BaseCrossPromoCellController::OnClickBanner() {
  if (!_cpm) return;
  Engyn::Ref<BaseCrossPromoPopupController> popup = _pc.Lock();
  if (popup && !_selfGame) popup->SetActivityView(true);
  // The callback holds the popup weakly: it may run after the popup is gone, and then does
  // nothing.
  Engyn::WeakRef<BaseCrossPromoPopupController> weakPopup = _pc;
  _cpm->SendBannerClickedEvent(_bannerId, _position, !_selfGame, _selfGame, [weakPopup] {
    if (Engyn::Ref<BaseCrossPromoPopupController> p = weakPopup.Lock()) p->OnClose();
  });
}

void BaseCrossPromoCellController::SendVisibilityEvent() {
  if (_sentTrack || !_cpm) return;
  // Set only once a manager exists, so a call made before InitCell does not use up the single
  // impression.
  _sentTrack = true;
  _cpm->SendBannerImpressedEvent(_bannerId, _position);
}

}  // namespace Lanternfold::CrossPromotion
