/*
 * Turns the steps of the rate prompt into analytics events. Each public method maps its enum value
 * to a text and passes it to Track, which wraps it in a dictionary and sends it. TrackRateStart
 * takes its value from the shared history instead of a parameter, so it has to run before that
 * history is updated for the new prompt.
 */
#include "game/ads-notifications/RateTracker.hpp"

#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Log.hpp"

using namespace Lanternfold;

namespace {
constexpr const char* kTag = "RateTracker";
}

void RateTracker::Track(const char* eventName, const char* field, const std::string& value) {
  // The tracker is an optional dependency; without one the events are dropped silently.
  if (!_eventTracker) return;
  auto inner = Attributes::MakeAttr<Attributes::AttrDic>();
  inner->SetValue(field, value);
  auto data = Attributes::MakeAttr<Attributes::AttrDic>();
  data->Set("rate_data", inner);
  _eventTracker->TrackEvent(eventName, data, nullptr);
}

void RateTracker::TrackRateStart() {
  // No history counts as no earlier prompt and gives "first_time".
  const RateAction last = _history ? _history->LastRateAction : RateAction::None;
  std::string reason;
  switch (last) {
    case RateAction::None:
      reason = "first_time";
      break;
    case RateAction::Postponed_Cancel:
    case RateAction::Postponed_Support:
      reason = "reminder_short";
      break;
    case RateAction::Accepted:
      reason = "reminder_long";
      break;
    default:
      // Only logged: the event below still goes out, with an empty reason.
      Base::Log::e(kTag, "Invalid rate start reason. Last action: " + std::to_string(static_cast<int>(last)));
  }
  Track("rate.start", "reason", reason);
}

void RateTracker::TrackRateStep(RateStep step) {
  std::string value;
  switch (step) {
    case RateStep::EnjoyGame:
      value = "enjoy_game";
      break;
    case RateStep::DislikeGame:
      value = "dislike_game";
      break;
    default:
      Base::Log::e(kTag, "Invalid rate step " + std::to_string(static_cast<int>(step)));
  }
  Track("rate.step", "step", value);
}

void RateTracker::TrackRateEnd(RateAction action) {
  std::string value;
  switch (action) {
    case RateAction::Accepted:
      value = "store_rating";
      break;
    case RateAction::Postponed_Support:
      value = "contact_support";
      break;
    case RateAction::Postponed_Cancel:
      value = "cancel";
      break;
    default:
      // RateAction::None lands here too, since it is not an ending; the event is still sent, with
      // an empty action.
      Base::Log::e(kTag, "Invalid rate end reason " + std::to_string(static_cast<int>(action)));
  }
  Track("rate.end", "action", value);
}
