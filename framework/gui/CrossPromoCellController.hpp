/*
 * Declares the banner cell that the popup copies once per banner, with the measures its layout
 * scales from. The popup sizes a copy, gives it the scroll view and then calls InitCell; from then
 * on Update checks each frame whether the cell has come into view. The part references come from
 * the stored fields or from SetParts.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/gui/BaseCrossPromoCellController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Lanternfold::CrossPromotion {

namespace CrossPromoCellLayout {
// The sizes used for the icon and button are multiplied by the cell's width over this one.
constexpr float _defaultBannerWidth = 800.f;
constexpr float _smallBannerHeight = 283.f;
constexpr float _bigBannerHeight = 425.f;
constexpr float _iconSize = 128.f;
constexpr float _iconMargin = 10.f;
constexpr float _buttonHeight = 64.f;
// Despite the names, these two place the button's centre, as fractions of the cell's width and
// height from its lower left corner.
constexpr float _buttonLeftMarginToCenterPercent = 0.73f;
constexpr float _buttonBottomMarginToCenterPercent = 0.2f;
}  // namespace CrossPromoCellLayout

// A banner cell: its picture, the game's icon, the "new game" flag and the button.
class CrossPromoCellController : public BaseCrossPromoCellController {
  ENGYN_TYPE(CrossPromoCellController, (BaseCrossPromoCellController))
 public:
  // The visibility point is not among the stored fields because InitCell works it out for each
  // copy.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_scrollContainer", _scrollContainer);
    v("_bannerImage", _bannerImage);
    v("_iconImage", _iconImage);
    v("_buttonImage", _buttonImage);
    v("_buttonContainer", _buttonContainer);
    v("_buttons", _buttons);
    v("_separatorRatio", _separatorRatio);
  }

  // The point 49 % down the cell at `position`, measured from the bottom of a list of `banners`.
  static float VisibilityPoint(int banners, float separatorRatio, int position);
  // Whether a cell with that point is seen at the scroll position (1 at the top).
  static bool IsSeen(float heightFactor, int banners, float scrollPosition, float visibilityPoint);

  void InitCell(std::shared_ptr<CrossPromotionManager> crossPromoManager,
                const Engyn::Ref<BaseCrossPromoPopupController>& popupController, uint32_t bannerId,
                int position) override;
  void CheckVisibility() override;
  void SetBannerGrey() override;
  void SetBannerWhite() override;
  // A null separator is skipped, which lets copies be resized without touching the shared
  // separator.
  void SetElementsSize(float width, float height, const Engyn::Ref<Engyn::RectTransform>& separator,
                       float separatorRatio);
  void Update() override { CheckVisibility(); }

  float VisibilityPointInScroll() const { return _visibilityPointInScroll; }
  float SeparatorRatio() const { return _separatorRatio; }
  // Until a scroll view is set, CheckVisibility returns without sending anything.
  void SetScrollContainer(const Engyn::Ref<Engyn::ScrollView>& scroll) { _scrollContainer = scroll; }

  // Leaves out the scroll view and the separator ratio, which have setters of their own:
  // SetScrollContainer and SetElementsSize.
  struct Parts {
    Engyn::Ref<Engyn::Image> Banner;
    Engyn::Ref<Engyn::Image> Icon;
    Engyn::Ref<Engyn::Image> Button;
    Engyn::Ref<Engyn::RectTransform> ButtonContainer;
    std::vector<Engyn::Ref<Engyn::Button>> Buttons;
  };
  Parts GetParts() const { return {_bannerImage, _iconImage, _buttonImage, _buttonContainer, _buttons}; }
  void SetParts(const Parts& parts);

 private:
  Engyn::Ref<Engyn::ScrollView> _scrollContainer;
  Engyn::Ref<Engyn::Image> _bannerImage;
  Engyn::Ref<Engyn::Image> _iconImage;
  Engyn::Ref<Engyn::Image> _buttonImage;
  Engyn::Ref<Engyn::RectTransform> _buttonContainer;
  std::vector<Engyn::Ref<Engyn::Button>> _buttons;
  // A fraction of the list's height, 0 at the bottom and 1 at the top, the same direction as the
  // scroll position.
  float _visibilityPointInScroll = 0.f;
  // Separator height divided by cell height; 0 means the separators take no room.
  float _separatorRatio = 0.f;
};

}  // namespace Lanternfold::CrossPromotion
