#pragma once
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "framework/utils/Func.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Lifecycle {

// What a registration is stored under: the registered object's address, or a copy of the
// comparable callback (equal for the same object and member, or the same key), so an
// unregistration may pass a callback made again.
class EventKey {
 public:
  EventKey() = default;

  // Keyed by the most derived object's address, whatever interface it came through.
  template <class X>
  static EventKey Of(const X* object) {
    EventKey k;
    if constexpr (std::is_polymorphic_v<X>)
      k._address = dynamic_cast<const void*>(object);
    else
      k._address = object;
    return k;
  }
  template <class... A>
  static EventKey Of(const Engyn::Action<A...>& action) {
    return OfDelegate(action);
  }
  template <class R, class... A>
  static EventKey Of(const Utils::Func<R, A...>& func) {
    return OfDelegate(func);
  }

  bool operator==(const EventKey& o) const {
    if (_delegate || o._delegate)
      return _delegate && o._delegate && _type == o._type && _equal(_delegate.get(), o._delegate.get());
    return _address == o._address;
  }
  bool operator!=(const EventKey& o) const { return !(*this == o); }

 private:
  template <class D>
  static EventKey OfDelegate(const D& d) {
    EventKey k;
    k._type = std::type_index(typeid(D));
    k._delegate = std::make_shared<const D>(d);
    k._equal = [](const void* a, const void* b) {
      return *static_cast<const D*>(a) == *static_cast<const D*>(b);
    };
    return k;
  }

  const void* _address = nullptr;
  std::type_index _type = std::type_index(typeid(void));
  std::shared_ptr<const void> _delegate;
  bool (*_equal)(const void*, const void*) = nullptr;
};

}  // namespace Lanternfold::Lifecycle
