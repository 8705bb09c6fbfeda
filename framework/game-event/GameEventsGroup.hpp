/*
 * Holds a list of event assets as a data asset and hands it out through the group interface, for
 * registration as a whole.
 */
#pragma once
#include <vector>

#include "framework/game-event/GameEventAsset.hpp"
#include "framework/game-event/IGameEventsGroup.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"

namespace Lanternfold::GameEvent {

class GameEventsGroup : public Engyn::ScriptableObject, public IGameEventsGroup {
  ENGYN_TYPE(GameEventsGroup, (Engyn::ScriptableObject))
 public:
  static constexpr const char* MenuName = "Orlath/Game/EventsGroup";

  std::vector<Engyn::Ref<GameEventAsset>> EventAssets;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("EventAssets", EventAssets);
  }

  // Hands out the live list: an asset taken out while a dispatcher holds the group is missed when
  // the group is unregistered.
  const std::vector<Engyn::Ref<GameEventAsset>>& Events() const override { return EventAssets; }
};

}  // namespace Lanternfold::GameEvent
