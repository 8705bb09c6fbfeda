#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/engyn/core/Object.hpp"

namespace Engyn {

// One per C++ type, made on first use by TypeOf<T>() and never freed.
class TypeInfo {
 public:
  // "Lanternfold.Attributes.IAttrStorage": the C++ name with "::" turned into ".".
  const std::string& FullName() const { return _fullName; }
  // The last segment of the full name (template arguments kept).
  const std::string& Name() const { return _name; }
  std::type_index Index() const { return _index; }

  // True when `obj` is (derives from) this type; false for types not polymorphic.
  bool IsInstance(const Object* obj) const { return obj && _isInstance && _isInstance(obj); }

  // Set by TypeRegistry::Add: a factory for default-constructible Object types.
  bool HasFactory() const { return static_cast<bool>(_factory); }
  [[nodiscard]] std::shared_ptr<Object> Create() const { return _factory ? _factory() : nullptr; }
  const TypeInfo* Base() const { return _base; }
  // Free-form module name ("engyn", "orlath", "game"), used by type walks.
  const std::string& Module() const { return _module; }

  bool operator==(const TypeInfo& o) const { return this == &o; }
  bool operator!=(const TypeInfo& o) const { return this != &o; }

  TypeInfo(std::type_index index, std::string fullName);
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

 private:
  friend class TypeRegistry;
  template <class T>
  friend const TypeInfo& TypeOf();

  std::type_index _index;
  std::string _fullName;
  std::string _name;
  std::string _module;
  const TypeInfo* _base = nullptr;
  bool (*_isInstance)(const Object*) = nullptr;
  std::function<std::shared_ptr<Object>()> _factory;
};

namespace detail {
TypeInfo& InternType(const std::type_info& info);
}

// Turns a demangled C++ name into the dotted form: "A::B<C::D>" -> "A.B<C.D>".
std::string DottedTypeName(std::string_view cppName);
std::string Demangle(const char* mangled);

template <class T>
const TypeInfo& TypeOf() {
  static TypeInfo& info = []() -> TypeInfo& {
    TypeInfo& t = detail::InternType(typeid(T));
    if constexpr (std::is_polymorphic_v<T> && std::is_base_of_v<Object, T>) {
      t._isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    }
    return t;
  }();
  return info;
}

// Type of the run-time object; types never named through TypeOf<T>() still get a name.
const TypeInfo& TypeOf(const std::type_info& info);

// Explicit registration (no static self-registration: static libraries drop it).
class TypeRegistry {
 public:
  template <class T, class Base = void>
  static const TypeInfo& Add(std::string module = {}) {
    TypeInfo& t = const_cast<TypeInfo&>(TypeOf<T>());
    if constexpr (!std::is_void_v<Base>) t._base = &TypeOf<Base>();
    if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Object, T> &&
                  !std::is_abstract_v<T>) {
      t._factory = [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); };
    }
    t._module = std::move(module);
    Register(t);
    return t;
  }
  // Registered types by full name, then by short name; nullptr when unknown.
  static const TypeInfo* Find(std::string_view name);
  static std::vector<const TypeInfo*> All();

 private:
  static void Register(const TypeInfo& t);
};

}  // namespace Engyn
