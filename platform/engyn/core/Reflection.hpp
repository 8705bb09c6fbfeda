#pragma once
#include <string>
#include <type_traits>

#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Methods.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

#define ENGYN_DETAIL_UNPAREN(...) __VA_ARGS__

// Declares a reflected class: `Self`, `Super` (the base, in parentheses so templates with
// commas fit) and engine access to its lifecycle and Fields. Leaves the access at private.
//   class Mover : public Engyn::Behaviour { ENGYN_TYPE(Mover, (Engyn::Behaviour)) public: ... };
#define ENGYN_TYPE(Name, Base)             \
 public:                                   \
  using Self = Name;                       \
  using Super = ENGYN_DETAIL_UNPAREN Base; \
                                           \
 private:                                  \
  friend struct ::Engyn::TypeAccess;

namespace Engyn {

// The one friend ENGYN_TYPE declares: reaches protected Fields and lifecycle overrides.
struct TypeAccess {
  // With the type's store and restore callbacks around the walk (see FieldWalk).
  template <class T>
  static void VisitFields(void* obj, FieldVisitor& v) {
    T& t = *static_cast<T*>(obj);
    if constexpr (requires { t.OnBeforeStore(); })
      if (v.Walk() == FieldWalk::Store) t.OnBeforeStore();
    if constexpr (requires(FieldVisitor & fv) { t.Fields(fv); }) t.Fields(v);
    if constexpr (requires { t.OnAfterRestore(); })
      if (v.Walk() == FieldWalk::Restore) t.OnAfterRestore();
  }
  template <class T>
  static constexpr bool HasRestoreHook() {
    return requires(T & t) {
      t.OnAfterRestore();
    };
  }
  template <class T>
  static constexpr FieldsFn FieldsOf() {
    return &VisitFields<T>;
  }
  // The base recorded for T: T::Super when T declares ENGYN_TYPE itself, else the nearest
  // ancestor that does, else none.
  template <class T>
  static auto BaseOf() {
    if constexpr (requires { typename T::Self; }) {
      if constexpr (std::is_same_v<typename T::Self, T>)
        return static_cast<typename T::Super*>(nullptr);
      else
        return static_cast<typename T::Self*>(nullptr);
    } else {
      return static_cast<void*>(nullptr);
    }
  }
  template <class T>
  using Base = std::remove_pointer_t<decltype(BaseOf<T>())>;

  // True when T, or a class between T and Root, overrides Root's per-frame call.
  template <class T, class Root>
  static constexpr bool OverridesUpdate() {
    return !std::is_same_v<decltype(&T::Update), void (Root::*)()>;
  }
  template <class T, class Root>
  static constexpr bool OverridesLateUpdate() {
    return !std::is_same_v<decltype(&T::LateUpdate), void (Root::*)()>;
  }
};

// Records T's named members (Members.hpp).
template <class T>
void RecordMembers();

// Registers T (factory, base, module), its Fields, its Methods and its named members under
// T's TypeInfo.
template <class T>
const TypeInfo& RegisterType(TypeRegistry&, std::string module = {});

// The Fields walk registered for a type, or null.
FieldsFn FieldsOf(const TypeInfo& type);
// Visits the fields of `obj` by its run-time type; false when that type registered none.
bool VisitFields(Object& obj, FieldVisitor& visitor);

namespace detail {
void SetFields(const TypeInfo& type, FieldsFn fn);
}

template <class T>
const TypeInfo& RegisterType(TypeRegistry&, std::string module) {
  using B = TypeAccess::Base<T>;
  const TypeInfo& t = TypeRegistry::Add<T, B>(std::move(module));
  detail::SetFields(t, TypeAccess::FieldsOf<T>());
  detail::RecordMethods<T>(t);
  RecordMembers<T>();
  return t;
}

}  // namespace Engyn

#include "platform/engyn/core/Members.hpp"  // IWYU pragma: keep (defines RecordMembers)
