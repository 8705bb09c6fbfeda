/*
 * Turns an achievement's state into the row's progress bar and icon frame. ModifyVisuals runs on
 * each binding and takes both from static or const helpers that depend only on their arguments and
 * the configured sprites. No state is carried from one binding to the next.
 */
#include "game/progression/ui/AchievementsListCellProgressController.hpp"

#include <algorithm>
#include <limits>

#include "game/progression/AchievementModel.hpp"
#include "game/progression/ui/AchievementsListCellData.hpp"
#include "game/shell/ui/ProgressBar.hpp"

namespace {
// Values outside the 32-bit range stop at its nearest end: 3000000000 becomes 2147483647.
int32_t Narrow(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

// A separator has no state of its own and counts as in progress.
AchievementsVisualState AchievementsListCellProgressController::GetVisualState(
    const AchievementsListCellData& data) {
  return data.Achievement ? GetAchievementVisualState(*data.Achievement)
                          : AchievementsVisualState::InProgress;
}

std::pair<int32_t, int32_t> AchievementsListCellProgressController::BarValues(
    const AchievementModel* achievement) {
  const auto progress = achievement ? achievement->GetCurrentGoalProgress() : nullptr;
  if (!progress) return {0, 1};
  const int64_t maximum = progress->AmountRequired();
  // Capped while still 64 bits wide, then narrowed: 45 of 40 gives (40, 40), and 24 of 40 gives
  // (24, 40).
  const int64_t current = std::min(progress->CurrentAmountToDisplay(), maximum);
  // Amounts past 32 bits would wrap into a negative bar.
  return {Narrow(current), Narrow(maximum)};
}

Engyn::Ref<Engyn::Sprite> AchievementsListCellProgressController::DecoratorFor(AchievementsVisualState state,
                                                                               int32_t claimed) const {
  if (state == AchievementsVisualState::Completed) return _completedDecorator;
  // Must come before the index below, where claimed - 1 and size() - 1 would both wrap to huge
  // unsigned values. With three frames, 1 claimed gives index 0, 3 gives 2 and 5 still gives 2.
  if (claimed <= 0 || _intermediateDecorators.empty()) return _initialDecorator;
  // A chain longer than the frames drawn keeps the last frame.
  const size_t index = std::min(static_cast<size_t>(claimed - 1), _intermediateDecorators.size() - 1);
  return _intermediateDecorators[index];
}

void AchievementsListCellProgressController::ModifyVisuals(const AchievementsListCellData& data) {
  const auto [current, maximum] = BarValues(data.Achievement.get());
  if (_progressBar) _progressBar->Init(current, maximum, 0);
  // A separator has its bar set to 0 of 1 above but keeps whatever frame it had.
  if (!_achievementIconDecorator || !data.Achievement) return;
  _achievementIconDecorator->SetSprite(
      DecoratorFor(GetVisualState(data), data.Achievement->GetGoalsClaimedNum()));
}
