/*
 * Copies the given visual into the flight's container at the visual's own size, hides it with a
 * sound when travel ends, and passes the start and end of arrival on as two separate signals.
 */
#include "game/board-screens/ui/TravelingCoin.hpp"

#include "game/shell/ui/SoundPlayer.hpp"

void TravelingCoin::SetupImplementation(const Engyn::Ref<Engyn::RectTransform>& visualReference) {
  if (visualReference)
    CopyInto(_visualContainer, Engyn::Ref<Engyn::SceneObject>(&visualReference->GetSceneObject()),
             TransformExtension::Size(*visualReference));
  // Points already in the trail would otherwise be drawn with the new flight.
  if (_traiLine) _traiLine->Clear();
}

void TravelingCoin::OnTravelEnd() {
  if (_visualContainer) _visualContainer->GetSceneObject().SetActive(false);
  SoundPlayer::Play("sfx_coin_collected_01");
}

void TravelingCoin::OnArrivalStart(float) {
  InvokeOnStartArrival();
}

void TravelingCoin::OnArrivalEnd() {
  InvokeOnComplete();
}
