/*
 * Chooses the alert view from the setting and the running platform, then binds the rest of the
 * alert system to that choice. Disposal and the script bridge go through the IAlertView binding,
 * so they need not know which view was taken. The in-game view gets its show and hide behaviour
 * from two static functions here.
 */
#include "framework/gui/AlertInstaller.hpp"

#include <memory>

#include "framework/alert/AlertBridge.hpp"
#include "framework/alert/AndroidAlertView.hpp"
#include "framework/alert/IosAlertView.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/gui/EngynAlertView.hpp"
#include "framework/gui/ScreenSpaceOverlayViewController.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Lanternfold::Alert {

bool AlertInstaller::IsNativeViewAvailable() {
  const Engyn::RuntimePlatform platform = Engyn::App::Current().Platform();
  return platform == Engyn::RuntimePlatform::Android || platform == Engyn::RuntimePlatform::IPhonePlayer;
}

void AlertInstaller::ShowEngynAlert(Engyn::SceneObject& object) {
  // The alert's controller is the overlay; an object without one is only shown.
  if (Engyn::Ref<UIComponents::ScreenSpaceOverlayViewController> overlay =
          object.GetComponent<UIComponents::ScreenSpaceOverlayViewController>())
    overlay->Show();
  else
    object.SetActive(true);
}

// Without an overlay the object is destroyed, not just switched off, so a caller must not use it
// afterwards.
void AlertInstaller::HideEngynAlert(Engyn::SceneObject& object) {
  if (Engyn::Ref<UIComponents::ScreenSpaceOverlayViewController> overlay =
          object.GetComponent<UIComponents::ScreenSpaceOverlayViewController>())
    overlay->Remove();
  else
    Engyn::Destroy(&object);
}

void AlertInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  EngynAlertView::ShowDelegate = &AlertInstaller::ShowEngynAlert;
  EngynAlertView::HideDelegate = &AlertInstaller::HideEngynAlert;
  // Both conditions must hold: with UseNativeAlert set on a desktop platform, the in-game alert is
  // still the one bound.
  if (Settings.UseNativeAlert && IsNativeViewAvailable()) {
    // The iOS build has the native library's alert; Android's dialog is only there on Android.
    if (Engyn::App::Current().Platform() == Engyn::RuntimePlatform::IPhonePlayer)
      container.Bind<IAlertView>().ToSingle<IosAlertView>();
    else
      container.Bind<IAlertView>().ToSingle<AndroidAlertView>();
  } else {
    // Copied to a local so that the lambda holds the template itself and does not depend on the
    // installer when it runs later.
    Engyn::Ref<Engyn::SceneObject> alertTemplate = Settings.EngynAlertViewTemplate;
    container.Bind<IAlertView>().ToMethod([alertTemplate](Dependency::IResolutionContainer&) {
      return std::make_shared<EngynAlertView>(alertTemplate);
    });
  }
  container.Bind<Engyn::IDisposable>().ToLookup<IAlertView>();
  container.Bind<AlertBridge>().ToMethod([](Dependency::IResolutionContainer& c) {
    return std::make_shared<AlertBridge>(c.Resolve<IAlertView>());
  });
  container.Bind<ScriptEvents::IScriptEventsBridge>().ToLookup<AlertBridge>();
}

}  // namespace Lanternfold::Alert
