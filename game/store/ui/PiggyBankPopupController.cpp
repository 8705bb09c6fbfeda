/*
 * Runs the piggy bank popup from its opening to the reward. Init fetches the services and comes
 * before OnLoad, which hooks up the buttons, the subscriptions and the countdown ticker and fills
 * the view. UpdateData turns the manager's state into visuals. A purchase goes from BuyPiggyBank
 * to the manager and comes back as Emptied or EmptyFailed: success locks the buttons, plays the
 * opening clip and then pushes the reward, while failure removes the popup and shows an error.
 * Close and a failed purchase both let go of the services through Unload.
 */
#include "game/store/ui/PiggyBankPopupController.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/model/DateUtils.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/IPiggyBankFeatureStatus.hpp"
#include "game/store/IPiggyBankManager.hpp"
#include "game/store/IPiggyBankModel.hpp"
#include "game/store/IPiggyBankScheduleManager.hpp"
#include "game/store/IPiggyBankTrackingManager.hpp"
#include "game/store/PiggyBankLocalizationKey.hpp"
#include "game/store/PiggyBankStorageManager.hpp"
#include "game/store/ui/PiggyBankPopupTutorialController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;
using Lanternfold::Locale::LocalizeTextKey;

namespace {

// The scheduler holds this, not the popup: it reads the popup only while it exists.
class PopupTicker : public Lanternfold::Utils::IUpdateable {
 public:
  explicit PopupTicker(Engyn::WeakRef<PiggyBankPopupController> popup) : _popup(std::move(popup)) {}
  void Update() override {
    if (auto popup = _popup.Lock()) popup->UpdateTimeLeft();
  }

 private:
  Engyn::WeakRef<PiggyBankPopupController> _popup;
};

}  // namespace

void PiggyBankPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<PiggyBankPopupController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  using S = PiggyBankPopupController;
  // Each of these services is optional and its field is tested before use. Without the manager,
  // for example, _visualState stays EMPTY and CanBuy is false.
  d.Field(&S::_piggyBankScheduleManager, OptionalDependency());
  d.Field(&S::_stackController, OptionalDependency());
  d.Field(&S::_piggyBankModel, OptionalDependency());
  d.Field(&S::_piggyBankManager, OptionalDependency());
  d.Field(&S::_piggyBankFeatureStatus, OptionalDependency());
  d.Field(&S::_updateScheduler, OptionalDependency());
  d.Field(&S::_trackingManager, OptionalDependency());
  d.Field(&S::_piggyBankStorage, OptionalDependency());
  d.Field(&S::_sessionWatcher, OptionalDependency());
}

Engyn::Ref<PiggyBankPopupController> PiggyBankPopupController::LoadPrefab() {
  return Engyn::Resources::Load<PiggyBankPopupController>(TemplateName);
}

void PiggyBankPopupController::Init(const std::string& openingSource) {
  // Made from its template by its openers, out of the container's reach.
  Lanternfold::Dependency::Services::Inject(*this);
  // A snapshot from before any purchase. It is what the tracking of a cleared bank reports; the
  // reward popup shows _emptiedContent instead.
  _rewardToGive = _piggyBankManager ? _piggyBankManager->CurrentContent() : ResourcePool();
  _openingSource = openingSource;
  // The automatic popup's cooldown counts from every showing, however it was opened.
  if (_piggyBankStorage) _piggyBankStorage->SetLastPopupDisplayTimestamp(DateUtils::NowLocalTimestamp());
  if (_trackingManager) _trackingManager->TrackOpenPiggyBankUI(openingSource);
}

// The answer is as fresh as the last UpdateData, since it reads the stored state and doesn't ask
// the manager.
bool PiggyBankPopupController::CanBuy() const {
  return _visualState == PiggyBankVisualState::READY_TO_COLLECT || _visualState == PiggyBankVisualState::FULL;
}

// The injected stack comes first, then the one this view is on. The result can be null and carries
// no ownership, so callers test it and use it at once.
UIStackController* PiggyBankPopupController::Stack() const {
  if (_stackController) return _stackController.get();
  Engyn::Ref<UIStackController> stack = UIStackControllerExtension::StackOf(*this);
  return stack.Get();
}

void PiggyBankPopupController::OnLoad() {
  UIViewController::OnLoad();
  SetBackground();
  SetButtonsEnabled(true);
  RegisterCallbacks();
  if (_view.PriceText) {
    auto key = std::make_shared<LocalizeTextKey>(PiggyBankLocalizationKey::POPUP_BUY_BUTTON);
    // Two things can be absent here, the manager and its product. In both cases the price
    // parameter is an empty string and the label still gets its key.
    const std::optional<Product>* product = _piggyBankManager ? &_piggyBankManager->PurchaseInfo() : nullptr;
    key->AddParamText(product && *product ? (*product)->FormattedPrice : std::string());
    _view.PriceText->SetLocalizedTextKey(std::move(key));
  }
  // Started before UpdateData: the state passed there is kept by the animation and applied once
  // the skeleton is ready.
  if (_view.PiggyBankAnimation) _view.PiggyBankAnimation->LoadSkeleton();
  if (_view.FreeController) _view.FreeController->Init();
  UpdateData();
  UpdateTimeLeft();
}

void PiggyBankPopupController::SetBackground() {
  Engyn::Ref<MainMenuController> mainMenu;
  UIStackController* stack = Stack();
  // The popup borrows the main menu's background picture. With no stack, or no main menu on it,
  // the template's own picture stays and the error is logged.
  if (stack && UIStackControllerExtension::TryGetStackedController<MainMenuController>(*stack, mainMenu)) {
    if (_view.Background) _view.Background->SetSprite(mainMenu->BackgroundSprite());
    return;
  }
  Lanternfold::Base::Log::e(kNoMainMenuError);
}

void PiggyBankPopupController::SetButtonsEnabled(bool enabled) {
  // This flag does more than mirror the buttons: Close tests it too, and Close can be called
  // without a click, as ScheduleFinished does.
  _buttonsEnabled = enabled;
  using Method = void (PiggyBankPopupController::*)();
  const std::pair<const Engyn::Ref<Engyn::Button>*, Method> buttons[] = {
      {&_view.BuyButton, &PiggyBankPopupController::BuyPiggyBank},
      {&_view.CloseButton, &PiggyBankPopupController::Close},
      {&_view.InfoButton, &PiggyBankPopupController::OpenInfo}};
  // Listeners are cleared before one is added, so enabling twice still gives one call per click. A
  // click listener added to these buttons elsewhere is lost as well.
  for (const auto& [button, method] : buttons) {
    if (!*button) continue;
    (*button)->OnClick().RemoveAllListeners();
    if (enabled) (*button)->OnClick().AddListener(Engyn::Action<>::Bind(this, method));
  }
}

// Kept apart from the other subscriptions because this one is dropped for a purchase and taken up
// again when the opening clip ends.
void PiggyBankPopupController::ListenToModified() {
  if (!_piggyBankManager) return;
  Engyn::WeakRef<PiggyBankPopupController> self(Engyn::Ref<PiggyBankPopupController>(this));
  _listening.Modified = _piggyBankManager->Modified().Subscribe(Engyn::Action<>([self] {
    if (auto popup = self.Lock()) popup->UpdateData();
  }));
}

void PiggyBankPopupController::RegisterCallbacks() {
  // The services may outlive the popup, so their callbacks and the ticker hold it weakly and do
  // nothing once it is gone.
  Engyn::WeakRef<PiggyBankPopupController> self(Engyn::Ref<PiggyBankPopupController>(this));
  ListenToModified();
  if (_piggyBankScheduleManager)
    _listening.ScheduleFinished =
        _piggyBankScheduleManager->ScheduleFinished().Subscribe(Engyn::Action<>([self] {
          if (auto popup = self.Lock()) popup->ScheduleFinished();
        }));
  if (_piggyBankManager) {
    _listening.Emptied = _piggyBankManager->Emptied().Subscribe(Engyn::Action<>([self] {
      if (auto popup = self.Lock()) popup->OnBankEmptySuccess();
    }));
    _listening.EmptyFailed = _piggyBankManager->EmptyFailed().Subscribe(Engyn::Action<>([self] {
      if (auto popup = self.Lock()) popup->OnBankEmptyFailed();
    }));
  }
  if (_updateScheduler) {
    // A ticker left from an earlier call is taken out first, or the scheduler would run two of
    // them.
    if (_ticker) _updateScheduler->Remove(_ticker.get());
    _ticker = std::make_shared<PopupTicker>(self);
    // Unscaled time keeps the countdown refreshing when the game's own clock is slowed or paused.
    _updateScheduler->Add(_ticker, Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled, SchedulerDelay);
  }
}

void PiggyBankPopupController::UpdateData() {
  // Looked up on each refresh, so modifiers added to the popup's object since the last one take
  // part.
  _visualsModifiers = GetSceneObject().GetComponents<IPiggyBankUIStateModifier>();
  _uiProgressModifiers = GetSceneObject().GetComponents<IPiggyBankUIProgressModifier>();
  if (!_piggyBankManager) return;
  _visualState = PiggyBankUIHelper::GetVisualState(*_piggyBankManager);
  // CanBuy reads the state set on the line before, so that line has to stay first. EMPTY turns the
  // button off and shows the disabled picture; the other two states do the reverse.
  if (_view.BuyButton) _view.BuyButton->SetInteractable(CanBuy());
  if (_view.DisabledPurchase) _view.DisabledPurchase->GetSceneObject().SetActive(!CanBuy());
  if (_view.PiggyBankAnimation) _view.PiggyBankAnimation->UpdateState(_visualState);
  if (_view.FreeController) _view.FreeController->UpdateData(CanBuy());
  ModifyVisuals();
  ModifyProgress();
}

void PiggyBankPopupController::ModifyVisuals() {
  // Without a model the minimum is an empty pool and the modifiers still get the state.
  // ModifyProgress is stricter and skips its modifiers, having no maximum to give them.
  const ResourcePool minimum = _piggyBankModel ? _piggyBankModel->FillMinPurchaseAmount() : ResourcePool();
  for (const auto& modifier : _visualsModifiers)
    if (modifier) modifier->ModifyVisuals(_visualState, minimum);
}

void PiggyBankPopupController::ModifyProgress() {
  if (!_piggyBankModel || !_piggyBankManager) return;
  const ResourcePool max = _piggyBankModel->FillMaxAmount();
  const ResourcePool minimum = _piggyBankModel->FillMinPurchaseAmount();
  const ResourcePool content = _piggyBankManager->CurrentContent();
  for (const auto& modifier : _uiProgressModifiers)
    if (modifier) modifier->ModifyProgress(max, minimum, content);
}

void PiggyBankPopupController::UpdateTimeLeft() {
  if (!_view.TimeLeftText || !_piggyBankScheduleManager) return;
  // The remaining time is read afresh and not counted down here, so a late or missed tick adds no
  // drift.
  _view.TimeLeftText->SetText(
      DateUtils::GetLocalizedTimeWithTypes(_piggyBankScheduleManager->RemainingSecondsToPurchase()));
}

void PiggyBankPopupController::BuyPiggyBank() {
  const bool offline =
      _sessionWatcher && _sessionWatcher->Session() == Lanternfold::Connectivity::SessionMode::Offline;
  // A missing session watcher doesn't count as offline, but a missing feature status does refuse
  // the purchase.
  if (offline || !_piggyBankFeatureStatus || !_piggyBankFeatureStatus->IsPurchaseValid()) {
    ShowShopError();
    return;
  }
  // Dropped before the manager is asked, so that a change caused by the emptying doesn't redraw
  // the bank ahead of its opening clip.
  _listening.Modified.Reset();
  if (_piggyBankManager) _piggyBankManager->TryEmptyBank();
  SoundPlayer::Play("btn_main");
}

void PiggyBankPopupController::OnBankEmptySuccess() {
  // A second report of an emptying already shown (while it opens the bank, or after).
  const int32_t emptying = _piggyBankManager ? _piggyBankManager->BanksEmptiedAmount() : 0;
  // The count tells reports apart. Starting from -1, a first report with count 3 passes and is
  // stored, a repeat with 3 returns here, and the next bank, with 4, passes again.
  if (_opening || emptying == _emptyingShown) return;
  _emptyingShown = emptying;
  _opening = true;
  // Read now and kept, since the reward is shown only after the clip and the manager may have
  // moved on by then.
  _emptiedContent = _piggyBankManager ? _piggyBankManager->LastEmptiedContent() : _rewardToGive;
  SetButtonsEnabled(false);
  if (_view.ProgressBar) _view.ProgressBar->SetValueAnimated(0, {}, kProgressEmptyingSeconds);
  // Read before the stamp animation starts, so the tracking gets the value as it was when the bank
  // was emptied.
  const bool isFree = _view.FreeController && _view.FreeController->IsCurrentFree;
  if (_view.FreeController) _view.FreeController->PlayStampAnimation();
  if (_trackingManager) _trackingManager->TrackPiggyBankCleared(_rewardToGive, _openingSource, isFree);
  // With no animated bank no finish event would come, and the buttons would stay off and Close be
  // ignored, so the end is called directly.
  if (!_view.PiggyBankAnimation) {
    OnOpenBankAnimationFinish();
    return;
  }
  Engyn::WeakRef<PiggyBankPopupController> self(Engyn::Ref<PiggyBankPopupController>(this));
  _listening.AnimationFinished =
      _view.PiggyBankAnimation->AnimationFinished.Subscribe(Engyn::Action<>([self] {
        if (auto popup = self.Lock()) popup->OnOpenBankAnimationFinish();
      }));
  // Last: a bank without the clip ends it at once.
  _view.PiggyBankAnimation->PlayOpenBank();
}

void PiggyBankPopupController::OnOpenBankAnimationFinish() {
  _opening = false;
  SetButtonsEnabled(true);
  UpdateData();
  ListenToModified();
  // The animation raises this event after contribution clips too. Left subscribed, each of those
  // would show the reward again.
  _listening.AnimationFinished.Reset();
  DisplayReward();
}

void PiggyBankPopupController::DisplayReward() {
  UIStackController* stack = Stack();
  if (!stack) return;
  // A reward popup set in the template wins over the built-in one.
  Engyn::Ref<RewardInstantPopupController> prefab =
      _view.RewardPopupPrefab ? _view.RewardPopupPrefab : RewardInstantPopupController::LoadTemplate();
  if (!prefab) return;
  // A local copy lets the set-up function hold the pool itself and not depend on this popup's
  // field.
  const ResourcePool reward = _emptiedContent;
  UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
      *stack, prefab, [reward](RewardInstantPopupController& popup) { popup.Init(reward, nullptr); });
}

void PiggyBankPopupController::OnBankEmptyFailed() {
  // While the clip plays an emptying has already succeeded, so a failure reported then must not
  // remove the popup before its reward. Otherwise Unload goes first, so that no further event
  // arrives while the popup leaves.
  if (_opening) return;
  Unload();
  HideImmediate(false);
  ShowShopError();
}

void PiggyBankPopupController::ShowShopError() {
  UIStackController* stack = Stack();
  if (!stack) return;
  UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(
      *stack, ConfirmationPopupController::LoadTemplate(), [](ConfirmationPopupController& popup) {
        popup.SetTitleAndDescription("shop_error_title", "shop_error_message")
            .SetConfirmationCallback(nullptr, "shop_error_ok");
      });
}

void PiggyBankPopupController::ShowNotification() {
  SoundPlayer::Play("btn_main");
  // The hint is for EMPTY, the one state in which CanBuy is false; in the others only the click
  // sound plays.
  if (_visualState == PiggyBankVisualState::EMPTY && _view.GameNotificationSpawner)
    _view.GameNotificationSpawner->ShowNotification(PiggyBankLocalizationKey::POPUP_CAN_NOT_BUY);
}

void PiggyBankPopupController::OpenInfo() {
  SoundPlayer::Play("btn_main");
  UIStackController* stack = Stack();
  if (!stack) return;
  UIStackControllerExtension::InstantiateAndPushView<PiggyBankPopupTutorialController>(
      *stack, PiggyBankPopupTutorialController::LoadPrefab(), [](PiggyBankPopupTutorialController& popup) {
        popup.Init(PiggyBankPopupTutorialController::OpenSource::MainPopup);
      });
}

void PiggyBankPopupController::ScheduleFinished() {
  // The info popup may lie on top of this one, so it is removed at once, before this popup closes
  // beneath it.
  if (UIStackController* stack = Stack()) {
    Engyn::Ref<PiggyBankPopupTutorialController> info;
    if (UIStackControllerExtension::TryGetStackedController<PiggyBankPopupTutorialController>(*stack, info))
      info->HideImmediate(false);
  }
  // Set before Close, because a hide that completes within the call would reach OnDisappeared
  // straight away. If the opening clip makes Close return early, the flag stays set until the
  // popup next disappears.
  _showScheduleFinishedPopup = true;
  Close();
}

void PiggyBankPopupController::Close() {
  if (!_buttonsEnabled) return;
  Unload();
  SoundPlayer::Play("btn_close");
  // Listeners hear of the closing before either kind of hide begins, but after the popup has
  // dropped its subscriptions.
  OnClose.Raise();
  // Shown again a moment ago (under a popup that has just left), it is still appearing: an
  // animated hide would race that appearance and leave it on the stack.
  if (State() == ViewState::Appearing)
    HideImmediate(false);
  else
    UIViewController::Close();
}

void PiggyBankPopupController::OnDisappeared() {
  UIViewController::OnDisappeared();
  if (!_showScheduleFinishedPopup) return;
  // Cleared before the push, so a later disappearance doesn't show the time-out popup a second
  // time.
  _showScheduleFinishedPopup = false;
  OpenTimeOutPopup();
}

void PiggyBankPopupController::OpenTimeOutPopup() {
  // This popup has already disappeared, so only the injected stack is used and not the lookup
  // through the view. With none, nothing is shown.
  if (!_stackController) return;
  UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(
      *_stackController, ConfirmationPopupController::LoadTemplate(), [](ConfirmationPopupController& popup) {
        popup
            .SetTitleAndDescription(PiggyBankLocalizationKey::POPUP_FINISHED_TITLE,
                                    PiggyBankLocalizationKey::POPUP_FINISHED_DESCRIPTION)
            .SetConfirmationCallback(nullptr, PiggyBankLocalizationKey::POPUP_FINISHED_BUTTON);
      });
}

void PiggyBankPopupController::Unload() {
  _listening.Modified.Reset();
  _listening.Emptied.Reset();
  _listening.EmptyFailed.Reset();
  _listening.ScheduleFinished.Reset();
  _listening.AnimationFinished.Reset();
  if (_view.PiggyBankAnimation) _view.PiggyBankAnimation->Hide();
  // The scheduler shares ownership of the ticker, so resetting the pointer alone would not stop
  // the updates.
  if (_updateScheduler && _ticker) _updateScheduler->Remove(_ticker.get());
  _ticker.reset();
  if (_view.BackgroundFXs) _view.BackgroundFXs->SetActive(false);
}

// Repeats the release for a popup destroyed without Close or a failed purchase. After Unload the
// ticker is already null and its removal is skipped. The visual parts are left untouched here.
void PiggyBankPopupController::OnDestroyed() {
  _listening.Modified.Reset();
  _listening.Emptied.Reset();
  _listening.EmptyFailed.Reset();
  _listening.ScheduleFinished.Reset();
  _listening.AnimationFinished.Reset();
  if (_updateScheduler && _ticker) _updateScheduler->Remove(_ticker.get());
  _ticker.reset();
  UIViewController::OnDestroyed();
}
