/*
 * Sizes the cross-promotion popup's main container from its cell height and banner count.
 */
#include "game/ads-notifications/ui/GameCrossPromotionPopupController.hpp"

// With cells 100 high, two banners give 115 * 2 + 95 = 325; three or more stay at 115 * 3.2 + 95 =
// 463.
float GameCrossPromotionPopupController::PopupHeight(float cellHeight, int banners) {
  const float rows = banners < 3 ? static_cast<float>(banners) : 3.2f;
  return (cellHeight + SEPARATOR_HEIGHT) * rows + HEADER_HEIGHT + SEPARATOR_HEIGHT;
}

void GameCrossPromotionPopupController::SetPopupSize() {
  UpdateCellMeasures();
  const int banners = _cpm && _cpm->Data() ? static_cast<int>(_cpm->Data()->BannerInfo.size()) : 0;
  if (_mainContainer)
    _mainContainer->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Vertical,
                                              PopupHeight(_cellHeight, banners));
  UpdateCellMeasures();
}
