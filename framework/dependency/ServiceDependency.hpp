#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/dependency/IllegalDependencyConfigurationException.hpp"
#include "framework/dependency/Instances.hpp"
#include "framework/dependency/MissingDependencyException.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Dependency {

// The mark of an injected member or initializer parameter.
struct ServiceDependencyAttribute {
  bool Inject = true;
  std::optional<std::string> Tag = std::nullopt;
  bool Required = false;
  // Fill a std::vector member with every instance of its element type.
  bool AsList = false;
};

inline ServiceDependencyAttribute RequiredDependency(std::optional<std::string> tag = std::nullopt) {
  return {.Tag = std::move(tag), .Required = true};
}
inline ServiceDependencyAttribute OptionalDependency(std::optional<std::string> tag = std::nullopt) {
  return {.Tag = std::move(tag), .Required = false};
}

template <class T>
class InjectionDescriptor;

namespace detail {
struct InjectionVisit;
template <class C>
void VisitLevel(C& instance, InjectionVisit& visit);
}  // namespace detail

// Member injection. A class declares its injected members, next to them, in one static
// descriptor function:
//
//   class Manager : public Base, public IManager {
//    public:
//     static void DescribeDependencies(InjectionDescriptor<Manager>& d) {
//       d.Base<Base>();                                   // Base's own descriptor
//       d.Property(&Manager::Scheduler, &Manager::SetScheduler, RequiredDependency());
//       d.Field(&Manager::_http, RequiredDependency("unsafe"));
//       d.Field(&Manager::_plugins, {.AsList = true});  // std::vector<std::shared_ptr<IPlugin>>
//       d.Initializer(&Manager::Init);                   // private, no parameters
//     }
//   };
//
// A level is visited as: its properties, its fields, its base level, then its initializers, so
// every member is filled before the first initializer runs and initializers run from the
// root-most level down. A class without its own function uses the nearest base's. A member is
// filled only while empty: a null pointer, an empty list, or a value equal to its default.
// Injection uses the descriptor of the class named when binding (ToSingle<Foo>, or the type a
// factory returns), not a more derived runtime class.
class ServiceDependency {
 public:
  static inline bool Enabled = true;
  static inline bool AutoInject = true;

  // Makes an object for a member type when nothing provided fits.
  using CreateFunc = std::function<ObjectPtr(const Engyn::TypeInfo&)>;

  template <class T>
  static void Process(IResolutionContainer& container, T& instance);
  // Injection without a container: the first provided object of the member's type, else create.
  template <class T>
  static void Populate(T& instance, std::span<const ObjectPtr> provided = {}, const CreateFunc& create = {});
};

template <class T>
concept Injectable = requires {
  &T::DescribeDependencies;
};

namespace detail {

struct InjectionVisit {
  IResolutionContainer* container = nullptr;  // none for Populate
  std::span<const ObjectPtr> provided;
  const ServiceDependency::CreateFunc* create = nullptr;
  const Engyn::Object& instance;
};

template <class F>
struct DescriptorOwner;
template <class C>
struct DescriptorOwner<void (*)(InjectionDescriptor<C>&)> {
  using Type = C;
};

// The class whose descriptor describes T (T itself or the nearest base that has one).
template <Injectable T>
using DescribedClass = typename DescriptorOwner<decltype(&T::DescribeDependencies)>::Type;

template <class V>
struct MemberKind {
  using Key = V;  // a plain value, boxed
};
template <ServiceType X>
struct MemberKind<std::shared_ptr<X>> {
  using Key = X;
};
template <class V>
using KeyTypeOf = typename MemberKind<V>::Key;

template <class V>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class V>
bool IsEmptyMember(const V& value) {
  if constexpr (requires { value == nullptr; }) {
    return value == nullptr;
  } else if constexpr (IsVector<V>::value) {
    return value.empty();
  } else {
    static_assert(std::equality_comparable<V>, "an injected value member needs == to tell its default");
    return value == V{};
  }
}

// The type a Missing error names: the service or value type (the element type for lists).
template <class V>
const Engyn::TypeInfo& MissingType() {
  if constexpr (IsVector<V>::value) {
    return Engyn::TypeOf<KeyTypeOf<typename V::value_type>>();
  } else {
    return Engyn::TypeOf<KeyTypeOf<V>>();
  }
}

template <class V>
[[nodiscard]] bool TryConvert(const ObjectPtr& obj, V& out) {
  using Key = KeyTypeOf<V>;
  if (!IsInstanceOf<Key>(obj.get())) return false;
  out = FromObject<Key>(obj);
  return true;
}

template <class V, class Get, class Set>
void Populate(const ServiceDependencyAttribute& mark, InjectionVisit& visit, Get& get, Set& set) {
  if (!IsEmptyMember<V>(get())) return;
  for (const auto& candidate : visit.provided) {
    V value{};
    if (TryConvert<V>(candidate, value)) {
      set(std::move(value));
      return;
    }
  }
  if (visit.create && *visit.create) {
    if (ObjectPtr made = (*visit.create)(Engyn::TypeOf<KeyTypeOf<V>>())) {
      set(FromObject<KeyTypeOf<V>>(made));
      return;
    }
  }
  if (mark.Required) throw MissingDependencyException(MissingType<V>(), visit.instance);
}

// The injection rule for one member or parameter slot.
template <class V, class Get, class Set>
void ApplyRule(const ServiceDependencyAttribute& mark, InjectionVisit& visit, Get&& get, Set&& set) {
  if (!visit.container) return Populate<V>(mark, visit, get, set);
  if (!IsEmptyMember<V>(get())) return;
  bool stored = false;
  if (ServiceDependency::AutoInject && mark.Inject) {
    if (mark.AsList) {
      if constexpr (IsVector<V>::value) {
        using Key = KeyTypeOf<typename V::value_type>;
        V list;
        visit.container->ResolveListCoroutine(BindingKey::Create<Key>(mark.Tag),
                                              [&list](const ObjectPtr& obj) {
                                                list.push_back(FromObject<Key>(obj));
                                                return true;
                                              });
        // A required list that found nothing stays empty, which counts as none.
        stored = !(list.empty() && mark.Required);
        if (stored) set(std::move(list));
      } else {
        throw IllegalDependencyConfigurationException(visit.instance);
      }
    } else {
      using Key = KeyTypeOf<V>;
      ObjectPtr obj = visit.container->Resolve(BindingKey::Create<Key>(mark.Tag));
      if constexpr (ServiceType<Key>) {
        set(FromObject<Key>(obj));
      } else if (obj) {
        set(FromObject<Key>(obj));
      }
      stored = obj != nullptr;
    }
  }
  if (!stored && mark.Required) throw MissingDependencyException(MissingType<V>(), visit.instance);
}

template <class T, class C, class... P, size_t... I>
void CallInitializer(T& instance, void (C::*method)(P...),
                     const std::array<ServiceDependencyAttribute, sizeof...(P)>& marks, InjectionVisit& visit,
                     std::index_sequence<I...>) {
  std::tuple<std::decay_t<P>...> args;
  (ApplyRule<std::decay_t<P>>(
       marks[I], visit, [&]() -> const auto& { return std::get<I>(args); },
       [&](std::decay_t<P> value) { std::get<I>(args) = std::move(value); }),
   ...);
  (instance.*method)(std::get<I>(args)...);
}

}  // namespace detail

template <class T>
class InjectionDescriptor {
 public:
  // Visit B's descriptor after this level's members and before its initializers.
  template <class B>
  void Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>: B must be a base class");
    if constexpr (Injectable<B>) {
      _base = [](T& instance, detail::InjectionVisit& visit) {
        detail::VisitLevel<detail::DescribedClass<B>>(instance, visit);
      };
    }
  }

  template <class V, class C>
  void Field(V C::*member, ServiceDependencyAttribute mark) {
    static_assert(std::is_base_of_v<C, T>);
    _fields.push_back([member, mark = std::move(mark)](T& instance, detail::InjectionVisit& visit) {
      V& slot = instance.*member;
      detail::ApplyRule<V>(
          mark, visit, [&]() -> const V& { return slot; }, [&](V value) { slot = std::move(value); });
    });
  }

  // A member reached through a getter and a setter (the setter may act on the change).
  template <class Getter, class Setter>
  void Property(Getter getter, Setter setter, ServiceDependencyAttribute mark) {
    using V = std::remove_cvref_t<std::invoke_result_t<Getter&, T&>>;
    _properties.push_back(
        [getter, setter, mark = std::move(mark)](T& instance, detail::InjectionVisit& visit) {
          detail::ApplyRule<V>(
              mark, visit, [&]() -> V { return std::invoke(getter, instance); },
              [&](V value) { std::invoke(setter, instance, std::move(value)); });
        });
  }

  // A scene component bound as a service (the screen stack, the layers) held weakly by what it
  // holds: filled while it reads none, and it keeps no handle on its holder.
  template <class X, class C>
  void WeakField(Engyn::WeakRef<X> C::*member, ServiceDependencyAttribute mark) {
    static_assert(std::is_base_of_v<C, T>);
    Property(
        [member](T& instance) {
          Engyn::Ref<X> held = (instance.*member).Lock();
          return held ? std::shared_ptr<X>(held.Owner(), held.Get()) : std::shared_ptr<X>();
        },
        [member](T& instance, std::shared_ptr<X> value) {
          instance.*member = Engyn::Ref<X>(std::move(value));
        },
        std::move(mark));
  }

  // An initializer method; each parameter needs its own mark and is filled like a member.
  template <class C, class... P, class... M>
  void Initializer(void (C::*method)(P...), M... marks) {
    static_assert(std::is_base_of_v<C, T>);
    static_assert(sizeof...(P) == sizeof...(M), "All Initializer parameters must be marked as dependencies");
    std::array<ServiceDependencyAttribute, sizeof...(P)> all{ServiceDependencyAttribute(std::move(marks))...};
    _initializers.push_back([method, all](T& instance, detail::InjectionVisit& visit) {
      detail::CallInitializer(instance, method, all, visit, std::index_sequence_for<P...>());
    });
  }

 private:
  template <class C>
  friend void detail::VisitLevel(C& instance, detail::InjectionVisit& visit);

  using Step = std::function<void(T&, detail::InjectionVisit&)>;
  std::vector<Step> _properties;
  std::vector<Step> _fields;
  Step _base;
  std::vector<Step> _initializers;
};

namespace detail {

template <class C>
const InjectionDescriptor<C>& DescriptorOf() {
  static const InjectionDescriptor<C> descriptor = [] {
    InjectionDescriptor<C> d;
    C::DescribeDependencies(d);
    return d;
  }();
  return descriptor;
}

template <class C>
void VisitLevel(C& instance, InjectionVisit& visit) {
  const InjectionDescriptor<C>& d = DescriptorOf<C>();
  try {
    for (const auto& step : d._properties) step(instance, visit);
    for (const auto& step : d._fields) step(instance, visit);
    if (d._base) d._base(instance, visit);
    for (const auto& step : d._initializers) step(instance, visit);
  } catch (const MissingDependencyException&) {
    throw;
  } catch (...) {
    // Wrapped once per level, so a base level's failure arrives wrapped by each level above it.
    throw IllegalDependencyConfigurationException(visit.instance, std::current_exception());
  }
}

}  // namespace detail

template <class T>
void ServiceDependency::Process(IResolutionContainer& container, T& instance) {
  static_assert(std::is_base_of_v<Engyn::Object, T>);
  if constexpr (Injectable<T>) {
    if (!Enabled) return;
    detail::InjectionVisit visit{&container, {}, nullptr, instance};
    detail::VisitLevel<detail::DescribedClass<T>>(instance, visit);
  }
}

template <class T>
void ServiceDependency::Populate(T& instance, std::span<const ObjectPtr> provided, const CreateFunc& create) {
  static_assert(std::is_base_of_v<Engyn::Object, T>);
  if constexpr (Injectable<T>) {
    detail::InjectionVisit visit{nullptr, provided, &create, instance};
    detail::VisitLevel<detail::DescribedClass<T>>(instance, visit);
  }
}

namespace detail {
// Member injection of an instance made as a TImpl.
template <class TImpl>
void InjectAs(IResolutionContainer& container, Engyn::Object& instance) {
  if constexpr (ServiceType<TImpl> && Injectable<TImpl>) {
    ServiceDependency::Process(container, dynamic_cast<TImpl&>(instance));
  }
}
using Injector = void (*)(IResolutionContainer&, Engyn::Object&);

}  // namespace detail

}  // namespace Lanternfold::Dependency
