/*
 * Makes one star mark per container and fills as many as were won, one after the other. Init has
 * to come before StartAnimation, since it sets the star count and makes the marks. The marks are
 * kept between calls to Init until DeleteStars drops them.
 */
#include "game/board-screens/ui/EndLevelStarWidgetController.hpp"

#include "framework/gui/UILayersControllerHelper.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void EndLevelStarWidgetController::Init(int32_t achievedStars) {
  _achievedStars = achievedStars;
  InstantiateStars();
  for (const auto& star : *_starWidgets)
    if (star) star->Init();
}

const std::vector<Engyn::Ref<StarWidget>>& EndLevelStarWidgetController::StarWidgets() const {
  static const std::vector<Engyn::Ref<StarWidget>> none;
  return _starWidgets ? *_starWidgets : none;
}

void EndLevelStarWidgetController::InstantiateStars() {
  // An empty optional means "not made yet", while an empty list counts as made, even when there
  // was no prefab.
  if (_starWidgets) return;
  _starWidgets.emplace();
  if (!_starWidgetPrefab) return;
  for (const auto& container : _starContainers) {
    if (!container) continue;
    Engyn::Ref<StarWidget> star = Engyn::Instantiate(_starWidgetPrefab, &container->GetTransform(), false);
    if (!star) continue;
    Lanternfold::GUIControl::UILayersControllerHelper::RefreshRenderersSortingOrder(star->GetSceneObject());
    star->GetTransform().SetLocalPosition({0.f, 0.f, 0.f});
    // The mark takes its container's size.
    if (auto rect = star->GetSceneObject().GetComponent<Engyn::RectTransform>())
      rect->SetSizeDelta(Engyn::Vector2{container->GetRect().width, container->GetRect().height});
    _starWidgets->push_back(star);
  }
}

void EndLevelStarWidgetController::StartAnimation() {
  auto sequence = Engyn::tween::MakeSequence();
  const auto& stars = StarWidgets();
  // Stops at the smaller of marks and stars: 2 stars on 3 marks fill at 0 s and 0.5 s.
  for (int32_t i = 0; i < static_cast<int32_t>(stars.size()) && i < _achievedStars; ++i) {
    // Held weakly, as DeleteStars can destroy the mark before its turn comes.
    Engyn::WeakRef<StarWidget> star(stars[i]);
    sequence->AppendCallback([star] {
      if (auto s = star.Lock()) s->SetStarActive(true);
    });
    sequence->AppendInterval(kStarInterval);
  }
  sequence->SetTarget(this);
}

void EndLevelStarWidgetController::DeleteStars() {
  if (_starWidgets)
    for (const auto& star : *_starWidgets)
      if (star) Engyn::DestroyImmediate(&star->GetSceneObject());
  _starWidgets.reset();
}

void EndLevelStarWidgetController::OnDestroy() {
  // Ends the sequence that StartAnimation targeted at this object.
  Engyn::tween::Kill(this);
  Engyn::Behaviour::OnDestroy();
}
