#pragma once
#include "framework/base/Liveness.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

class IMapLevelLoader;

// The events button, in its least form: it keeps the screen that plays the events' levels and
// refreshes nothing yet (the tournament popup it opens comes with the events).
class EventsButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(EventsButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void OnAppeared() {}

  // The map screen, none once it is gone.
  Guarded<IMapLevelLoader> MapLevelLoader;
};
