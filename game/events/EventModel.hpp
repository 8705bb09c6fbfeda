#pragma once
#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "game/shell/Tid.hpp"
#include "platform/engyn/core/Object.hpp"

#define MG_EVENT_TYPE_VALUES(X) \
  X(FOR_OTHER_VERSION, 0)       \
  X(LEVELS, 1)                  \
  X(TOURNAMENT, 2)
// One event of the calendar: a level event, a tournament, or one that needs a newer app. Its
// state follows the clock: upcoming before its start, running until its end, finished from then.
class EventModel : public Engyn::Object {
 public:
  ORLATH_DESCRIBED_NESTED_ENUM(EventType, int32_t, MG_EVENT_TYPE_VALUES)

  // The common fields of an event row; a missing key reads as an empty value.
  explicit EventModel(const Lanternfold::Attributes::Attr& row);
  // A copy of another event's look under a new identity; RewardConfig and Status are not copied.
  EventModel(const EventModel& other, std::string newEventId, int64_t startTimestamp, int64_t endTimestamp);
  // An event known by its times alone (the look empty).
  EventModel(std::string eventId, int64_t startTimestamp, int64_t endTimestamp);
  ~EventModel() override;

  virtual EventType Type() const = 0;
  // Earlier start first: negative, zero or positive as this one starts before, with or after the
  // other (the starts compared as 64-bit numbers, so far-apart starts keep their order).
  virtual int CompareTo(const EventModel& other) const;
  // A copy for a server tournament; none for kinds that make none.
  virtual std::shared_ptr<EventModel> Duplicate(const std::string& tournamentId, int64_t startTimeStamp,
                                                int64_t endTimeStamp) const;

  // Read from the clock (server time) at each ask.
  bool IsRunning() const;
  bool IsFinished() const;

  std::vector<Tid> TutoExplanationsTids;
  std::vector<std::string> TutoImages;
  std::vector<Tid> TutoSubtitleTids;
  // Set for server tournaments only.
  std::string RewardConfig;
  std::string Status;
  std::string EventButtonBackground;
  std::string EventId;
  int64_t StartTimestamp = 0;
  int64_t EndTimestamp = 0;
  std::string EventBanner;
  // The picture name of the event's trophy.
  std::string EventTrophy;
  Tid EventBannerText;
  Tid DescriptionTid;
  Tid NewEventNotification;
  Tid TimeLeftNotification;
  Tid RibbonText;
  int32_t SecondsRemainingToSendNotification = 0;
  Tid TutoTitleTid;
};
#undef MG_EVENT_TYPE_VALUES

// Whether a look-up passes over finished events.
enum class CheckIfEventEnded : int32_t { TRUE = 0, FALSE = 1 };
