// The title screen's tournament buttons: the events button's text, position and press, the preview
// button's schedule, and the trophies list's rows.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/events/EventTrophies.hpp"
#include "game/events/TournamentButtonRules.hpp"

namespace {

using namespace TournamentButtonRules;

// The flags are weighed in order. Offline wins over both others; online but not running gives
// Results whether discovered or not; discovered matters only while a tournament runs, where it
// separates New from Countdown.
TEST(TournamentButtonRules, TheTimerTextFollowsTheSessionAndTheRecord) {
  struct Case {
    bool online, running, discovered;
    TimerText text;
    const char* key;
  } cases[] = {
      {false, true, true, TimerText::Offline, "event_offline"},
      {false, false, false, TimerText::Offline, "event_offline"},
      {true, false, false, TimerText::Results, "event_results"},
      {true, false, true, TimerText::Results, "event_results"},
      {true, true, false, TimerText::New, "event_new"},
      {true, true, true, TimerText::Countdown, nullptr},
  };
  for (const auto& c : cases) {
    // The trace prints the three flags as digits, so "101" is online, not running, discovered.
    SCOPED_TRACE(testing::Message() << c.online << c.running << c.discovered);
    EXPECT_EQ(TimerTextFor(c.online, c.running, c.discovered), c.text);
    const char* key = TimerTextKey(TimerTextFor(c.online, c.running, c.discovered));
    // A null key in the table stands for a text that has no key. The Countdown row is the one
    // case, and there the function has to return a null pointer rather than an empty string.
    if (c.key)
      EXPECT_STREQ(key, c.key);
    else
      EXPECT_EQ(key, nullptr);
  }
}

// Showing ignores the session, while loading is showing plus being online. The second row tells
// them apart: offline with a running tournament, the position is shown but not loaded.
TEST(TournamentButtonRules, ThePositionShowsOnlyForARunningTournamentThatShowsItAndLoadsOnlyOnline) {
  struct Case {
    bool online, running, showRankingPosition, shows, loads;
  } cases[] = {
      {true, true, true, true, true},      {false, true, true, true, false},
      {true, true, false, false, false},   {true, false, true, false, false},
      {false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.online << c.running << c.showRankingPosition);
    EXPECT_EQ(ShowsPosition(c.running, c.showRankingPosition), c.shows);
    EXPECT_EQ(LoadsPosition(c.online, c.running, c.showRankingPosition), c.loads);
  }
}

// The name is looked at last. Running and not discovered gives the popup before the name counts,
// which is why two rows differ in validName alone and expect the same press.
TEST(TournamentButtonRules, APressOpensTheNoticeTheEditorTheRankingOrThePopup) {
  struct Case {
    bool online, running, discovered, validName;
    Press press;
  } cases[] = {
      // Offline nothing but the notice, whatever else holds.
      {false, true, false, true, Press::OfflineNotice},
      {false, false, true, false, Press::OfflineNotice},
      // A finished tournament, or one already opened: its ranking, behind a valid name.
      {true, false, false, true, Press::Ranking},
      {true, true, true, true, Press::Ranking},
      {true, true, true, false, Press::NameEditor},
      {true, false, true, false, Press::NameEditor},
      // Not opened yet: its popup, the name not asked for.
      {true, true, false, false, Press::EventPopup},
      {true, true, false, true, Press::EventPopup},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.online << c.running << c.discovered << c.validName);
    EXPECT_EQ(PressFor(c.online, c.running, c.discovered, c.validName), c.press);
  }
}

// HideIn is start - 2 - now, and there is no schedule unless that is above zero. ShowIn is start -
// previewTime - now, held between 0 and HideIn. With a start 7200 s ahead and a preview of 3600 s
// this gives 3600 and 7198; with a start 600 s ahead the first value would be -3000 and becomes 0.
TEST(TournamentButtonRules, ThePreviewShowsAtItsTimeAndHidesTwoSecondsBeforeTheStart) {
  // The ends of the range are there for the arithmetic: subtracting kMin from a start, or `now`
  // from kMin, does not fit in 64 bits, and signed overflow is undefined in C++. The rows expect a
  // clamped schedule or none instead.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // An arbitrary present; the starts are given relative to it, apart from the rows at the ends of
  // the range.
  const int64_t now = 1'000'000;
  struct Case {
    const char* name;
    int64_t start, previewTime;
    std::optional<PreviewSchedule> schedule;
  } cases[] = {
      {"two hours ahead, an hour's preview", now + 7200, 3600, PreviewSchedule{3600, 7198}},
      {"announced after its preview began", now + 600, 3600, PreviewSchedule{0, 598}},
      {"no preview time", now + 600, 0, PreviewSchedule{598, 598}},
      {"a negative preview time waits no later than the end", now + 600, -50, PreviewSchedule{598, 598}},
      {"one second ahead", now + 1, 3600, std::nullopt},
      {"exactly two seconds ahead", now + 2, 3600, std::nullopt},
      {"three seconds ahead", now + 3, 3600, PreviewSchedule{0, 1}},
      {"started", now - 10, 3600, std::nullopt},
      {"a start far past the range", kMax, 3600, PreviewSchedule{kMax - 3600 - now, kMax - 2 - now}},
      {"a preview time past the range", now + 600, kMax, PreviewSchedule{0, 598}},
      {"a preview time below the range", now + 600, kMin, PreviewSchedule{598, 598}},
      {"a start below the range", kMin, 3600, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = PreviewScheduleFor(c.start, c.previewTime, now);
    // An assertion, since the lines below read both optionals and may do so only when they agree.
    // When both are empty the case is done.
    ASSERT_EQ(got.has_value(), c.schedule.has_value());
    if (!got) continue;
    EXPECT_EQ(got->ShowIn, c.schedule->ShowIn);
    EXPECT_EQ(got->HideIn, c.schedule->HideIn);
  }
}

// Reduces the view data to its strings, so that a whole list can be compared with a table entry in
// one step.
std::vector<std::vector<std::string>> RowsOf(const std::vector<TrophiesViewData>& rows) {
  std::vector<std::vector<std::string>> out;
  for (const auto& row : rows) out.push_back(row.Trophies);
  return out;
}

// The number of rows is the trophies divided by the images in a row, rounded up, and at least the
// minimum. Seven by three gives three rows, above the minimum of two, so nothing is added; one
// trophy fills one row and gets an empty second. An image count of zero is taken as one trophy a
// row, which also avoids a division by zero.
TEST(EventTrophies, TrophiesAreCutIntoRowsInOrderWithEmptyRowsUpToTheMinimum) {
  using Rows = std::vector<std::vector<std::string>>;
  const std::vector<std::string> seven{"t1", "t2", "t3", "t4", "t5", "t6", "t7"};
  struct Case {
    const char* name;
    std::vector<std::string> trophies;
    int32_t imageCount, minimumRows;
    Rows rows;
  } cases[] = {
      {"seven in rows of three", seven, 3, 2, {{"t1", "t2", "t3"}, {"t4", "t5", "t6"}, {"t7"}}},
      {"none", {}, 3, 2, {{}, {}}},
      {"one, a row filled up", {"t1"}, 3, 2, {{"t1"}, {}}},
      {"exactly two rows", {"t1", "t2", "t3", "t4"}, 2, 2, {{"t1", "t2"}, {"t3", "t4"}}},
      {"a row template without images", {"t1", "t2"}, 0, 1, {{"t1"}, {"t2"}}},
      {"no minimum", {}, 3, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RowsOf(EventTrophies::Rows(c.trophies, c.imageCount, c.minimumRows)), c.rows);
  }
  // Called without a minimum, the function uses two: no trophies still give two empty rows.
  EXPECT_EQ(EventTrophies::Rows({}, 3).size(), 2u);
}

}  // namespace
