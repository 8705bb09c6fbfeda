#pragma once
#include <vector>

#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Camera;
class Canvas;
class SceneObject;
}  // namespace Engyn

namespace Lanternfold::GUIControl {

class UIViewController;

// Decides the draw order of every visible view controller under the one UI camera: on each
// registration change it walks the controllers in registration order and gives each canvas
// under them the camera, the UI layer and the next sorting order, so a controller that
// appeared later draws above those before it.
class UILayersController : public Engyn::Behaviour {
  ENGYN_TYPE(UILayersController, (Engyn::Behaviour))
 public:
  bool _debugCanvases = false;
  int InitialOrderInLayer = 0;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_debugCanvases", _debugCanvases);
    v("InitialOrderInLayer", InitialOrderInLayer);
  }

  // Appends (a controller may be registered more than once), then refreshes.
  void Add(UIViewController& controller);
  // Removes the first registration of the controller (when there is one), then refreshes.
  void Remove(UIViewController& controller);
  bool Contains(const UIViewController& controller) const;
  // Reassigns camera, layer and sorting orders from InitialOrderInLayer; nothing once the
  // component is being destroyed.
  void RefreshCameras();

  const Engyn::Ref<Engyn::Camera>& Camera() const { return _camera; }
  void SetCamera(const Engyn::Ref<Engyn::Camera>& camera) { _camera = camera; }
  int DefaultUiLayer() const { return _defaultUiLayer; }
  // The sorting order the last canvas of the last refresh took.
  int CurrentOrderInLayer() const { return _currentOrderInLayer; }
  int RegisteredCount() const { return static_cast<int>(_controllers.size()); }

  // The canvas on the controller's own object, or none.
  static Engyn::Ref<Engyn::Canvas> GetRootCanvasFromUIViewController(const UIViewController& controller);
  // Every canvas in the object and below it, inactive ones included, in hierarchy order.
  static std::vector<Engyn::Ref<Engyn::Canvas>> GetCanvasFromElement(const Engyn::SceneObject& object);
  // The canvas rectangle's size over the screen's, per axis; (1, 1) without a rectangle or
  // for an empty screen.
  static Engyn::Vector2 GetCanvasScale(const Engyn::Canvas& canvas);
  // The canvas rectangle's size delta; the screen's size without a rectangle.
  static Engyn::Vector2 GetCanvasSize(const Engyn::Canvas& canvas);

 protected:
  // Takes the UI camera from the UICameraHandler service and sets it up to draw only the UI
  // layer over every other camera.
  void Awake() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::Camera> _camera;
  // Registrations do not keep a controller alive; dead ones are dropped at the next refresh.
  std::vector<Engyn::WeakRef<UIViewController>> _controllers;
  int _currentOrderInLayer = 0;
  bool _isBeingDestroyed = false;
  int _defaultUiLayer = 0;
};

}  // namespace Lanternfold::GUIControl
