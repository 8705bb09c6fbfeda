#pragma once
#include <memory>

#include "game/modes/ModeServices.hpp"
#include "game/modes/ui/GameModeScreen.hpp"

class PlayerModel;

// The campaign's bundle, in its plain or its infinite-content form: the standard handlers, or the
// infinite content's where the two differ (end-level save and popup, levels, tracking, board look).
// Its handlers are given the bundle's services (the root's unless given).
class NoEventModeHandlers : public GameModeScreen {
 public:
  NoEventModeHandlers(const std::shared_ptr<PlayerModel>& playerModel, bool isInfiniteContent);
  NoEventModeHandlers(const std::shared_ptr<PlayerModel>& playerModel, bool isInfiniteContent,
                      const ModeServices& services);
};
