/*
 * Binds the cross-promotion manager and hangs the UI on its two creation events. InstallBindings
 * gives the container a setup callback that passes the test campaigns to a newly made manager and
 * adds a handler for each template that is set. Those handlers build the icon button or, through
 * CreatePopup, the popup when the manager raises the event. Initialize resolves the manager, so
 * this wiring is done before anything else has to ask for it.
 */
#include "framework/gui/CrossPromotionInstaller.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/gui/BaseCrossPromoPopupController.hpp"
#include "framework/gui/CrossPromoButtonController.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace Lanternfold::CrossPromotion {

Engyn::Ref<Engyn::SceneObject> CrossPromotionInstaller::CreatePopup(
    const std::shared_ptr<CrossPromotionManager>& manager,
    const Engyn::Ref<Engyn::SceneObject>& popupTemplate) {
  if (!popupTemplate || !manager) return nullptr;
  Engyn::Ref<Engyn::SceneObject> popup = Engyn::Instantiate(popupTemplate);
  Engyn::Ref<BaseCrossPromoPopupController> controller = popup->GetComponent<BaseCrossPromoPopupController>();
  if (!controller) {
    Base::Log::e("CrossPromotion", "the popup template has no BaseCrossPromoPopupController");
    // The clone already exists here, so it is destroyed before returning null; otherwise a failed
    // attempt would leave a popup behind that nothing controls.
    Engyn::Destroy(popup);
    return nullptr;
  }
  // The close callback holds the popup weakly, so a close that comes after the popup is already
  // gone finds nothing to destroy.
  Engyn::WeakRef<Engyn::SceneObject> weak(popup);
  controller->Init(manager, [weak] {
    if (Engyn::Ref<Engyn::SceneObject> object = weak.Lock()) Engyn::Destroy(object);
  });
  return popup;
}

void CrossPromotionInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  // A copy, because the setup callback runs later, when the manager is made, and so does not need
  // to reach back into this installer.
  const CrossPromotionInstallerSettings settings = Settings;
  container.Bind<CrossPromotionManager>().ToMethod(
      [](Dependency::IResolutionContainer&) { return std::make_shared<CrossPromotionManager>(); },
      [settings](Dependency::IResolutionContainer&, const std::shared_ptr<CrossPromotionManager>& manager) {
        manager->SetTestCampaigns(settings.XPromoTests);
        // The manager keeps these handlers: they hold it weakly.
        std::weak_ptr<CrossPromotionManager> weak = manager;
        // A template left unset adds no handler, so the event then creates nothing from here.
        if (Engyn::Ref<Engyn::SceneObject> button = settings.CrossPromotion.ButtonPrefab) {
          manager->CreateIcon() += [weak, button] {
            if (auto m = weak.lock()) CrossPromoButtonController::Create(m, button);
          };
        }
        if (Engyn::Ref<Engyn::SceneObject> popup = settings.CrossPromotion.PopupPrefab) {
          manager->CreatePopup() += [weak, popup] {
            if (auto m = weak.lock()) CreatePopup(m, popup);
          };
        }
      });
  container.Bind<Engyn::IDisposable>().ToLookup<CrossPromotionManager>();
  container.Bind<ICrossPromotionManager>().ToLookup<CrossPromotionManager>();
}

void CrossPromotionInstaller::Initialize(Dependency::IResolutionContainer& container) {
  // Made now, at installation, so it has registered for the first login's generic data.
  (void)container.Resolve<ICrossPromotionManager>();
}

}  // namespace Lanternfold::CrossPromotion
