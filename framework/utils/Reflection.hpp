#pragma once
#include <any>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Members.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Utils {

namespace detail {
template <class... P>
inline constexpr bool FirstIsTypes = false;
template <class F, class... R>
inline constexpr bool FirstIsTypes<F, R...> =
    std::is_same_v<std::decay_t<F>, std::vector<const Engyn::TypeInfo*>>;
}  // namespace detail

// Members of a type reached by name, non-public ones included. Only what the type lists in
// its member descriptor, Fields walk or Methods list can be reached. Arguments and values
// must be of the member's exact type (a text literal counts as std::string). Main thread.
class Reflection {
 public:
  using ParameterTypes = std::vector<const Engyn::TypeInfo*>;

  // The instance fields of a type, public and not, its own then inherited ones.
  static std::vector<const Engyn::MemberInfo*> GetAllFields(const Engyn::TypeInfo& type);

  // T's non-public method of that name (and parameter types), static or instance; throws
  // "Private method not found" when there is none.
  template <class T>
  static const Engyn::MemberInfo& GetMethod(std::string_view methodName) {
    return Found(FindMethod(Engyn::MembersOf<T>(), methodName, nullptr));
  }
  template <class T>
  static const Engyn::MemberInfo& GetMethod(std::string_view methodName,
                                            const ParameterTypes& parametersTypes) {
    return Found(FindMethod(Engyn::MembersOf<T>(), methodName, &parametersTypes));
  }

  // Calls the method (of several of that name, the one the arguments fit); every failure of
  // the lookup or the call is ignored.
  template <class T, class... P>
  requires(!detail::FirstIsTypes<P...>) static void CallPrivateVoidMethod(T* instance,
                                                                          std::string_view methodName,
                                                                          P&&... parameters) {
    try {
      Invoke<T>(nullptr, methodName, instance, std::forward<P>(parameters)...);
    } catch (...) {
    }
  }
  template <class T, class... P>
  static void CallPrivateVoidMethod(T* instance, std::string_view methodName,
                                    const ParameterTypes& parametersTypes, P&&... parameters) {
    try {
      Invoke<T>(&parametersTypes, methodName, instance, std::forward<P>(parameters)...);
    } catch (...) {
    }
  }

  // The method's result as R (none stays none); `defaultReturn` on any failure, a missing
  // method included.
  template <class T, class R, class... P>
  static R CallPrivateMethod(T* instance, std::string_view methodName, R defaultReturn, P&&... parameters) {
    try {
      std::any result = Invoke<T>(nullptr, methodName, instance, std::forward<P>(parameters)...);
      if (!result.has_value()) {
        if constexpr (IsNullable<R>()) return R{};
        return defaultReturn;
      }
      if (R* r = std::any_cast<R>(&result)) return std::move(*r);
    } catch (...) {
    }
    return defaultReturn;
  }

  // Writes T's non-public field, static or instance; nothing when there is none. A value of
  // another type than the field's throws ArgumentError.
  template <class T, class R>
  static void SetPrivateField(T* instance, std::string_view fieldName, R value) {
    const Engyn::MemberInfo* f = Find(Engyn::MembersOf<T>(), Engyn::MemberKind::Field, fieldName);
    if (!f || !f->set) return;
    if (!f->isStatic && !instance) throw Engyn::ArgumentNullError("instance");
    if (!f->set(instance, std::any(std::move(value))))
      throw Engyn::ArgumentError("Field " + std::string(fieldName) + " is of type " + f->type->FullName() +
                                 ", not " + Engyn::TypeOf<R>().FullName() + ".");
  }

  // T's non-public field, static or instance, as R; R's default when there is none or it
  // holds none. A field of another type than R throws InvalidCastError.
  template <class T, class R>
  static R GetPrivateField(T* instance, std::string_view fieldName) {
    return Read<R>(Find(Engyn::MembersOf<T>(), Engyn::MemberKind::Field, fieldName), instance, fieldName);
  }

  // T's instance property, public or not, as R; R's default when there is none or it holds
  // none.
  template <class T, class R>
  static R GetPrivateProperty(T* instance, std::string_view fieldName) {
    return Read<R>(Find(Engyn::MembersOf<T>(), Engyn::MemberKind::Property, fieldName), instance, fieldName);
  }

 private:
  template <class R>
  static constexpr bool IsNullable() {
    return std::is_pointer_v<R> || std::is_null_pointer_v<R> || requires(R r) {
      r = nullptr;
    };
  }
  template <class P>
  static std::any Arg(P&& p) {
    using D = std::decay_t<P>;
    if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
      return std::any(std::string(p));
    else if constexpr (std::is_same_v<D, std::string_view>)
      return std::any(std::string(p));
    else
      return std::any(D(std::forward<P>(p)));
  }
  // The method of those types, else of the arguments' types, else the first of that name.
  template <class T, class... P>
  static std::any Invoke(const ParameterTypes* types, std::string_view name, T* instance, P&&... parameters) {
    std::vector<std::any> args;
    args.reserve(sizeof...(P));
    (args.push_back(Arg(std::forward<P>(parameters))), ...);
    const Engyn::MemberInfo* m = nullptr;
    if (types) {
      m = &GetMethod<T>(name, *types);
    } else {
      ParameterTypes given;
      for (const std::any& a : args) given.push_back(&Engyn::TypeOf(a.type()));
      m = FindMethod(Engyn::MembersOf<T>(), name, &given);
      if (!m) m = &GetMethod<T>(name);
    }
    if (!m->isStatic && !instance) throw Engyn::ArgumentNullError("instance");
    return m->call(m->isStatic ? nullptr : static_cast<void*>(instance), args);
  }
  template <class R, class T>
  static R Read(const Engyn::MemberInfo* m, T* instance, std::string_view name) {
    if (!m || !m->get) return R{};
    if (!m->isStatic && !instance) throw Engyn::ArgumentNullError("instance");
    std::any v = m->get(m->isStatic ? nullptr : static_cast<void*>(instance));
    if (!v.has_value()) return R{};
    if (R* r = std::any_cast<R>(&v)) return std::move(*r);
    throw Engyn::InvalidCastError("Member " + std::string(name) + " is of type " + m->type->FullName() +
                                  ", not " + Engyn::TypeOf<R>().FullName() + ".");
  }

  static const Engyn::MemberInfo& Found(const Engyn::MemberInfo* m);
  static const Engyn::MemberInfo* FindMethod(const std::vector<Engyn::MemberInfo>& members,
                                             std::string_view name, const ParameterTypes* parameters);
  // Fields: non-public, static or instance; properties: instance, public or not.
  static const Engyn::MemberInfo* Find(const std::vector<Engyn::MemberInfo>& members, Engyn::MemberKind kind,
                                       std::string_view name);
};

}  // namespace Lanternfold::Utils
