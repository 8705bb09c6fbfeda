#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

// Opens the running event's screen through the launcher of its event type. Until the events come
// no event runs and nothing is opened.
class EventLaunchManager : public Engyn::Behaviour {
  ENGYN_TYPE(EventLaunchManager, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  virtual void LaunchEvent() {}
};
