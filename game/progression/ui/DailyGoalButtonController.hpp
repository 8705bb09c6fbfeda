/*
 * Declares a behaviour that joins scene widgets, named in Fields, with services injected at run
 * time. Awake and OnDestroy attach and detach the press, while Init has to be called by the menu
 * before Update does any work. The popup and toast methods fetch missing services themselves and
 * so do not depend on Init having run.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class DailyGoalManager;
class MainMenuController;
class PlayerModel;
class ToastMessageManager;
namespace Lanternfold::Locale {
class ILocalizationManager;
}

// The title screen's daily-goal button: shown once the goals are on and unlocked, counting down to
// the running goal's end (the idle effect on) or to the next goal's start (grey); a press opens the
// popup, in progress with the level button or as a preview.
class DailyGoalButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(DailyGoalButtonController, (Engyn::Behaviour))
 public:
  // A look-up key and not display text: it must match the key in the localisation data letter for
  // letter.
  static constexpr const char* DAILY_GOAL_BUTTON_RESETTING = "daily_goal_button_reseting";
  // Red 47, green 46 and blue 40 out of 255, a soft black. Awake parses it once into _blackColor.
  static constexpr const char* HEX_IMAGE_BLACK = "#2f2e28";
  static constexpr const char* kToastText = "toast_message_tut_daily_goal";
  // The wait between two refreshes, counted down with the frame's delta time.
  static constexpr float TIME_COUNTDOWN_INTERVAL = 1.f;

  template <class V>
  void Fields(V& v) {
    // Base fields come first; the names below are the keys for the widgets that the scene
    // supplies.
    Super::Fields(v);
    v("_buttonDailyGoal", _buttonDailyGoal);
    v("_imageBox", _imageBox);
    v("_textResetting", _textResetting);
    v("_textCountDown", _textCountDown);
    v("_imageCountDown", _imageCountDown);
    v("_rectTopAnchor", _rectTopAnchor);
    v("_dailyGoalPopupPrefab", _dailyGoalPopupPrefab);
    v("_grayscaleMaterial", _grayscaleMaterial);
    v("_idleTimeline", _idleTimeline);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<DailyGoalButtonController>& d);

  // Keeps the menu weakly, for the popup's play action. Calling it again sets the look anew and
  // makes the next frame refresh.
  void Init(MainMenuController& title);
  void OnClickButtonDailyGoal();
  // The opened popup, or none.
  Engyn::Ref<Lanternfold::GUIControl::UIViewController> ShowDailyGoalPopup(bool isAutoOpen);
  void ShowToastMessage();
  void EnableIdleVFX();
  void DisableIdleVFX();

  // Reads the material now on the image instead of a flag of its own, so it cannot drift from what
  // is displayed.
  bool IsGrey() const;
  const Engyn::Ref<Engyn::TextLabel>& CountDownText() const { return _textCountDown; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void SetGrey(bool grey);

  Engyn::Ref<Engyn::Button> _buttonDailyGoal;
  Engyn::Ref<Engyn::Image> _imageBox;
  Engyn::Ref<Engyn::TextLabel> _textResetting;
  Engyn::Ref<Engyn::TextLabel> _textCountDown;
  Engyn::Ref<Engyn::Image> _imageCountDown;
  Engyn::Ref<Engyn::RectTransform> _rectTopAnchor;
  Engyn::Ref<Engyn::SceneObject> _dailyGoalPopupPrefab;
  // If this is not set, SetGrey(true) only clears the image's material and IsGrey stays false.
  Engyn::Ref<Engyn::Material> _grayscaleMaterial;
  Engyn::Ref<Engyn::Director> _idleTimeline;

  std::shared_ptr<ToastMessageManager> _toastMessageManager;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _iLocalizationManager;
  std::shared_ptr<DailyGoalManager> _dailyGoalManager;
  // Locked for each popup; once the stack is gone, ShowDailyGoalPopup returns none.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<PlayerModel> _playerModel;
  // Empty until Init, and a popup opened before then has a play action that does nothing.
  Engyn::WeakRef<MainMenuController> _mainMenuController;
  // Time left to the next refresh, not time passed: at 0 the next Update refreshes at once.
  float _timeUpdate = 0.f;
  Engyn::Color _blackColor;
  // Holds Update back until Init has run, and tells ShowDailyGoalPopup whether it must inject
  // first.
  bool _initialized = false;
};
