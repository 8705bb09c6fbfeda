#pragma once
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/tutorial/ITutorialComponent.hpp"
#include "framework/tutorial/IUpdateableTutorialComponent.hpp"
#include "framework/tutorial/TutorialComponentAttribute.hpp"
#include "game/tutorials/ui/GUITutorialElements.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class EditProfilePopupController;
class MapViewController;
class PopupPool;

// The game's tutorial components share this: a completion flag, and a liveness that a reset
// ends, so an overlay callback of an earlier run completes nothing. They live in the
// configuration, which the container does not make: each start looks its services up.
class GameTutorialComponent : public Engyn::Object, public virtual Lanternfold::Tutorial::ITutorialComponent {
 public:
  bool Completed() const override { return _completed; }
  void Reset() override {
    _completed = false;
    _life.Revoke();
  }

 protected:
  // Sets Completed when called, unless a reset came first.
  std::function<void()> CompleteCallback();
  // The top controller's type, or null.
  template <class T>
  static T* TopAs(const Lanternfold::GUIControl::UIStackController* stack);

  bool _completed = false;
  Liveness _life;
};

// Waits for a screen whose object name begins with `_screen`, once it is settled: the map after
// its stabilized event and a dry popup queue, the title after a dry popup queue, another at once.
class PlayerAtScreenTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialTriggerAttribute kLabel{
      {"Player at Screen Trigger", "Triggers when screen is the desired one and safe to show tutorials"}};

  ~PlayerAtScreenTutorialComponent() override;
  void Start() override;
  void Reset() override;

  std::string _screen;

  bool IsMapStabilized() const { return _IsMapStabilized; }
  bool NoPopupsAtScreen() const { return _NoPopupsAtScreen; }

 private:
  void Check();
  bool IsWantedScreen();
  void SetMapViewController(MapViewController* map);
  void SetPopupPool(PopupPool* pool);
  void OnStackAction(Lanternfold::GUIControl::UIViewController& controller,
                     Lanternfold::GUIControl::UIStackController::ActionType action, int count);

  bool _IsMapStabilized = true;
  Engyn::WeakRef<MapViewController> _mapViewController;
  bool _NoPopupsAtScreen = true;
  PopupPool* _popupPool = nullptr;
  // Weak: the tutorial manager owns this component and the stack holds the manager.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _uiStackController;
  Engyn::Subscription _stackEvents, _mapEvents, _poolEvents;
};

// The overlay actions: each drives the live overlay and completes as its table row says. With
// no overlay they do nothing (and wait when they would have waited for a tap).
class ArrowTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialActionAttribute kLabel{{"Arrow Action", "Shows an arrow"}};
  void Start() override;
  GUITutorialArrow::Data _tutorialArrowData;
};

class TextTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialActionAttribute kLabel{{"Text Action", "Shows a text"}};
  void Start() override;
  GUITutorialText::Data _tutorialTextData;
};

class TexWithButtonTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialActionAttribute kLabel{
      {"Text With Button Action", "Shows a text box with button"}};
  void Start() override;
  GUITutorialTextWithButton::Data _tutorialButtonData;
};

class ButtonTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialActionAttribute kLabel{{"Button Action", "Shows a button"}};
  void Start() override;
  GUITutorialButton::Data _tutorialButtonData;
};

class ButtonWithCanvasTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialActionAttribute kLabel{
      {"ButtonWithCanvas Action", "Reuse button and add canvas to be on top"}};
  void Start() override;
  GUITutorialButtonWithCanvas::Data _tutorialButtonData;
};

class HighlightObjectTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialActionAttribute kLabel{
      {"HighlightObjectTutorialComponent Action", "Add canvas to object to make it on top"}};
  void Start() override;
  GUITutorialHighlightObject::Data _tutorialButtonData;
};

class HideElementsTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialActionAttribute kLabel{
      {"Hide Elements Action", "Hide GUI Tutorial Element"}};
  void Start() override;
  bool _autoComplete = false;
  bool _hideArrow = false;
  bool _hideFullClickBackground = false;
  bool _hideText = false;
  bool _hideTextWithButton = false;
};

class BlackBackgroundActiveTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialActionAttribute kLabel{
      {"Black Background Action", "Enable/Disable a black background"}};
  void Start() override;
  bool _autoComplete = false;
  bool _show = false;
};

class BlockerActiveTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialActionAttribute kLabel{
      {"Blocker Action", "Enables/Disable a blocker"}};
  void Start() override;
  bool _active = false;
  bool _autoComplete = false;
};

class BlockClosePopupTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialActionAttribute kLabel{
      {"Block ClosePopup Action", "Enable/Disable closing the BlockableClosePopupController"}};
  void Start() override;
  bool _autoComplete = false;
  bool _show = false;
};

// Pushes a view template over the stack, hiding the controllers below.
class InstantiateViewTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialActionAttribute kLabel{
      {"UIView Action", "Shows an UIViewController"}};
  void Start() override;
  // A template name under the resources.
  std::string _view;
};

class OpenSideButtonTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialTriggerAttribute kLabel{
      {"OpenSideButtonTutorialComponent", "Open side buttons for tutorial"}};
  void Start() override;
  std::string _buttonKey;
};

// Waits until the player's name (or the name being edited) is valid.
class CorrectNameTutorialComponent : public GameTutorialComponent,
                                     public Lanternfold::Tutorial::IUpdateableTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialActionAttribute kLabel{
      {"Correct Name", "Will wait until user introduces a valid user name"}};
  bool Completed() const override { return _completed; }
  void Start() override;
  void Update(float elapsed) override;
  void Reset() override;

  bool _editProfileTemporaryName = false;

 private:
  void CheckName(const std::string& name);
  void OnNameEdited(std::string name) { CheckName(name); }
  void StopListening();

  Engyn::WeakRef<EditProfilePopupController> _editProfilePopupController;
};

class IsTutorialActiveTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr const char* kNoKey = "[IS TUTORIAL ACTIVE] Global key is not set up";
  static constexpr Lanternfold::Tutorial::TutorialTriggerAttribute kLabel{
      {"Tutorial Active Trigger", "Triggers on registering if tutorial is active in the config"}};
  void Start() override;
  std::string _globalKey;
};

class NodeReachedTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr const char* kNoKey = "[NODE REACHED TRIGGER] MUST NEED A GLOBAL";
  static constexpr Lanternfold::Tutorial::TutorialTriggerAttribute kLabel{
      {"Level Reached Trigger", "Triggers when changing UIViewController and player has reached a level"}};
  void Start() override;
  void Reset() override;
  std::string _globalKey;
  int _nodeIndex = 0;

 private:
  Engyn::Subscription _stackEvents;
};

class IsPlayerReachLevelTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialTriggerAttribute kLabel{
      {"Achievement Tutorial Trigger",
       "Triggers when changing UIViewController, player has enough level and tutorial not completed yet"}};
  void Start() override;
  int level = 1;
};

class PlayerAtMaxLevelTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialTriggerAttribute kLabel{
      {"Player at max level Trigger", "Triggers on start if player has reached mas level"}};
  void Start() override;
  // Completed stays.
  void Reset() override {}
  bool _inverse = false;
};

// The triggers on a stack action whose Reset keeps Completed set (a later wait on them triggers
// at once) share their subscription here.
class StackWatchingTutorialComponent : public GameTutorialComponent {
 public:
  void Start() override;
  void Reset() override { _stackEvents.Reset(); }

 protected:
  virtual void Check() = 0;
  // Weak: the tutorial manager owns this component and the stack holds the manager.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;

 private:
  Engyn::Subscription _stackEvents;
};

class IsAnimalCollectionTutorialComponent : public StackWatchingTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialTriggerAttribute kLabel{
      {"IsAnimalCollectionTutorialComponent",
       "Trigger when player enter animal list and not completed animal collection FTUE"}};
  void Start() override {
    StackWatchingTutorialComponent::Start();
    Check();
  }

 protected:
  void Check() override;
};

class IsPuzzlePieceFullTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialTriggerAttribute kLabel{
      {"Achievement Tutorial Trigger",
       "Triggers when changing UIViewController, player has enough level and tutorial not completed yet"}};
  void Start() override;
  void Reset() override;

 private:
  Engyn::Subscription _stackEvents;
};

class IsPuzzlePieceFullNextButtonTutorialComponent : public GameTutorialComponent {
 public:
  static constexpr const char* kAnimalCollectionIntro = "animal_collection_intro";
  static constexpr Lanternfold::Tutorial::TutorialTriggerAttribute kLabel{
      {"IsPuzzlePieceFullNextButtonTutorial",
       "Trigger when first animal puzzle complete and player completed animal collection FTUE"}};
  void Start() override;
};

class IsPiggyBankLevelEndTutorialActiveTrigger : public StackWatchingTutorialComponent {
 public:
  static constexpr Lanternfold::Tutorial::TutorialTriggerAttribute kLabel{
      {"PiggyBank Level End Tutorial Trigger",
       "Triggers when changing UIViewController and PiggyBankScheduleManager is running"}};

 protected:
  void Check() override;
};

class IsPiggyBankLevelEndNextTutorialActiveTrigger : public StackWatchingTutorialComponent {
 public:
  static constexpr const char* kLevelEndIntro = "piggy_bank_levelend_intro_tutorial";
  static constexpr Lanternfold::Tutorial::TutorialTriggerAttribute kLabel{
      {"PiggyBank Level End Next Step Tutorial Trigger",
       "Triggers when changing UIViewController and PiggyBankScheduleManager is running"}};

 protected:
  void Check() override;
};

namespace Lanternfold::Tutorial {
class TutorialConfigReader;
}
// Adds the overlay's spawner, the game's components and observers to a configuration reader.
void AddTutorialUiTypes(Lanternfold::Tutorial::TutorialConfigReader& reader);
