/*
 * Turns a goal's progress and remaining time into what the widgets show, bringing a missing goal,
 * negative time, a zero target or overfull progress into range.
 */
#include "game/progression/ui/DailyGoalTexts.hpp"

#include <algorithm>
#include <cstdio>

#include "framework/utils/EnumUtils.hpp"
#include "game/progression/DailyGoalDataModel.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"

namespace DailyGoalTexts {

std::string Key(const DailyGoalProgressModel* model, std::string_view suffix) {
  std::string key;
  if (model) {
    if (const auto goal = model->CurrentDailyGoal())
      key = Lanternfold::Utils::EnumUtils<DailyGoalType>::GetDescription(goal->Type);
  }
  key += suffix;
  return key;
}

std::string Countdown(Lanternfold::Utils::TimeSpan left) {
  if (left.Ticks() < 0) left = Lanternfold::Utils::TimeSpan();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
  return text;
}

float BarX(float width, float fraction) {
  // Kept apart from the formula, which at 0 would still leave 30 of the bar visible: a width of
  // 330 gives -330 here, -300 there.
  if (fraction <= 0.f) return -width;
  return -(width - kMinValueProgressBar) * (1.f - std::min(fraction, 1.f));
}

float Fraction(double progress, double target) {
  // Also keeps a zero target out of the division.
  if (target < 1) return 0.f;
  return static_cast<float>(std::clamp(progress / target, 0.0, 1.0));
}

}  // namespace DailyGoalTexts
