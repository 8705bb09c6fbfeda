/*
 * Runs the tutorial overlay. A spawner clones it from a template when a tutorial triggers, and the
 * clone registers itself as the live instance on waking, which is how tutorial actions reach it.
 * Setters either hand their data to a part wired in the scene, skipping one that is not wired, or
 * add a component to a screen object found by name. The step's callback can go both to a part and
 * to the full-screen tap catcher, so that either can end the step. Teardown unregisters the
 * overlay and sends a lifted button home before the overlay's object is destroyed.
 */
#include "game/tutorials/ui/GUITutorialController.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UILayersControllerHelper.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {
// Weak: the overlay belongs to the scene.
Engyn::WeakRef<GUITutorialController>& LiveInstance() {
  static Engyn::WeakRef<GUITutorialController> instance;
  return instance;
}
}  // namespace

Engyn::Ref<GUITutorialController> GUITutorialController::Instance() {
  return LiveInstance().Lock();
}

void GUITutorialController::Awake() {
  // A later overlay simply takes over the registration. Both teardown paths compare with this
  // before clearing it, so an older overlay cannot unregister a newer one.
  LiveInstance() = Engyn::Ref<GUITutorialController>(this);
  // The black background and the blocker are not touched here and keep the state the scene gave
  // them.
  if (_tutorialText) _tutorialText->Hide();
  if (_tutorialArrow) _tutorialArrow->Hide();
  if (_tutorialFullScreenClickable) _tutorialFullScreenClickable->Hide();
  if (_tutorialTextWithButton) _tutorialTextWithButton->Hide();
  if (_tutorialButtton) _tutorialButtton->GetSceneObject().SetActive(false);
  // The overlay is scene data the container does not make.
  auto appEvents = Lanternfold::Dependency::Services::Find<Lanternfold::AppEvents::IAppEvents>();
  if (appEvents) {
    // The handler holds the overlay weakly and does nothing if it is already gone when the restart
    // comes.
    Engyn::WeakRef<GUITutorialController> self = Engyn::Ref<GUITutorialController>(this);
    _restartHook = Lanternfold::AppEvents::AppEventsHook(
        appEvents, &Lanternfold::AppEvents::IAppEvents::GameWillRestart, 0, [self] {
          if (Engyn::Ref<GUITutorialController> live = self.Lock()) live->DestroyGUITutorial();
        });
  }
}

void GUITutorialController::OnDestroy() {
  _restartHook.Reset();
  if (LiveInstance().Lock().Get() == this) LiveInstance() = nullptr;
}

void GUITutorialController::SetText(const GUITutorialText::Data& data, Callback completedCallback) {
  if (_tutorialText) _tutorialText->Init(data);
  // The catcher has a single callback and a single active flag, so the last setter to run decides
  // both. An arrow with HideOnClick true followed by a text with HideOnClick false leaves the
  // catcher off.
  if (_tutorialFullScreenClickable)
    _tutorialFullScreenClickable->Init(data.HideOnClick, std::move(completedCallback));
}

void GUITutorialController::SetArrow(const GUITutorialArrow::Data& data, Callback completedCallback) {
  if (_tutorialArrow) _tutorialArrow->Init(data);
  if (_tutorialFullScreenClickable)
    _tutorialFullScreenClickable->Init(data.HideOnClick, std::move(completedCallback));
}

void GUITutorialController::SetButton(const GUITutorialButton::Data& data, Callback completedCallback) {
  // The callback is copied rather than moved because the catcher below needs it as well.
  if (_tutorialButtton) _tutorialButtton->Init(data, completedCallback);
  if (!_tutorialFullScreenClickable) return;
  if (!data.FullClick || !_tutorialButtton) {
    _tutorialFullScreenClickable->Init(data.FullClick, std::move(completedCallback));
    return;
  }
  // A tap beside the lifted button ends the step too: the button goes home first, or it would
  // stay under the overlay and go with it.
  Engyn::WeakRef<GUITutorialButton> button = _tutorialButtton;
  // This path bypasses OnFinishStep. PutBack also removes the button's click listener, so the
  // button cannot report the same step a second time.
  _tutorialFullScreenClickable->Init(true, [button, completedCallback] {
    if (Engyn::Ref<GUITutorialButton> live = button.Lock()) {
      live->PutBack();
      live->GetSceneObject().SetActive(false);
    }
    if (completedCallback) completedCallback();
  });
}

void GUITutorialController::SetTextWithButton(const GUITutorialTextWithButton::Data& data,
                                              Callback completedCallback) {
  if (_tutorialTextWithButton) _tutorialTextWithButton->Init(data, completedCallback);
  if (_tutorialFullScreenClickable)
    _tutorialFullScreenClickable->Init(data.HideOnClick, std::move(completedCallback));
}

void GUITutorialController::SetButtonWithCanvas(const GUITutorialButtonWithCanvas::Data& data,
                                                Callback completedCallback) {
  Engyn::Ref<Engyn::SceneObject> target = GUITutorial::FindObject(data.ObjectName);
  if (!target) return;
  // The component goes on the screen's own object, which is raised in place by canvas sorting and
  // keeps its parent, unlike the button that SetButton lifts.
  target->AddComponent<GUITutorialButtonWithCanvas>()->Init(data, std::move(completedCallback));
}

void GUITutorialController::SetHighlightObject(const GUITutorialHighlightObject::Data& data) {
  Engyn::Ref<Engyn::SceneObject> target = GUITutorial::FindObject(data.ObjectName);
  if (!target) return;
  target->AddComponent<GUITutorialHighlightObject>()->Init(data);
}

void GUITutorialController::SetColorBackground(bool active) {
  if (_blackBackground) _blackBackground->SetActive(active);
}

void GUITutorialController::SetBlocker(bool active) {
  if (_blocker) _blocker->SetActive(active);
}

// A true flag hides a part and a false one leaves it as it is. The background flag means the tap
// catcher, not _blackBackground, which SetColorBackground controls.
void GUITutorialController::HideElements(bool text, bool arrow, bool background, bool textWithButton) {
  if (text && _tutorialText) _tutorialText->Hide();
  if (arrow && _tutorialArrow) _tutorialArrow->Hide();
  if (background && _tutorialFullScreenClickable) _tutorialFullScreenClickable->Hide();
  if (textWithButton && _tutorialTextWithButton) _tutorialTextWithButton->Hide();
}

void GUITutorialController::DestroyGUITutorial() {
  // Unregistered at once, since the object lives until the frame's end and Instance would go on
  // handing it out until then.
  if (LiveInstance().Lock().Get() == this) LiveInstance() = nullptr;
  _restartHook.Reset();
  // A lifted button goes home now: the overlay's objects go only at the frame's end.
  if (_tutorialButtton) _tutorialButtton->PutBack();
  // A restart and a completion may both get here in one frame; the object is handed to Destroy
  // only if that has not happened yet.
  if (!GetSceneObject().IsDestroyed()) Engyn::Destroy(&GetSceneObject());
}

void GUITutorialSpawner::OnTriggered(Lanternfold::Tutorial::ITutorial*) {
  // One overlay per spawner: a trigger that comes while it lives keeps it.
  if (_guiTutorialController.Lock()) return;
  Engyn::Ref<Engyn::SceneObject> root = Engyn::SceneObject::Find(kRootPath);
  Engyn::Ref<Engyn::SceneObject> overlayTemplate = Engyn::Resources::Load<Engyn::SceneObject>(kTemplate);
  if (!root || !overlayTemplate) return;
  Engyn::Ref<Engyn::SceneObject> clone = Engyn::Instantiate(overlayTemplate, &root->GetTransform(), false);
  // Only a real clone is kept, so that the sorting change below and the later destruction cannot
  // reach the shared template.
  if (!clone || clone->IsTemplate()) return;
  _guiTutorialController = clone->GetComponent<GUITutorialController>();
  if (Engyn::Ref<Engyn::Canvas> canvas = clone->GetComponent<Engyn::Canvas>()) {
    // Stays empty when neither the container nor the view controllers' provider yields a layers
    // controller; the canvas is then assigned an empty camera.
    Engyn::Ref<Engyn::Camera> camera;
    // The spawner lives in configuration data, out of the container's reach.
    if (auto layers = Lanternfold::Dependency::Services::Find<Lanternfold::GUIControl::UILayersController>())
      camera = layers->Camera();
    else if (auto& provider = Lanternfold::GUIControl::UIViewController::LayersControllerProvider())
      if (auto provided = provider()) camera = provided->Camera();
    Lanternfold::GUIControl::UILayersControllerHelper::AssignCameraToUICanvas(
        *canvas, camera, Engyn::Layers::NameToLayer(kLayer));
    // The raise is relative: a canvas at order 5 goes to 105, so the template's own order still
    // counts.
    canvas->SetSortingOrder(canvas->SortingOrder() + kSortingRaise);
  }
}

void GUITutorialSpawner::OnCompleted(Lanternfold::Tutorial::ITutorial* tutorial) {
  if (!tutorial) return;
  if (Engyn::Ref<GUITutorialController> live = _guiTutorialController.Lock()) live->DestroyGUITutorial();
  // Cleared by hand because the object outlives this call until the frame's end; a trigger in the
  // same frame can then spawn a fresh overlay.
  _guiTutorialController = nullptr;
}

void GUITutorialSpawner::OnReset(Lanternfold::Tutorial::ITutorial* tutorial) {
  OnCompleted(tutorial);
}
