#pragma once
#include <string>
#include <string_view>

#include "framework/utils/TimeSpan.hpp"

class DailyGoalProgressModel;

// What the daily goal's popups and button share: the goal's text keys, the countdown's text and
// the bar's fill position.
namespace DailyGoalTexts {

inline constexpr const char* kProgressText = "_progress_text";
inline constexpr const char* kProgressTextComplete = "_progress_text_complete";
inline constexpr const char* kDescription = "_description";
inline constexpr const char* kDescriptionComplete = "_description_complete";
// Any fill above empty shows at least this much of the bar.
inline constexpr float kMinValueProgressBar = 30.f;

// The lower-case name of the goal's type followed by the suffix; the suffix alone without a goal.
std::string Key(const DailyGoalProgressModel* model, std::string_view suffix);
// "hh:mm:ss" of the hours within the day, minutes and seconds, no sign; a span that has passed
// (negative) shows 00:00:00.
std::string Countdown(Lanternfold::Utils::TimeSpan left);
// The fill rectangle's anchored x for a fraction f of the target: -width when empty, else
// -(width - 30)(1 - f), so full is 0.
float BarX(float width, float fraction);
// progress / target in [0, 1]; 0 when the target is below 1.
float Fraction(double progress, double target);

}  // namespace DailyGoalTexts
