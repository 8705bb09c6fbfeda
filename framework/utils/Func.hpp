#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Lanternfold::Utils {

// A comparable delegate that returns a value, as Engyn::Action is for actions: equal when bound
// to the same object and member function, when made with the same key, or when one is a copy
// of the other. So a list can remove a function given again.
template <class R, class... Args>
class Func {
 public:
  Func() = default;
  Func(std::nullptr_t) {}

  // An anonymous function: equal only to its own copies.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Func> &&
                                              !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                              std::is_invocable_r_v<R, F&, Args...>>>
  Func(F&& f) : _fn(std::make_shared<Fn>(std::forward<F>(f))), _kind(Kind::Anonymous) {}

  template <class T, class M>
  requires std::is_member_function_pointer_v<M>
  static Func Bind(T* target, M method) {
    Func f;
    f._fn = std::make_shared<Fn>([target, method](Args... args) -> R {
      return std::invoke(method, target, std::forward<Args>(args)...);
    });
    static_assert(sizeof(M) <= sizeof(f._method));
    f._kind = Kind::Member;
    f._target = target;
    f._methodType = std::type_index(typeid(M));
    std::memcpy(f._method, &method, sizeof(M));
    return f;
  }
  template <class F>
  static Func Keyed(const void* owner, std::string key, F&& fn) {
    Func f;
    f._fn = std::make_shared<Fn>(std::forward<F>(fn));
    f._target = owner;
    f._key = std::move(key);
    f._kind = Kind::Keyed;
    return f;
  }

  // A default R when empty.
  R operator()(Args... args) const {
    if (!_fn) return R();
    return (*_fn)(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return static_cast<bool>(_fn); }

  bool operator==(const Func& o) const {
    if (_kind != o._kind) return false;
    switch (_kind) {
      case Kind::None:
        return true;
      case Kind::Anonymous:
        return _fn == o._fn;
      case Kind::Member:
        return _target == o._target && _methodType == o._methodType &&
               std::memcmp(_method, o._method, sizeof(_method)) == 0;
      case Kind::Keyed:
        return _target == o._target && _key == o._key;
    }
    return false;
  }

 private:
  using Fn = std::function<R(Args...)>;
  enum class Kind : unsigned char { None, Anonymous, Member, Keyed };

  std::shared_ptr<Fn> _fn;
  Kind _kind = Kind::None;
  const void* _target = nullptr;
  std::type_index _methodType = std::type_index(typeid(void));
  unsigned char _method[2 * sizeof(void*)] = {};
  std::string _key;
};

}  // namespace Lanternfold::Utils
