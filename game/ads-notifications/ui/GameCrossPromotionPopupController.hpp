#pragma once
#include "framework/gui/CrossPromoPopupController.hpp"

// The game's cross-promotion popup: as wide as its template, as high as up to three banners and
// a fifth of the next, under its header.
class GameCrossPromotionPopupController : public Lanternfold::CrossPromotion::CrossPromoPopupController {
  ENGYN_TYPE(GameCrossPromotionPopupController, (Lanternfold::CrossPromotion::CrossPromoPopupController))
 public:
  static constexpr float HEADER_HEIGHT = 80.f;
  static constexpr float SEPARATOR_HEIGHT = 15.f;

  // The main container's height for `banners` banners of that height.
  static float PopupHeight(float cellHeight, int banners);

  void SetPopupSize() override;
};
