/*
 * Sizes the popup to its banners and fills its scroll view with cells. SetPopupSize measures the
 * cell area, picks the popup's size and measures again; CreateCells then gives each copy the width
 * and height left by that last measure, so it has to come second. Both read the campaign through
 * the manager that Init receives. All sizes are in the canvas's reference units where a scaler is
 * found, otherwise in pixels.
 */
#include "framework/gui/CrossPromoPopupController.hpp"

#include <cmath>
#include <limits>

#include "framework/gui/CrossPromoUIUtils.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"

namespace Lanternfold::CrossPromotion {

namespace {

// The scroll view starts at its top once the popup's layout has run.
Engyn::Routine ScrollToTop(Engyn::Ref<Engyn::ScrollView> scroll) {
  co_yield nullptr;
  // The scroll view may have been destroyed during the frame just waited, so the reference is
  // tested only now.
  if (!scroll) co_return;
  scroll->SetVerticalNormalizedPosition(1.f);
  scroll->StopMovement();
}

}  // namespace

// A 960 by 640 screen with margins 47 and 23 leaves 866 by 594. Aspect 1 is limited by height and
// gives 594 by 594; aspect 2 is limited by width and gives 866 by 433.
Engyn::Vector2 CrossPromoPopupController::SizeToFit(Engyn::Vector2 virtualScreen, Engyn::Vector2 margins,
                                                    float aspectRatio) {
  const float w = virtualScreen.x - 2.f * margins.x;
  const float h = virtualScreen.y - 2.f * margins.y;
  // Written as a negated test so that NaN, like zero or a negative aspect, yields the whole free
  // area.
  if (!(aspectRatio > 0.f)) return {w, h};
  if (w / aspectRatio > h) return {h * aspectRatio, h};
  return {w, w / aspectRatio};
}

void CrossPromoPopupController::SetTemplate(const Template& parts) {
  _mainContainer = parts.MainContainer;
  _cellContainer = parts.CellContainer;
  _scrollView = parts.Scroll;
  _cellPrototype = parts.CellPrototype;
  _separatorPrototype = parts.SeparatorPrototype;
  _separatorCellRatio = parts.SeparatorCellRatio;
  _titleImage = parts.TitleImage;
  _closeButton = parts.CloseButton;
  _activityView = parts.ActivityView;
}

void CrossPromoPopupController::Init(std::shared_ptr<CrossPromotionManager> crossPromoManager,
                                     std::function<void()> closeCallback) {
  BaseCrossPromoPopupController::Init(std::move(crossPromoManager), std::move(closeCallback));
  if (_cpm && _cpm->Data())
    CrossPromoUIUtils::SetImage(_titleImage, _cpm->GetTexture2DForPopupImage(_cpm->Data()->PopupTitleImage));
  if (_closeButton) {
    // Drops earlier listeners so that a repeated Init leaves a single close handler.
    _closeButton->OnClick().RemoveAllListeners();
    BaseCrossPromoPopupController* popup = this;
    _closeButton->OnClick().AddListener(
        Engyn::Action<>::Bind(popup, &BaseCrossPromoPopupController::OnClose));
  }
}

void CrossPromoPopupController::OnEnable() {
  BaseCrossPromoPopupController::OnEnable();
  if (_scrollView) StartCoroutine(ScrollToTop(_scrollView));
}

Engyn::Vector2 CrossPromoPopupController::GetScreenSize() const {
  return {static_cast<float>(Engyn::Screen::width()), static_cast<float>(Engyn::Screen::height())};
}

Engyn::Vector2 CrossPromoPopupController::GetVirtualScreenSize() const {
  if (Engyn::Ref<Engyn::CanvasScaler> scaler = GetComponentInParent<Engyn::CanvasScaler>(true))
    return scaler->ReferenceResolution();
  return GetScreenSize();
}

Engyn::Vector2 CrossPromoPopupController::GetSize(const Engyn::Ref<Engyn::RectTransform>& rect) const {
  if (!rect) return {};
  const Engyn::Vector2 size = rect->GetRect().size();
  constexpr float tiny = std::numeric_limits<float>::min();
  // Only when both sides are practically zero, as before a layout, is the size estimated from the
  // anchors. Anchors 0.1 to 0.9 on a screen 960 wide give 768; this ignores the offsets and takes
  // the parent to fill the screen.
  if (std::fabs(size.x) >= tiny || std::fabs(size.y) >= tiny) return size;
  const Engyn::Vector2 screen = GetVirtualScreenSize();
  return {(rect->AnchorMax().x - rect->AnchorMin().x) * screen.x,
          (rect->AnchorMax().y - rect->AnchorMin().y) * screen.y};
}

Engyn::Vector2 CrossPromoPopupController::GetOriginalSize(
    const Engyn::Ref<Engyn::RectTransform>& rect) const {
  return rect ? rect->SizeDelta() : Engyn::Vector2{};
}

void CrossPromoPopupController::UpdateCellMeasures() {
  _cellWidth = GetCellAreaSize().x;
  const float ratio = _cpm && _cpm->Data() ? _cpm->Data()->AspectRatio : 0.f;
  // A width of 600 with aspect ratio 2 gives a height of 300; without a valid ratio the height is
  // 0.
  _cellHeight = ratio > 0.f ? _cellWidth / ratio : 0.f;
}

// Finds the popup aspect at which the wanted number of cells fits. With cell height 200, factor
// 2.5 and separator ratio 0.1, three cells show at least partly, so the area is 500 + 40 = 540. If
// an 800 by 700 popup has a cell area 600 high, the wanted height is 540 * 700 / 600 = 630 and the
// aspect about 1.27. Without data it returns 0, which SizeToFit answers with the whole free area.
float CrossPromoPopupController::CalculateDesiredAspecRatio() const {
  const float f = _cpm && _cpm->Data() ? _cpm->Data()->PopupHeightFactor : 0.f;
  const float n = std::ceil(f);
  const float h = _cellHeight;
  const float area = h * f + h * _separatorCellRatio * (n - 1.f);
  const Engyn::Vector2 popup = GetPopupSize();
  const float currentArea = GetCellAreaSize().y;
  const float wanted = currentArea > 0.f ? area * (popup.y / currentArea) : area;
  return wanted > 0.f ? popup.x / wanted : 0.f;
}

Engyn::Vector2 CrossPromoPopupController::GetSizeToFit(float aspectRatio) const {
  return SizeToFit(GetVirtualScreenSize(), Margins(), aspectRatio);
}

void CrossPromoPopupController::SetPopupSize() {
  // The desired aspect reads the cell height, so that must be current first.
  UpdateCellMeasures();
  const Engyn::Vector2 size = GetSizeToFit(CalculateDesiredAspecRatio());
  if (_mainContainer) {
    _mainContainer->SetAnchorMin({0.5f, 0.5f});
    _mainContainer->SetAnchorMax({0.5f, 0.5f});
    _mainContainer->SetOffsetMin({-size.x / 2.f, -size.y / 2.f});
    _mainContainer->SetOffsetMax({size.x / 2.f, size.y / 2.f});
  }
  // Resizing the container can change the cell area's width, and CreateCells needs the new
  // measures.
  UpdateCellMeasures();
}

// Call it once per popup: each call appends to the cells and separators already there.
void CrossPromoPopupController::CreateCells() {
  if (!_cellPrototype || !_cpm || !_cpm->Data()) return;
  // The prototypes serve only as patterns and stay hidden; Clone switches the copies on.
  _cellPrototype->GetSceneObject().SetActive(false);
  if (_separatorPrototype) _separatorPrototype->GetSceneObject().SetActive(false);
  // This call also sizes the separator prototype, so its copies need no sizing of their own.
  _cellPrototype->SetElementsSize(_cellWidth, _cellHeight, _separatorPrototype, _separatorCellRatio);
  const Engyn::Ref<BaseCrossPromoPopupController> self(static_cast<BaseCrossPromoPopupController*>(this));
  const auto& banners = _cpm->Data()->BannerInfo;
  for (size_t i = 0; i < banners.size(); ++i) {
    // The separator is cloned before its cell, and none before the first, so n banners get n - 1
    // separators.
    if (i > 0 && _separatorPrototype) {
      Clone(_separatorPrototype);
      ++_separators;
    }
    Engyn::Ref<CrossPromoCellController> cell = Clone(_cellPrototype);
    // Copies keep the prototype's ratio, which their visibility point reads.
    cell->SetElementsSize(_cellWidth, _cellHeight, nullptr, _separatorCellRatio);
    cell->SetScrollContainer(_scrollView);
    // The campaign reader keeps only ids an unsigned cell id can hold.
    cell->InitCell(_cpm, self, static_cast<uint32_t>(banners[i].Uid), static_cast<int>(i));
    _cells.push_back(cell);
  }
}

}  // namespace Lanternfold::CrossPromotion
