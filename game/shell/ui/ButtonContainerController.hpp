#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/ButtonHudModel.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/LayoutGroup.hpp"
#include "platform/engyn/ui/Mask.hpp"

class BaseMainButtonController;
class EventsModel;
class GameModel;
class IFeatureIconComponent;
class MainMenuController;

// One column of the title screen's side buttons: built from a "button_hud" row, it clones its
// button templates by id, places itself at its corner, and runs the list's expand and shrink, the
// badge of a collapsed list and the slide-in when the title appears.
class ButtonContainerController : public Engyn::Behaviour {
  ENGYN_TYPE(ButtonContainerController, (Engyn::Behaviour))
 public:
  static constexpr const char* kTriggerDefaultTop = "Default_Top";
  static constexpr const char* kTriggerDefaultBottom = "Default_Bottom";
  static constexpr const char* kTriggerExpandTop = "Expand_Top";
  static constexpr const char* kTriggerExpandBottom = "Expand_Bottom";
  static constexpr const char* kTriggerShrinkTop = "Shrink_Top";
  static constexpr const char* kTriggerShrinkBottom = "Shrink_Bottom";
  static constexpr const char* kToggleSound = "btn_close";
  static constexpr const char* kBottomLeftIcon = "icon_event";
  static constexpr const char* kBottomRightIcon = "icon_menu";
  static constexpr const char* kTournamentsId = "tournaments";
  static constexpr const char* kWrennaEventId = "wrenna_event";
  static constexpr const char* kTriviaEventId = "trivia_event";
  // How far beyond its target a column waits off-screen, outward.
  static constexpr float kOffScreenDistance = 250.f;
  static constexpr float kSlideInTime = 0.5f;
  // A list's side, and its size when collapsed.
  static constexpr float kListWidth = 172.f;
  static constexpr float kCollapsedHeight = 172.f;
  static constexpr int kListBottomPadding = 180;
  // Per displaying button: the size tween's step, and the alpha tween's (one step more).
  static constexpr float kStepTime = 0.1f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_btnSpecialOffer", _btnSpecialOffer);
    v("_btnPiggyBank", _btnPiggyBank);
    v("_btnIndividualEvent", _btnIndividualEvent);
    v("_btnTournaments", _btnTournaments);
    v("_btnAchievements", _btnAchievements);
    v("_btnVanityShop", _btnVanityShop);
    v("_btnLeaderboard", _btnLeaderboard);
    v("_btnProfile", _btnProfile);
    v("_btnCommunity", _btnCommunity);
    v("_btnTournamentPreview", _btnTournamentPreview);
    v("_btnInviteFriend", _btnInviteFriend);
    v("_btnInboxMessage", _btnInboxMessage);
    v("_atlasMainMenuButtons", _atlasMainMenuButtons);
    v("_defaultButton", _defaultButton);
    v("_buttonListIcon", _buttonListIcon);
    v("_buttonListNotiIcon", _buttonListNotiIcon);
    v("_buttonLayoutGroup", _buttonLayoutGroup);
    v("_buttonLayoutRect", _buttonLayoutRect);
    v("_layoutCanvasGroup", _layoutCanvasGroup);
    v("_layoutMask", _layoutMask);
    v("_buttonLayoutImage", _buttonLayoutImage);
    v("_containerCanvasGroup", _containerCanvasGroup);
    v("_animator", _animator);
  }
  template <class M>
  static void Methods(M& m) {
    m("ToggleButtonList",
      static_cast<void (ButtonContainerController::*)()>(&ButtonContainerController::ToggleButtonList));
    m("ExpandButtonList", &ButtonContainerController::ExpandButtonList);
    m("CollapseButtonList", &ButtonContainerController::CollapseButtonList);
  }

  // Builds the column once: its expand button, place, buttons, badge and layout. `buttonsReady`
  // is the title's ButtonsReady (the tournament tutorial waits for it); without one the title
  // counts as ready.
  void Init(const ::ButtonHudModel& model, Engyn::Ref<MainMenuController> mainMenuController,
            std::function<bool()> buttonsReady = {});
  // A later appearance: icon, buttons, badge and layout refreshed, the list collapsed.
  void RefreshUI();

  // The default trigger; local x at the target at once.
  void SetToTargetPosition();
  // The default trigger; off-screen, then a slide in to the target.
  void TweenToTargetPosition();
  // Off-screen: 250 units beyond the target on its own side.
  void ResetPosition();

  void ToggleButtonList(bool isExpand);
  void ToggleButtonList() { ToggleButtonList(!_isExpanded); }
  // Lists only.
  void ExpandButtonList();
  void CollapseButtonList();
  // Fades the whole column out over `seconds`.
  void HideAllElement(float seconds);
  void ShowAllElements();

  // A button's visibility changed on its own: the layout again, without animation.
  void OnButtonStateChange(const Engyn::Ref<BaseMainButtonController>& button);
  // The badge shows while a button has news.
  void UpdateBadge();
  bool ContainThisButton(std::string_view id) const;
  bool IsExandable() const;
  // The title left: the next appearance asks for the tournament tutorial again.
  void OnDisappeared() { _tournamentFTUETriggered = false; }

  bool IsExpanded() const { return _isExpanded; }
  // The column's row; none before Init.
  const std::optional<::ButtonHudModel>& ButtonHudModel() const { return _buttonHudModel; }
  // The target local position.
  const Engyn::Vector3& TargetLocalPosition() const { return _localPosition; }
  const std::vector<Engyn::Ref<BaseMainButtonController>>& MainButtonControllers() const {
    return _mainButtonControllers;
  }
  bool HasTournamentButton() const { return _hasTournamentButton; }
  const Engyn::Ref<Engyn::SceneObject>& DefaultButton() const { return _defaultButton; }
  const Engyn::Ref<Engyn::Image>& ButtonListIcon() const { return _buttonListIcon; }
  const Engyn::Ref<Engyn::SceneObject>& ButtonListNotiIcon() const { return _buttonListNotiIcon; }
  const Engyn::Ref<Engyn::RectTransform>& ButtonLayoutRect() const { return _buttonLayoutRect; }
  const Engyn::Ref<Engyn::CanvasGroup>& LayoutCanvasGroup() const { return _layoutCanvasGroup; }
  const Engyn::Ref<Engyn::CanvasGroup>& ContainerCanvasGroup() const { return _containerCanvasGroup; }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<ButtonContainerController>& d);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  bool IsBottom() const;
  const char* DefaultTrigger() const;
  void SetTrigger(const char* trigger);
  // The template of a button id; none for an id without one.
  const Engyn::Ref<BaseMainButtonController>* TemplateOf(std::string_view id) const;
  Engyn::Ref<Engyn::Sprite> AtlasSprite(const std::string& name) const;
  void SetExpandButtonIcon();
  void SetPosition();
  void LoadButtons();
  void UpdateDefaultButtonVisibility();
  // The list's size, alpha and mask for the current state, animated or at once.
  void UpdateContainerUIBasedOnToggle(bool animate);
  void CompleteLayout();
  int DisplayingCount() const;
  void CheckTournamentTutorial();

  Engyn::Ref<BaseMainButtonController> _btnSpecialOffer;
  Engyn::Ref<BaseMainButtonController> _btnPiggyBank;
  Engyn::Ref<BaseMainButtonController> _btnIndividualEvent;
  Engyn::Ref<BaseMainButtonController> _btnTournaments;
  Engyn::Ref<BaseMainButtonController> _btnAchievements;
  Engyn::Ref<BaseMainButtonController> _btnVanityShop;
  Engyn::Ref<BaseMainButtonController> _btnLeaderboard;
  Engyn::Ref<BaseMainButtonController> _btnProfile;
  Engyn::Ref<BaseMainButtonController> _btnCommunity;
  Engyn::Ref<BaseMainButtonController> _btnTournamentPreview;
  Engyn::Ref<BaseMainButtonController> _btnInviteFriend;
  Engyn::Ref<BaseMainButtonController> _btnInboxMessage;
  std::vector<Engyn::Ref<Engyn::Sprite>> _atlasMainMenuButtons;
  Engyn::Ref<Engyn::SceneObject> _defaultButton;
  Engyn::Ref<Engyn::Image> _buttonListIcon;
  Engyn::Ref<Engyn::SceneObject> _buttonListNotiIcon;
  Engyn::Ref<Engyn::HorizontalOrVerticalLayoutGroup> _buttonLayoutGroup;
  Engyn::Ref<Engyn::RectTransform> _buttonLayoutRect;
  Engyn::Ref<Engyn::CanvasGroup> _layoutCanvasGroup;
  Engyn::Ref<Engyn::Mask> _layoutMask;
  Engyn::Ref<Engyn::Image> _buttonLayoutImage;
  Engyn::Ref<Engyn::CanvasGroup> _containerCanvasGroup;
  Engyn::Ref<Engyn::Animator> _animator;

  std::optional<::ButtonHudModel> _buttonHudModel;
  bool _isExpanded = false;
  Engyn::Vector3 _localPosition;
  std::vector<Engyn::Ref<BaseMainButtonController>> _mainButtonControllers;
  std::vector<std::shared_ptr<IFeatureIconComponent>> _featureIconComponents;
  std::vector<Engyn::Subscription> _featureStateSubscriptions;
  bool _hasTournamentButton = false;
  bool _tournamentFTUETriggered = false;
  Engyn::Ref<MainMenuController> _mainMenuController;
  std::function<bool()> _buttonsReady;
  // Given when the column is set up (Init).
  struct ColumnServices {
    std::shared_ptr<GameModel> Game;
    // The events' own model, when their subsystem binds one.
    std::shared_ptr<EventsModel> Events;
  } _services;
};
