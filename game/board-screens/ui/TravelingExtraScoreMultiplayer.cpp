/*
 * Runs a duel score item from setup to self-destruction. Setup takes its sizes from the tile's
 * label, copies the item's visuals at the start size and tints the score label's outline; the
 * inherited travel then scales the visual. On arrival the visuals are hidden and a coroutine shows
 * one floating copy of the label per point, running the caller's callback for each. The last
 * copy's animation ends in Finish, which completes and destroys the object.
 */
#include "game/board-screens/ui/TravelingExtraScoreMultiplayer.hpp"

#include "game/board-screens/ui/DuelColors.hpp"
#include "game/board-screens/ui/FlyingElementParts.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Yield.hpp"

void TravelingExtraScoreMultiplayer::Setup(const Engyn::Ref<Engyn::RectTransform>& collectibleVisuals,
                                           int score, const Engyn::Ref<Tile>& tile, int playerIndex,
                                           std::function<void()> scoreTickCallback) {
  // Must come before the copy below, which is made at _startVisualsSize. Both ends use the same
  // rectangle, so only the two size factors can change the scale.
  if (tile) SetupSizes(FlyingElementParts::LabelRect(*tile));
  _score = score;
  _tile = tile;
  _scoreTickCallback = std::move(scoreTickCallback);
  if (_scoreLabel) {
    _scoreLabel->SetColor(Engyn::Color::white());
    // The outline of the label's own material takes the player's colour.
    if (auto material = _scoreLabel->MaterialInstance())
      material->SetColor("_OutlineColor", DuelColorOf(playerIndex));
    // This label is only a template: Ticks copies it for each point.
    _scoreLabel->GetSceneObject().SetActive(false);
  }
  if (collectibleVisuals)
    _collectibleVisuals = CopyInto(_visualContainer, collectibleVisuals, _startVisualsSize);
}

void TravelingExtraScoreMultiplayer::OnTravelEnd() {
  if (_tile) FlyingElementParts::SpawnOnTile(*this, _arrivalEffect, *_tile);
  if (_collectibleVisuals) _collectibleVisuals->GetSceneObject().SetActive(false);
  SoundPlayer::Play(TravelingLetterHint::PlacedSound);
  // No point to count (a multiplier of 1): done at once rather than never.
  if (_score < 1) {
    Finish();
    return;
  }
  StartCoroutine(Ticks());
}

void TravelingExtraScoreMultiplayer::Finish() {
  InvokeOnComplete();
  Engyn::Destroy(&GetSceneObject());
}

// The ticks start one interval apart and may overlap. With a score of 3, a delay of 1 s, an
// interval of 0.2 s and a duration of 0.5 s, they start at 1, 1.2 and 1.4 s, and Finish runs at
// about 1.9 s.
Engyn::Routine TravelingExtraScoreMultiplayer::Ticks() {
  co_yield Engyn::WaitForSeconds{_scoreTickAnimDelay};
  if (_scoreLabel) _scoreLabel->SetText(TickText);
  const float rise = _scoreTickMovement * _endVisualsSize.y;
  for (int point = 1; point <= _score; ++point) {
    Engyn::Ref<Engyn::TextLabel> tick;
    if (_scoreLabel) {
      auto rect = _scoreLabel->GetComponent<Engyn::RectTransform>();
      tick =
          CopyInto(_visualContainer, _scoreLabel, rect ? TransformExtension::Size(*rect) : Engyn::Vector2{});
    }
    auto count = Engyn::tween::MakeSequence();
    Own(count);
    // The callback has its own sequence, so it can fire partway through the tick: a duration of
    // 0.5 s and a position of 0.6 give 0.3 s.
    count->AppendInterval(_scoreTickAnimDuration * _scoreTickAnimCallbackPosition);
    count->AppendCallback([this] {
      if (_scoreTickCallback) _scoreTickCallback();
    });
    auto show = Engyn::tween::MakeSequence();
    Own(show);
    if (tick) {
      Engyn::Transform& t = tick->GetTransform();
      show->Append(Own(Engyn::tween::LocalScale(t, _scoreTickScale, _scoreTickAnimDuration)));
      show->Join(Own(Engyn::tween::LocalPosition(t, t.LocalPosition() + Engyn::Vector3{0.f, rise, 0.f},
                                                 _scoreTickAnimDuration)));
      show->Join(Own(Engyn::tween::Fade(*tick, 0.f, _scoreTickAnimDuration)));
    } else {
      // Without a label the sequence still lasts one tick, so counting and completion keep their
      // timing.
      show->AppendInterval(_scoreTickAnimDuration);
    }
    // Only the last tick finishes, since Finish destroys the object that the earlier ticks still
    // use.
    if (point == _score) show->OnComplete([this] { Finish(); });
    if (point < _score) co_yield Engyn::WaitForSeconds{_scoreTickAnimInterval};
  }
}
