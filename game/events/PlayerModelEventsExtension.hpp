#pragma once

class PlayerModel;

// The player's event points.
class PlayerModelEventsExtension {
 public:
  // EVENT_POINTS and CURRENT_LEVEL_EVENT_POINTS to 0.
  static void ResetEventPoints(PlayerModel& playerModel);
};
