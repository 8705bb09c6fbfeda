/*
 * Reacts to a tap on the rankings button. Start injects the services and hooks OnButtonClick to
 * the button. A tap without a valid player name leads to the profile popup and ends there.
 * Otherwise the rankings are pushed at once, or, with the map on top of the stack, after its
 * disappear animation through the PushAfter coroutine.
 */
#include "game/social/ui/RankingsButtonController.hpp"

#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/UserNameUtils.hpp"
#include "game/social/ui/RankingsPopupController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Yield.hpp"

void RankingsButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RankingsButtonController>& d) {
  d.Field(&RankingsButtonController::_playerData, Lanternfold::Dependency::OptionalDependency());
  d.WeakField(&RankingsButtonController::_stackController, Lanternfold::Dependency::OptionalDependency());
}

void RankingsButtonController::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  if (auto button = GetSceneObject().GetComponent<Engyn::Button>()) {
    // Clearing first keeps a repeated registration from running the handler twice per tap.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(Engyn::Action<>::Bind(this, &RankingsButtonController::OnButtonClick));
  }
}

void RankingsButtonController::ToggleButtonList(bool isExpand) {
  if (_vfxRanking) _vfxRanking->SetActive(isExpand);
}

void RankingsButtonController::OnButtonClick() {
  SoundPlayer::Play("btn_main");
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (!stack) return;
  // Missing player data counts as having no valid name.
  if (!_playerData || !UserNameUtils::IsValidName(_playerData->Name())) {
    UIStackControllerExtension::InstantiateAndPushView<EditProfilePopupController>(
        *stack, EditProfilePopupController::LoadPrefab(),
        [](EditProfilePopupController& popup) {
          popup.SetEditionSource(PlayerNameEditionSource::FromRankings);
        },
        true);
    return;
  }
  // An empty stack, or a top view without a MapViewController, leaves map empty, so there is no
  // animation to wait for.
  auto top = stack->Top();
  auto map = top && top->Controller ? top->Controller->GetSceneObject().GetComponent<MapViewController>()
                                    : Engyn::Ref<MapViewController>();
  if (!map) {
    PushRankings();
    return;
  }
  map->DisappearAnimations(map->DisappearDuration);
  // The wait takes the same duration as the animation, so the popup is pushed when the map's fade
  // is due to end.
  StartCoroutine(PushAfter(map->DisappearDuration));
}

Engyn::Routine RankingsButtonController::PushAfter(float seconds) {
  auto wait = Engyn::WaitForSeconds{seconds};
  co_yield wait;
  PushRankings();
}

void RankingsButtonController::PushRankings() {
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  // The stack is locked again because it may have gone during the wait.
  if (!stack) return;
  Engyn::Ref<RankingsPopupController> popup =
      _rankingsPopup ? _rankingsPopup : RankingsPopupController::LoadPrefab();
  if (popup) UIStackControllerExtension::InstantiateAndPushView(*stack, popup, {}, true);
}
