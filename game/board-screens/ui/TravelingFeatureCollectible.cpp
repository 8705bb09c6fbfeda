/*
 * Plays the whole collect animation from Setup, with no travel to start. It spawns the effect on
 * the tile, copies the icon, sizes the container, and then runs one sequence that rises, fades and
 * destroys the object.
 */
#include "game/board-screens/ui/TravelingFeatureCollectible.hpp"

#include "game/board-screens/ui/FlyingElementParts.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Engine.hpp"

void TravelingFeatureCollectible::Setup(const Engyn::Ref<Engyn::RectTransform>& visuals,
                                        const Engyn::Ref<Tile>& tile) {
  _tile = tile;
  if (_label) _label->SetText("+1");
  if (tile) FlyingElementParts::SpawnOnTile(*this, _collectEffect, *tile);
  if (visuals) CopyInto(_iconContainer, visuals, TransformExtension::Size(*visuals));
  SetupSizes(visuals);
  if (_visualContainer)
    if (auto rect = _visualContainer->GetComponent<Engyn::RectTransform>())
      TransformExtension::SetSize(*rect, _startVisualsSize);

  auto sequence = Engyn::tween::MakeSequence();
  Own(sequence);
  // The id lets this sequence be told apart from other tweens.
  sequence->SetId(MoveUpId);
  auto rise = Engyn::tween::LocalPosition(
      GetTransform(), GetTransform().LocalPosition() + Engyn::Vector3{0.f, kRise, 0.f}, kRiseTime);
  rise->SetEase(Engyn::Ease::OutQuart);
  // Appended, not joined, so the fade waits for the rise: 0.75 s up, then 0.5 s fading, 1.25 s in
  // all.
  sequence->Append(rise);
  if (_visualContainer)
    sequence->Append(Own(Engyn::tween::Fade(*_visualContainer, 0.f, kFadeTime)));
  else
    sequence->AppendInterval(kFadeTime);
  // Must stay last in the sequence, as it destroys the object being animated.
  sequence->AppendCallback([this] { Engyn::Destroy(&GetSceneObject()); });
}
