/*
 * Turns one row of HUD data into a live column of buttons. Init stores the row first, because
 * placing, cloning and layout all read it, and later changes work from the row, the expanded flag
 * and what the buttons report about themselves. Badge and feature callbacks lead back into the
 * column through weak references. Toggles, refreshes and button changes meet in
 * UpdateContainerUIBasedOnToggle, which for a list ends in CompleteLayout, at once or when the
 * size tween finishes. Update polls for the moment the tournament tutorial may be asked for, and
 * OnDestroy lets go of the callbacks and tweens.
 */
#include "game/shell/ui/ButtonContainerController.hpp"

#include <algorithm>
#include <utility>

#include "framework/dependency/Services.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/features/ui/TriviaFeatureSagaMapIconComponent.hpp"
#include "game/features/ui/WrennaFeatureSagaMapIconComponent.hpp"
#include "game/map/IFeatureIconComponent.hpp"
#include "game/map/ui/FeatureMapButtonController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/MainScreenButtonCollectionModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/core/Easing.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

// An empty string is blank too, since the search then finds nothing.
bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A half turn about z. Given to a column and again to its children it adds up to 360 degrees,
// which leaves the children upright.
const Engyn::Vector3 kTurned{0.f, 0.f, 180.f};

// The width of the canvas the column stands in. The corner offsets are meant for a canvas scaled to
// the tall phone's height; a title canvas scaled otherwise (ours: 1080 x 1920, expanding) would put
// a left column half off the screen, so its own width wins when it has one.
float HostCanvasWidth(const Engyn::Component& column) {
  // No canvas, a root without a RectTransform, or a width of 0 each fall through to the shared
  // canvas width.
  if (Engyn::Ref<Engyn::Canvas> canvas = column.GetComponentInParent<Engyn::Canvas>(true))
    if (Engyn::Ref<Engyn::Canvas> root = canvas->RootCanvas())
      if (const auto* rect = dynamic_cast<const Engyn::RectTransform*>(&root->GetTransform()))
        if (rect->GetRect().width > 0.f) return rect->GetRect().width;
  return Fernhaven::Utils::GetCanvasWidth();
}

}  // namespace

// False before Init, so DefaultTrigger then gives the top one.
bool ButtonContainerController::IsBottom() const {
  return _buttonHudModel && (_buttonHudModel->Position == ButtonHUDPosition::BottomLeft ||
                             _buttonHudModel->Position == ButtonHUDPosition::BottomRight);
}

const char* ButtonContainerController::DefaultTrigger() const {
  return IsBottom() ? kTriggerDefaultBottom : kTriggerDefaultTop;
}

void ButtonContainerController::SetTrigger(const char* trigger) {
  if (_animator) _animator->SetTrigger(trigger);
}

bool ButtonContainerController::IsExandable() const {
  return _buttonHudModel && _buttonHudModel->Type == ButtonHUDType::ButtonList;
}

// Asks the row, not the buttons built from it: an id that LoadButtons skipped for want of a
// template still counts as contained.
bool ButtonContainerController::ContainThisButton(std::string_view id) const {
  if (!_buttonHudModel) return false;
  const auto& ids = _buttonHudModel->ButtonIds;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void ButtonContainerController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<ButtonContainerController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  // Both services are optional and may stay null, so LoadButtons and CheckTournamentTutorial test
  // them before use.
  d.Property(
      [](ButtonContainerController& c) { return c._services.Game; },
      [](ButtonContainerController& c, std::shared_ptr<GameModel> v) { c._services.Game = std::move(v); },
      OptionalDependency());
  d.Property(
      [](ButtonContainerController& c) { return c._services.Events; },
      [](ButtonContainerController& c, std::shared_ptr<EventsModel> v) { c._services.Events = std::move(v); },
      OptionalDependency());
}

// LoadButtons appends to the button, component and subscription lists without clearing them, which
// is why this is run once and later appearances go through RefreshUI. SetPosition and LoadButtons
// read the row without a check, so it must be stored before them.
void ButtonContainerController::Init(const ::ButtonHudModel& model,
                                     Engyn::Ref<MainMenuController> mainMenuController,
                                     std::function<bool()> buttonsReady) {
  _buttonHudModel = model;
  _mainMenuController = std::move(mainMenuController);
  _buttonsReady = std::move(buttonsReady);
  Lanternfold::Dependency::Services::Inject(*this);
  SetExpandButtonIcon();
  SetPosition();
  LoadButtons();
  _isExpanded = false;
  // Badge, layout and toggle visibility come after LoadButtons because they are worked out from
  // the buttons it made.
  UpdateBadge();
  UpdateContainerUIBasedOnToggle(false);
  UpdateDefaultButtonVisibility();
  SetTrigger(DefaultTrigger());
}

void ButtonContainerController::RefreshUI() {
  if (!_buttonHudModel) return;
  SetExpandButtonIcon();
  // The buttons go first, as the badge and the layout below ask them whether they have news and
  // whether they are displaying.
  for (const auto& button : _mainButtonControllers)
    if (button) button->OnAppeared();
  _isExpanded = false;
  UpdateBadge();
  UpdateContainerUIBasedOnToggle(false);
  // SetExpandButtonIcon has switched a list's toggle on regardless of its content; this hides it
  // again when no button is displaying.
  UpdateDefaultButtonVisibility();
}

// The first sprite of that name wins; an empty reference means the atlas has none, and
// SetExpandButtonIcon then turns to loading a texture.
Engyn::Ref<Engyn::Sprite> ButtonContainerController::AtlasSprite(const std::string& name) const {
  for (const auto& sprite : _atlasMainMenuButtons)
    if (sprite && sprite->Name() == name) return sprite;
  return {};
}

void ButtonContainerController::SetExpandButtonIcon() {
  // A column that is not a list has nothing to expand, so its toggle stays off.
  if (!IsExandable()) {
    if (_defaultButton) _defaultButton->SetActive(false);
    return;
  }
  if (_defaultButton) _defaultButton->SetActive(true);
  // One name serves two lookups: a sprite of the atlas first, then a texture to load.
  const std::string& bundle = _buttonHudModel->ImageBundle;
  if (!_buttonListIcon || Blank(bundle)) return;
  if (Engyn::Ref<Engyn::Sprite> sprite = AtlasSprite(bundle)) {
    _buttonListIcon->SetSprite(sprite);
    return;
  }
  // The corner's own icon meanwhile; a failed load leaves it.
  const char* fallback = _buttonHudModel->Position == ButtonHUDPosition::BottomLeft    ? kBottomLeftIcon
                         : _buttonHudModel->Position == ButtonHUDPosition::BottomRight ? kBottomRightIcon
                                                                                       : nullptr;
  // Lists in the top corners have no icon of their own, so theirs is cleared while the texture
  // loads.
  _buttonListIcon->SetSprite(fallback ? AtlasSprite(fallback) : Engyn::Ref<Engyn::Sprite>());
  TextureLoadManager::LoadTexture(bundle, _buttonListIcon, ShowSpinner::FALSE);
}

// Local x runs from the canvas middle, and the signed offset is added to the edge on the column's
// side. On a canvas 1080 wide, a left column with offset 100 stands at 100 - 540 = -440, a right
// one with offset -100 at 540 - 100 = 440. The result is kept in _localPosition as the target that
// the slide-in and ResetPosition start from.
void ButtonContainerController::SetPosition() {
  const float half = HostCanvasWidth(*this) / 2.f;
  const bool left = _buttonHudModel->Position == ButtonHUDPosition::TopLeft ||
                    _buttonHudModel->Position == ButtonHUDPosition::BottomLeft;
  const float x = left ? _buttonHudModel->Offset_X - half : half + _buttonHudModel->Offset_X;
  _localPosition = Engyn::Vector3(x, _buttonHudModel->Position_Y, 0.f);
  GetTransform().SetLocalPosition(_localPosition);
  if (IsExandable() && !IsBottom()) {
    // Turned so the list opens downwards; its buttons are turned back upright.
    GetTransform().SetLocalEulerAngles(kTurned);
    if (_defaultButton) _defaultButton->GetTransform().SetLocalEulerAngles(kTurned);
  }
}

// The sign of the target's x tells the side: 440 waits at 690 and -440 at -690. A target of
// exactly 0 goes to the left.
void ButtonContainerController::ResetPosition() {
  const float x =
      _localPosition.x > 0.f ? _localPosition.x + kOffScreenDistance : _localPosition.x - kOffScreenDistance;
  GetTransform().SetLocalPosition(Engyn::Vector3(x, _localPosition.y, 0.f));
}

void ButtonContainerController::SetToTargetPosition() {
  SetTrigger(DefaultTrigger());
  // A slide still running would go on writing the position and undo the x set below.
  Engyn::tween::Kill(&GetTransform());
  Engyn::Vector3 position = GetTransform().LocalPosition();
  position.x = _localPosition.x;
  GetTransform().SetLocalPosition(position);
}

void ButtonContainerController::TweenToTargetPosition() {
  SetTrigger(DefaultTrigger());
  // The old slide has to end before the column is put off-screen, or it would pull the column away
  // from its new start.
  Engyn::tween::Kill(&GetTransform());
  ResetPosition();
  Engyn::tween::LocalPosition(GetTransform(), Engyn::Vector3(_localPosition.x, _localPosition.y, 0.f),
                              kSlideInTime)
      ->SetEase(Engyn::Ease::OutBack);
}

// Returns a pointer to the member so that an unknown id (null) differs from a known one whose
// template is not assigned (an empty reference). LoadButtons skips both. The two event ids share
// one template.
const Engyn::Ref<BaseMainButtonController>* ButtonContainerController::TemplateOf(std::string_view id) const {
  if (id == "special_offer") return &_btnSpecialOffer;
  if (id == "piggy_bank") return &_btnPiggyBank;
  if (id == kTournamentsId) return &_btnTournaments;
  if (id == "achievements") return &_btnAchievements;
  if (id == "vanity_shop") return &_btnVanityShop;
  if (id == "leaderboard") return &_btnLeaderboard;
  if (id == "profile") return &_btnProfile;
  if (id == "community") return &_btnCommunity;
  if (id == "tournament_preview") return &_btnTournamentPreview;
  if (id == "invite_friend") return &_btnInviteFriend;
  if (id == "inbox_message") return &_btnInboxMessage;
  if (id == kWrennaEventId || id == kTriviaEventId) return &_btnIndividualEvent;
  return nullptr;
}

// Clones the buttons in the order of the row's ids. Each is given its data and callbacks before
// OnAppeared and joins the list after it.
void ButtonContainerController::LoadButtons() {
  const bool turned = IsExandable() && !IsBottom();
  const MainScreenButtonCollectionModel* screenButtons =
      _services.Game ? _services.Game->MainScreenButtonCollection().get() : nullptr;
  // Without a layout group the buttons hang directly under the column.
  Engyn::Transform* parent = _buttonLayoutGroup ? &_buttonLayoutGroup->GetTransform() : &GetTransform();
  Engyn::Ref<ButtonContainerController> self(this);
  // The buttons' and feature icons' callbacks outlive neither: they hold the column weakly.
  Engyn::WeakRef<ButtonContainerController> weak(self);
  for (const std::string& id : _buttonHudModel->ButtonIds) {
    const Engyn::Ref<BaseMainButtonController>* tpl = TemplateOf(id);
    if (!tpl || !*tpl) continue;
    Engyn::Ref<BaseMainButtonController> button = Engyn::Instantiate(*tpl, parent);
    if (!button) continue;
    // Set once the button really exists; CheckTournamentTutorial does nothing without it.
    if (id == kTournamentsId) _hasTournamentButton = true;
    if (screenButtons)
      if (const MainScreenButtonModel* entry = screenButtons->GetButtonModel(id))
        button->SetButtonData(*entry, self);
    // A badge change raised inside OnAppeared below would not count this button yet, as it joins
    // the list afterwards; the UpdateBadge in Init makes up for that.
    button->SetBadgeChange([weak] {
      if (auto column = weak.Lock()) column->UpdateBadge();
    });
    if (id == kWrennaEventId || id == kTriviaEventId) {
      // Asked only for a column that shows the event's button: its binding makes the component.
      std::shared_ptr<IFeatureIconComponent> component;
      if (id == kWrennaEventId)
        component = RootServices::TryResolve<WrennaFeatureSagaMapIconComponent>();
      else
        component = RootServices::TryResolve<TriviaFeatureSagaMapIconComponent>();
      // Both events clone the same template, so the id in front of the name tells the clones
      // apart.
      button->GetSceneObject().SetName(id + button->GetSceneObject().Name());
      if (auto feature = button->GetSceneObject().GetComponent<FeatureMapButtonController>())
        feature->Init(component);
      if (component) {
        _featureStateSubscriptions.push_back(component->UpdateState.Subscribe([weak](FeatureIconState) {
          if (auto column = weak.Lock()) column->UpdateDefaultButtonVisibility();
        }));
        // The column shares ownership of the component, so the source of the state changes lives
        // at least as long as the column listens to it.
        _featureIconComponents.push_back(std::move(component));
      }
    }
    button->OnAppeared();
    _mainButtonControllers.push_back(button);
    if (turned) button->GetTransform().SetLocalEulerAngles(kTurned);
  }
}

// A list with no displaying button has nothing to open, so its toggle goes as well. A plain column
// is left alone, its toggle being off already.
void ButtonContainerController::UpdateDefaultButtonVisibility() {
  if (!IsExandable() || !_defaultButton) return;
  _defaultButton->SetActive(DisplayingCount() > 0);
}

// Sets whether the toggle shows, and in the layout the number of spacings and the length of the
// tweens.
int ButtonContainerController::DisplayingCount() const {
  int n = 0;
  for (const auto& button : _mainButtonControllers)
    if (button && button->IsDisplaying()) ++n;
  return n;
}

void ButtonContainerController::UpdateBadge() {
  if (!_buttonListNotiIcon) return;
  bool news = false;
  for (const auto& button : _mainButtonControllers)
    if (button && button->HasNotification()) {
      news = true;
      break;
    }
  _buttonListNotiIcon->SetActive(news);
}

// Recomputes the look from the current state instead of adjusting the last one, so it can be
// called again at any time after Init. A plain column has no background, mask or bottom padding
// and just hides its layout object when no button is displaying; a list gets a size to grow or
// shrink to.
void ButtonContainerController::UpdateContainerUIBasedOnToggle(bool animate) {
  if (!_buttonHudModel) return;
  const int n = DisplayingCount();
  Engyn::SceneObject* layoutObject = _buttonLayoutGroup ? &_buttonLayoutGroup->GetSceneObject() : nullptr;
  if (!IsExandable()) {
    if (layoutObject) layoutObject->SetActive(n >= 1);
    if (_buttonLayoutImage) _buttonLayoutImage->SetEnabled(false);
    if (_layoutMask) _layoutMask->SetEnabled(false);
    if (_buttonLayoutGroup) {
      // Read, changed and written back so that the padding on the other sides is kept.
      Engyn::RectOffset padding = _buttonLayoutGroup->Padding();
      padding.bottom = 0;
      _buttonLayoutGroup->SetPadding(padding);
    }
    return;
  }
  float spacing = 0.f;
  if (_buttonLayoutGroup) {
    Engyn::RectOffset padding = _buttonLayoutGroup->Padding();
    padding.bottom = kListBottomPadding;
    _buttonLayoutGroup->SetPadding(padding);
    spacing = _buttonLayoutGroup->Spacing();
  }
  if (_buttonLayoutImage) _buttonLayoutImage->SetEnabled(true);

  // A collapsed list is one fixed square. Expanded, it adds the height of each displaying button
  // and one spacing per button: three of 150 with a spacing of 10 give 172 + 450 + 30 = 652.
  float height = kCollapsedHeight;
  if (_isExpanded) {
    for (const auto& button : _mainButtonControllers)
      if (button && button->IsDisplaying())
        if (auto rect = button->GetSceneObject().GetComponent<Engyn::RectTransform>())
          height += rect->GetRect().height;
    height += spacing * static_cast<float>(n);
  }
  const Engyn::Vector2 size(kListWidth, height);

  // Switched on before the tween so that the growth can be seen. A collapse does not switch it off
  // here but in CompleteLayout, so the list stays visible while it shrinks.
  if (_isExpanded && layoutObject) layoutObject->SetActive(true);
  if (_layoutCanvasGroup) {
    Engyn::tween::Kill(_layoutCanvasGroup.Get());
    // On an animated toggle this is where the fade starts: 0 when expanding, 1 when collapsing.
    _layoutCanvasGroup->SetAlpha(_isExpanded ? 0.f : 1.f);
  }
  if (_isExpanded)
    for (const auto& button : _mainButtonControllers)
      if (button) button->OnContainerStartExpanding();

  if (!animate || !_buttonLayoutRect) {
    if (_buttonLayoutRect) _buttonLayoutRect->SetSizeDelta(size);
    CompleteLayout();
    return;
  }
  // A second toggle during the animation would otherwise leave two tweens writing the same size.
  Engyn::tween::Kill(_buttonLayoutRect.Get());
  // Clips the buttons that do not fit yet while the size is moving; CompleteLayout takes the mask
  // off again.
  if (_layoutMask) _layoutMask->SetEnabled(true);
  Engyn::Ref<ButtonContainerController> self(this);
  // The time grows with the list: three displaying buttons take 0.3 s for the size and 0.4 s for
  // the fade.
  Engyn::tween::SizeDelta(*_buttonLayoutRect, size, static_cast<float>(n) * kStepTime)
      ->SetEase(Engyn::Ease::OutCubic)
      .OnComplete([self] {
        if (self) self->CompleteLayout();
      });
  if (_layoutCanvasGroup)
    Engyn::tween::Fade(*_layoutCanvasGroup, _isExpanded ? 1.f : 0.f, static_cast<float>(n + 1) * kStepTime)
        ->SetEase(Engyn::Ease::OutExpo);
}

// The end of a list's layout, with or without animation. It goes by _isExpanded as it is now: a
// collapsed list loses its layout object, an expanded one tells its buttons that they have
// arrived.
void ButtonContainerController::CompleteLayout() {
  if (_layoutMask) _layoutMask->SetEnabled(false);
  if (!_isExpanded) {
    if (_buttonLayoutGroup) _buttonLayoutGroup->GetSceneObject().SetActive(false);
    return;
  }
  for (const auto& button : _mainButtonControllers)
    if (button) button->OnContainerExpanded();
}

// The flag has to change first, as the triggers, the layout and the buttons all work from it.
// There is no check for an unchanged state, so asking for the same one again replays the animation
// and the sound.
void ButtonContainerController::ToggleButtonList(bool isExpand) {
  _isExpanded = isExpand;
  if (IsBottom())
    SetTrigger(_isExpanded ? kTriggerExpandBottom : kTriggerShrinkBottom);
  else
    SetTrigger(_isExpanded ? kTriggerExpandTop : kTriggerShrinkTop);
  UpdateContainerUIBasedOnToggle(true);
  UpdateBadge();
  for (const auto& button : _mainButtonControllers)
    if (button) button->ToggleButtonList(_isExpanded);
  SoundPlayer::Play(kToggleSound);
}

void ButtonContainerController::ExpandButtonList() {
  if (IsExandable()) ToggleButtonList(true);
}

void ButtonContainerController::CollapseButtonList() {
  if (IsExandable()) ToggleButtonList(false);
}

// Works on the canvas group of the whole column, apart from the one the list fades with, so hiding
// the column leaves the list's own alpha alone.
void ButtonContainerController::HideAllElement(float seconds) {
  if (!_containerCanvasGroup) return;
  Engyn::tween::Kill(_containerCanvasGroup.Get());
  Engyn::tween::Fade(*_containerCanvasGroup, 0.f, seconds);
}

void ButtonContainerController::ShowAllElements() {
  if (!_containerCanvasGroup) return;
  // Without this a fade-out still running would take the alpha back down to 0.
  Engyn::tween::Kill(_containerCanvasGroup.Get());
  _containerCanvasGroup->SetAlpha(1.f);
}

// The layout is worked out from all the buttons, so it does not matter which one changed.
void ButtonContainerController::OnButtonStateChange(const Engyn::Ref<BaseMainButtonController>& /*button*/) {
  UpdateContainerUIBasedOnToggle(false);
}

void ButtonContainerController::Update() {
  CheckTournamentTutorial();
}

// Makes one attempt per appearance, as soon as the column has a tournament button, a main menu and
// a ready title; OnDisappeared arms it again.
void ButtonContainerController::CheckTournamentTutorial() {
  if (_tournamentFTUETriggered || !_hasTournamentButton || !_mainMenuController) return;
  if (_buttonsReady && !_buttonsReady()) return;
  // Set before the events are looked up, so the attempt is used up even when there is no events
  // model, and the lookup is not repeated each frame.
  _tournamentFTUETriggered = true;
  // The events' own model when their subsystem binds one, else the configuration's.
  std::shared_ptr<EventsModel> events = _services.Events;
  if (!events && _services.Game) events = _services.Game->EventsModel();
  if (!events) return;
  events->DoWithRunningEvent(
      [](const std::shared_ptr<EventModel>& event) {
        // Running events of other kinds fail the cast and are passed over.
        if (auto tournament = std::dynamic_pointer_cast<TournamentEventModel>(event))
          tournament->TryTriggerTutorial();
      },
      {});
}

void ButtonContainerController::OnDestroy() {
  // Listening stops before the components listened to are released.
  _featureStateSubscriptions.clear();
  _featureIconComponents.clear();
  _mainButtonControllers.clear();
  _mainMenuController = {};
  _buttonsReady = {};
  // Covers the four targets this class animates: the list's size, its alpha, the column's alpha
  // and the column's position. A tween on a new target needs its own Kill here, or it could
  // outlive the column.
  if (_buttonLayoutRect) Engyn::tween::Kill(_buttonLayoutRect.Get());
  if (_layoutCanvasGroup) Engyn::tween::Kill(_layoutCanvasGroup.Get());
  if (_containerCanvasGroup) Engyn::tween::Kill(_containerCanvasGroup.Get());
  Engyn::tween::Kill(&GetTransform());
}
