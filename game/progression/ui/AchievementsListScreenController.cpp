/*
 * Runs the achievements screen: Init takes the model, fills the list and writes the counter, and
 * each claimed goal writes the counter again through a subscription. OnStart injects the services
 * and may push the tutorial popup. Init uses nothing that is injected, so it does not depend on
 * OnStart having run. The subscription is dropped when Init is called again or the screen is
 * destroyed.
 */
#include "game/progression/ui/AchievementsListScreenController.hpp"

#include "framework/base/Format.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/AchievementsModelExtensions.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/progression/ui/AchievementsListController.hpp"
#include "game/progression/ui/AchievementsPopupTutorialController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void AchievementsListScreenController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<AchievementsListScreenController>& d) {
  using namespace Lanternfold::Dependency;
  // Both dependencies are optional, so the code that uses them checks for null.
  d.Field(&AchievementsListScreenController::_playerModel, OptionalDependency());
  d.WeakField(&AchievementsListScreenController::_stackController, OptionalDependency());
}

Engyn::Ref<AchievementsListScreenController> AchievementsListScreenController::LoadPrefab() {
  Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(kTemplateName);
  return prefab ? prefab->GetComponent<AchievementsListScreenController>()
                : Engyn::Ref<AchievementsListScreenController>();
}

void AchievementsListScreenController::Init(std::shared_ptr<IAchievementsModel> achievementsModel) {
  _achievementsModel = std::move(achievementsModel);
  // Dropped before the null check, so claims on the previous model stop reaching this screen even
  // when the new model is null; the list and counter then keep what they showed.
  _goalClaimed.Reset();
  if (!_achievementsModel) return;
  _goalClaimed = _achievementsModel->GoalClaimed().Subscribe(
      IAchievementsModel::GoalEvent::Handler::Bind(this, &AchievementsListScreenController::OnGoalClaimed));
  if (_achievementsListController) _achievementsListController->Init(_achievementsModel->Achievements());
  UpdateGoalsCouter();
}

void AchievementsListScreenController::OnGoalClaimed(const std::shared_ptr<AchievementModel>&, GoalModel&) {
  // The event's arguments are not needed, as both numbers are counted anew from the model.
  UpdateGoalsCouter();
}

void AchievementsListScreenController::UpdateGoalsCouter() {
  if (!_completedCountText || !_achievementsModel) return;
  const std::shared_ptr<Lanternfold::Locale::LocalizeTextKey>& key =
      _completedCountText->GetLocalizedTextKey();
  if (!key) return;
  // AddParamValue adds to what the key already holds, so the previous counter is cleared first.
  key->ClearParams();
  // The whole counter goes in as a single parameter: 3 claimed goals of 12 give "3/12".
  key->AddParamValue(Lanternfold::Utils::Format(
      kCounterFormat, AchievementsModelExtensions::GetClaimedGoalsCount(*_achievementsModel),
      AchievementsModelExtensions::GetGoalsCount(*_achievementsModel)));
  _completedCountText->SetLocalizedTextKey(key);
}

void AchievementsListScreenController::OnStart() {
  UIViewController::OnStart();
  // Must come before ShowTutorialPopup, which reads the injected player model and stack.
  Lanternfold::Dependency::Services::Inject(*this);
  ShowTutorialPopup();
}

void AchievementsListScreenController::ShowTutorialPopup() {
  const auto& history = _playerModel ? _playerModel->TutorialPopupsHistory() : nullptr;
  // With no history to ask, the popup is skipped and nothing is marked as visited.
  if (!history || history->HasAlreadyVisitedPopup(AchievementsPopupTutorialController::HistoryId)) return;
  // Marked first: the popup is shown once per player, even when it cannot be shown now.
  history->VisitPopup(AchievementsPopupTutorialController::HistoryId);
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  Engyn::Ref<AchievementsPopupTutorialController> prefab = AchievementsPopupTutorialController::LoadPrefab();
  if (stack && prefab) UIStackControllerExtension::InstantiateAndPushView(*stack, prefab, {}, true);
}

void AchievementsListScreenController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}

void AchievementsListScreenController::OnDestroyed() {
  // The handler is bound to this object, so it is released before the base class tears the screen
  // down.
  _goalClaimed.Reset();
  UIViewController::OnDestroyed();
}
