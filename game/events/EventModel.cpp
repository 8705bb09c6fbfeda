/*
 * Builds an event from a configuration row, from another event's look under new times, or from
 * bare times, and tells where it stands against the clock. Running and finished are worked out
 * from StartTimestamp and EndTimestamp at each call and stored nowhere, so no update step is
 * needed as time passes. EventsModel sorts events with CompareTo and makes server tournaments
 * through Duplicate.
 */
#include "game/events/EventModel.hpp"

#include <limits>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/TimeUtils.hpp"

using namespace Lanternfold::Attributes;

namespace {

std::string Text(const AttrDic& row, std::string_view key) {
  return row.GetValue(key)->ToString();
}

}  // namespace

EventModel::EventModel(const Attr& rowNode) {
  // Held for the whole constructor, because row is a reference into it.
  const AttrPtr<AttrDic> dic = rowNode.AsDic();
  const AttrDic& row = *dic;
  // Each of the three lists gets an entry per key even when the text is empty, so index 1 stands
  // for the keys ending in 2 in all of them.
  for (const char* key : {"tuto_explanation1", "tuto_explanation2", "tuto_explanation3"})
    TutoExplanationsTids.emplace_back(Text(row, key));
  for (const char* key : {"tuto_image1", "tuto_image2", "tuto_image3"}) TutoImages.push_back(Text(row, key));
  for (const char* key : {"tuto_subtitle1", "tuto_subtitle2", "tuto_subtitle3"})
    TutoSubtitleTids.emplace_back(Text(row, key));
  EventButtonBackground = Text(row, "button_background");
  EventId = Text(row, "id");
  StartTimestamp = row.GetValue("starting_timestamp")->ToLong();
  // Saturates rather than overflows on an out-of-range duration.
  const int64_t duration = row.GetValue("duration")->ToLong();
  // On overflow the builtin leaves the wrapped sum in EndTimestamp and the next line replaces it:
  // a start 5 below the maximum with a duration of 10 ends at the maximum. The sign of the
  // duration tells which limit was crossed.
  if (__builtin_add_overflow(StartTimestamp, duration, &EndTimestamp))
    EndTimestamp = duration > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  EventBanner = Text(row, "banner");
  EventTrophy = Text(row, "trophy");
  EventBannerText = Tid(Text(row, "banner_text_tid"));
  DescriptionTid = Tid(Text(row, "description_tid"));
  NewEventNotification = Tid(Text(row, "new_event_notification"));
  TimeLeftNotification = Tid(Text(row, "time_left_notification"));
  RibbonText = Tid(Text(row, "ribbon_text"));
  SecondsRemainingToSendNotification = row.GetValue("seconds_remaining_to_send_notification")->ToInt();
  TutoTitleTid = Tid(Text(row, "tuto_title"));
}

EventModel::EventModel(const EventModel& other, std::string newEventId, int64_t startTimestamp,
                       int64_t endTimestamp)
    : TutoExplanationsTids(other.TutoExplanationsTids),
      TutoImages(other.TutoImages),
      TutoSubtitleTids(other.TutoSubtitleTids),
      EventButtonBackground(other.EventButtonBackground),
      EventId(std::move(newEventId)),
      StartTimestamp(startTimestamp),
      EndTimestamp(endTimestamp),
      EventBanner(other.EventBanner),
      EventTrophy(other.EventTrophy),
      EventBannerText(other.EventBannerText),
      DescriptionTid(other.DescriptionTid),
      NewEventNotification(other.NewEventNotification),
      TimeLeftNotification(other.TimeLeftNotification),
      RibbonText(other.RibbonText),
      SecondsRemainingToSendNotification(other.SecondsRemainingToSendNotification),
      TutoTitleTid(other.TutoTitleTid) {}

EventModel::EventModel(std::string eventId, int64_t startTimestamp, int64_t endTimestamp)
    : EventId(std::move(eventId)), StartTimestamp(startTimestamp), EndTimestamp(endTimestamp) {}

EventModel::~EventModel() = default;

int EventModel::CompareTo(const EventModel& other) const {
  // A three-way comparison instead of a subtraction, which could overflow or be cut when narrowed
  // to int.
  const auto order = StartTimestamp <=> other.StartTimestamp;
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Kinds that do not override this give null, on which EventsModel::AddEvent stops without adding
// anything.
std::shared_ptr<EventModel> EventModel::Duplicate(const std::string&, int64_t, int64_t) const {
  return nullptr;
}

// The end is exclusive: with start 100 and end 200, 199 is running and 200 is finished. An event
// whose end equals its start never runs.
bool EventModel::IsRunning() const {
  const int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  return StartTimestamp <= now && now < EndTimestamp;
}

bool EventModel::IsFinished() const {
  return Lanternfold::Utils::TimeUtils::Timestamp() >= EndTimestamp;
}
