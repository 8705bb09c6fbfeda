/*
 * Flies a refused letter in one or two legs, with _falling telling them apart. A letter set up as
 * not falling grows in and travels to the tile; there OnTravelEnd turns it red, marks it falling
 * and starts a second, curved travel. One set up as falling has only the fall. Completion is
 * invoked at the end of the fall, not on reaching the tile.
 */
#include "game/board-screens/ui/TravelingLetterBlocked.hpp"

#include "game/board-screens/ui/FlyingElementParts.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"

void TravelingLetterBlocked::Setup(const Engyn::Ref<Tile>& tile, bool falling, bool left) {
  _tile = tile;
  _falling = falling;
  _left = left;
  if (tile) _newLabel = FlyingElementParts::CopyLabel(*tile, _labelContainer);
}

void TravelingLetterBlocked::OnAppearStart(float animTime) {
  if (!_falling) FlyingElementParts::GrowIn(*this, _labelContainer, animTime);
}

void TravelingLetterBlocked::OnTravelStart(float animTime) {
  if (!_falling || !_labelCanvasGroup) return;
  // The letter stays opaque for the first half: a 0.4 s fall starts fading at 0.2 s and is gone at
  // 0.4 s.
  auto fade = Engyn::tween::Fade(*_labelCanvasGroup, 0.f, animTime / 2.f);
  fade->SetDelay(animTime / 2.f);
  Own(fade);
}

// Works in the tile's parent space, so the offsets scale with the board. A tile 100 wide at (300,
// 150) falling left gives 300 - 200 and 150 - 70, so (100, 80), which the parent turns into a
// world position.
Engyn::Vector3 TravelingLetterBlocked::FallDestination(const Tile& tile, bool left) {
  const Engyn::Transform& t = tile.GetTransform();
  const Engyn::Vector3 local = t.LocalPosition();
  float width = 0.f;
  if (auto rect = tile.GetComponent<Engyn::RectTransform>()) width = rect->GetRect().width;
  const float aside = kFallTileWidths * width * (left ? -1.f : 1.f);
  const Engyn::Vector3 point{local.x + aside, local.y - kFallDrop, local.z};
  return t.Parent() ? t.Parent()->TransformPoint(point) : point;
}

// Serves both legs. _falling is set before TravelTo, so that the second leg fades and its end
// takes the completing branch instead of starting another fall.
void TravelingLetterBlocked::OnTravelEnd() {
  if (_falling) {
    SetDestroyOnFinish(true);
    InvokeOnComplete();
    return;
  }
  // At the tile: it will not take the letter, which falls aside.
  _falling = true;
  if (!_tile) return;
  FlyingElementParts::SpawnOnTile(*this, _arrivalEffect, *_tile);
  if (_newLabel) _newLabel->SetColor(Engyn::Color::red());
  auto& travel = TravelController();
  using Side = TravelElementUI::PathControlPoint::DisplacementDirection;
  travel.SetPathControlPointAndPathType({{kFallControlRange, kFallControlRange},
                                         {kFallControlRange, kFallControlRange},
                                         _left ? Side::Left : Side::Right},
                                        TravelElementUI::TravelPathType::Curve);
  // Path and time replace those of the first leg, so both must be set before TravelTo.
  travel.SetTravelTime(kFallTime);
  GetTransform().SetPosition(_tile->GetTransform().Position());
  TravelTo(FallDestination(*_tile, _left), false);
}
