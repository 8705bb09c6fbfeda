/*
 * Links a component to its event assets while it is enabled. Enabling maps each asset to its
 * signal and then registers with the assets; a raised event finds its signal through that map, and
 * disabling unregisters from the same assets.
 */
#include "framework/game-event/GameEventAssetListener.hpp"

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::GameEvent {

void GameEventAssetListener::OnEnable() {
  _signalMapping.clear();
  for (auto& signal : _signals) {
    if (signal.EventsAsset.IsPlainNull()) continue;
    const GameEventAsset* key = signal.EventsAsset.Get();
    if (_signalMapping.count(key)) {
      _signalMapping.clear();
      throw Engyn::ArgumentError("An item with the same key has already been added. Key: " +
                                 signal.EventsAsset->Name());
    }
    // The map keeps a pointer into _signals, so that vector must not grow, shrink or be replaced
    // while the component is enabled.
    _signalMapping.emplace(key, std::make_pair(signal.EventsAsset, &signal));
  }
  Engyn::Ref<GameEventAssetListener> self{this};
  for (auto& [key, entry] : _signalMapping)
    if (entry.first) entry.first->Register(self);
}

void GameEventAssetListener::OnDisable() {
  Engyn::Ref<GameEventAssetListener> self{this};
  for (auto& [key, entry] : _signalMapping)
    if (entry.first) entry.first->Unregister(self);
}

void GameEventAssetListener::OnEventRaised(const GameEventAsset& asset, const GameEventData& data) {
  auto found = _signalMapping.find(&asset);
  if (found != _signalMapping.end()) found->second.second->Target.Raise(data);
}

}  // namespace Lanternfold::GameEvent
