#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/CopyBlock.hpp"

namespace Engyn {

class Component;
class Behaviour;

// What the engine knows of one component type.
struct ComponentClass {
  const TypeInfo* type = nullptr;
  std::shared_ptr<Component> (*create)() = nullptr;  // null for abstract types
  // The same, its memory taken from a copy's block (Instantiate).
  std::shared_ptr<Component> (*createIn)(detail::CopyBlock&) = nullptr;
  FieldsFn fields = nullptr;
  // The object's size, and whether its class acts after a restore walk: a copy without such a
  // hook writes each recorded field at its offset instead of walking the new object again.
  size_t size = 0;
  bool restoreHook = false;
  bool storeHook = false;  // acts before a store walk
  bool isBehaviour = false;
  bool updates = false;      // overrides Update
  bool lateUpdates = false;  // overrides LateUpdate
  // Lower runs first (Awake/OnEnable batches, Start, Update, LateUpdate). Set by RegisterComponent.
  int executionOrder = 0;

  // Component* -> T* for this exact class is a fixed offset (or no T at all), so lookups
  // remember it instead of casting each time. Main thread only, as the engine is.
  static constexpr std::ptrdiff_t NotA = PTRDIFF_MIN;
  mutable std::vector<std::pair<const TypeInfo*, std::ptrdiff_t>> casts;

  // What the passes above the scene work out once per class (by casts) and keep here, so a walk
  // reads it from the class instead of searching a table: one slot per pass, Unknown until
  // then. Main thread only.
  enum Memo { CanvasKinds, LayoutKinds, MemoCount };
  static constexpr int64_t Unknown = INT64_MIN;
  mutable int64_t memo[MemoCount] = {Unknown, Unknown};

  // The field copy worked out from the first object copied (`sample`, the most derived object),
  // or null for a class whose copy walks its fields each time (hooks, fields outside the object).
  const FieldCopyPlan* CopyPlan(const void* sample) const {
    if (planState == PlanState::Unknown)
      planState = !storeHook && !restoreHook && size && MakeFieldCopyPlan(sample, fields, size, plan)
                      ? PlanState::Ready
                      : PlanState::None;
    return ReadyCopyPlan();
  }
  const FieldCopyPlan* ReadyCopyPlan() const { return planState == PlanState::Ready ? &plan : nullptr; }

 private:
  enum class PlanState : uint8_t { Unknown, Ready, None };
  mutable PlanState planState = PlanState::Unknown;
  mutable FieldCopyPlan plan;
};

namespace detail {
void RegisterComponentClass(ComponentClass& cls);
void RegisterCaster(const TypeInfo& type, bool (*isInstance)(const EngineObject*));

template <class T>
ComponentClass MakeComponentClass() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Engyn::Component");
  ComponentClass c;
  c.type = &TypeOf<T>();
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    c.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    c.createIn = [](CopyBlock& block) {
      return std::static_pointer_cast<Component>(std::allocate_shared<T>(CopyAllocator<T>(block)));
    };
  }
  c.fields = TypeAccess::FieldsOf<T>();
  c.size = sizeof(T);
  c.restoreHook = TypeAccess::HasRestoreHook<T>();
  c.storeHook = requires(T & t) {
    t.OnBeforeStore();
  };
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    c.isBehaviour = true;
    c.updates = TypeAccess::OverridesUpdate<T, Behaviour>();
    c.lateUpdates = TypeAccess::OverridesLateUpdate<T, Behaviour>();
  }
  return c;
}
}  // namespace detail

// The class record of T, made on first use (AddComponent works without registration;
// creation by name and the execution order need RegisterComponent).
template <class T>
ComponentClass& ComponentClassOf() {
  static ComponentClass cls = detail::MakeComponentClass<T>();
  return cls;
}

// Registers a component type: name lookup, factory, Fields, execution order (lower runs first).
// Call it at start-up, before such components are enabled: the tick lists read the order then.
template <class T>
const TypeInfo& RegisterComponent(TypeRegistry& registry, int executionOrder = 0, std::string module = {}) {
  const TypeInfo& t = RegisterType<T>(registry, std::move(module));
  ComponentClass& cls = ComponentClassOf<T>();
  cls.executionOrder = executionOrder;
  detail::RegisterComponentClass(cls);
  detail::RegisterCaster(t, [](const EngineObject* o) { return dynamic_cast<const T*>(o) != nullptr; });
  return t;
}

// Registers an interface components may implement, so GetComponent(TypeOf<I>()) can find it.
template <class I>
const TypeInfo& RegisterInterface(TypeRegistry&) {
  const TypeInfo& t = TypeRegistry::Add<I>();
  detail::RegisterCaster(t, [](const EngineObject* o) { return dynamic_cast<const I*>(o) != nullptr; });
  return t;
}

// The registered class of a type, or null.
const ComponentClass* FindComponentClass(const TypeInfo& type);
// True when `object` is a `type`: registered components and interfaces, else any Object type.
bool IsInstanceOf(const TypeInfo& type, const EngineObject* object);

}  // namespace Engyn
