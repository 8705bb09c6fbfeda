/*
 * Shows a single resource as icon and text and supplies the pieces of its flight out of a gift
 * box. Init sets the content and SetRewardPositions the three points; the box's animator then
 * calls OnAnimationStart, plays the move and scale tweens made here, and ends with OnAnimationEnd.
 * The tweens are returned unplayed for the caller's sequence, so this class does no timing beyond
 * their length.
 */
#include "game/model/ui/RewardsWidgetView.hpp"

#include <string>

#include "framework/base/Format.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/shell/ui/TransformFxExtension.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::Locale::LocalizeTextKey;

// Only the pool's first entry is shown: with two entries the second brings one warning and ends
// the loop. An empty pool leaves the icon and text as they were.
void RewardsWidgetView::Init(const ResourcePool& reward) {
  bool first = true;
  for (const auto& [name, amount] : reward.Entries()) {
    if (!first) {
      // Kept in every build (the framework log drops warnings below its build level).
      Engyn::Debug::LogWarning(MoreThanOneResourceText, this);
      break;
    }
    first = false;
    const auto type = QPResourcesUtils::ResourceNameToType(name);
    if (_rewardIcon)
      ResourceImages::ShowResourceInImage(*_rewardIcon, type, name, QPResourcesUtils::ResourceIconSize::Big);
    if (_rewardText) {
      const std::string unit = LocalizeTextKey(QPResourcesUtils::GetResourceLocale(type, amount)).Localize();
      // An amount of 50 with the unit "coins" gives "+50 coins". The unit is already localized, so
      // the result is passed with false, as plain text rather than a key.
      _rewardText->SetLocalizedTextKey(
          std::make_shared<LocalizeTextKey>(Lanternfold::Utils::Format("+{0} {1}", amount, unit), false));
    }
  }
}

// Keeps the reward out of sight until OnAnimationStart switches it on.
void RewardsWidgetView::OnLoadPopup() {
  GetSceneObject().SetActive(false);
}

void RewardsWidgetView::SetRewardPositions(const Engyn::Ref<Engyn::Transform>& openPosition,
                                           const Engyn::Ref<Engyn::Transform>& topPosition,
                                           const Engyn::Ref<Engyn::Transform>& finalPosition) {
  _openRewardPosition = openPosition;
  _topRewardPosition = topPosition;
  _finalRewardPosition = finalPosition;
}

void RewardsWidgetView::SetTextVisible(bool visible) {
  if (_rewardText) _rewardText->GetSceneObject().SetActive(visible);
}

// Place and scale are set before the object is switched on, so it does not show for a moment at
// its old place or size. The text stays hidden during the flight and returns in OnAnimationEnd.
void RewardsWidgetView::OnAnimationStart() {
  SetTextVisible(false);
  Engyn::Transform& t = GetSceneObject().GetTransform();
  if (_openRewardPosition) t.SetPosition(_openRewardPosition->Position());
  t.SetLocalScale(Engyn::Vector3(StartScale, StartScale, StartScale));
  GetSceneObject().SetActive(true);
}

void RewardsWidgetView::OnAnimationEnd() {
  if (_rewardFx) {
    Engyn::Transform& container = _rewardFxContainer ? *_rewardFxContainer : GetSceneObject().GetTransform();
    // Kept so that Hide can switch the effect off later.
    _currentFx = TransformFxExtension::InstantiateFx(container, _rewardFx, -1.f);
  }
  SetTextVisible(true);
}

std::shared_ptr<Engyn::tween::Tween> RewardsWidgetView::MoveTo(const Engyn::Ref<Engyn::Transform>& target) {
  Engyn::Transform& t = GetSceneObject().GetTransform();
  // The target's position is read when the tween is built, so a target moved afterwards is not
  // followed. An unset target gives the widget's own position.
  return Engyn::tween::Position(t, target ? target->Position() : t.Position(), MoveSeconds);
}

std::shared_ptr<Engyn::tween::Tween> RewardsWidgetView::ScaleTo(float scale) {
  // Has the same length as MoveTo, so a move and a scale joined in a sequence end together.
  return Engyn::tween::LocalScale(GetSceneObject().GetTransform(), scale, MoveSeconds);
}

std::shared_ptr<Engyn::tween::Tween> RewardsWidgetView::DoMoveToTop() {
  return MoveTo(_topRewardPosition);
}
std::shared_ptr<Engyn::tween::Tween> RewardsWidgetView::DoMoveToCenter() {
  return MoveTo(_finalRewardPosition);
}
std::shared_ptr<Engyn::tween::Tween> RewardsWidgetView::DoScaleToTop() {
  return ScaleTo(TopScale);
}
std::shared_ptr<Engyn::tween::Tween> RewardsWidgetView::DoScaleToCenter() {
  return ScaleTo(CenterScale);
}

// Switches off only the effect left by OnAnimationEnd; the icon and text are not touched. Before
// any effect exists it does nothing.
void RewardsWidgetView::Hide() {
  if (_currentFx) _currentFx->GetSceneObject().SetActive(false);
}
