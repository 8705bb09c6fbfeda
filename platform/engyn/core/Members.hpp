#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Methods.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

// Members reached by name. A type lists them once, next to the members, in one static
// descriptor:
//
//   static void DescribeMembers(Engyn::MemberDescriptor<Door>& d) {
//     d.Field("_openCount", &Door::_openCount);                         // runtime state
//     d.Property("Width", &Door::Width, &Door::SetWidth, Engyn::Access::Public);
//     d.Annotate("_speed", {std::make_shared<Range>(0, 10)});           // a field of Fields()
//   }
//
// Its serialized fields come from its Fields walk and its methods from its Methods list, so
// neither is written twice. A type's list holds its own fields, properties and methods (in
// that order, each kind in declaration order), then its base's list marked as inherited. What
// no type lists cannot be reached: names from data never reach unlisted members.
namespace Engyn {

enum class MemberKind : uint8_t { Field, Property, Method };

struct MemberInfo {
  std::string name;
  MemberKind kind = MemberKind::Field;
  Access access = Access::NonPublic;
  bool isStatic = false;
  bool inherited = false;
  bool serialized = false;  // listed by the Fields walk
  const TypeInfo* declaringType = nullptr;
  const TypeInfo* type = nullptr;  // a field's or property's type, a method's result
  std::vector<const TypeInfo*> parameters;
  Annotations annotations;

  // `self` points to an object of the type whose list this is (ignored for static members).
  // A read gives a copy of the value; a write takes an any holding exactly `type` and returns
  // false, writing nothing, for any other. Empty for what the member does not allow.
  std::function<std::any(void* self)> get;
  std::function<bool(void* self, const std::any& value)> set;
  std::function<std::any(void* self, std::span<std::any> args)> call;

  // The annotations that are an A (derived kinds count), in order.
  template <class A>
  std::vector<std::shared_ptr<const A>> AnnotationsOf() const {
    std::vector<std::shared_ptr<const A>> out;
    for (const Annotation& a : annotations)
      if (auto x = std::dynamic_pointer_cast<const A>(a)) out.push_back(std::move(x));
    return out;
  }
};

// The full list of `type`: own members, then inherited ones. Empty for a type nothing
// recorded (RegisterType records, and so does MembersOf<T>()).
const std::vector<MemberInfo>& Members(const TypeInfo& type);
// The first member of that name and kind among the members `accept` takes; null when none.
const MemberInfo* FindMember(const TypeInfo& type, MemberKind kind, std::string_view name,
                             bool (*accept)(const MemberInfo&) = nullptr);

template <class T>
class MemberDescriptor;

namespace detail {
struct MemberRecord {
  const TypeInfo* type = nullptr;
  const TypeInfo* base = nullptr;
  void* (*upcast)(void*) = nullptr;                // T* to base*
  FieldsFn fields = nullptr;                       // T's walk (its bases' fields included)
  FieldsFn baseFields = nullptr;                   // the base's walk, on an upcast pointer
  std::shared_ptr<void> (*prototype)() = nullptr;  // a T to learn the walk's fields from
  std::vector<MemberInfo> described;
  std::vector<std::pair<std::string, Annotations>> fieldAnnotations;
};
bool HasMemberRecord(const TypeInfo& type);
void SetMemberRecord(MemberRecord record);

}  // namespace detail

template <class T>
class MemberDescriptor {
 public:
  // The base whose list follows this type's, for classes without ENGYN_TYPE.
  template <class B>
  void Base() {
    static_assert(std::is_base_of_v<B, T>);
    _record.base = &TypeOf<B>();
    _record.upcast = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    _record.baseFields = TypeAccess::FieldsOf<B>();
    _recordBase = &RecordBase<B>;
  }

  template <class X>
  MemberDescriptor& Field(std::string_view name, X T::*field, Access access = Access::NonPublic,
                          Annotations annotations = {}) {
    MemberInfo& m = Add(name, MemberKind::Field, access, std::move(annotations));
    m.type = &TypeOf<X>();
    m.get = [field](void* self) { return std::any(static_cast<T*>(self)->*field); };
    if constexpr (!std::is_const_v<X>)
      m.set = [field](void* self, const std::any& v) {
        const X* x = std::any_cast<X>(&v);
        if (!x) return false;
        static_cast<T*>(self)->*field = *x;
        return true;
      };
    return *this;
  }

  template <class X>
  MemberDescriptor& StaticField(std::string_view name, X* field, Access access = Access::NonPublic,
                                Annotations annotations = {}) {
    MemberInfo& m = Add(name, MemberKind::Field, access, std::move(annotations));
    m.isStatic = true;
    m.type = &TypeOf<std::remove_const_t<X>>();
    m.get = [field](void*) { return std::any(*field); };
    if constexpr (!std::is_const_v<X>)
      m.set = [field](void*, const std::any& v) {
        const X* x = std::any_cast<X>(&v);
        if (!x) return false;
        *field = *x;
        return true;
      };
    return *this;
  }

  // A getter and an optional setter (nullptr for a read-only property).
  template <class G, class S = std::nullptr_t>
  MemberDescriptor& Property(std::string_view name, G getter, S setter = nullptr,
                             Access access = Access::Public, Annotations annotations = {}) {
    using X = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
    MemberInfo& m = Add(name, MemberKind::Property, access, std::move(annotations));
    m.type = &TypeOf<X>();
    m.get = [getter](void* self) { return std::any(X(std::invoke(getter, *static_cast<const T*>(self)))); };
    if constexpr (!std::is_null_pointer_v<S>)
      m.set = [setter](void* self, const std::any& v) {
        const X* x = std::any_cast<X>(&v);
        if (!x) return false;
        std::invoke(setter, *static_cast<T*>(self), *x);
        return true;
      };
    return *this;
  }

  // Annotations of a field the Fields walk lists.
  MemberDescriptor& Annotate(std::string_view serializedField, Annotations annotations) {
    _record.fieldAnnotations.emplace_back(std::string(serializedField), std::move(annotations));
    return *this;
  }

 private:
  template <class U>
  friend void RecordMembers();

  template <class B>
  static void RecordBase();

  MemberInfo& Add(std::string_view name, MemberKind kind, Access access, Annotations annotations) {
    MemberInfo m;
    m.name = std::string(name);
    m.kind = kind;
    m.access = access;
    m.declaringType = &TypeOf<T>();
    m.annotations = std::move(annotations);
    _record.described.push_back(std::move(m));
    return _record.described.back();
  }

  detail::MemberRecord _record;
  void (*_recordBase)() = nullptr;
};

// Records T's members (and its bases', first) unless done already. Registration calls it.
template <class T>
void RecordMembers() {
  if (detail::HasMemberRecord(TypeOf<T>())) return;
  detail::RecordMethods<T>(TypeOf<T>());
  MemberDescriptor<T> d;
  d._record.type = &TypeOf<T>();
  d._record.fields = TypeAccess::FieldsOf<T>();
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    d._record.prototype = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
  using B = TypeAccess::Base<T>;
  if constexpr (!std::is_void_v<B>) d.template Base<B>();
  // Only the type's own descriptor: one it inherits takes its base's descriptor type.
  if constexpr (requires(MemberDescriptor<T> & x) { T::DescribeMembers(x); }) T::DescribeMembers(d);
  if (d._recordBase) d._recordBase();
  detail::SetMemberRecord(std::move(d._record));
}

template <class T>
template <class B>
void MemberDescriptor<T>::RecordBase() {
  RecordMembers<B>();
}

// T's list, recorded on first use.
template <class T>
const std::vector<MemberInfo>& MembersOf() {
  RecordMembers<T>();
  return Members(TypeOf<T>());
}

}  // namespace Engyn
