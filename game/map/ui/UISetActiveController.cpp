/*
 * Switches its own object on or off from the completion state of one tutorial. Awake injects the
 * tutorial service, subscribes to the map and applies the state once; after that the map's
 * Appearing event repeats the check until OnDestroy drops the subscription.
 */
#include "game/map/ui/UISetActiveController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

void UISetActiveController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<UISetActiveController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&UISetActiveController::_tutorials, OptionalDependency());
}

void UISetActiveController::Awake() {
  Lanternfold::Dependency::Services::Inject(*this);
  if (_map) {
    Engyn::Ref<UISetActiveController> self(this);
    _mapEvents =
        _map->ViewEvent.Subscribe([self](Lanternfold::GUIControl::UIViewController&, ViewState state) {
          if (self && state == ViewState::Appearing) self->Apply();
        });
  }
  Apply();
}

void UISetActiveController::Apply() {
  // Without a tutorial service the object is hidden. Hiding leaves the subscription in place, so a
  // later map appearance can show it again.
  GetSceneObject().SetActive(_tutorials && _tutorials->HasCompletedTutorial(_nodeMapTutorialId));
}

void UISetActiveController::OnDestroy() {
  _mapEvents.Reset();
}
