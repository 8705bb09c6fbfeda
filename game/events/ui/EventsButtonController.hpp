#pragma once
#include <cstdint>
#include <optional>

#include "framework/base/Liveness.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class IMapLevelLoader;

// The events button, in its least form: it keeps the screen that plays the events' levels and
// shows the player's ranking position (the tournament popup it opens comes with the events).
class EventsButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(EventsButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_positionText", _positionText);
  }

  void OnAppeared() {}
  // Shown while its object is active (the preview button never shows beside it).
  bool IsDisplaying() const { return GetSceneObject().ActiveSelf(); }
  // Writes the position into the position text.
  void SetPosition(int32_t position);
  // The position last written; none before.
  const std::optional<int32_t>& ShownPosition() const { return _shownPosition; }

  // The map screen, none once it is gone.
  Guarded<IMapLevelLoader> MapLevelLoader;

 private:
  Engyn::Ref<Engyn::TextLabel> _positionText;
  std::optional<int32_t> _shownPosition;
};
