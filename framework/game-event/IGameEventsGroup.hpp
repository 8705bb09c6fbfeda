#pragma once
#include <vector>

#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GameEvent {

class GameEventAsset;

// A list of event assets registered with the dispatcher as a whole.
class IGameEventsGroup {
 public:
  virtual ~IGameEventsGroup() = default;
  virtual const std::vector<Engyn::Ref<GameEventAsset>>& Events() const = 0;
};

}  // namespace Lanternfold::GameEvent
