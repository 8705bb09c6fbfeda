#include "framework/gui/UILayersController.hpp"

#include <algorithm>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace Lanternfold::GUIControl {

namespace {
bool Is(const Engyn::WeakRef<UIViewController>& entry, const UIViewController& controller) {
  return entry.Lock().Get() == &controller;
}
}  // namespace

void UILayersController::Add(UIViewController& controller) {
  _controllers.emplace_back(Engyn::Ref<UIViewController>(&controller));
}

void UILayersController::Remove(UIViewController& controller) {
  auto it = std::find_if(_controllers.begin(), _controllers.end(),
                         [&](const auto& entry) { return Is(entry, controller); });
  if (it != _controllers.end()) _controllers.erase(it);
}

bool UILayersController::Contains(const UIViewController& controller) const {
  return std::any_of(_controllers.begin(), _controllers.end(),
                     [&](const auto& entry) { return Is(entry, controller); });
}

Engyn::Ref<Engyn::Canvas> UILayersController::GetRootCanvasFromUIViewController(
    const UIViewController& controller) {
  return controller.GetComponent<Engyn::Canvas>();
}

std::vector<Engyn::Ref<Engyn::Canvas>> UILayersController::GetCanvasFromElement(
    const Engyn::SceneObject& object) {
  return object.GetComponentsInChildren<Engyn::Canvas>(true);
}

Engyn::Vector2 UILayersController::GetCanvasScale(const Engyn::Canvas& canvas) {
  Engyn::Ref<Engyn::RectTransform> rect = canvas.GetComponent<Engyn::RectTransform>();
  const int width = Engyn::Screen::width();
  const int height = Engyn::Screen::height();
  if (!rect || width <= 0 || height <= 0) return {1.f, 1.f};
  const Engyn::Vector2 size = rect->SizeDelta();
  return {size.x / static_cast<float>(width), size.y / static_cast<float>(height)};
}

Engyn::Vector2 UILayersController::GetCanvasSize(const Engyn::Canvas& canvas) {
  Engyn::Ref<Engyn::RectTransform> rect = canvas.GetComponent<Engyn::RectTransform>();
  if (!rect) return {static_cast<float>(Engyn::Screen::width()), static_cast<float>(Engyn::Screen::height())};
  return rect->SizeDelta();
}

}  // namespace Lanternfold::GUIControl
