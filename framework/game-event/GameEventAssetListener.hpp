#pragma once
#include <unordered_map>
#include <vector>

#include "framework/game-event/GameEventAsset.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::GameEvent {

// The reaction wired to an asset's events.
using EventWithParameters = Engyn::Event<const GameEventData&>;

struct Signal {
  Engyn::Ref<GameEventAsset> EventsAsset;
  EventWithParameters Target;

  Signal() = default;
  // A copy (a cloned listener) takes the asset, not the reactions wired to the original;
  // assigning keeps the reactions of the signal assigned to.
  Signal(const Signal& o) : EventsAsset(o.EventsAsset) {}
  Signal& operator=(const Signal& o) {
    EventsAsset = o.EventsAsset;
    return *this;
  }
  Signal(Signal&&) = default;
  Signal& operator=(Signal&&) = default;

  template <class V>
  void Fields(V& v) {
    v("EventsAsset", EventsAsset);
  }
};

// Maps event assets to reactions while enabled.
class GameEventAssetListener : public Engyn::Behaviour {
  ENGYN_TYPE(GameEventAssetListener, (Engyn::Behaviour))
 public:
  std::vector<Signal> _signals;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_signals", _signals);
  }

  void OnEventRaised(const GameEventAsset& asset, const GameEventData& data);

 protected:
  // Two signals naming one asset fail the enabling (ArgumentError); nothing is registered then.
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unordered_map<const GameEventAsset*, std::pair<Engyn::Ref<GameEventAsset>, Signal*>> _signalMapping;
};

}  // namespace Lanternfold::GameEvent
