/*
 * Counts the stars gained on a level and slides the label that shows them. Init has to run first,
 * because it works out the two positions the animations move between; StarObtained then raises the
 * count and sends the label away.
 */
#include "game/board-screens/ui/ObtainedStarsWidget.hpp"

#include "framework/base/Format.hpp"
#include "framework/dependency/Services.hpp"
#include "game/map/MapCellData.hpp"
#include "game/map/MapModel.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"

void ObtainedStarsWidget::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<ObtainedStarsWidget>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&ObtainedStarsWidget::_map, OptionalDependency());
}

void ObtainedStarsWidget::Init(int32_t level, bool isDailyPuzzle) {
  Lanternfold::Dependency::Services::Inject(*this);
  // A daily puzzle, a missing map or a level without a cell leaves _city as it was.
  if (!isDailyPuzzle && _map)
    if (auto cell = _map->GetCellDataForLevel(level)) _city = cell->Name();
  if (_emptyStarIcon) _emptyStarIcon->SetActive(true);
  if (_starIcon) _starIcon->SetActive(false);
  if (!_mainContainer) {
    UpdateLabel();
    return;
  }
  const float h = _mainContainer->GetRect().height;
  const Engyn::Vector3 g = _positionGuide ? _positionGuide->LocalPosition() : Engyn::Vector3{};
  // With a height of 80 and the guide at y 0, closed is at 160 and open at -40.
  _closedPosition = {g.x, g.y + h * 2.f, g.z};
  _openPosition = {g.x, g.y - h * 0.5f, g.z};
  _mainContainer->SetLocalPosition(_closedPosition);
  UpdateLabel();
}

void ObtainedStarsWidget::UpdateLabel() {
  if (_textLabel) _textLabel->SetText(Lanternfold::Utils::Format(_kTextFormat, _city, _obtainedStars));
}

void ObtainedStarsWidget::StarObtained() {
  ++_obtainedStars;
  if (_starIcon) _starIcon->SetActive(true);
  if (_emptyStarIcon) _emptyStarIcon->SetActive(false);
  UpdateLabel();
  DisappearAnimation();
}

void ObtainedStarsWidget::AppearAnimation() {
  if (!_mainContainer) return;
  Engyn::tween::LocalPosition(*_mainContainer, _openPosition, _kAnimationDuration)
      ->SetEase(Engyn::Ease::OutQuad)
      .SetTarget(this);
}

// The delay leaves the new count readable: 1.5 s of waiting and 0.25 s of sliding close the label
// 1.75 s after the star.
void ObtainedStarsWidget::DisappearAnimation() {
  if (!_mainContainer) return;
  Engyn::tween::LocalPosition(*_mainContainer, _closedPosition, _kAnimationDuration)
      ->SetDelay(_kDisappearDelay)
      .SetEase(Engyn::Ease::OutQuad)
      .SetTarget(this);
}

void ObtainedStarsWidget::OnDestroy() {
  // Both slides have this widget as their target, so one call stops either of them.
  Engyn::tween::Kill(this);
  Engyn::Behaviour::OnDestroy();
}
