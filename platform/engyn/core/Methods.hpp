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
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

// The methods data may call by name. A class lists them next to its fields:
//
//   template <class M> static void Methods(M& m) { m("Play", &Door::Play); m("SetSpeed", &Door::SetSpeed); }
//
// RegisterType / RegisterComponent record the list. A call from data ("Door.Play", or just
// "Play") reaches only listed methods, with no argument or one text, float, int, bool or enum
// argument; anything else is logged and refused, whatever file or bundle the call came from.
//
// The same list names the methods code may reach by name (Engyn::Members), of any signature;
// those are never callable from data:
//   m.Member("Recount", &Door::Recount, Engyn::Access::NonPublic);   // instance, any parameters
//   m.Static("Defaults", &Door::Defaults, Engyn::Access::NonPublic); // a static function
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

// An annotation on a member: a shared object, so one instance may mark several members.
using Annotation = std::shared_ptr<const Object>;
using Annotations = std::vector<Annotation>;

struct MethodInfo {
  std::string name;
  MethodArgKind parameter = MethodArgKind::None;
  std::span<const EnumName> (*enumNames)() = nullptr;  // for an enum parameter
  // Called with an object of the registered type and an argument already checked.
  std::function<void(Object&, const MethodArgument&)> invoke;

  // Data may call it (the first form of the list); the other forms are for code only.
  bool fromData = true;
  Access access = Access::Public;
  bool isStatic = false;
  const TypeInfo* declaringType = nullptr;  // the class the member pointer names
  const TypeInfo* result = nullptr;         // TypeOf<void>() for none
  std::vector<const TypeInfo*> parameters;
  Annotations annotations;
  // Any listed form: `self` points to an object of the registered type (ignored when static),
  // each argument holds exactly its parameter's type (without const or reference). The
  // result is empty for void. A wrong argument count or type throws ArgumentError; what the
  // method throws passes through.
  std::function<std::any(void* self, std::span<std::any> args)> call;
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

[[noreturn]] void ThrowArgumentCount(std::string_view method, size_t expected, size_t given);
[[noreturn]] void ThrowArgumentType(std::string_view method, size_t index, const TypeInfo& expected);

template <class P>
using ParamValue = std::remove_cvref_t<P>;

template <class P>
ParamValue<P>& TakeArg(std::string_view method, std::span<std::any> args, size_t i) {
  auto* v = std::any_cast<ParamValue<P>>(&args[i]);
  if (!v) ThrowArgumentType(method, i, TypeOf<ParamValue<P>>());
  return *v;
}

template <class R, class F, class... P, size_t... I>
std::any CallWith(std::string_view method, std::span<std::any> args, F&& f, std::index_sequence<I...>) {
  if (args.size() != sizeof...(P)) ThrowArgumentCount(method, sizeof...(P), args.size());
  if constexpr (std::is_void_v<R> || !std::is_copy_constructible_v<std::remove_cvref_t<R>>) {
    // A result an any cannot hold (a routine, a unique handle) is dropped, as data calls do.
    f(static_cast<P>(TakeArg<P>(method, args, I))...);
    return {};
  } else {
    return std::any(std::remove_cvref_t<R>(f(static_cast<P>(TakeArg<P>(method, args, I))...)));
  }
}

template <class T>
class MethodRecorder {
 public:
  template <class C, class R>
  void operator()(std::string_view name, R (C::*fn)()) {
    Add(name, MethodArgKind::None, nullptr, [fn](Object& o, const MethodArgument&) { (Self(o).*fn)(); });
    Describe<C, R>(fn);
  }
  template <class C, class R>
  void operator()(std::string_view name, R (C::*fn)() const) {
    Add(name, MethodArgKind::None, nullptr, [fn](Object& o, const MethodArgument&) { (Self(o).*fn)(); });
    Describe<C, R>(fn);
  }
  template <class C, class R, class A>
  void operator()(std::string_view name, R (C::*fn)(A)) {
    Add(name, ArgKindOf<A>(), EnumsOf<A>(),
        [fn](Object& o, const MethodArgument& a) { (Self(o).*fn)(ArgValue<A>(a)); });
    Describe<C, R, A>(fn);
  }
  template <class C, class R, class A>
  void operator()(std::string_view name, R (C::*fn)(A) const) {
    Add(name, ArgKindOf<A>(), EnumsOf<A>(),
        [fn](Object& o, const MethodArgument& a) { (Self(o).*fn)(ArgValue<A>(a)); });
    Describe<C, R, A>(fn);
  }

  // Reachable by name from code only.
  template <class C, class R, class... P>
  void Member(std::string_view name, R (C::*fn)(P...), Access access = Access::NonPublic,
              Annotations annotations = {}) {
    AddCodeOnly(name, access, false, std::move(annotations));
    Describe<C, R, P...>(fn);
  }
  template <class C, class R, class... P>
  void Member(std::string_view name, R (C::*fn)(P...) const, Access access = Access::NonPublic,
              Annotations annotations = {}) {
    AddCodeOnly(name, access, false, std::move(annotations));
    Describe<C, R, P...>(fn);
  }
  template <class R, class... P>
  void Static(std::string_view name, R (*fn)(P...), Access access = Access::NonPublic,
              Annotations annotations = {}) {
    AddCodeOnly(name, access, true, std::move(annotations));
    MethodInfo& m = methods.back();
    m.declaringType = &TypeOf<T>();
    m.result = &TypeOf<R>();
    m.parameters = {&TypeOf<ParamValue<P>>()...};
    m.call = [fn, n = m.name](void*, std::span<std::any> args) {
      auto f = fn;
      return CallWith<R, decltype(f)&, P...>(n, args, f, std::index_sequence_for<P...>{});
    };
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
    MethodInfo m;
    m.name = std::string(name);
    m.parameter = kind;
    m.enumNames = names;
    m.invoke = std::move(f);
    methods.push_back(std::move(m));
  }
  void AddCodeOnly(std::string_view name, Access access, bool isStatic, Annotations annotations) {
    MethodInfo m;
    m.name = std::string(name);
    m.fromData = false;
    m.access = access;
    m.isStatic = isStatic;
    m.annotations = std::move(annotations);
    methods.push_back(std::move(m));
  }
  // The generic call and the signature of the entry just added.
  template <class C, class R, class... P, class F>
  void Describe(F fn) {
    MethodInfo& m = methods.back();
    m.declaringType = &TypeOf<C>();
    m.result = &TypeOf<R>();
    m.parameters = {&TypeOf<ParamValue<P>>()...};
    m.call = [fn, n = m.name](void* self, std::span<std::any> args) {
      C* c = static_cast<T*>(self);
      auto bound = [c, fn](P... p) -> R { return (c->*fn)(static_cast<P>(p)...); };
      return CallWith<R, decltype(bound)&, P...>(n, args, bound, std::index_sequence_for<P...>{});
    };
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

// The listed method `name` of `type` or of its nearest registered base that data may call;
// null when unlisted.
const MethodInfo* FindMethod(const TypeInfo& type, std::string_view name);
// Every method `type` itself lists (its bases' not included), in list order; empty when none.
std::span<const MethodInfo> ListedMethods(const TypeInfo& type);

// Calls the listed method `method` ("Type.Method", the type given by full or short name, or
// "Method", looked up on the object's own type) on `target`. An unknown type, a target of
// another type, an unlisted method or a wrong argument is logged as an error and nothing is
// called; returns whether the call was made. An exception from the method is logged too.
bool InvokeMethod(Object& target, std::string_view method, const MethodArgument& argument = {});

}  // namespace Engyn
