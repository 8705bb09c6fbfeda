#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

#define MG_GAME_NOTIFICATION_MESSAGE_TYPES(X) \
  X(FriendlyMatch, 0)                         \
  X(Achievement, 1)                           \
  X(DailyGoal, 2)

// One message of the in-game toast queue; each kind has its own view inside the toast.
class GameNotificationMessage {
 public:
  // The names are what the show and click events track.
  ORLATH_DESCRIBED_NESTED_ENUM(MessageType, int32_t, MG_GAME_NOTIFICATION_MESSAGE_TYPES)

  virtual ~GameNotificationMessage() = default;
  virtual MessageType Type() const = 0;
  // Whether the message may be shown now; a head that may not blocks the messages behind it.
  virtual bool CanAppear() const = 0;
};
#undef MG_GAME_NOTIFICATION_MESSAGE_TYPES
