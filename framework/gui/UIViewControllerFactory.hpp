#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GUIControl {

class UIViewController;

// Makes view controllers by type, from registered functions or templates of the built-in
// resources, and destroys them. What it cannot make it asks of its parent.
class UIViewControllerFactory : public Engyn::Object {
 public:
  static constexpr const char* NotFoundText = "Could not find controller for type {0} and prefab {1}.";

  using Delegate = std::function<Engyn::Ref<UIViewController>()>;
  using DefaultDelegate = std::function<Engyn::Ref<UIViewController>(const Engyn::TypeInfo& t)>;
  using PrefabDelegate = std::function<std::string()>;
  using DefaultPrefabDelegate = std::function<std::string(const Engyn::TypeInfo& t)>;
  using DestructorDelegate = std::function<bool(const Engyn::Ref<UIViewController>& view)>;

  explicit UIViewControllerFactory(std::shared_ptr<UIViewControllerFactory> parent = nullptr)
      : _parent(std::move(parent)) {}

  // A later registration for a type replaces the earlier one.
  void Define(const Engyn::TypeInfo& c, Delegate dlg);
  void Define(const Engyn::TypeInfo& c, PrefabDelegate dlg);
  // A fixed template name: a creator that loads that template by name.
  void Define(const Engyn::TypeInfo& c, std::string prefabName);
  void Define(DefaultDelegate dlg);
  void Define(DefaultPrefabDelegate dlg);
  template <class C>
  void Define(Delegate dlg) {
    Define(Engyn::TypeOf<C>(), std::move(dlg));
  }
  template <class C>
  void Define(PrefabDelegate dlg) {
    Define(Engyn::TypeOf<C>(), std::move(dlg));
  }
  template <class C>
  void Define(std::string prefabName) {
    Define(Engyn::TypeOf<C>(), std::move(prefabName));
  }
  void DefineDestructor(DestructorDelegate dlg) { _destructor = std::move(dlg); }

  // Throws MissingComponentError when nothing (the parent included) gives a controller.
  Engyn::Ref<UIViewController> Create(const Engyn::TypeInfo& c);
  // An empty name: Create(c). Otherwise that template, then the parent with the name.
  Engyn::Ref<UIViewController> Create(const Engyn::TypeInfo& c, const std::string& prefabName);
  template <class C>
  Engyn::Ref<C> Create(const std::string& prefabName = {}) {
    return Engyn::RefCast<C>(Create(Engyn::TypeOf<C>(), prefabName));
  }

  // A copy of the named template (no parent) and its controller; none when there is no such
  // resource or the copy has no controller. A resource of that name that is not a template
  // throws InvalidOperationError.
  static Engyn::Ref<UIViewController> CreateFromResource(const std::string& prefabName);
  // The same taking the copy's component of type c; InvalidCastError when that component is
  // not a controller.
  static Engyn::Ref<UIViewController> CreateFromResource(const Engyn::TypeInfo& c,
                                                         const std::string& prefabName);

  // The destructor's answer; without one the controller's object goes (at the end of the
  // frame while playing) and the answer is true, even for a controller already gone.
  bool Destroy(const Engyn::Ref<UIViewController>& view);

 protected:
  Engyn::Ref<UIViewController> CreateEnd(const Engyn::TypeInfo& c, const std::string& prefabName,
                                         Engyn::Ref<UIViewController> controller);

 private:
  std::unordered_map<const Engyn::TypeInfo*, Delegate> _creators;
  std::unordered_map<const Engyn::TypeInfo*, PrefabDelegate> _prefabCreators;
  std::shared_ptr<UIViewControllerFactory> _parent;
  DefaultDelegate _defaultCreator;
  DefaultPrefabDelegate _defaultPrefabCreator;
  DestructorDelegate _destructor;
};

}  // namespace Lanternfold::GUIControl
