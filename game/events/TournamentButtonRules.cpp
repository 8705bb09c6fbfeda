/*
 * Decides from flags and times alone what the tournament buttons show, open and schedule, keeping
 * no state between calls.
 */
#include "game/events/TournamentButtonRules.hpp"

#include <algorithm>
#include <limits>

namespace TournamentButtonRules {
namespace {

int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t out = 0;
  if (!__builtin_sub_overflow(a, b, &out)) return out;
  // A subtraction can overflow upwards only for a negative b and downwards only for a positive
  // one, so the sign of b picks the limit.
  return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

TimerText TimerTextFor(bool online, bool running, bool discovered) {
  if (!online) return TimerText::Offline;
  if (!running) return TimerText::Results;
  return discovered ? TimerText::Countdown : TimerText::New;
}

const char* TimerTextKey(TimerText text) {
  switch (text) {
    case TimerText::Offline:
      return "event_offline";
    case TimerText::Results:
      return "event_results";
    case TimerText::New:
      return "event_new";
    case TimerText::Countdown:
      return nullptr;
  }
  return nullptr;
}

bool ShowsPosition(bool running, bool showRankingPosition) {
  return running && showRankingPosition;
}

bool LoadsPosition(bool online, bool running, bool showRankingPosition) {
  return online && ShowsPosition(running, showRankingPosition);
}

Press PressFor(bool online, bool running, bool discovered, bool validName) {
  if (!online) return Press::OfflineNotice;
  if (running && !discovered) return Press::EventPopup;
  return validName ? Press::Ranking : Press::NameEditor;
}

std::optional<PreviewSchedule> PreviewScheduleFor(int64_t startTimestamp, int64_t previewTime, int64_t now) {
  const int64_t hideIn = SaturatingSub(SaturatingSub(startTimestamp, kEndPreviewWhenMissing), now);
  if (hideIn <= 0) return std::nullopt;
  const int64_t showIn = SaturatingSub(SaturatingSub(startTimestamp, previewTime), now);
  // The return above leaves hideIn positive, which clamp needs as its upper bound. With start
  // 1000, preview time 300 and now 500 the button shows in 200 and hides in 498; at now 900 it
  // shows at once and hides in 98.
  return PreviewSchedule{std::clamp<int64_t>(showIn, 0, hideIn), hideIn};
}

}  // namespace TournamentButtonRules
