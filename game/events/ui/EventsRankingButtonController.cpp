/*
 * Opens the tournament ranking from the map's button. A click looks at the top of the view stack:
 * if the map is there, it fades out and a coroutine pushes the ranking after the fade, otherwise
 * the ranking is pushed at once.
 */
#include "game/events/ui/EventsRankingButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/events/ui/EventsRankingController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

void EventsRankingButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EventsRankingButtonController>& d) {
  d.WeakField(&EventsRankingButtonController::_stackController,
              Lanternfold::Dependency::OptionalDependency());
}

void EventsRankingButtonController::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  if (auto button = GetSceneObject().GetComponent<Engyn::Button>()) {
    // Leaves OnButtonClick as the one listener, so a click can't push two rankings.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(Engyn::Action<>::Bind(this, &EventsRankingButtonController::OnButtonClick));
  }
}

void EventsRankingButtonController::OnButtonClick() {
  SoundPlayer::Play("btn_main");
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  auto top = stack ? stack->Top() : nullptr;
  // The map is recognised by its component on the top view's scene object; no stack, no top node
  // or no controller all give an empty reference.
  auto map = top && top->Controller ? top->Controller->GetSceneObject().GetComponent<MapViewController>()
                                    : Engyn::Ref<MapViewController>();
  if (!map) {
    PushRankings();
    return;
  }
  map->DisappearAnimations(map->DisappearDuration);
  // Waits exactly as long as the fade was told to last, so both must use the same duration.
  StartCoroutine(PushAfter(map->DisappearDuration));
}

Engyn::Routine EventsRankingButtonController::PushAfter(float seconds) {
  co_yield Engyn::WaitForSeconds{seconds};
  PushRankings();
}

void EventsRankingButtonController::PushRankings() {
  // Locked anew, because the stack may have gone during the wait.
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (!stack || !_rankingPopupPrefab) return;
  UIStackControllerExtension::InstantiateAndPushView(*stack, _rankingPopupPrefab, {}, true);
}
