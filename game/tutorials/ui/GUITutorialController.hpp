/*
 * Declares the overlay's controller and the spawner that creates and removes it. The controller
 * owns no scene objects of its own making: its parts are wired through Fields, and its setters
 * drive them for the tutorial actions. The spawner follows a tutorial's trigger, completion and
 * reset and holds the controller weakly, so it must lock that reference before each use.
 */
#pragma once
#include <memory>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/tutorial/ITutorialObserver.hpp"
#include "game/tutorials/ui/GUITutorialElements.hpp"
#include "platform/engyn/core/Object.hpp"

// The root of the tutorial overlay: the one live overlay, reached through Instance, which the
// tutorial actions drive. A restart takes it down.
class GUITutorialController : public Engyn::Behaviour {
  ENGYN_TYPE(GUITutorialController, (Engyn::Behaviour))
 public:
  using Callback = GUITutorialElement::Callback;

  // Links each wired part to its field name. The strings have to match the names used by the
  // stored scene data, _tutorialButtton included, so renaming a member must not change its string.
  // The restart hook is runtime state and is left out.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_blackBackground", _blackBackground);
    v("_blocker", _blocker);
    v("_tutorialArrow", _tutorialArrow);
    v("_tutorialButtton", _tutorialButtton);
    v("_tutorialFullScreenClickable", _tutorialFullScreenClickable);
    v("_tutorialTextWithButton", _tutorialTextWithButton);
    v("_tutorialText", _tutorialText);
  }

  // None while no overlay lives.
  static Engyn::Ref<GUITutorialController> Instance();

  void SetText(const GUITutorialText::Data& data, Callback completedCallback);
  void SetArrow(const GUITutorialArrow::Data& data, Callback completedCallback);
  // The callback may run before this returns: when the named object has no button, the step is
  // reported as done at once.
  void SetButton(const GUITutorialButton::Data& data, Callback completedCallback);
  void SetTextWithButton(const GUITutorialTextWithButton::Data& data, Callback completedCallback);
  void SetButtonWithCanvas(const GUITutorialButtonWithCanvas::Data& data, Callback completedCallback);
  void SetHighlightObject(const GUITutorialHighlightObject::Data& data);
  void SetColorBackground(bool active);
  void SetBlocker(bool active);
  void HideElements(bool text, bool arrow, bool background, bool textWithButton);
  void DestroyGUITutorial();

  // A view onto the controller's own members. It holds references, so it must not outlive the
  // controller, and it shows later changes to them.
  struct Parts {
    const Engyn::Ref<Engyn::SceneObject>& BlackBackground;
    const Engyn::Ref<Engyn::SceneObject>& Blocker;
    const Engyn::Ref<GUITutorialArrow>& Arrow;
    const Engyn::Ref<GUITutorialButton>& Button;
    const Engyn::Ref<GUITutorialFullScreenClickable>& FullScreenClickable;
    const Engyn::Ref<GUITutorialTextWithButton>& TextWithButton;
    const Engyn::Ref<GUITutorialText>& Text;
  };
  // The list is matched to Parts by position. The first two entries share a type, as the compiler
  // would not notice if they were swapped.
  Parts Elements() const {
    return {
        _blackBackground,        _blocker,     _tutorialArrow, _tutorialButtton, _tutorialFullScreenClickable,
        _tutorialTextWithButton, _tutorialText};
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::SceneObject> _blackBackground;
  Engyn::Ref<Engyn::SceneObject> _blocker;
  Engyn::Ref<GUITutorialArrow> _tutorialArrow;
  Engyn::Ref<GUITutorialButton> _tutorialButtton;
  Engyn::Ref<GUITutorialFullScreenClickable> _tutorialFullScreenClickable;
  Engyn::Ref<GUITutorialTextWithButton> _tutorialTextWithButton;
  Engyn::Ref<GUITutorialText> _tutorialText;
  // Set in Awake only if the app events service is found; without it a restart does not take the
  // overlay down through this class.
  Lanternfold::AppEvents::AppEventsHook _restartHook;
};

// Spawns the overlay when an observed tutorial triggers and takes it down when it completes or
// is reset.
class GUITutorialSpawner : public Engyn::Object, public Lanternfold::Tutorial::ITutorialObserver {
 public:
  // The template is loaded by this name and its clone is parented under the object at kRootPath.
  // If either is absent, no overlay is spawned.
  static constexpr const char* kTemplate = "GUITutorialFernhaven";
  static constexpr const char* kRootPath = "GUI_Root_Glyph_Grove(Clone)/TutorialRoot";
  static constexpr const char* kLayer = "UI";
  static constexpr int kSortingRaise = 100;

  // Steps and checkpoints do not touch the overlay, which spans the whole tutorial; the actions of
  // each step change its contents.
  void OnStepStarted(Lanternfold::Tutorial::ITutorial*, Lanternfold::Tutorial::ITutorialStep*) override {}
  void OnStepCompleted(Lanternfold::Tutorial::ITutorial*, Lanternfold::Tutorial::ITutorialStep*) override {}
  void OnCheckpointReached(Lanternfold::Tutorial::ITutorial*, const std::string&) override {}
  void OnTriggered(Lanternfold::Tutorial::ITutorial* tutorial) override;
  void OnCompleted(Lanternfold::Tutorial::ITutorial* tutorial) override;
  // A reset tutorial never completes: its overlay would stay over the screen.
  void OnReset(Lanternfold::Tutorial::ITutorial* tutorial) override;

  // Empty before the first trigger and after completion, and it may also expire in between.
  const Engyn::WeakRef<GUITutorialController>& Controller() const { return _guiTutorialController; }

 private:
  // Weak: the scene owns the overlay, and a restart may destroy it under the spawner.
  Engyn::WeakRef<GUITutorialController> _guiTutorialController;
};
