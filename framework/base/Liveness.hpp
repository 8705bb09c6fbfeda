#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

// "My owner may be gone". The owner holds a Liveness member, which ends with the owner; what may
// outlive the owner (a callback, a routine, a widget pointing back) keeps a LifeGuard from it, or
// a Guarded<T>, and reads it before each use.
class LifeGuard {
 public:
  LifeGuard() = default;
  // False once the owner is destroyed (and for a guard of no owner).
  [[nodiscard]] bool Alive() const noexcept { return !_flag.expired(); }
  explicit operator bool() const noexcept { return Alive(); }

 private:
  friend class Liveness;
  explicit LifeGuard(std::weak_ptr<const void> flag) : _flag(std::move(flag)) {}
  std::weak_ptr<const void> _flag;
};

class Liveness {
 public:
  Liveness() = default;
  // A copied or assigned owner is another owner: it keeps its own flag.
  Liveness(const Liveness&) noexcept : Liveness() {}
  Liveness& operator=(const Liveness&) noexcept { return *this; }
  ~Liveness() = default;

  [[nodiscard]] LifeGuard Guard() const { return LifeGuard(_flag); }
  // Ends every guard given so far (the owner's teardown begins); later guards hold again.
  void Revoke() { _flag = std::make_shared<const char>(); }

 private:
  std::shared_ptr<const char> _flag = std::make_shared<const char>();
};

// A pointer back to an owner that has a `Life()`: none once the owner is gone.
template <class T>
class Guarded {
 public:
  Guarded() = default;
  Guarded(std::nullptr_t) {}
  Guarded(T* target, LifeGuard guard) : _target(target), _guard(std::move(guard)) {}
  template <class U>
  requires requires(U& u) { u.Life(); }
  explicit Guarded(U& owner) : _target(&owner), _guard(owner.Life().Guard()) {}
  // From a plain pointer to such an owner (none stays none), so a member reads as a pointer.
  template <class U>
  requires std::is_convertible_v<U*, T*> && requires(U* u) { u->Life(); }
  Guarded(U* owner) : _target(owner) {
    if (owner) _guard = owner->Life().Guard();
  }

  // The owner, or null once it is gone.
  [[nodiscard]] T* Get() const noexcept { return _guard.Alive() ? _target : nullptr; }
  T* operator->() const noexcept { return Get(); }
  T& operator*() const noexcept { return *Get(); }
  // Reads as the pointer it guards, so a call may take it as a plain argument.
  operator T*() const noexcept { return Get(); }

 private:
  T* _target = nullptr;
  LifeGuard _guard;
};

// Runs `body` while `alive()` holds: it is read before every resumption, and the routine ends
// (without resuming its body) once it fails.
Engyn::Routine WhileAliveIf(std::function<bool()> alive, Engyn::Routine body);

// Runs `body` while the guard holds, so the body may use its owner after each co_yield.
Engyn::Routine WhileAlive(LifeGuard guard, Engyn::Routine body);

// The same for a scene object: the routine ends once the object is destroyed.
template <class T>
Engyn::Routine WhileAlive(Engyn::Ref<T> object, Engyn::Routine body) {
  return WhileAliveIf([object = std::move(object)] { return static_cast<bool>(object); }, std::move(body));
}
