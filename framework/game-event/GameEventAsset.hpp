#pragma once
#include <string>
#include <vector>

#include "framework/game-event/IGameEventListener.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GameEvent {

class GameEventAssetListener;

// Stands for one event type (by its full name) and relays its events to scene components.
class GameEventAsset : public Engyn::ScriptableObject, public IGameEventListener {
  ENGYN_TYPE(GameEventAsset, (Engyn::ScriptableObject))
 public:
  std::string EventName;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("EventName", EventName);
  }

  // Walks a copy of the listeners, so they may come and go during the call.
  void OnEvent(const GameEventData& data) override;
  // Nothing when already present.
  void Register(const Engyn::Ref<GameEventAssetListener>& listener);
  void Unregister(const Engyn::Ref<GameEventAssetListener>& listener);
  size_t ListenerCount() const { return _eventListeners.size(); }

 private:
  std::vector<Engyn::Ref<GameEventAssetListener>> _eventListeners;
};

}  // namespace Lanternfold::GameEvent
