#pragma once
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Color32.hpp"
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/core/Vector4.hpp"

// Serialized fields. A class lists them once, in declaration order:
//
//   template <class V> void Fields(V& v) { Super::Fields(v); v("_speed", _speed); v("_target", _target); }
//
// Every visitor kind (copy for Instantiate, reference scrub, JSON read and write, field listing)
// derives from FieldVisitor and sees each field as a FieldRef: a name, an address and a
// FieldOps table that knows the value's kind. A new visitor therefore needs no change to the
// classes it visits, and the classes are compiled against this one visitor type only.
namespace Engyn {

class EngineObject;
class FieldVisitor;
class RefRemapper;
struct PersistentCall;

enum class FieldKind : uint8_t {
  Bool,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  String,
  Enum,
  Vector2,
  Vector3,
  Vector4,
  Quaternion,
  Color,
  Color32,
  Rect,
  Ref,              // a handle to an engine object (Ref<T>, WeakRef<T>)
  List,             // std::vector<X>
  Struct,           // a plain type with its own Fields()
  Value,            // any other copyable type: copied whole, unknown to data readers
  PersistentEvent,  // stored calls beside runtime listeners (PersistentEvent<...>)
};

// Whether a member is part of its class's public surface. Serialized fields are non-public
// unless their Fields entry says otherwise: v("Curve", Curve, Engyn::Access::Public).
enum class Access : uint8_t { NonPublic, Public };

struct EnumName {
  std::string_view name;
  int64_t value;
};

// Operations on one field type, shared by every field of that type.
struct FieldOps {
  FieldKind kind;
  const TypeInfo& (*valueType)();
  bool hasRefs;  // a Ref may sit inside (a Ref, or a list or struct that may hold one)
  void (*assign)(void* dst, const void* src);
  // Enum: the value as an integer, and the names the enum declares (empty when none).
  int64_t (*getInt)(const void*) = nullptr;
  void (*setInt)(void*, int64_t) = nullptr;
  std::span<const EnumName> (*enumNames)() = nullptr;
  // Ref: the target type, the object held (even destroyed), and a setter that refuses
  // objects of another type (returns false); null clears.
  const TypeInfo& (*refTarget)() = nullptr;
  EngineObject* (*getRef)(const void*) = nullptr;
  bool (*setRef)(void*, const std::shared_ptr<EngineObject>&) = nullptr;
  // Ref: a copy from `src` to `dst` through a remapper, as setRef(getRef) would do it but without
  // looking the type up again when the target's counterpart is of its exact class (may be null).
  void (*copyRef)(void* dst, const void* src, RefRemapper& remap) = nullptr;
  // List
  const FieldOps* element = nullptr;
  size_t (*size)(const void*) = nullptr;
  void (*resize)(void*, size_t) = nullptr;
  void* (*at)(void*, size_t) = nullptr;
  // Struct
  void (*visit)(void*, FieldVisitor&) = nullptr;
  // PersistentEvent: its stored calls, and a drop of its runtime listeners
  std::vector<PersistentCall>* (*persistentCalls)(void*) = nullptr;
  void (*clearRuntime)(void*) = nullptr;
  // The value as a copy in an any, and a write from one holding exactly this type (false, and
  // nothing written, for any other); set for every copyable field type.
  std::any (*toAny)(const void*) = nullptr;
  bool (*fromAny)(void*, const std::any&) = nullptr;
  // The size of a value that copies as its bytes (trivially copyable, no reference), else 0.
  uint32_t plainBytes = 0;
};

struct FieldRef {
  std::string_view name;
  std::string_view alias;  // an older name data may still use, or empty
  void* ptr;
  const FieldOps* ops;
  Access access = Access::NonPublic;

  template <class X>
  X& As() const {
    return *static_cast<X*>(ptr);
  }
};

// Another name a field was stored under: v("_key", _key, Alias{"Key"}).
struct Alias {
  std::string_view name;
};

// Customization point for handle types: a specialization gives `static constexpr FieldOps Ops()`.
template <class X>
struct FieldTraits {};

// Enums name their values by declaring, next to the enum, a function found by argument lookup:
//   std::span<const Engyn::EnumName> EngynEnumNames(MyEnum*);
namespace detail {
template <class E>
std::span<const EnumName> EnumNamesOf() {
  if constexpr (requires { EngynEnumNames(static_cast<E*>(nullptr)); })
    return EngynEnumNames(static_cast<E*>(nullptr));
  else
    return {};
}

template <class X>
constexpr void (*AssignOf())(void*, const void*) {
  return [](void* d, const void* s) { *static_cast<X*>(d) = *static_cast<const X*>(s); };
}

template <class X>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class X>
constexpr FieldOps ScalarOps(FieldKind kind) {
  FieldOps ops{kind, &TypeOf<X>, false, AssignOf<X>()};
  if constexpr (std::is_trivially_copyable_v<X>) ops.plainBytes = static_cast<uint32_t>(sizeof(X));
  return ops;
}

template <class X>
constexpr FieldOps MakeFieldOps();

template <class X>
constexpr FieldOps WithAny(FieldOps ops) {
  if constexpr (std::is_copy_constructible_v<X>) {
    ops.toAny = [](const void* p) { return std::any(*static_cast<const X*>(p)); };
    ops.fromAny = [](void* p, const std::any& a) {
      const X* x = std::any_cast<X>(&a);
      if (!x) return false;
      *static_cast<X*>(p) = *x;
      return true;
    };
  }
  return ops;
}
}  // namespace detail

template <class X>
inline constexpr FieldOps kFieldOps = detail::WithAny<X>(detail::MakeFieldOps<X>());

// What a walk of the fields is for. A type (component, asset or nested struct) may declare
// OnBeforeStore(), called before a store walk reads its fields, and OnAfterRestore(), called
// after a restore walk has set them. Copies (Instantiate) store the source and restore the copy.
enum class FieldWalk : uint8_t { Other, Store, Restore };

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Field(const FieldRef& field) = 0;
  virtual FieldWalk Walk() const { return FieldWalk::Other; }

  template <class X>
  void operator()(std::string_view name, X& value, Alias alias = {}) {
    Field(FieldRef{name, alias.name, const_cast<std::remove_cv_t<X>*>(&value),
                   &kFieldOps<std::remove_cv_t<X>>});
  }
  template <class X>
  void operator()(std::string_view name, X& value, Access access, Alias alias = {}) {
    Field(FieldRef{name, alias.name, const_cast<std::remove_cv_t<X>*>(&value),
                   &kFieldOps<std::remove_cv_t<X>>, access});
  }
};

namespace detail {
template <class X>
constexpr FieldOps MakeFieldOps() {
  if constexpr (requires { FieldTraits<X>::Ops(); }) {
    return FieldTraits<X>::Ops();
  } else if constexpr (std::is_same_v<X, bool>) {
    return ScalarOps<X>(FieldKind::Bool);
  } else if constexpr (std::is_same_v<X, float>) {
    return ScalarOps<X>(FieldKind::Float);
  } else if constexpr (std::is_same_v<X, double>) {
    return ScalarOps<X>(FieldKind::Double);
  } else if constexpr (std::is_enum_v<X>) {
    FieldOps ops = ScalarOps<X>(FieldKind::Enum);
    ops.getInt = [](const void* p) { return static_cast<int64_t>(*static_cast<const X*>(p)); };
    ops.setInt = [](void* p, int64_t v) { *static_cast<X*>(p) = static_cast<X>(v); };
    ops.enumNames = &EnumNamesOf<X>;
    return ops;
  } else if constexpr (std::is_integral_v<X>) {
    static_assert(sizeof(X) == 4 || sizeof(X) == 8, "serialized integers are 32 or 64 bits");
    if constexpr (sizeof(X) == 4)
      return ScalarOps<X>(std::is_signed_v<X> ? FieldKind::Int32 : FieldKind::UInt32);
    else
      return ScalarOps<X>(std::is_signed_v<X> ? FieldKind::Int64 : FieldKind::UInt64);
  } else if constexpr (std::is_same_v<X, std::string>) {
    return ScalarOps<X>(FieldKind::String);
  } else if constexpr (std::is_same_v<X, Vector2>) {
    return ScalarOps<X>(FieldKind::Vector2);
  } else if constexpr (std::is_same_v<X, Vector3>) {
    return ScalarOps<X>(FieldKind::Vector3);
  } else if constexpr (std::is_same_v<X, Vector4>) {
    return ScalarOps<X>(FieldKind::Vector4);
  } else if constexpr (std::is_same_v<X, Quaternion>) {
    return ScalarOps<X>(FieldKind::Quaternion);
  } else if constexpr (std::is_same_v<X, Color>) {
    return ScalarOps<X>(FieldKind::Color);
  } else if constexpr (std::is_same_v<X, Color32>) {
    return ScalarOps<X>(FieldKind::Color32);
  } else if constexpr (std::is_same_v<X, Rect>) {
    return ScalarOps<X>(FieldKind::Rect);
  } else if constexpr (IsVector<X>::value) {
    using E = typename X::value_type;
    static_assert(!std::is_same_v<E, bool>,
                  "std::vector<bool> cannot be a serialized field; use std::vector<int32_t>");
    FieldOps ops{FieldKind::List, &TypeOf<X>, kFieldOps<E>.hasRefs, AssignOf<X>()};
    ops.element = &kFieldOps<E>;
    ops.size = [](const void* p) { return static_cast<const X*>(p)->size(); };
    ops.resize = [](void* p, size_t n) { static_cast<X*>(p)->resize(n); };
    ops.at = [](void* p, size_t i) -> void* { return &(*static_cast<X*>(p))[i]; };
    return ops;
  } else if constexpr (requires(X & x, FieldVisitor & v) { x.Fields(v); }) {
    static_assert(!std::is_base_of_v<EngineObject, X>,
                  "engine objects are held through Ref<T>, not by value");
    FieldOps ops{FieldKind::Struct, &TypeOf<X>, true, AssignOf<X>()};
    ops.visit = [](void* p, FieldVisitor& v) {
      X& x = *static_cast<X*>(p);
      if constexpr (requires { x.OnBeforeStore(); })
        if (v.Walk() == FieldWalk::Store) x.OnBeforeStore();
      x.Fields(v);
      if constexpr (requires { x.OnAfterRestore(); })
        if (v.Walk() == FieldWalk::Restore) x.OnAfterRestore();
    };
    return ops;
  } else {
    static_assert(std::is_copy_assignable_v<X>, "a serialized field must be copyable");
    return ScalarOps<X>(FieldKind::Value);
  }
}
}  // namespace detail

// Where a copied reference should point: inside the copied tree its counterpart, outside it
// the same object.
class RefRemapper {
 public:
  virtual ~RefRemapper() = default;
  virtual std::shared_ptr<EngineObject> Map(EngineObject* source) = 0;
  // The same answer without a handle: true with `copy` set to the counterpart, or to null for an
  // object kept as it is; false when this remapper answers through Map only.
  virtual bool Counterpart(EngineObject* source, EngineObject*& copy) {
    (void)source;
    (void)copy;
    return false;
  }
};

using FieldsFn = void (*)(void* object, FieldVisitor&);

// Copies the fields `fields` lists from `src` to `dst` (two objects of the same type), sending
// each reference through `remap`.
void CopyFields(void* dst, const void* src, FieldsFn fields, RefRemapper& remap);
// The same for two objects of one complete type `size` bytes long whose walk has no restore
// hook: fields recorded inside the source are written at the same offset in the copy, without a
// second walk (fields found elsewhere fall back to the walk).
void CopyFields(void* dst, const void* src, FieldsFn fields, RefRemapper& remap, size_t size);
// Clears every reference the fields hold (lists and nested structs included).
void ClearRefFields(void* object, FieldsFn fields);

// A class's field copy worked out once from one of its objects, for a class whose fields all lie
// inside the object and whose walk has no store or restore hook: side-by-side plain fields are
// copied as one block of bytes, every other field through its ops. A class lists the same fields
// for every object, so the plan holds for all of them.
struct FieldCopyPlan {
  struct Step {
    uint32_t offset;
    uint32_t bytes;       // a block of plain fields (ops null)
    const FieldOps* ops;  // or one field
  };
  std::vector<Step> steps;
};
// Builds `plan` from a walk of `sample`; false (and the plan empty) when a field lies outside the
// object's `size` bytes.
bool MakeFieldCopyPlan(const void* sample, FieldsFn fields, size_t size, FieldCopyPlan& plan);
void CopyFields(void* dst, const void* src, const FieldCopyPlan& plan, RefRemapper& remap);
void ClearRefFields(void* object, const FieldCopyPlan& plan);

}  // namespace Engyn
