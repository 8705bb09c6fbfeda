/*
 * Turns the time left into label text.
 */
#include "game/social/ui/CountdownFormatter.hpp"

#include "framework/utils/TimeUtils.hpp"

int64_t CountdownFormatter::SecondsLeft() const {
  // The cast cuts toward zero: 59.9 gives 59, and -0.5 gives 0.
  return static_cast<int64_t>((_end - Lanternfold::Utils::TimeUtils::Now()).TotalSeconds());
}

void CountdownFormatter::Update() {
  if (_countdownArea) _countdownArea->SetText(Lanternfold::Utils::TimeUtils::FormatTime(SecondsLeft(), true));
}
