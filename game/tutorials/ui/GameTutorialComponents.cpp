/*
 * Decides when tutorial steps and triggers count as complete. Start sets a component up and
 * _completed holds the answer; some settle it at once, some wait for the overlay's callback, and
 * others subscribe to view stack, map, popup or input events. Services are looked up at the time
 * of use, and a missing one generally means the condition is not met. Components that subscribe
 * release their events in Reset, so Start and Reset belong together.
 */
#include "game/tutorials/ui/GameTutorialComponents.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/tutorial/ITutorialManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/AnimalsListPopupController.hpp"
#include "game/collection/ui/GetAnimalPopupController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/shell/ui/BlockableClosePopupController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/UserNameUtils.hpp"
#include "game/store/IPiggyBankFeatureStatus.hpp"
#include "game/store/IPiggyBankManager.hpp"
#include "game/store/IPiggyBankScheduleManager.hpp"
#include "game/tutorials/ui/GUITutorialController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::Base::Log;
using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;
using ActionType = UIStackController::ActionType;

namespace {

// Tutorial components live in configuration data, out of the container's reach.
template <class T>
std::shared_ptr<T> Find() {
  return Lanternfold::Dependency::Services::Find<T>();
}

using StackHandler = Engyn::Action<UIViewController&, ActionType, int>;

// Without a stack the subscription is empty and the handler is never called.
Engyn::Subscription WatchStack(const std::shared_ptr<UIStackController>& stack, StackHandler handler) {
  if (!stack) return {};
  return stack->ActionEvent.Subscribe(std::move(handler));
}

Engyn::WeakRef<UIStackController> WeakStack(const std::shared_ptr<UIStackController>& stack) {
  return stack ? Engyn::Ref<UIStackController>(stack.get()) : Engyn::Ref<UIStackController>();
}

// A missing tutorial manager counts as not finished.
bool TutorialFinished(const std::string& name) {
  auto tutorials = Find<Lanternfold::Tutorial::ITutorialManager>();
  return tutorials && tutorials->HasCompletedTutorial(name);
}

// The last animal in progress has every piece it needs.
bool SavingAnimalFull() {
  auto player = Find<PlayerModel>();
  if (!player) return false;
  const auto& saving = PlayerCollectionSection::Of(*player).SavingAnimal();
  const LastSavingAnimalModel* last = saving ? saving->LastSavingAnimal.get() : nullptr;
  // The size is cast so that both sides are signed. With 5 pieces required, 5 earned is full and 4
  // is not.
  return last && last->AnimalData && static_cast<int32_t>(last->EarnedPieces.size()) >= last->RequiredPieces;
}

}  // namespace

std::function<void()> GameTutorialComponent::CompleteCallback() {
  // The overlay may keep this callback longer than the component lives, so the guard is tested
  // before the captured pointer is used.
  return [this, guard = _life.Guard()] {
    if (guard) _completed = true;
  };
}

// Gives null for a missing or empty stack, a controller that has gone and one of another type, so
// callers need a single test.
template <class T>
T* GameTutorialComponent::TopAs(const UIStackController* stack) {
  if (!stack) return nullptr;
  auto top = stack->Top();
  return top && top->Controller ? dynamic_cast<T*>(top->Controller.Get()) : nullptr;
}

// --- PlayerAtScreenTutorialComponent

PlayerAtScreenTutorialComponent::~PlayerAtScreenTutorialComponent() = default;

void PlayerAtScreenTutorialComponent::Start() {
  // Both flags start true so that a screen with neither a map nor a popup pool has nothing to wait
  // for. The setters lower them when such a source is found.
  _IsMapStabilized = true;
  _NoPopupsAtScreen = true;
  _completed = false;
  auto stack = Find<UIStackController>();
  _uiStackController = WeakStack(stack);
  _stackEvents = WatchStack(stack, StackHandler::Bind(this, &PlayerAtScreenTutorialComponent::OnStackAction));
  // The wanted screen may already be on top, in which case no stack action would announce it.
  Check();
}

void PlayerAtScreenTutorialComponent::Check() {
  // IsWantedScreen must stay first: it attaches the map and the pool and may lower the two flags
  // that are read after it.
  _completed = IsWantedScreen() && _IsMapStabilized && _NoPopupsAtScreen;
}

bool PlayerAtScreenTutorialComponent::IsWantedScreen() {
  Engyn::Ref<UIStackController> stack = _uiStackController.Lock();
  if (!stack || stack->Count() == 0) return false;
  const auto& controller = stack->Top()->Controller;
  // A prefix test: with _screen set to Map, the name Map(Clone) matches and WorldMap does not. An
  // empty _screen matches every name.
  if (!controller || controller->GetSceneObject().Name().rfind(_screen, 0) != 0) return false;
  auto* map = dynamic_cast<MapViewController*>(controller.Get());
  SetMapViewController(map);
  // A map has already supplied its own popup pool, so the title's pool must not replace it.
  if (map) return true;
  auto* title = dynamic_cast<MainMenuController*>(controller.Get());
  SetPopupPool(title ? &title->StartPopups.GetPopupPool() : nullptr);
  return true;
}

void PlayerAtScreenTutorialComponent::SetMapViewController(MapViewController* map) {
  // Repeated checks on the same map must not lower the flag again or renew the subscription. Lock
  // gives null both for a cleared reference and for a destroyed map; IsPlainNull tells them apart,
  // so that a destroyed map still gets its subscription and flag reset.
  if (_mapViewController.Lock().Get() == map && (map || _mapViewController.IsPlainNull())) return;
  _mapEvents.Reset();
  _mapViewController = map ? Engyn::Ref<MapViewController>(map) : Engyn::Ref<MapViewController>();
  if (map) {
    // Lowered until the map reports that it has settled; the handler then checks again, as no
    // stack action need follow.
    _IsMapStabilized = false;
    _mapEvents = map->OnMapStabilized.Subscribe([this] {
      _IsMapStabilized = true;
      Check();
    });
    SetPopupPool(&map->PopupPool());
  } else {
    _IsMapStabilized = true;
  }
}

void PlayerAtScreenTutorialComponent::SetPopupPool(PopupPool* pool) {
  // The same pool keeps its state, so a report of no more popups is not lost when the stack
  // changes.
  if (_popupPool == pool) return;
  _poolEvents.Reset();
  _popupPool = pool;
  if (pool) {
    _NoPopupsAtScreen = false;
    _poolEvents = pool->OnNoMorePopups.Subscribe([this] {
      _NoPopupsAtScreen = true;
      Check();
    });
  } else {
    _NoPopupsAtScreen = true;
  }
}

void PlayerAtScreenTutorialComponent::OnStackAction(UIViewController&, ActionType action, int) {
  // Other stack actions are ignored, as only a push or a pop is taken to change the top view.
  if (action == ActionType::Push || action == ActionType::Pop) Check();
}

void PlayerAtScreenTutorialComponent::Reset() {
  GameTutorialComponent::Reset();
  // Clearing the map leaves the pool attached, so the pool is cleared separately. Afterwards both
  // flags are true again and no subscription remains.
  SetMapViewController(nullptr);
  SetPopupPool(nullptr);
  _stackEvents.Reset();
}

// --- Overlay actions

void ArrowTutorialComponent::Start() {
  // Complete at once unless the step waits for a tap: with HideOnClick false the catcher is off
  // and no callback would come.
  _completed = !_tutorialArrowData.HideOnClick;
  if (auto overlay = GUITutorialController::Instance())
    overlay->SetArrow(_tutorialArrowData, CompleteCallback());
}

void TextTutorialComponent::Start() {
  _completed = !_tutorialTextData.HideOnClick;
  if (auto overlay = GUITutorialController::Instance())
    overlay->SetText(_tutorialTextData, CompleteCallback());
}

void TexWithButtonTutorialComponent::Start() {
  _completed = false;
  if (auto overlay = GUITutorialController::Instance())
    overlay->SetTextWithButton(_tutorialButtonData, CompleteCallback());
}

void ButtonTutorialComponent::Start() {
  // Must be set before SetButton, which may call back at once when the object has no button; set
  // afterwards, it would erase that completion.
  _completed = false;
  if (auto overlay = GUITutorialController::Instance())
    overlay->SetButton(_tutorialButtonData, CompleteCallback());
}

void ButtonWithCanvasTutorialComponent::Start() {
  // Set first for the same reason as in ButtonTutorialComponent: the callback can run inside the
  // call.
  _completed = false;
  if (auto overlay = GUITutorialController::Instance())
    overlay->SetButtonWithCanvas(_tutorialButtonData, CompleteCallback());
}

void HighlightObjectTutorialComponent::Start() {
  // A highlight only decorates the screen, so the step does not wait for anything.
  _completed = true;
  if (auto overlay = GUITutorialController::Instance()) overlay->SetHighlightObject(_tutorialButtonData);
}

void HideElementsTutorialComponent::Start() {
  if (auto overlay = GUITutorialController::Instance())
    overlay->HideElements(_hideText, _hideArrow, _hideFullClickBackground, _hideTextWithButton);
  // Without _autoComplete the step stays incomplete after acting.
  _completed = _autoComplete;
}

void BlackBackgroundActiveTutorialComponent::Start() {
  if (auto overlay = GUITutorialController::Instance()) overlay->SetColorBackground(_show);
  _completed = _autoComplete;
}

void BlockerActiveTutorialComponent::Start() {
  if (auto overlay = GUITutorialController::Instance()) overlay->SetBlocker(_active);
  _completed = _autoComplete;
}

void BlockClosePopupTutorialComponent::Start() {
  auto stack = Find<UIStackController>();
  auto* popup = TopAs<BlockableClosePopupController>(stack.get());
  if (popup) popup->SetCloseActive(_show);
  // Also needs the popup: with another view on top there was nothing to block or unblock.
  _completed = _autoComplete && popup;
}

void InstantiateViewTutorialComponent::Start() {
  // The step does not wait for the view and stays complete even if the stack or the view cannot be
  // found.
  _completed = true;
  auto stack = Find<UIStackController>();
  Engyn::Ref<UIViewController> view = Engyn::Resources::Load<UIViewController>(_view);
  if (stack && view) UIStackControllerExtension::InstantiateAndPushView(*stack, view);
}

void OpenSideButtonTutorialComponent::Start() {
  _completed = false;
  auto stack = Find<UIStackController>();
  if (!stack) return;
  // The whole stack is searched, not just its top, since another view may cover the title.
  for (const auto& node : stack->Stack()) {
    if (!node || !node->Controller) continue;
    if (Engyn::Ref<MainMenuController> title =
            node->Controller->GetSceneObject().GetComponent<MainMenuController>()) {
      title->SideButtons.ExpandSideButtonForTutorial(_buttonKey);
      _completed = true;
      return;
    }
  }
}

// --- CorrectNameTutorialComponent

void CorrectNameTutorialComponent::Start() {
  _completed = false;
  auto stack = Find<UIStackController>();
  auto* popup = TopAs<EditProfilePopupController>(stack.get());
  _editProfilePopupController = popup ? Engyn::Ref<EditProfilePopupController>(popup) : nullptr;
  // There are two ways to watch the name: through the popup's input field when editing ends, or by
  // reading the player's name on each Update. The flag selects which one is in use.
  if (_editProfileTemporaryName) {
    if (popup && popup->InputField()) {
      popup->InputField()->OnEndEdit().AddListener(
          Engyn::InputField::TextEvent::Listener::Bind(this, &CorrectNameTutorialComponent::OnNameEdited));
      return;
    }
    // With no popup or input field to listen to, clearing the flag switches the component to
    // reading the player's name, which Update does only while the flag is false.
    _editProfileTemporaryName = false;
  }
  if (auto player = Find<PlayerModel>()) CheckName(player->Name());
}

void CorrectNameTutorialComponent::CheckName(const std::string& name) {
  _completed = UserNameUtils::IsValidName(name);
  // The first valid name ends the listening, so a later edit cannot turn the result back. When the
  // player's name is read instead, each Update decides afresh.
  if (_completed && _editProfileTemporaryName) StopListening();
}

void CorrectNameTutorialComponent::Update(float) {
  if (_editProfileTemporaryName) return;
  if (auto player = Find<PlayerModel>()) CheckName(player->Name());
}

void CorrectNameTutorialComponent::StopListening() {
  // The popup is held weakly and may have closed already, taking its input field and the listener
  // with it.
  if (Engyn::Ref<EditProfilePopupController> popup = _editProfilePopupController.Lock())
    if (popup->InputField())
      popup->InputField()->OnEndEdit().RemoveListener(
          Engyn::InputField::TextEvent::Listener::Bind(this, &CorrectNameTutorialComponent::OnNameEdited));
}

void CorrectNameTutorialComponent::Reset() {
  GameTutorialComponent::Reset();
  // Needed when the step is reset before a valid name was entered, since the listener is bound to
  // this component.
  StopListening();
  _editProfilePopupController = nullptr;
}

// --- Level and configuration triggers

void IsTutorialActiveTutorialComponent::Start() {
  _completed = false;
  if (_globalKey.empty()) Log::w(kNoKey);
  auto config = Find<ConfigModel>();
  auto value = config ? config->GetTutorialGlobal(_globalKey) : ConfigModel::AttrNode();
  // A missing configuration, a missing key or a node that is not a plain value all count as not
  // active.
  _completed = value && value->IsValue() && value->AsValue()->ToBool();
}

void NodeReachedTutorialComponent::Start() {
  _completed = false;
  _stackEvents = WatchStack(Find<UIStackController>(), [this](UIViewController&, ActionType, int) {
    auto player = Find<PlayerModel>();
    // Runs on later stack actions, after Start has read _nodeIndex below. With an index of 12, a
    // highest level of 12 completes the step and 11 does not.
    if (player && player->GetLanguagesProgressionData().MaxLevel() >= _nodeIndex) _completed = true;
  });
  if (_globalKey.empty()) Log::e(kNoKey);
  auto config = Find<ConfigModel>();
  auto value = config ? config->GetTutorialGlobal(_globalKey) : ConfigModel::AttrNode();
  // A missing value gives 0, which a highest level of 0 already meets.
  _nodeIndex = value && value->IsValue() ? value->AsValue()->ToInt() : 0;
}

void NodeReachedTutorialComponent::Reset() {
  GameTutorialComponent::Reset();
  _stackEvents.Reset();
}

void IsPlayerReachLevelTutorialComponent::Start() {
  auto player = Find<PlayerModel>();
  // The limit is inclusive: a player whose first open level is 10 has reached level 10.
  _completed = player && player->HighestLevelNotCompleted() >= level;
}

void PlayerAtMaxLevelTutorialComponent::Start() {
  auto player = Find<PlayerModel>();
  auto levels = Find<LevelManager>();
  if (!player || !levels || !levels->Levels()) return;
  const bool atMax = player->HighestLevelNotCompleted() >= levels->Levels()->GetNumOfLevels();
  // The inequality acts as a switch: with _inverse false the step completes at the last level,
  // with _inverse true it completes below it. Of 200 levels, an open level 200 already counts as
  // the last.
  if (atMax != _inverse) _completed = true;
}

// --- Rescue and piggy-bank triggers

void StackWatchingTutorialComponent::Start() {
  auto stack = Find<UIStackController>();
  _stack = WeakStack(stack);
  // Check runs on stack actions only, not during Start, so a condition that already holds is
  // noticed at the next action.
  _stackEvents = WatchStack(stack, [this](UIViewController&, ActionType, int) { Check(); });
}

void IsAnimalCollectionTutorialComponent::Check() {
  auto player = Find<PlayerModel>();
  auto regions = Find<RegionManager>();
  if (!player || !regions || !PlayerCollectionSection::Of(*player).IsAnimalButtonUnlocked()) return;
  // Counts only while the animals list is the top view, because the region tested below is the one
  // that list was opened for.
  if (!TopAs<AnimalsListPopupController>(_stack.Lock().Get())) return;
  const std::string& region = AnimalsListPopupController::CacheOpeningRegionId;
  if (!region.empty() && regions->GetCountRescuedAnimalsInRegion(region) > 0) _completed = true;
}

void IsPuzzlePieceFullTutorialComponent::Start() {
  _completed = false;
  _stackEvents = WatchStack(Find<UIStackController>(), [this](UIViewController& controller, ActionType, int) {
    // The controller is the one the action concerns. The kind of action is not examined, so
    // closing the popup counts as well as opening it.
    if (dynamic_cast<GetAnimalPopupController*>(&controller) && SavingAnimalFull()) _completed = true;
  });
}

void IsPuzzlePieceFullTutorialComponent::Reset() {
  GameTutorialComponent::Reset();
  _stackEvents.Reset();
}

void IsPuzzlePieceFullNextButtonTutorialComponent::Start() {
  auto stack = Find<UIStackController>();
  // Evaluated once, with no subscription: the popup must already be on top and the intro tutorial
  // finished when the step starts.
  _completed = TopAs<GetAnimalPopupController>(stack.get()) && SavingAnimalFull() &&
               TutorialFinished(kAnimalCollectionIntro);
}

void IsPiggyBankLevelEndTutorialActiveTrigger::Check() {
  auto status = Find<IPiggyBankFeatureStatus>();
  auto bank = Find<IPiggyBankManager>();
  auto schedule = Find<IPiggyBankScheduleManager>();
  // The bank must hold something: a fill amount of 0 does not trigger, while 1 does if the feature
  // is active and its schedule is running.
  if (status && bank && schedule && status->Active() && bank->LevelBankFillAmount() > 0 &&
      schedule->IsScheduleRunning())
    _completed = true;
}

void IsPiggyBankLevelEndNextTutorialActiveTrigger::Check() {
  auto status = Find<IPiggyBankFeatureStatus>();
  auto schedule = Find<IPiggyBankScheduleManager>();
  // The follow-up depends on the earlier tutorial having been finished and does not look at the
  // fill amount.
  if (status && schedule && status->Active() && TutorialFinished(kLevelEndIntro) &&
      schedule->IsScheduleRunning())
    _completed = true;
}
