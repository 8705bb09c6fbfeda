#include "game/map/ui/UISetActiveController.hpp"

#include "game/map/ui/MapViewController.hpp"
#include "game/model/RootServices.hpp"
#include "game/tutorials/ITutorialManagerModelSource.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

void UISetActiveController::Awake() {
  _tutorials = RootServices::TryResolve<ITutorialManagerModelSource>();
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
  GetSceneObject().SetActive(_tutorials && _tutorials->HasCompletedTutorial(_nodeMapTutorialId));
}

void UISetActiveController::OnDestroy() {
  _mapEvents.Reset();
}
