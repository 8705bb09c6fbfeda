#pragma once
#include <cstdint>
#include <optional>

// The choices of the title screen's tournament buttons, apart from the buttons that show them.
namespace TournamentButtonRules {

// The preview ends this long before its tournament starts.
inline constexpr int64_t kEndPreviewWhenMissing = 2;

// The text under the events button while it shows a tournament.
enum class TimerText { Offline, Results, New, Countdown };

// Offline whatever the tournament; a finished one (none running) its results; a running one
// "new" until the player has opened it, then its countdown.
TimerText TimerTextFor(bool online, bool running, bool discovered);

// The localisation key of a timer text; none for the countdown, which the counter writes.
const char* TimerTextKey(TimerText text);

// The position under the button shows only for a running tournament that shows positions, and
// is asked for only online.
bool ShowsPosition(bool running, bool showRankingPosition);
bool LoadsPosition(bool online, bool running, bool showRankingPosition);

// What a press of the events button opens.
enum class Press { OfflineNotice, NameEditor, Ranking, EventPopup };

// Offline only the notice; a finished or already opened tournament its ranking, or the name
// editor first when the player's name would not stand in it; an unopened one its popup.
Press PressFor(bool online, bool running, bool discovered, bool validName);

// When the preview button shows and hides, in seconds from now.
struct PreviewSchedule {
  int64_t ShowIn = 0;
  int64_t HideIn = 0;
};

// None when the preview's end (the start less kEndPreviewWhenMissing) is not ahead. The show
// waits for the preview time, never before now nor past the end; the arithmetic saturates, so an
// announced start or preview time out of range gives no wrapped wait.
std::optional<PreviewSchedule> PreviewScheduleFor(int64_t startTimestamp, int64_t previewTime, int64_t now);

}  // namespace TournamentButtonRules
