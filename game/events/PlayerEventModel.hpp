#pragma once
#include <string>

#include "game/events/EventModel.hpp"
#include "platform/engyn/core/Object.hpp"

class GameModel;

// The player's record of one event: whether its final reward was given or written off.
class PlayerEventModel : public Engyn::Object {
 public:
  struct InitializationData {
    std::string EventId;
    bool Rewarded = false;
  };

  explicit PlayerEventModel(InitializationData data)
      : EventId(std::move(data.EventId)), Rewarded(data.Rewarded) {}

  virtual EventModel::EventType Type() const = 0;
  // While the game's events hold this identifier unfinished; without a game model, kept.
  virtual bool ShouldBeSaved(const GameModel* gameModel) const;

  std::string EventId;
  bool Rewarded = false;
};
