/*
 * Runs the popup from opening to closing: Init lays it out, reports the impression and shows it,
 * and OnClose reports how long it was open, hides it and releases its textures.
 */
#include "framework/gui/BaseCrossPromoPopupController.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::CrossPromotion {

using namespace CrossPromoPopupMargins;

Engyn::Vector2 BaseCrossPromoPopupController::MarginsFor(Engyn::Vector2 screenSize) {
  // A zero height gives ratio 0, which leads to the default margins and avoids the division.
  const float ratio = screenSize.y != 0.f ? screenSize.x / screenSize.y : 0.f;
  const float tolerance =
      std::max(0.000001f * std::max(1.5f, ratio), 8.f * std::numeric_limits<float>::min());
  // A 960 by 640 screen gives exactly 1.5 and takes the special margins; 1920 by 1080 gives about
  // 1.78, far outside the tolerance of about 0.0000018.
  if (std::fabs(1.5f - ratio) < tolerance) return {_iphone4HorizontalMargin, _iphone4VerticalMargin};
  return {_defaultHorizontalMargin, _defaultVerticalMargin};
}

void BaseCrossPromoPopupController::Init(std::shared_ptr<CrossPromotionManager> crossPromoManager,
                                         std::function<void()> closeCallback) {
  _cpm = std::move(crossPromoManager);
  _closeCallback = std::move(closeCallback);
  _timeOpened = Utils::TimeUtils::Timestamp();
  SetActivityView(false);
  const Engyn::Vector2 margins = MarginsFor(GetScreenSize());
  SetMargins(static_cast<int>(margins.x), static_cast<int>(margins.y));
  SetPopupSize();
  CreateCells();
  if (_cpm) _cpm->SendPopupImpressedEvent();
  Show();
}

void BaseCrossPromoPopupController::OnClose() {
  if (_closed) return;
  // Set before anything else happens, so a close asked for from within the callback returns at
  // once.
  _closed = true;
  // Opened at 100 and closed at 130, the event carries 30.
  if (_cpm) _cpm->SendPopupClosedEvent(Utils::TimeUtils::Timestamp() - _timeOpened);
  Hide();
  const std::function<void()> close = std::move(_closeCallback);
  _closeCallback = nullptr;
  if (close) close();
  if (_cpm) _cpm->DisposePopupTextures();
}

void BaseCrossPromoPopupController::SetActivityView(bool active) {
  if (_activityView) _activityView->SetActive(active);
}

void BaseCrossPromoPopupController::SetMargins(int horizontal, int vertical) {
  _minHorizontalMargin = static_cast<float>(horizontal);
  _minVerticalMargin = static_cast<float>(vertical);
}

}  // namespace Lanternfold::CrossPromotion
