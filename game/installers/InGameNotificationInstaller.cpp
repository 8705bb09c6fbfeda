/*
 * Binds the manager of the in-game toasts and builds the view it drives. On resolve, CreateManager
 * has SpawnToastView clone the toast template into the GUI's message area, then joins the view
 * with the UI stack in a new manager. The GUI root must be in the scene by then, since the area is
 * found by its path.
 */
#include "game/installers/InGameNotificationInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UILayersControllerHelper.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/shell/ui/InGameNotificationController.hpp"
#include "game/shell/ui/InGameNotificationManager.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"

using namespace Lanternfold;

void InGameNotificationInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<InGameNotificationManager>().ToMethod(&CreateManager);
}

std::shared_ptr<InGameNotificationManager> InGameNotificationInstaller::CreateManager(
    Dependency::IResolutionContainer&) {
  // The view may be empty; the manager is made all the same, so a missing area or template does
  // not make the resolve fail here.
  Engyn::Ref<InGameNotificationController> view = SpawnToastView();
  std::shared_ptr<GUIControl::UIStackController> stack =
      Dependency::Services::Find<GUIControl::UIStackController>();
  return std::make_shared<InGameNotificationManager>(view,
                                                     Engyn::Ref<GUIControl::UIStackController>(stack.get()));
}

Engyn::Ref<InGameNotificationController> InGameNotificationInstaller::SpawnToastView() {
  Engyn::Ref<InGameNotificationController> view;
  Engyn::Ref<Engyn::SceneObject> area = Engyn::SceneObject::Find(kMessageAreaPath);
  Engyn::Ref<Engyn::SceneObject> toastTemplate = Engyn::Resources::Load<Engyn::SceneObject>(kToastTemplate);
  if (area && toastTemplate) {
    // The clone is parented to the area at once, and false keeps the template's local placement
    // relative to that parent instead of its world position.
    Engyn::Ref<Engyn::SceneObject> toast = Engyn::Instantiate(toastTemplate, &area->GetTransform(), false);
    if (toast) {
      if (Engyn::Ref<Engyn::Canvas> canvas = toast->GetComponent<Engyn::Canvas>()) {
        Engyn::Ref<Engyn::Camera> camera;
        // The camera comes from the layers controller when there is a provider and it returns one.
        // Otherwise the reference stays empty and the canvas is still given its layer with no
        // camera.
        if (auto& provider = GUIControl::UIViewController::LayersControllerProvider())
          if (auto layers = provider()) camera = layers->Camera();
        GUIControl::UILayersControllerHelper::AssignCameraToUICanvas(*canvas, camera,
                                                                     Engyn::Layers::NameToLayer(kLayer));
        // The raise is added to the template's own order, so a canvas at 5 ends at 105 and
        // differences between templates are kept.
        canvas->SetSortingOrder(canvas->SortingOrder() + kSortingRaise);
      }
      // The true argument includes inactive objects, so a toast that starts hidden is still found.
      view = toast->GetComponentInChildren<InGameNotificationController>(true);
    }
  }
  return view;
}
