#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

// The methods data may call by name. A class lists them next to its fields:
//
//   template <class M> static void Methods(M& m) { m("Play", &Door::Play); m("SetSpeed", &Door::SetSpeed); }
//
// RegisterType / RegisterComponent record the list. A call from data ("Door.Play", or just
// "Play") reaches only listed methods, with no argument or one text, float, int, bool or enum
// argument; anything else is logged and refused, whatever file or bundle the call came from.
namespace Engyn {

enum class MethodArgKind : uint8_t { None, String, Float, Int, Bool, Enum };
std::span<const EnumName> EngynEnumNames(MethodArgKind*);

// The argument a call from data carries. An enum parameter takes an Enum or Int argument (its
// value) or a String one (a name the enum declares).
struct MethodArgument {
  MethodArgKind kind = MethodArgKind::None;
  std::string text;
  float number = 0.f;
  int32_t integer = 0;
  bool flag = false;

  static MethodArgument None() { return {}; }
  static MethodArgument Text(std::string s) { return {MethodArgKind::String, std::move(s)}; }
  static MethodArgument Float(float f) { return {MethodArgKind::Float, {}, f}; }
  static MethodArgument Int(int32_t i) { return {MethodArgKind::Int, {}, 0.f, i}; }
  static MethodArgument Bool(bool b) { return {MethodArgKind::Bool, {}, 0.f, 0, b}; }
  static MethodArgument EnumValue(int32_t v) { return {MethodArgKind::Enum, {}, 0.f, v}; }

  template <class V>
  void Fields(V& v) {
    v("kind", kind);
    v("string", text);
    v("float", number);
    v("int", integer);
    v("bool", flag);
  }
};

struct MethodInfo {
  std::string name;
  MethodArgKind parameter = MethodArgKind::None;
  std::span<const EnumName> (*enumNames)() = nullptr;  // for an enum parameter
  // Called with an object of the registered type and an argument already checked.
  std::function<void(Object&, const MethodArgument&)> invoke;
};

namespace detail {
template <class A>
constexpr MethodArgKind ArgKindOf() {
  using P = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>)
    return MethodArgKind::String;
  else if constexpr (std::is_same_v<P, float>)
    return MethodArgKind::Float;
  else if constexpr (std::is_same_v<P, bool>)
    return MethodArgKind::Bool;
  else if constexpr (std::is_enum_v<P>)
    return MethodArgKind::Enum;
  else if constexpr (std::is_same_v<P, int32_t>)
    return MethodArgKind::Int;
  else
    static_assert(sizeof(P) == 0, "a method data may call takes text, float, int, bool or an enum");
}

template <class A>
decltype(auto) ArgValue(const MethodArgument& a) {
  using P = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>)
    return (a.text);
  else if constexpr (std::is_same_v<P, float>)
    return a.number;
  else if constexpr (std::is_same_v<P, bool>)
    return a.flag;
  else if constexpr (std::is_enum_v<P>)
    return static_cast<P>(a.integer);
  else
    return a.integer;
}

void SetMethods(const TypeInfo& type, std::vector<MethodInfo> methods);

template <class T>
class MethodRecorder {
 public:
  template <class C, class R>
  void operator()(std::string_view name, R (C::*fn)()) {
    Add(name, MethodArgKind::None, nullptr, [fn](Object& o, const MethodArgument&) { (Self(o).*fn)(); });
  }
  template <class C, class R>
  void operator()(std::string_view name, R (C::*fn)() const) {
    Add(name, MethodArgKind::None, nullptr, [fn](Object& o, const MethodArgument&) { (Self(o).*fn)(); });
  }
  template <class C, class R, class A>
  void operator()(std::string_view name, R (C::*fn)(A)) {
    Add(name, ArgKindOf<A>(), EnumsOf<A>(),
        [fn](Object& o, const MethodArgument& a) { (Self(o).*fn)(ArgValue<A>(a)); });
  }
  template <class C, class R, class A>
  void operator()(std::string_view name, R (C::*fn)(A) const) {
    Add(name, ArgKindOf<A>(), EnumsOf<A>(),
        [fn](Object& o, const MethodArgument& a) { (Self(o).*fn)(ArgValue<A>(a)); });
  }
  std::vector<MethodInfo> methods;

 private:
  static T& Self(Object& o) { return dynamic_cast<T&>(o); }
  template <class A>
  static constexpr std::span<const EnumName> (*EnumsOf())() {
    if constexpr (std::is_enum_v<std::remove_cvref_t<A>>)
      return &EnumNamesOf<std::remove_cvref_t<A>>;
    else
      return nullptr;
  }
  void Add(std::string_view name, MethodArgKind kind, std::span<const EnumName> (*names)(),
           std::function<void(Object&, const MethodArgument&)> f) {
    methods.push_back(MethodInfo{std::string(name), kind, names, std::move(f)});
  }
};

template <class T>
void RecordMethods(const TypeInfo& type) {
  if constexpr (requires(MethodRecorder<T> & m) { T::Methods(m); }) {
    MethodRecorder<T> m;
    T::Methods(m);
    SetMethods(type, std::move(m.methods));
  }
}
}  // namespace detail

// The listed method `name` of `type` or of its nearest registered base; null when unlisted.
const MethodInfo* FindMethod(const TypeInfo& type, std::string_view name);

// Calls the listed method `method` ("Type.Method", the type given by full or short name, or
// "Method", looked up on the object's own type) on `target`. An unknown type, a target of
// another type, an unlisted method or a wrong argument is logged as an error and nothing is
// called; returns whether the call was made. An exception from the method is logged too.
bool InvokeMethod(Object& target, std::string_view method, const MethodArgument& argument = {});

}  // namespace Engyn
