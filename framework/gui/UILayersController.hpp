#pragma once
#include <vector>

#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Canvas;
class SceneObject;
}  // namespace Engyn

namespace Lanternfold::GUIControl {

class UIViewController;

// Keeps the view controllers that are visible, in the order they registered.
class UILayersController : public Engyn::Behaviour {
  ENGYN_TYPE(UILayersController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // Appends (a controller may be registered more than once).
  void Add(UIViewController& controller);
  // Removes the first registration of the controller.
  void Remove(UIViewController& controller);
  bool Contains(const UIViewController& controller) const;

  // The canvas on the controller's own object, or none.
  static Engyn::Ref<Engyn::Canvas> GetRootCanvasFromUIViewController(const UIViewController& controller);
  // Every canvas in the object and below it, inactive ones included, in hierarchy order.
  static std::vector<Engyn::Ref<Engyn::Canvas>> GetCanvasFromElement(const Engyn::SceneObject& object);
  // The canvas rectangle's size over the screen's, per axis; (1, 1) without a rectangle or
  // for an empty screen.
  static Engyn::Vector2 GetCanvasScale(const Engyn::Canvas& canvas);
  // The canvas rectangle's size delta; the screen's size without a rectangle.
  static Engyn::Vector2 GetCanvasSize(const Engyn::Canvas& canvas);

 private:
  // Registrations do not keep a controller alive.
  std::vector<Engyn::WeakRef<UIViewController>> _controllers;
};

}  // namespace Lanternfold::GUIControl
