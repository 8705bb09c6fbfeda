#pragma once
#include <cstddef>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/attributes/AttrArena.hpp"

namespace Lanternfold::Attributes {

// Shared handle to a node of an attribute tree. The count lives in the node, so a node can hand out
// handles to itself (AsDic, AsValue) and a handle is one pointer wide.
template <class T>
class AttrPtr {
 public:
  using element_type = T;

  AttrPtr() noexcept = default;
  AttrPtr(std::nullptr_t) noexcept {}
  explicit AttrPtr(T* p) noexcept : _p(p) {
    if (_p) _p->Retain();
  }
  AttrPtr(const AttrPtr& o) noexcept : AttrPtr(o._p) {}
  AttrPtr(AttrPtr&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> AttrPtr(const AttrPtr<U>& o)
  noexcept : AttrPtr(static_cast<T*>(o._p)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> AttrPtr(AttrPtr<U>&& o)
  noexcept : _p(std::exchange(o._p, nullptr)) {}
  ~AttrPtr() {
    if (_p) _p->Release();
  }

  AttrPtr& operator=(AttrPtr o) noexcept {
    std::swap(_p, o._p);
    return *this;
  }

  // Takes over a reference the caller holds.
  static AttrPtr Adopt(T* p) noexcept {
    AttrPtr r;
    r._p = p;
    return r;
  }

  T* get() const noexcept { return _p; }
  T* operator->() const noexcept { return _p; }
  T& operator*() const noexcept { return *_p; }
  explicit operator bool() const noexcept { return _p != nullptr; }
  void reset() noexcept { AttrPtr().swap(*this); }
  // Gives up the reference without releasing it.
  T* Detach() noexcept { return std::exchange(_p, nullptr); }
  void swap(AttrPtr& o) noexcept { std::swap(_p, o._p); }

 private:
  template <class U>
  friend class AttrPtr;
  T* _p = nullptr;
};

namespace Detail {
// MakeAttr's first argument for a node placed in a document's arena; a null arena is the heap.
struct InArena {
  AttrArena* arena;
};
// The same for a view node, in a room from AttrArena::ViewRoom.
struct InView {
  void* room;
};
template <class... Args>
struct FirstIsInArena : std::false_type {};
template <class A, class... Rest>
struct FirstIsInArena<A, Rest...> : std::is_same<std::remove_cvref_t<A>, InArena> {};
template <class... Args>
struct FirstIsInView : std::false_type {};
template <class A, class... Rest>
struct FirstIsInView<A, Rest...> : std::is_same<std::remove_cvref_t<A>, InView> {};
}  // namespace Detail

// The node handle of T, made from T's constructor arguments. Nodes live only behind handles.
// MakeAttr<T>(InArena{arena}, v) places it in the arena (one constructor argument).
template <class T, class... Args>
[[nodiscard]] AttrPtr<T> MakeAttr(Args&&... args) {
  T* node;
  if constexpr (Detail::FirstIsInArena<Args...>::value) {
    static_assert(sizeof...(Args) == 2, "a node in an arena is made from one argument");
    auto refs = std::forward_as_tuple(std::forward<Args>(args)...);
    using V = std::tuple_element_t<1, std::tuple<Args&&...>>;
    if (Detail::AttrArena* arena = std::get<0>(refs).arena) {
      node = ::new (arena->NodeRoom(sizeof(T))) T(static_cast<V>(std::get<1>(refs)));
      node->EnterArena();
    } else {
      node = new T(static_cast<V>(std::get<1>(refs)));
    }
  } else if constexpr (Detail::FirstIsInView<Args...>::value) {
    static_assert(sizeof...(Args) == 2, "a view is made from one argument");
    static_assert(sizeof(T) <= Detail::AttrArena::kViewNodeMax);
    auto refs = std::forward_as_tuple(std::forward<Args>(args)...);
    using V = std::tuple_element_t<1, std::tuple<Args&&...>>;
    node = ::new (std::get<0>(refs).room) T(static_cast<V>(std::get<1>(refs)));
    node->EnterView();
  } else if constexpr (sizeof...(Args) == 0 && requires { T::NewEmpty(); }) {
    // An empty container with room for its first children in its own block.
    node = T::NewEmpty();
  } else {
    node = new T(std::forward<Args>(args)...);
  }
  node->InitFirstRef();
  return AttrPtr<T>::Adopt(node);
}

// Downcast for code that already checked the kind.
template <class U, class T>
AttrPtr<U> StaticAttrCast(const AttrPtr<T>& p) noexcept {
  return AttrPtr<U>(static_cast<U*>(p.get()));
}

}  // namespace Lanternfold::Attributes
