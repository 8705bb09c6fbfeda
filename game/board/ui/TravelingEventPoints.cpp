#include "game/board/ui/TravelingEventPoints.hpp"

#include "game/shell/ui/SoundPlayer.hpp"

void TravelingEventPoints::OnTravelEnd() {
  // The point counts as it reaches the counter: a particle pays on the arrival, before it finishes.
  InvokeOnStartArrival();
  InvokeOnComplete();
  SoundPlayer::Play(kEndSound);
}
