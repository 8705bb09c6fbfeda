/*
 * Relays an event to the registered scene components in registration order, keeping equal
 * references only once.
 */
#include "framework/game-event/GameEventAsset.hpp"

#include <algorithm>

#include "framework/game-event/GameEventAssetListener.hpp"

namespace Lanternfold::GameEvent {

void GameEventAsset::OnEvent(const GameEventData& data) {
  // A listener removed by an earlier one during this call is still in the copy.
  const auto listeners = _eventListeners;
  for (const auto& listener : listeners)
    if (listener) listener->OnEventRaised(*this, data);
}

void GameEventAsset::Register(const Engyn::Ref<GameEventAssetListener>& listener) {
  if (listener.IsPlainNull()) return;
  if (std::find(_eventListeners.begin(), _eventListeners.end(), listener) == _eventListeners.end())
    _eventListeners.push_back(listener);
}

void GameEventAsset::Unregister(const Engyn::Ref<GameEventAssetListener>& listener) {
  // Matches by owner, not by comparing the references as Register does; an unknown listener
  // changes nothing.
  auto it = std::find_if(_eventListeners.begin(), _eventListeners.end(),
                         [&](const auto& l) { return l.Owner() == listener.Owner(); });
  if (it != _eventListeners.end()) _eventListeners.erase(it);
}

}  // namespace Lanternfold::GameEvent
