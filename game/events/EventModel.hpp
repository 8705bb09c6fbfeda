#pragma once
#include <cstdint>
#include <string>

#include "framework/utils/EnumUtils.hpp"
#include "platform/engyn/core/Object.hpp"

#define MG_EVENT_TYPE_VALUES(X) \
  X(FOR_OTHER_VERSION, 0)       \
  X(LEVELS, 1)                  \
  X(TOURNAMENT, 2)
// One level event or tournament as the map's bundle choice sees it: its type, its start and end
// (seconds) and whether it runs and is finished for the player.
class EventModel : public Engyn::Object {
 public:
  ORLATH_DESCRIBED_NESTED_ENUM(EventType, int32_t, MG_EVENT_TYPE_VALUES)

  EventModel(EventType type, int64_t startTimestamp, int64_t endTimestamp)
      : StartTimestamp(startTimestamp), EndTimestamp(endTimestamp), _type(type) {}

  EventType Type() const { return _type; }

  int64_t StartTimestamp = 0;
  int64_t EndTimestamp = 0;
  bool Running = false;
  bool Finished = false;
  // The picture name of the event's trophy.
  std::string EventTrophy;

 private:
  EventType _type;
};
#undef MG_EVENT_TYPE_VALUES
