#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engyn/core/DelegateIdentity.hpp"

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
  Func(F&& f)
      : _fn(std::make_shared<Fn>(std::forward<F>(f))), _id(Engyn::DelegateIdentity::Anonymous(_fn.get())) {}

  template <class T, class M>
  requires std::is_member_function_pointer_v<M>
  static Func Bind(T* target, M method) {
    Func f;
    f._fn = std::make_shared<Fn>([target, method](Args... args) -> R {
      return std::invoke(method, target, std::forward<Args>(args)...);
    });
    f._id = Engyn::DelegateIdentity::Member(target, method);
    return f;
  }
  template <class F>
  static Func Keyed(const void* owner, std::string key, F&& fn) {
    Func f;
    f._fn = std::make_shared<Fn>(std::forward<F>(fn));
    f._id = Engyn::DelegateIdentity::Keyed(owner, std::move(key));
    return f;
  }

  // A default R when empty.
  R operator()(Args... args) const {
    if (!_fn) return R();
    return (*_fn)(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return static_cast<bool>(_fn); }

  bool operator==(const Func& o) const { return _id == o._id; }

 private:
  using Fn = std::function<R(Args...)>;
  std::shared_ptr<Fn> _fn;
  Engyn::DelegateIdentity _id;
};

}  // namespace Lanternfold::Utils
