/*
 * Finds or builds a view controller for a type by trying several sources in a fixed order. Create
 * runs through the registered functions and template names, and CreateEnd then asks the parent,
 * throws if there is still nothing, and names the object. A source that gives none passes the
 * request on, while an exception ends the search at once. Registrations are kept by TypeInfo
 * address, so a lookup must use the same TypeInfo object as the registration.
 */
#include "framework/gui/UIViewControllerFactory.hpp"

#include "framework/base/Format.hpp"
#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace Lanternfold::GUIControl {

namespace {
// A copy of the named template, or none when there is no template of that name.
Engyn::Ref<Engyn::SceneObject> InstantiateResource(const std::string& prefabName) {
  Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(prefabName);
  if (!prefab) {
    // Every kind bit except the template's. The search below accepts any object it meets, so a hit
    // means the name exists but belongs to another kind of resource, which is an error and not a
    // plain miss.
    constexpr uint8_t otherKinds = 0xff & ~static_cast<uint8_t>(Engyn::AssetKind::Template);
    if (Engyn::Resources::Find(prefabName, otherKinds, [](const Engyn::EngineObject*) { return true; }))
      throw Engyn::InvalidOperationError(
          Utils::Format("The resource {0} is not a scene-object template", prefabName));
    return {};
  }
  return Engyn::Instantiate(prefab);
}
}  // namespace

void UIViewControllerFactory::Define(const Engyn::TypeInfo& c, Delegate dlg) {
  _creators[&c] = std::move(dlg);
}

void UIViewControllerFactory::Define(const Engyn::TypeInfo& c, PrefabDelegate dlg) {
  _prefabCreators[&c] = std::move(dlg);
}

void UIViewControllerFactory::Define(const Engyn::TypeInfo& c, std::string prefabName) {
  const Engyn::TypeInfo* type = &c;
  // The creator keeps this factory and the TypeInfo by pointer, so both must outlive it. It goes
  // through the named Create, which throws when neither the template nor a parent gives a
  // controller; the defaults are then not tried.
  Define(c, Delegate([this, type, name = std::move(prefabName)] { return Create(*type, name); }));
}

void UIViewControllerFactory::Define(DefaultDelegate dlg) {
  _defaultCreator = std::move(dlg);
}

void UIViewControllerFactory::Define(DefaultPrefabDelegate dlg) {
  _defaultPrefabCreator = std::move(dlg);
}

Engyn::Ref<UIViewController> UIViewControllerFactory::Create(const Engyn::TypeInfo& c) {
  Engyn::Ref<UIViewController> controller;
  std::string prefabName;
  // An empty function counts as no registration. The default creator comes before the type's own
  // template name, so a default that returns a controller hides that name.
  if (auto it = _creators.find(&c); it != _creators.end() && it->second) controller = it->second();
  if (!controller && _defaultCreator) controller = _defaultCreator(c);
  if (!controller) {
    if (auto it = _prefabCreators.find(&c); it != _prefabCreators.end() && it->second) {
      prefabName = it->second();
      controller = CreateFromResource(prefabName);
    }
  }
  if (!controller && _defaultPrefabCreator) {
    // Overwrites the name tried before: if "A" gave nothing and the default names "B", the parent
    // and the error text get "B".
    prefabName = _defaultPrefabCreator(c);
    controller = CreateFromResource(prefabName);
  }
  return CreateEnd(c, prefabName, std::move(controller));
}

Engyn::Ref<UIViewController> UIViewControllerFactory::Create(const Engyn::TypeInfo& c,
                                                             const std::string& prefabName) {
  if (prefabName.empty()) return Create(c);
  return CreateEnd(c, prefabName, CreateFromResource(c, prefabName));
}

Engyn::Ref<UIViewController> UIViewControllerFactory::CreateEnd(const Engyn::TypeInfo& c,
                                                                const std::string& prefabName,
                                                                Engyn::Ref<UIViewController> controller) {
  // With an empty name the parent runs its own full search; with a name it tries that template and
  // then its own parent. A parent that fails throws, so the error comes from the last factory in
  // the chain.
  if (!controller && _parent) controller = _parent->Create(c, prefabName);
  if (!controller) throw Engyn::MissingComponentError(Utils::Format(NotFoundText, c.FullName(), prefabName));
  // Also applies to a controller the parent made. Without a template name the object keeps the
  // name it has.
  if (!prefabName.empty()) controller->GetSceneObject().SetName(prefabName);
  return controller;
}

Engyn::Ref<UIViewController> UIViewControllerFactory::CreateFromResource(const std::string& prefabName) {
  Engyn::Ref<Engyn::SceneObject> obj = InstantiateResource(prefabName);
  if (!obj) return {};
  return obj->GetComponent<UIViewController>();
}

Engyn::Ref<UIViewController> UIViewControllerFactory::CreateFromResource(const Engyn::TypeInfo& c,
                                                                         const std::string& prefabName) {
  Engyn::Ref<Engyn::SceneObject> obj = InstantiateResource(prefabName);
  if (!obj) return {};
  Engyn::Ref<Engyn::Component> component = obj->GetComponent(c);
  if (!component) return {};
  Engyn::Ref<UIViewController> controller = Engyn::RefCast<UIViewController>(component);
  // The copy does have a component of type c, so asking the parent would only hide a wrong type;
  // the two misses above return none and let the search go on.
  if (!controller)
    throw Engyn::InvalidCastError(
        Utils::Format("{0} is not a {1}", c.FullName(), Engyn::TypeOf<UIViewController>().FullName()));
  return controller;
}

bool UIViewControllerFactory::Destroy(const Engyn::Ref<UIViewController>& view) {
  // A registered destructor replaces the default entirely and is called even with an empty
  // reference.
  if (_destructor) return _destructor(view);
  if (view) Base::GameObjectExtension::DestroyAnyway(view->GetSceneObject());
  return true;
}

}  // namespace Lanternfold::GUIControl
