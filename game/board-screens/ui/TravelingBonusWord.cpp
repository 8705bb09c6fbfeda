/*
 * Dresses a pill as a given word label, then shrinks and fades it over the trip. Setup must run
 * first, as it makes the label copy that OnTravelStart fades.
 */
#include "game/board-screens/ui/TravelingBonusWord.hpp"

#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"

void TravelingBonusWord::Setup(const Engyn::Ref<Engyn::TextLabel>& wordLabel) {
  if (!wordLabel) return;
  auto rect = wordLabel->GetComponent<Engyn::RectTransform>();
  // A label without a RectTransform gives a zero size, which the pill and the copy then receive.
  const Engyn::Vector2 size = rect ? TransformExtension::Size(*rect) : Engyn::Vector2{};
  if (auto pillRect = _pill ? _pill->GetComponent<Engyn::RectTransform>() : nullptr) {
    TransformExtension::SetSize(*pillRect, size);
    // The preview's background follows the board's colour; the pill takes it along.
    Engyn::Transform* previewBackground = wordLabel->GetTransform().Parent();
    if (auto image = previewBackground ? previewBackground->GetComponent<Engyn::Image>() : nullptr)
      _pill->SetColor(image->GetColor());
  }
  _wordLabel = CopyInto(_labelContainer, wordLabel, size);
}

void TravelingBonusWord::OnTravelStart(float animTime) {
  // InExpo changes little at first and most near the end, so the word stays readable for much of
  // the trip.
  if (_labelContainer)
    Own(Engyn::tween::LocalScale(*_labelContainer, 0.3f, animTime))->SetEase(Engyn::Ease::InExpo);
  if (_wordLabel) Own(Engyn::tween::Fade(*_wordLabel, 0.f, animTime))->SetEase(Engyn::Ease::InExpo);
  if (_pill) Own(Engyn::tween::Fade(*_pill, 0.f, animTime))->SetEase(Engyn::Ease::InExpo);
}

void TravelingBonusWord::OnTravelEnd() {
  // Listeners are told before the label container is switched off.
  InvokeOnComplete();
  if (_labelContainer) _labelContainer->GetSceneObject().SetActive(false);
  SoundPlayer::Play("sfx_bonus_word_end");
}
