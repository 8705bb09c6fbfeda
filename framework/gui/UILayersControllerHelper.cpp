/*
 * Applies the camera, layer and sorting settings that decide how canvases and renderers stack, and
 * creates or removes UI objects so that they fit in. AssignCameraToUICanvas puts the layer on the
 * root canvas's object; AssignOrderInCameraLayer then copies that layer to everything below while
 * numbering the canvases through a counter passed by reference. Creating or destroying an object
 * under a parent only refreshes the renderers of the canvas around that parent and renumbers no
 * canvas.
 */
#include "framework/gui/UILayersControllerHelper.hpp"

#include <vector>

#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/pooling/EngynObjectPool.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Renderer.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace Lanternfold::GUIControl {

namespace {

// z 0 and the layer for the object and everything below it, inactive objects included.
void FlattenAndLayer(Engyn::SceneObject& object, int layer) {
  Engyn::Transform& t = object.GetTransform();
  const Engyn::Vector3& p = t.LocalPosition();
  if (p.z != 0.f) t.SetLocalPosition({p.x, p.y, 0.f});
  if (object.Layer() != layer) object.SetLayer(layer);
  for (const auto& child : t.Children()) {
    // A destroyed child can still be listed under its parent, so it is skipped with everything
    // below it.
    if (!child->IsDestroyed()) FlattenAndLayer(*child, layer);
  }
}

// Unlike FlattenAndLayer this leaves z alone, so an object keeps the depth it was instantiated
// with until the next AssignOrderInCameraLayer over it.
void SetLayerBelow(Engyn::SceneObject& object, int layer) {
  if (object.Layer() != layer) object.SetLayer(layer);
  for (const auto& child : object.GetTransform().Children()) {
    if (!child->IsDestroyed()) SetLayerBelow(*child, layer);
  }
}

}  // namespace

void UILayersControllerHelper::AssignCameraToUICanvas(Engyn::Canvas& canvasRoot,
                                                      const Engyn::Ref<Engyn::Camera>& camera, int layer) {
  if (canvasRoot.WorldCamera().Get() != camera.Get()) canvasRoot.SetWorldCamera(camera);
  Engyn::SceneObject& object = canvasRoot.GetSceneObject();
  // Only the canvas's own object changes layer here. AssignOrderInCameraLayer reads the root's
  // layer to pass it down, so it has to run after this.
  if (object.Layer() != layer) object.SetLayer(layer);
  if (canvasRoot.GetRenderMode() == Engyn::RenderMode::WorldSpace)
    canvasRoot.SetRenderMode(Engyn::RenderMode::ScreenSpaceCamera);
}

void UILayersControllerHelper::AssignOrderInCameraLayer(Engyn::Canvas& canvasRoot, int& currentOrderInLayer) {
  Engyn::SceneObject& rootObject = canvasRoot.GetSceneObject();
  const std::vector<Engyn::Ref<Engyn::Canvas>> canvases =
      UILayersController::GetCanvasFromElement(rootObject);
  // These two lists remember what was switched on for the moment, so that the end of the method
  // switches off exactly that and nothing that was on before.
  std::vector<Engyn::Ref<Engyn::Canvas>> enabled;
  std::vector<Engyn::Ref<Engyn::SceneObject>> activated;
  for (const auto& canvas : canvases) {
    if (!canvas) continue;
    if (!canvas->Enabled()) {
      canvas->SetEnabled(true);
      enabled.push_back(canvas);
    }
    // One walk up: an activation may be refused (an object being destroyed), so this must not
    // loop until the canvas is active.
    Engyn::SceneObject& canvasObject = canvas->GetSceneObject();
    if (!canvasObject.ActiveInHierarchy()) {
      // The walk goes past the root canvas to the top of the hierarchy, because an inactive
      // ancestor above the root keeps the canvas inactive too.
      for (Engyn::Transform* t = &canvasObject.GetTransform(); t; t = t->Parent()) {
        Engyn::SceneObject& o = t->GetSceneObject();
        if (o.IsDestroyed() || o.ActiveSelf()) continue;
        o.SetActive(true);
        activated.emplace_back(&o);
      }
    }
    if (!canvas) continue;  // its activation may have destroyed it
    // Raised before use: a counter of 4 over three canvases gives 5, 6 and 7 and leaves the caller
    // with 7. A canvas lost during activation takes no number.
    currentOrderInLayer += _kLayersBetweenScreens;
    if (!canvas->OverrideSorting()) canvas->SetOverrideSorting(true);
    if (canvas->SortingOrder() != currentOrderInLayer) canvas->SetSortingOrder(currentOrderInLayer);
    if (canvas->SortingLayerID() != 0) canvas->SetSortingLayerID(0);
    RefreshRenderersSortingOrder(*canvas);
  }
  // The root's own z is flattened as well. An activation above may have destroyed the root, hence
  // the check.
  if (!rootObject.IsDestroyed()) FlattenAndLayer(rootObject, rootObject.Layer());
  // Undone only after all canvases are numbered: an ancestor activated for one canvas stays active
  // for the later ones below it, and so is recorded once.
  for (const auto& canvas : enabled) {
    if (canvas) canvas->SetEnabled(false);
  }
  for (const auto& object : activated) {
    if (object) object->SetActive(false);
  }
}

void UILayersControllerHelper::RefreshRenderersSortingOrder(Engyn::SceneObject& object) {
  Engyn::Ref<Engyn::Canvas> canvas = object.GetComponent<Engyn::Canvas>();
  if (!canvas) canvas = object.GetComponentInParent<Engyn::Canvas>(true);
  if (canvas) RefreshRenderersSortingOrder(*canvas);
}

void UILayersControllerHelper::RefreshRenderersSortingOrder(Engyn::Canvas& canvas) {
  Engyn::SceneObject& object = canvas.GetSceneObject();
  const std::vector<Engyn::Ref<Engyn::Renderer>> renderers =
      object.GetComponentsInChildren<Engyn::Renderer>(true);
  if (renderers.empty()) return;
  const int order = canvas.SortingOrder();
  // For a view controller's canvas, renderers whose nearest canvas is a nested one are left to
  // that canvas. With a canvas order of 4, the controller's own renderers get 5.
  if (object.GetComponent<UIViewController>()) {
    for (const auto& renderer : renderers) {
      Engyn::Ref<Engyn::Canvas> nearest =
          renderer->GetSceneObject().GetComponentInParent<Engyn::Canvas>(true);
      if (nearest.Get() != &canvas) continue;
      renderer->SetSortingOrder(order + 1);
      renderer->SetSortingLayerID(0);
    }
    return;
  }
  // Here the order goes to all renderers below, those under nested canvases included.
  // AssignOrderInCameraLayer visits canvases in hierarchy order, so a nested canvas sets its own
  // renderers after this.
  for (const auto& renderer : renderers) {
    renderer->SetSortingOrder(order);
    renderer->SetSortingLayerID(0);
  }
}

Engyn::Ref<Engyn::SceneObject> UILayersControllerHelper::InstantiateUIPrefab(
    const Engyn::Ref<Engyn::SceneObject>& prefab, Engyn::Transform* parent, bool usePool) {
  return InstantiateUIPrefab(prefab, parent, Engyn::Vector3::zero(), 1.f, Engyn::Quaternion::identity(),
                             usePool);
}

Engyn::Ref<Engyn::SceneObject> UILayersControllerHelper::InstantiateUIPrefab(
    const Engyn::Ref<Engyn::SceneObject>& prefab, Engyn::Transform* parent, float scaleMultiplier,
    bool usePool) {
  return InstantiateUIPrefab(prefab, parent, Engyn::Vector3::zero(), scaleMultiplier,
                             Engyn::Quaternion::identity(), usePool);
}

// The shorter overloads end here with zero position and identity rotation. The result is empty
// when there is no template or no object could be made.
Engyn::Ref<Engyn::SceneObject> UILayersControllerHelper::InstantiateUIPrefab(
    const Engyn::Ref<Engyn::SceneObject>& prefab, Engyn::Transform* parent, const Engyn::Vector3& position,
    float scaleMultiplier, const Engyn::Quaternion& rotation, bool usePool) {
  if (!prefab) return {};
  Engyn::Ref<Engyn::SceneObject> object =
      usePool ? Pooling::EngynObjectPool::Spawn(prefab, parent, position, rotation)
              : Engyn::Instantiate(prefab, position, rotation, parent);
  if (!object) return {};
  // Replaces the local scale instead of multiplying the template's: a multiplier of 2 gives (2, 2,
  // 2) whatever scale the template had.
  object->GetTransform().SetLocalScale(Engyn::Vector3::one() * scaleMultiplier);
  if (parent) {
    Engyn::SceneObject& parentObject = parent->GetSceneObject();
    SetLayerBelow(*object, parentObject.Layer());
    // Starts from the parent, so the canvas is the one on it or nearest above it, and the new
    // object's renderers are reached as its descendants. Without a parent, layer and orders stay
    // as they came.
    RefreshRenderersSortingOrder(parentObject);
  }
  return object;
}

void UILayersControllerHelper::DestroyUIPrefab(const Engyn::Ref<Engyn::SceneObject>& object, bool usePool) {
  if (!object) return;
  // Read before the object goes, since afterwards it may no longer lead to its parent. The
  // reference taken from it turns empty if the parent is destroyed meanwhile, which skips the
  // refresh at the end.
  Engyn::Transform* parent = object->GetTransform().Parent();
  Engyn::Ref<Engyn::SceneObject> parentObject;
  if (parent) parentObject = Engyn::Ref<Engyn::SceneObject>(&parent->GetSceneObject());
  if (usePool) {
    Pooling::EngynObjectPool::Recycle(object, true);
  } else {
    Engyn::Destroy(object);
  }
  if (parentObject) RefreshRenderersSortingOrder(*parentObject);
}

}  // namespace Lanternfold::GUIControl
