/*
 * Turns the safe area, given in screen units, into anchors that are fractions of the screen, so
 * the rectangle follows its parent's size. Start picks the source of the measurements, fits once
 * and then starts a polling routine that fits again when the orientation differs from the last one
 * seen.
 */
#include "framework/gui/UISafeAreaView.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace Lanternfold::SafeArea {

Engyn::Ref<Engyn::RectTransform> UISafeAreaView::RTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<Engyn::RectTransform>();
  return _rectTransform;
}

Engyn::Rect UISafeAreaView::ScreenRect() {
  if (_screenRect == Engyn::Rect()) _screenRect = Rect();
  return _screenRect;
}

Engyn::Rect UISafeAreaView::Rect() {
  if (_deviceInfo) {
    Engyn::Vector2 size = _deviceInfo->ScreenSize();
    return {0.f, 0.f, size.x, size.y};
  }
  return {0.f, 0.f, static_cast<float>(Engyn::Screen::width()), static_cast<float>(Engyn::Screen::height())};
}

Engyn::Rect UISafeAreaView::GetSafeAreaRect() {
  // Without device facts the safe area is the whole screen, which gives anchors (0, 0) and (1, 1).
  return _deviceInfo ? _deviceInfo->SafeAreaRectSize() : ScreenRect();
}

void UISafeAreaView::UpdateSafeArea() {
  ApplySafeArea(GetSafeAreaRect());
}

void UISafeAreaView::ApplySafeArea(const Engyn::Rect& rect) {
  if (rect == Engyn::Rect()) return;
  Engyn::Ref<Engyn::RectTransform> rt = RTransform();
  if (!rt) return;
  Engyn::Rect screen = ScreenRect();
  // An empty screen would give NaN anchors.
  if (screen.width == 0.f || screen.height == 0.f) return;
  // On a 1000 by 2000 screen, a safe area at y 100 with height 1800 gives anchors (0, 0.05) and
  // (1, 0.95).
  rt->SetAnchorMin({rect.x / screen.width, rect.y / screen.height});
  rt->SetAnchorMax({(rect.x + rect.width) / screen.width, (rect.y + rect.height) / screen.height});
  // Zero offsets put the edges exactly on the anchors; leftover offsets would shift them.
  rt->SetOffsetMin({0.f, 0.f});
  rt->SetOffsetMax({0.f, 0.f});
}

void UISafeAreaView::Start() {
  try {
    _deviceInfo = Dependency::Services::Resolve<Hardware::IDeviceInfo>();
  } catch (const Engyn::InvalidOperationError&) {
    _deviceInfo = nullptr;  // no services: the engine's screen is used
  }
  // Recorded before the routine starts, so its first check compares with the orientation just
  // fitted.
  _orientation = Engyn::Screen::orientation();
  UpdateSafeArea();
  StartCoroutine(CheckOrientation());
}

Engyn::Routine UISafeAreaView::CheckOrientation() {
  for (;;) {
    // The delay is read anew each round, so SetUpdateDelay counts from the next wait.
    co_yield Engyn::WaitForSeconds{_updateDelay};
    Engyn::ScreenOrientation now = Engyn::Screen::orientation();
    if (now != _orientation) {
      _orientation = now;
      UpdateSafeArea();
    }
  }
}

}  // namespace Lanternfold::SafeArea
