#include "game/board/ui/TravelingEventPoints.hpp"

#include "game/shell/ui/SoundPlayer.hpp"

void TravelingEventPoints::OnTravelEnd() {
  InvokeOnComplete();
  SoundPlayer::Play(kEndSound);
}
