/*
 * Keeps a list of registered view controllers and gives their root canvases the UI camera, the UI
 * layer and a draw order. Awake, Add and Remove each end in RefreshCameras, which goes through the
 * whole list again. The list holds weak references, so registering does not keep a controller
 * alive. After OnDestroy, Add and Remove still update the list but canvases are no longer touched.
 */
#include "framework/gui/UILayersController.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "framework/gui/UICameraHandler.hpp"
#include "framework/gui/UILayersControllerHelper.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace Lanternfold::GUIControl {

namespace {
bool Is(const Engyn::WeakRef<UIViewController>& entry, const UIViewController& controller) {
  // An entry whose controller is gone locks to null and so matches nothing.
  return entry.Lock().Get() == &controller;
}
}  // namespace

void UILayersController::Awake() {
  std::shared_ptr<UICameraHandler> handler;
  try {
    handler = Dependency::Services::Resolve<UICameraHandler>();
  } catch (const Engyn::InvalidOperationError&) {
    // Made before the services exist (a test scene): the camera can be set by hand.
  }
  // Without a handler _camera keeps its value, and the refresh at the end runs either way.
  if (handler) _camera = handler->CameraComponent;
  _defaultUiLayer = Engyn::Layers::NameToLayer("UI");
  if (_camera) {
    _camera->GetSceneObject().SetActive(true);
    // One bit for the UI layer: layer 5 gives 1 << 5 = 32. The & 31 keeps the count within 0 to
    // 31, as a negative or larger shift is undefined, and 1u lets layer 31 use the top bit.
    _camera->SetCullingMask(static_cast<int32_t>(1u << (_defaultUiLayer & 31)));
    _camera->SetDepth(100.f);
    _camera->SetClearFlags(Engyn::CameraClearFlags::Depth);
  }
  RefreshCameras();
}

void UILayersController::OnDestroy() {
  _isBeingDestroyed = true;
}

void UILayersController::Add(UIViewController& controller) {
  // Duplicates are not checked: a controller added twice has two entries, and Remove takes out
  // one.
  _controllers.emplace_back(Engyn::Ref<UIViewController>(&controller));
  RefreshCameras();
}

void UILayersController::Remove(UIViewController& controller) {
  auto it = std::find_if(_controllers.begin(), _controllers.end(),
                         [&](const auto& entry) { return Is(entry, controller); });
  if (it != _controllers.end()) _controllers.erase(it);
  RefreshCameras();
}

bool UILayersController::Contains(const UIViewController& controller) const {
  return std::any_of(_controllers.begin(), _controllers.end(),
                     [&](const auto& entry) { return Is(entry, controller); });
}

void UILayersController::RefreshCameras() {
  if (_isBeingDestroyed) return;
  _debugCanvases = false;
  // Numbering starts again at each refresh, so orders do not climb as controllers come and go.
  _currentOrderInLayer = InitialOrderInLayer;
  // Controllers destroyed while registered (with their scene) never unregister.
  std::erase_if(_controllers, [](const auto& entry) { return !entry.Lock(); });
  // Refreshing may run controller hooks (a temporary activation); walk a copy.
  const std::vector<Engyn::WeakRef<UIViewController>> controllers = _controllers;
  for (const auto& entry : controllers) {
    // Locked again, since a hook run for an earlier entry may have destroyed this controller.
    Engyn::Ref<UIViewController> controller = entry.Lock();
    if (!controller) continue;
    Engyn::Ref<Engyn::Canvas> root = GetRootCanvasFromUIViewController(*controller);
    // A controller without a root canvas stays registered but takes no part in the ordering.
    if (!root) continue;
    UILayersControllerHelper::AssignCameraToUICanvas(*root, _camera, _defaultUiLayer);
    UILayersControllerHelper::AssignOrderInCameraLayer(*root, _currentOrderInLayer);
  }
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
  // Canvas size over screen size: 960 x 540 on a 1920 x 1080 screen gives 0.5 on both axes. The
  // check above keeps a zero screen size out of the division.
  return {size.x / static_cast<float>(width), size.y / static_cast<float>(height)};
}

Engyn::Vector2 UILayersController::GetCanvasSize(const Engyn::Canvas& canvas) {
  Engyn::Ref<Engyn::RectTransform> rect = canvas.GetComponent<Engyn::RectTransform>();
  // Falls back to the screen's size, which agrees with the scale of 1 that GetCanvasScale gives
  // without a rectangle.
  if (!rect) return {static_cast<float>(Engyn::Screen::width()), static_cast<float>(Engyn::Screen::height())};
  return rect->SizeDelta();
}

}  // namespace Lanternfold::GUIControl
