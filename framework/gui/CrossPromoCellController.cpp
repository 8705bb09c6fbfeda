/*
 * Fills one banner cell, sizes its parts and reports the cell once enough of it has scrolled into
 * view. InitCell turns the separator ratio, the banner count and the cell's position into a point
 * in the list, and CheckVisibility compares that point with the scroll position. SetElementsSize
 * stores the ratio, so it has to run before InitCell. Missing images, flag or buttons are skipped.
 */
#include "framework/gui/CrossPromoCellController.hpp"

#include <algorithm>
#include <cmath>

#include "framework/gui/CrossPromoUIUtils.hpp"
#include "platform/engyn/ui/LayoutElement.hpp"

namespace Lanternfold::CrossPromotion {

using namespace CrossPromoCellLayout;

// Here a is one cell's share of a list of n cells and n - 1 separators. With 3 banners and ratio
// 0.1, a = 1 / 3.2 = 0.3125, so position 1 gives 1 - 0.34375 - 0.153 = about 0.503.
float CrossPromoCellController::VisibilityPoint(int banners, float separatorRatio, int position) {
  const float n = static_cast<float>(std::max(banners, 1));
  const float a = 1.f / (separatorRatio * (n - 1.f) + n);
  return 1.f - (a + separatorRatio * a) * static_cast<float>(position) - 0.49f * a;
}

// Compares how far down the list the view's bottom edge reaches with the point's depth; separators
// are left out of the shown share. With factor 1.5 and 3 banners, half the list shows, so at the
// top 0.5 >= 1 - 0.503 holds and the middle cell is seen. A cell already scrolled past the top
// also passes.
bool CrossPromoCellController::IsSeen(float heightFactor, int banners, float scrollPosition,
                                      float visibilityPoint) {
  const float shown = heightFactor / static_cast<float>(std::max(banners, 1));
  return shown + (1.f - shown) * (1.f - scrollPosition) >= 1.f - visibilityPoint;
}

void CrossPromoCellController::SetParts(const Parts& parts) {
  _bannerImage = parts.Banner;
  _iconImage = parts.Icon;
  _buttonImage = parts.Button;
  _buttonContainer = parts.ButtonContainer;
  _buttons = parts.Buttons;
}

void CrossPromoCellController::InitCell(std::shared_ptr<CrossPromotionManager> crossPromoManager,
                                        const Engyn::Ref<BaseCrossPromoPopupController>& popupController,
                                        uint32_t bannerId, int position) {
  BaseCrossPromoCellController::InitCell(std::move(crossPromoManager), popupController, bannerId, position);
  const int banners = _cpm && _cpm->Data() ? static_cast<int>(_cpm->Data()->BannerInfo.size()) : 1;
  _visibilityPointInScroll = VisibilityPoint(banners, _separatorRatio, position);
  const CrossPromotionBannerData* banner =
      _cpm && _cpm->Data() ? _cpm->Data()->FindBanner(bannerId) : nullptr;
  if (banner) {
    CrossPromoUIUtils::SetImage(_bannerImage, _cpm->GetTexture2DForPopupImage(banner->BgImage));
    CrossPromoUIUtils::SetImage(_iconImage, _cpm->GetTexture2DForPopupImage(banner->IconImage));
    const std::string& button =
        _cpm->IsAppInstalled(banner->AppId) ? banner->ButtonInstalled : banner->ButtonNotInstalled;
    CrossPromoUIUtils::SetImage(_buttonImage, _cpm->GetTexture2DForPopupImage(button));
  }
  for (const Engyn::Ref<Engyn::Button>& b : _buttons) {
    if (!b) continue;
    // Cleared first so that a repeated InitCell does not make one press count twice.
    b->OnClick().RemoveAllListeners();
    BaseCrossPromoCellController* cell = this;
    b->OnClick().AddListener(Engyn::Action<>::Bind(cell, &BaseCrossPromoCellController::OnClickBanner));
  }
}

void CrossPromoCellController::CheckVisibility() {
  // Runs every frame through Update, so it leaves at once when the event has been sent or the data
  // or scroll view is absent.
  if (_sentTrack || !_cpm || !_cpm->Data() || !_scrollContainer) return;
  const auto& data = *_cpm->Data();
  if (IsSeen(data.PopupHeightFactor, static_cast<int>(data.BannerInfo.size()),
             _scrollContainer->VerticalNormalizedPosition(), _visibilityPointInScroll))
    SendVisibilityEvent();
}

void CrossPromoCellController::SetBannerGrey() {
  if (_bannerImage) _bannerImage->SetColor(Engyn::Color::gray());
}

void CrossPromoCellController::SetBannerWhite() {
  if (_bannerImage) _bannerImage->SetColor(Engyn::Color::white());
}

void CrossPromoCellController::SetElementsSize(float width, float height,
                                               const Engyn::Ref<Engyn::RectTransform>& separator,
                                               float separatorRatio) {
  _separatorRatio = separatorRatio;
  if (Engyn::Ref<Engyn::LayoutElement> element = GetComponent<Engyn::LayoutElement>()) {
    element->SetMinWidth(width);
    element->SetPreferredWidth(width);
    element->SetMinHeight(height);
    element->SetPreferredHeight(height);
  }
  if (separator) {
    if (Engyn::Ref<Engyn::LayoutElement> element = separator->GetComponent<Engyn::LayoutElement>()) {
      element->SetMinWidth(width);
      element->SetPreferredWidth(width);
      element->SetMinHeight(height * separatorRatio);
      element->SetPreferredHeight(height * separatorRatio);
    }
  }
  // Icon and button sizes are given for a cell 800 wide. At width 400, s is 0.5, so the icon is 64
  // wide and sits 5 from the left and top edges.
  const float s = width / _defaultBannerWidth;
  const float m = _iconMargin * s;
  const float a = _iconSize * s;
  if (_iconImage) {
    Engyn::Ref<Engyn::RectTransform> icon = _iconImage->GetComponent<Engyn::RectTransform>();
    if (icon) {
      icon->SetAnchorMin({0.f, 1.f});
      icon->SetAnchorMax({0.f, 1.f});
      icon->SetOffsetMin({m, -(m + a)});
      icon->SetOffsetMax({m + a, -m});
    }
  }
  if (_newGameFlag) {
    Engyn::Ref<Engyn::RectTransform> flag = _newGameFlag->GetComponent<Engyn::RectTransform>();
    // The flag is scaled by k so that its lower edge lines up with the icon's; a zero offset would
    // divide by zero. If m + a is 69 and the lower offset -138, k is 0.5. A repeat at the same
    // width gives k = 1 and changes nothing.
    if (flag && flag->OffsetMin().y != 0.f) {
      const float k = std::fabs((m + a) / flag->OffsetMin().y);
      const Engyn::Vector2 min = flag->OffsetMin();
      const Engyn::Vector2 max = flag->OffsetMax();
      flag->SetAnchorMin({1.f, 1.f});
      flag->SetAnchorMax({1.f, 1.f});
      flag->SetOffsetMin({-std::fabs(k * min.x), -(m + a)});
      flag->SetOffsetMax({std::fabs(k * max.x), std::fabs(k * max.y)});
    }
  }
  if (_buttonContainer) {
    // b is half the button's height, and the width is three times the height. The second limit
    // keeps b within 0.15 of the cell's height, below the centre's 0.2, so the button stays above
    // the bottom edge. At 400 by 200, min(32, 40) gives b = 24, a button of 144 by 48.
    const float b = 0.75f * std::min(_buttonHeight * s, _buttonBottomMarginToCenterPercent * height);
    const Engyn::Vector2 anchor{_buttonLeftMarginToCenterPercent, _buttonBottomMarginToCenterPercent};
    _buttonContainer->SetAnchorMin(anchor);
    _buttonContainer->SetAnchorMax(anchor);
    _buttonContainer->SetOffsetMin({-3.f * b, -b});
    _buttonContainer->SetOffsetMax({3.f * b, b});
  }
}

}  // namespace Lanternfold::CrossPromotion
