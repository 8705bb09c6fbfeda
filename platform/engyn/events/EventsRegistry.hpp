#pragma once
#include <vector>

#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

class BaseRaycaster;
class Engine;
class EventSystem;

namespace detail {
// The event systems and raycasters of one engine, in the order they were enabled.
struct EventsRegistry {
  explicit EventsRegistry(Engine&) {}
  static EventsRegistry& Current();
  std::vector<Ref<EventSystem>> systems;
  std::vector<Ref<BaseRaycaster>> raycasters;
};
}  // namespace detail

}  // namespace Engyn
