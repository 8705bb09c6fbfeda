/*
 * Binds the GUI's services into a dependency container and builds the root object they live under.
 * Root() makes that object on first use and caches it. The handler, tooltip and notification
 * bindings call it directly, while the stack, popup and layer bindings reach the same object
 * through the resolved GUIRootHandler. InstallBindings has to run before Initialize, which
 * resolves what was bound and connects the screen stack to the app events.
 */
#include "framework/gui/GUIInstaller.hpp"

#include <memory>
#include <string_view>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/gui/DefaultCloseAppView.hpp"
#include "framework/gui/GUIControlBridge.hpp"
#include "framework/gui/GUIRootHandler.hpp"
#include "framework/gui/HUDNotificationsController.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UISafeAreaView.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UITooltipController.hpp"
#include "framework/gui/UIViewControllerFactory.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::GUIControl {

namespace {

using Dependency::IResolutionContainer;

// The search resumes at the point of erasure, so text joined there is checked again from that
// position, but a match that would begin earlier is not found: taking "View" out of "ViViewew"
// leaves "View". The part must not be empty, since an empty match would be found forever.
void RemoveAll(std::string& text, std::string_view part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
}

// The component as the container holds it; none when missing.
template <class T>
std::shared_ptr<T> Shared(const Engyn::Ref<T>& component) {
  // The aliasing constructor shares the owner's reference count while pointing at the component,
  // so the pointer handed to the container never deletes the component by itself.
  return component ? std::shared_ptr<T>(component.Owner(), component.Get()) : nullptr;
}

// The first T in the object and below it, inactive objects included.
template <class T>
std::shared_ptr<T> FindUnder(const Engyn::Ref<Engyn::SceneObject>& root) {
  return root ? Shared(root->GetComponentInChildren<T>(true)) : nullptr;
}

template <class T>
std::shared_ptr<T> FindUnderHandler(IResolutionContainer& c) {
  auto handler = c.Resolve<GUIRootHandler>();
  return handler ? FindUnder<T>(handler->GUIRoot) : nullptr;
}

}  // namespace

// A type named "EngynShopViewController" becomes "ShopViewController", then "ShopController", then
// "Shop", and gives "GUI_Shop". Prefabs have to be named by this rule for the factory's default
// lookup.
std::string GUIInstaller::GetControllerFactoryPrefabName(const Engyn::TypeInfo& type) {
  std::string name = type.Name();
  RemoveAll(name, "Engyn");
  RemoveAll(name, "View");
  RemoveAll(name, "Controller");
  return "GUI_" + name;
}

Engyn::Ref<Engyn::SceneObject> GUIInstaller::Root() {
  if (_root) return _root;
  if (!Settings.GUIRootPrefab) throw Engyn::MissingReferenceError(MissingRootText);
  _root = Engyn::Instantiate(Settings.GUIRootPrefab);
  Engyn::KeepAcrossSceneLoads(_root);
  for (const auto& child : Settings.GUIRootExtraChildren) {
    if (!child) continue;  // an empty entry of the asset's list
    Engyn::Ref<Engyn::SceneObject> made = Engyn::Instantiate(child, &_root->GetTransform());
    // Moving each child to the end as it is made keeps the extra children in list order, after
    // whatever the prefab already holds.
    made->GetTransform().SetAsLastSibling();
  }
  return _root;
}

void GUIInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // The installer registers itself as an initializable, which is how the container comes to call
  // Initialize below.
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  // This lambda and others below capture the installer, so it must live as long as the container
  // can still run them.
  container.Bind<GUIRootHandler>().ToMethod(
      [this](IResolutionContainer&) { return std::make_shared<GUIRootHandler>(Root()); });
  container.Bind<UIViewControllerFactory>().ToMethod(
      [](IResolutionContainer&) { return std::make_shared<UIViewControllerFactory>(); },
      [](IResolutionContainer&, const std::shared_ptr<UIViewControllerFactory>& factory) {
        // Gives the new factory its rule for turning a controller type into a prefab name.
        factory->Define(
            UIViewControllerFactory::DefaultPrefabDelegate(&GUIInstaller::GetControllerFactoryPrefabName));
      });
  container.Bind<UIStackController>().ToMethod(
      [](IResolutionContainer& c) { return FindUnderHandler<UIStackController>(c); });
  container.Bind<PopupsController>().ToMethod(
      [](IResolutionContainer& c) { return FindUnderHandler<PopupsController>(c); });
  // The game's own close-app view, when it binds one, wins over this default.
  container.BindDefault<UIStackController::ICloseAppView>().ToSingle<DefaultCloseAppView>();
  container.Bind<UITooltipController>().ToMethod(
      [this](IResolutionContainer&) { return FindUnder<UITooltipController>(Root()); },
      [](IResolutionContainer&, const std::shared_ptr<UITooltipController>& tooltips) {
        Engyn::Ref<Engyn::RectTransform> bounds = tooltips->RT();
        // The safe area is refreshed only when the tooltip's rectangle exists and its own scene
        // object carries the view; parents and children are not searched.
        Engyn::Ref<SafeArea::UISafeAreaView> safeArea =
            bounds ? bounds->GetSceneObject().GetComponent<SafeArea::UISafeAreaView>() : nullptr;
        if (safeArea) safeArea->UpdateSafeArea();
      });
  container.Bind<HUDNotificationsController>().ToMethod(
      [this](IResolutionContainer&) { return FindUnder<HUDNotificationsController>(Root()); },
      [this](IResolutionContainer&, const std::shared_ptr<HUDNotificationsController>& hud) {
        // The data must be set before Setup, which reads the template and the count from it and
        // throws when either is unusable.
        hud->SetNotificationsData(Settings.HudNotificationsData);
        hud->Setup();
      });
  container.Bind<UILayersController>().ToMethod(
      [](IResolutionContainer& c) { return FindUnderHandler<UILayersController>(c); });
  container.Bind<ScriptEvents::IScriptEventsBridge>().ToSingle<GUIControlBridge>();
}

void GUIInstaller::Initialize(Dependency::IResolutionContainer& container) {
  // A root without a screen stack has no stack to restart.
  if (auto stack = container.Resolve<UIStackController>())
    stack->SetAppEvents(container.Resolve<AppEvents::IAppEvents>());
  // The results are dropped on purpose: resolving makes each service now instead of at first use,
  // and runs the set-up step bound with it, such as the HUD's Setup.
  container.Resolve<Engyn::EventSystem>();
  container.Resolve<GUIRootHandler>();
  container.Resolve<PopupsController>();
  container.Resolve<UIViewControllerFactory>();
  container.Resolve<UITooltipController>();
  container.Resolve<HUDNotificationsController>();
  container.Resolve<UILayersController>();
}

}  // namespace Lanternfold::GUIControl
