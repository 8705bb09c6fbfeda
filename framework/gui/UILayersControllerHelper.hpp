#pragma once
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Camera;
class Canvas;
class SceneObject;
class Transform;
}  // namespace Engyn

namespace Lanternfold::GUIControl {

// The canvas and renderer settings behind the layers controller's ordering, and the
// instantiation of UI templates so new objects fit into it.
class UILayersControllerHelper {
 public:
  static constexpr int _kLayersBetweenScreens = 1;

  // The camera draws the canvas, the canvas's object goes on the layer, and a world canvas
  // becomes a camera canvas.
  static void AssignCameraToUICanvas(Engyn::Canvas& canvasRoot, const Engyn::Ref<Engyn::Camera>& camera,
                                     int layer);
  // One sorting order per canvas under the root canvas (inactive ones activated for the
  // moment), then z 0 and the root's layer for every object below it.
  static void AssignOrderInCameraLayer(Engyn::Canvas& canvasRoot, int& currentOrderInLayer);
  // The canvas on the object or nearest above it; nothing without one.
  static void RefreshRenderersSortingOrder(Engyn::SceneObject& object);
  // Renderers under the canvas follow its order; one above it for the own canvas of a view
  // controller.
  static void RefreshRenderersSortingOrder(Engyn::Canvas& canvas);

  static Engyn::Ref<Engyn::SceneObject> InstantiateUIPrefab(const Engyn::Ref<Engyn::SceneObject>& prefab,
                                                            Engyn::Transform* parent, bool usePool = true);
  static Engyn::Ref<Engyn::SceneObject> InstantiateUIPrefab(const Engyn::Ref<Engyn::SceneObject>& prefab,
                                                            Engyn::Transform* parent, float scaleMultiplier,
                                                            bool usePool = true);
  static Engyn::Ref<Engyn::SceneObject> InstantiateUIPrefab(
      const Engyn::Ref<Engyn::SceneObject>& prefab, Engyn::Transform* parent, const Engyn::Vector3& position,
      float scaleMultiplier, const Engyn::Quaternion& rotation, bool usePool = true);
  static void DestroyUIPrefab(const Engyn::Ref<Engyn::SceneObject>& object, bool usePool = true);
};

}  // namespace Lanternfold::GUIControl
