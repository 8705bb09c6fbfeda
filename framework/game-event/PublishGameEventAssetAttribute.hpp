#pragma once

namespace Lanternfold::GameEvent {

// Marks an event class for which the authors' tools make an event asset; no run-time effect.
struct PublishGameEventAssetAttribute {};

}  // namespace Lanternfold::GameEvent
