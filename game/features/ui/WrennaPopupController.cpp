/*
 * Runs the event popup from load to close. Loading sets the fixed texts, requests the images,
 * subscribes to the managers and makes a first refresh. UpdateState then derives one visual state,
 * and the texts, the reward preview and the button's action all follow it. A collect click plays
 * the cat's happy clip, the end of the clip claims the milestone, and the manager's claimed event
 * brings up the reward popup and another refresh. Closing cuts the subscriptions before the popup
 * starts to hide.
 */
#include "game/features/ui/WrennaPopupController.hpp"

#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/StackNode.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/WrennaFeature.hpp"
#include "game/features/WrennaFeatureActiveEventModel.hpp"
#include "game/features/WrennaFeatureConstants.hpp"
#include "game/features/WrennaFeatureModel.hpp"
#include "game/features/WrennaMilestoneManager.hpp"
#include "game/features/ui/WrennaFeatureAnimalAnimationController.hpp"
#include "game/features/ui/WrennaFeatureUIProgressComponentController.hpp"
#include "game/features/ui/WrennaFeatureWidgetInterfaces.hpp"
#include "game/features/ui/WrennaTutorialController.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Asset = WrennaFeatureDefaultAsset;
using Key = WrennaFeatureLocalizationKey;
using State = WrennaFeatureVisualState;
using AttrListPtr = WrennaFeatureActiveEventModel::AttrListPtr;

// The milestone bar's fill: its nine-slice border (left, bottom, right, top) at 100 pixels a unit.
constexpr float kFillPixelsPerUnit = 100.f;
const Engyn::Vector4 kFillBorder(17.f, 16.f, 17.f, 16.f);

// Gives an empty string for a null list, an index out of range or a node that is not a plain
// value. With three entries, index 2 gives the last one and index 3 gives the empty string. The
// image loads pair this result with a default asset.
std::string EntryOf(const AttrListPtr& list, int32_t index) {
  if (!list || index < 0 || index >= list->Count()) return {};
  const auto node = list->Get(index);
  return node && node->IsValue() ? node->AsValue()->ToString() : std::string();
}
// An empty list leads to index -1, which EntryOf turns into an empty string, so emptiness needs no
// test here.
std::string LastOf(const AttrListPtr& list) {
  return list ? EntryOf(list, list->Count() - 1) : std::string();
}

void SetKey(const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& text, const std::string& key) {
  if (text) text->SetTextKey(key);
}

// Only the images that show, in hierarchy order.
std::vector<Engyn::Ref<Engyn::Image>> ActiveImages(const Engyn::Ref<Engyn::SceneObject>& container) {
  // Hidden images take no place in the result. With the second of three hidden, the third ends up
  // at index 1 and is given the second entry of an asset list.
  std::vector<Engyn::Ref<Engyn::Image>> out;
  for (const auto& image : WrennaContainerElements<Engyn::Image>(container))
    if (image && image->GetSceneObject().ActiveInHierarchy()) out.push_back(image);
  return out;
}

// The scheduler holds this, not the popup: it reads the popup only while it exists.
class PopupTicker : public Lanternfold::Utils::IUpdateable {
 public:
  explicit PopupTicker(Engyn::WeakRef<WrennaPopupController> popup) : _popup(std::move(popup)) {}
  void Update() override {
    if (auto popup = _popup.Lock()) popup->UpdateTimeLeft();
  }

 private:
  Engyn::WeakRef<WrennaPopupController> _popup;
};

}  // namespace

void WrennaPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<WrennaPopupController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  // The services are optional, so a field may still be null after injection; the methods below
  // test each pointer before they use it.
  d.Field(&WrennaPopupController::_updateScheduler, OptionalDependency());
  d.Field(&WrennaPopupController::_scheduleManager, OptionalDependency());
  d.Field(&WrennaPopupController::_sessionWatcher, OptionalDependency());
  d.Field(&WrennaPopupController::_stack, OptionalDependency());
  d.Field(&WrennaPopupController::_milestoneManager, OptionalDependency());
  d.Field(&WrennaPopupController::_featureModel, OptionalDependency());
  d.Field(&WrennaPopupController::_activeEventModel, OptionalDependency());
}

Engyn::Ref<WrennaPopupController> WrennaPopupController::LoadPrefab() {
  return Engyn::Resources::Load<WrennaPopupController>(kTemplateName);
}

// Has to run before OnLoad. RegisterCallbacks sets its flag even when no service is there, so a
// popup injected afterwards would stay without its subscriptions.
void WrennaPopupController::Init() {
  // The engine makes the popup from its template, out of the container's reach.
  Lanternfold::Dependency::Services::Inject(*this);
}

// The subscriptions are in place before the first UpdateState, so a change reported from then on
// leads to a refresh. The tutorial starts last, when the popup already shows its current state.
void WrennaPopupController::OnLoad() {
  UIViewController::OnLoad();
  SetStaticText();
  LoadTextures();
  RegisterCallbacks();
  UpdateState();
  if (_view._tutorialController && _activeEventModel) _view._tutorialController->Init(_activeEventModel);
}

// A skeleton that is still running is left alone, so appearing does not cut off an animation in
// progress.
void WrennaPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  // Back from the reward popup above it: the hidden cat's chain was stopped.
  if (auto& cat = _view._spineAnimationController; cat && cat->Skeleton() && !cat->Skeleton()->IsRunning())
    cat->PlayIdle();
}

// Covers a popup destroyed without Close. After a Close, the second UnregisterCallbacks finds the
// ticker and the delayed refresh already gone.
void WrennaPopupController::OnDestroyed() {
  UnregisterCallbacks();
  UIViewController::OnDestroyed();
}

void WrennaPopupController::SetStaticText() {
  if (_activeEventModel) SetKey(_view._titleText, _activeEventModel->TidEventTitle());
  SetMilestonesText();
}

// Pairs labels with milestones by visible position: a hidden label is skipped without using up a
// milestone. With labels A, B (hidden) and C, A shows the first reward and C the second. An amount
// of 50 reads "+50".
void WrennaPopupController::SetMilestonesText() {
  if (!_featureModel || !_view._milestonesValuesTextContiner) return;
  const auto milestones = _featureModel->Milestones();
  size_t position = 0;
  for (const auto& text : WrennaContainerElements<Engyn::TextLabel>(_view._milestonesValuesTextContiner)) {
    if (!text || !text->GetSceneObject().ActiveInHierarchy()) continue;
    // Visible labels beyond the last milestone keep the text they already have.
    if (position < milestones.size())
      text->SetText("+" + std::to_string(QPResourcesUtils::GetResourceAmount(milestones[position].Reward())));
    ++position;
  }
}

// Each optional image gets the model's asset name and a built-in default. The progress bar's fill
// is the exception: it has no default and is requested only while online.
void WrennaPopupController::LoadTextures() {
  if (!_activeEventModel) return;
  const WrennaFeatureActiveEventModel& model = *_activeEventModel;
  TextureLoadManager::LoadOptionalImage(_view._background, model.BackgroundAsset, ShowSpinner::TRUE,
                                        Asset::DEFAULT_BACKGROUND);
  TextureLoadManager::LoadOptionalImage(_view._rugImage, model.RugDecoAsset, ShowSpinner::FALSE,
                                        Asset::IMAGE_RUG);
  TextureLoadManager::LoadOptionalImage(_view._milestoneProgressBarCurrencyImage, model.CurrencyIcon128,
                                        ShowSpinner::FALSE, Asset::ICON_CURRENCY_128);
  // The bar's end image reuses the last progress decoration. With five decorations that is index
  // 4, the same entry the chain's fifth visible image gets below.
  TextureLoadManager::LoadOptionalImage(_view._milestoneProgressBarAdultAnimalImage,
                                        LastOf(model.ProgressDecorationsAsset), ShowSpinner::FALSE,
                                        Asset::CAT_STAGE_3);
  TextureLoadManager::LoadOptionalImage(_view._eventProgressBackgroundImage, model.ProgressBarBackgroundAsset,
                                        ShowSpinner::FALSE, Asset::IMAGE_PROGRESSBAR_BG);
  // The order must match the visible images of the chain from first to last. The loop stops after
  // these five, so a sixth visible image would keep its template sprite.
  static constexpr const char* kDecorationDefaults[] = {
      Asset::CAT_STAGE_1, Asset::SHOP_GOLD_03, Asset::CAT_STAGE_2, Asset::SHOP_GOLD_12, Asset::CAT_STAGE_3};
  const auto decorations = ActiveImages(_view._milestonesImagesContainer);
  for (size_t i = 0; i < decorations.size() && i < std::size(kDecorationDefaults); ++i)
    TextureLoadManager::LoadOptionalImage(decorations[i],
                                          EntryOf(model.ProgressDecorationsAsset, static_cast<int32_t>(i)),
                                          ShowSpinner::FALSE, kDecorationDefaults[i]);
  for (const auto& checkmark : ActiveImages(_view._milestonesCheckmarksContainer))
    TextureLoadManager::LoadOptionalImage(checkmark, model.CheckmarkAsset, ShowSpinner::FALSE,
                                          Asset::IMAGE_CHECKMARK);
  // The ovals share one default, so this loop needs no upper limit: an oval past the end of the
  // model's list still has a default to load.
  const auto ovals = ActiveImages(_view._milestonesOvalsContainer);
  for (size_t i = 0; i < ovals.size(); ++i)
    TextureLoadManager::LoadOptionalImage(ovals[i],
                                          EntryOf(model.ProgressBarOvalsAsset, static_cast<int32_t>(i)),
                                          ShowSpinner::FALSE, Asset::IMAGE_PROGRESS_OVAL);
  const bool online =
      _sessionWatcher && _sessionWatcher->Session() == Lanternfold::Connectivity::SessionMode::Online;
  // Offline the method ends here, and the fill image is left as it is.
  if (!online || !_view._milestoneProgressBarImage) return;
  // The load can finish after the popup is gone. The callback therefore holds the popup weakly and
  // does nothing if it no longer exists.
  Engyn::WeakRef<WrennaPopupController> self(Engyn::Ref<WrennaPopupController>(this));
  TextureLoadManager::LoadTexture(model.MilestoneProgressBarFillAsset, _view._milestoneProgressBarImage,
                                  ShowSpinner::FALSE, 0.5f, [self] {
                                    if (auto popup = self.Lock()) popup->MilestoneProgressBarLoaded();
                                  });
}

// Replaces the freshly loaded sprite with one that covers the same texture but carries the
// nine-slice border, so the edges keep their size when the bar is stretched.
void WrennaPopupController::MilestoneProgressBarLoaded() {
  const auto& image = _view._milestoneProgressBarImage;
  if (!image) return;
  // Comes before the sprite is tested, so the image is enabled even when the load brought no
  // texture.
  image->SetEnabled(true);
  const Engyn::Ref<Engyn::Sprite>& loaded = image->GetSprite();
  // Takes its own reference to the texture, because `loaded` refers to the image's current sprite,
  // which SetSprite replaces.
  Engyn::Ref<Engyn::Texture2D> texture = loaded ? loaded->Texture() : Engyn::Ref<Engyn::Texture2D>();
  if (!texture) return;
  // The sprite spans the full texture. For one of 64 by 48 pixels the border takes 17 + 17 of the
  // width and 16 + 16 of the height, which leaves a middle of 30 by 16 to stretch.
  const Engyn::Rect whole(0.f, 0.f, static_cast<float>(texture->Width()),
                          static_cast<float>(texture->Height()));
  image->SetSprite(
      Engyn::Sprite::Create(texture, whole, Engyn::Vector2(0.5f, 0.5f), kFillPixelsPerUnit, kFillBorder));
}

// A second call does nothing until UnregisterCallbacks clears the flag. Without that, a click
// would be handled twice, and the first ticker would stay in the scheduler with no pointer left to
// remove it by.
void WrennaPopupController::RegisterCallbacks() {
  if (_registered) return;
  _registered = true;
  if (_updateScheduler) {
    _ticker = std::make_shared<PopupTicker>(
        Engyn::WeakRef<WrennaPopupController>(Engyn::Ref<WrennaPopupController>(this)));
    // Runs on unscaled time, so the countdown keeps going when game time is slowed or paused.
    _updateScheduler->Add(_ticker, Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled,
                          WrennaPopupTiming::SchedulerDelay);
  }
  if (_scheduleManager) {
    _scheduleFinished = _scheduleManager->ScheduleFinished.Subscribe(
        Engyn::Action<>::Bind(this, &WrennaPopupController::OnScheduleFinished));
    _previewFinished = _scheduleManager->SchedulePreviewFinished.Subscribe(
        Engyn::Action<>::Bind(this, &WrennaPopupController::OnSchedulePreviewFinished));
  }
  if (_view._button)
    _view._button->OnClick().AddListener(Engyn::Action<>::Bind(this, &WrennaPopupController::ButtonClicked));
  if (_milestoneManager) {
    _milestoneClaimed = _milestoneManager->MilestoneClaimed.Subscribe(
        Engyn::Action<const WrennaMilestone&>::Bind(this, &WrennaPopupController::OnMilestoneClaimed));
    _milestonesReset = _milestoneManager->MilestonesReset.Subscribe(
        Engyn::Action<int32_t>::Bind(this, &WrennaPopupController::OnMilestonesReset));
    // A change in points needs no handler of its own, since UpdateState reads everything from the
    // managers again.
    _pointsUpdate = _milestoneManager->MilestonesPointsUpdate.Subscribe(
        Engyn::Action<>::Bind(this, &WrennaPopupController::UpdateState));
  }
}

// Undoes RegisterCallbacks and also clears what was added later: the delayed refresh and the
// listener on the cat. Both Close and OnDestroyed call it, so every step has to tolerate a second
// run.
void WrennaPopupController::UnregisterCallbacks() {
  if (_updateScheduler && _ticker) _updateScheduler->Remove(_ticker.get());
  _ticker.reset();
  _scheduleFinished.Reset();
  _previewFinished.Reset();
  _milestoneClaimed.Reset();
  _milestonesReset.Reset();
  _pointsUpdate.Reset();
  // Killed and not just released: while the popup hides it still exists, so the weak reference in
  // the delayed call would let a late refresh through.
  if (_delayedRefresh) _delayedRefresh->Kill();
  _delayedRefresh.reset();
  if (_view._button) _view._button->OnClick().RemoveAllListeners();
  // A happy clip may still be playing. With the listener gone, a clip cut short by closing does
  // not claim the milestone.
  if (auto& cat = _view._spineAnimationController)
    cat->AnimationFinished.Remove(
        Engyn::Action<>::Bind(this, &WrennaPopupController::OnHappyAnimationFinished));
  _registered = false;
}

// The one refresh behind loading, points changes, claims, resets and the end of a schedule. The
// state is computed first because the modifiers, the texts and the reward preview depend on it. If
// either manager is missing, nothing changes and the previous state stays.
void WrennaPopupController::UpdateState() {
  if (!_milestoneManager || !_scheduleManager) return;
  _visualState = WrennaFeatureUIStateHelper::GetVisualState(*_milestoneManager, *_scheduleManager);
  Engyn::SceneObject& self = GetSceneObject();
  for (const auto& modifier : self.GetComponents<IWrennaFeatureUIStateModifier>())
    modifier->ModifyVisuals(_visualState);
  const WrennaMilestone* next = nullptr;
  // The progress calls take the milestone and the model by reference, so both must exist.
  // Otherwise the chain is drawn as complete, and ShowCompleteChain itself returns early when it
  // is the model that is missing.
  if (_milestoneManager->TryGetNextMilestoneToClaim(next) && next && _activeEventModel) {
    const auto milestones = _milestoneManager->Milestones();
    for (const auto& modifier : self.GetComponents<IWrennaFeatureUIProgressModifier>())
      modifier->ModifyProgress(milestones, *next, *_milestoneManager, *_activeEventModel);
    for (const auto& modifier : self.GetComponents<IWrennaFeatureUIMilestoneProgressModifier>())
      modifier->ModifyMilestoneProgress(*_milestoneManager, *_activeEventModel);
  } else {
    ShowCompleteChain();
  }
  UpdateDynamicText();
  UpdatePotentialReward();
}

void WrennaPopupController::ShowCompleteChain() {
  if (!_activeEventModel) return;
  const WrennaFeatureActiveEventModel& model = *_activeEventModel;
  TextureLoadManager::LoadOptionalImage(_view._foodContainer, LastOf(model.FoodContainersAsset),
                                        ShowSpinner::FALSE, Asset::IMAGE_FOOD_CONTAINER);
  if (!_view._spineAnimationController) return;
  // Stages are numbered from zero, so the last stage is one less than the count. The asset and
  // sound arrays are indexed with it directly and must have an entry for each stage.
  constexpr int32_t adult = WrennaFeatureActiveEventModel::kStageCount - 1;
  float value = 1.f;
  // The scale comes from the last entry of its own list, whatever that list's length: 0.6, 0.8,
  // 1.2 gives 1.2. A missing or empty list, or an entry that is not a value, leaves the scale at
  // 1.
  if (model.AnimationsScale && model.AnimationsScale->Count() > 0) {
    const auto node = model.AnimationsScale->Get(model.AnimationsScale->Count() - 1);
    if (node && node->IsValue()) value = node->AsValue()->ToFloat();
  }
  _view._spineAnimationController->LoadSkeletonAndSounds(
      model.AnimationsAssets[adult], model.AnimationDefaultAsset, model.SoundsAnimationIds[adult], value);
}

// Writes only the texts that belong to the current state; the others keep their old content.
// Preview sets no button text, as a click has no action in that state.
void WrennaPopupController::UpdateDynamicText() {
  switch (_visualState) {
    case State::READY_TO_COLLECT:
    case State::READY_TO_COLLECT_INACTIVE: {
      SetKey(_view._buttonText, Key::BUTTON_COLLECT_MILESTONE);
      if (_view._milestoneAcomplishedText && _milestoneManager) {
        // This text contains the milestone's number, so it needs a key with a parameter. A new key
        // is built on each refresh, so no number from an earlier one remains in it.
        auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(Key::TXT_MILESTONE_ACOMPLISHED);
        key->AddParamText(std::to_string(WrennaFeatureUIStateHelper::GetMilestoneToClaimNum(
            *_milestoneManager, _milestoneManager->Milestones())));
        _view._milestoneAcomplishedText->SetLocalizedTextKey(std::move(key));
      }
      break;
    }
    case State::NOTHING_TO_COLLECT:
      SetKey(_view._buttonText, Key::BUTTON_GET_MORE_FOOD);
      break;
    case State::ALL_MILESTONES_ACHIEVED_PLAY_AGAIN:
      SetKey(_view._buttonText, Key::BUTTON_PLAY_AGAIN);
      SetKey(_view._allMilestonesAcomplishedTitleText, Key::TXT_PLAY_AGAIN_TITLE);
      SetKey(_view._allMilestonesAcomplishedDescriptionText, Key::TXT_PLAY_AGAIN_DESCRIPTION);
      break;
    case State::ALL_MILESTONES_ACHIEVED:
      SetKey(_view._buttonText, Key::BUTTON_GOT_IT);
      SetKey(_view._allMilestonesAcomplishedTitleText, Key::TXT_EVENT_COMPLETED_TITLE);
      SetKey(_view._allMilestonesAcomplishedDescriptionText, Key::TXT_EVENT_COMPLETED_DESCRIPTION);
      break;
    case State::PREVIEW:
      SetKey(_view._allMilestonesAcomplishedTitleText, Key::TXT_EVENT_PREVIEW_TITLE);
      SetKey(_view._allMilestonesAcomplishedDescriptionText, Key::TXT_EVENT_PREVIEW_DESCRIPTION);
      break;
  }
}

// Shows what the next claim will bring, so it acts only in the two collect states. The view has
// one icon and one text, and the loop stops after the first resource: a reward of two resources
// shows only the one that comes first in the pool. An empty reward leaves both widgets as they
// were.
void WrennaPopupController::UpdatePotentialReward() {
  if (_visualState != State::READY_TO_COLLECT && _visualState != State::READY_TO_COLLECT_INACTIVE) return;
  const WrennaMilestone* next = nullptr;
  if (!_milestoneManager || !_milestoneManager->TryGetNextMilestoneToClaim(next) || !next) return;
  const ResourcePool reward = next->Reward();
  for (const auto& [name, amount] : reward) {
    if (_view._rewardIcon)
      ResourceImages::ShowResourceInImage(*_view._rewardIcon, QPResourcesUtils::ResourceNameToType(name),
                                          name, QPResourcesUtils::ResourceIconSize::Big);
    if (_view._rewardText) _view._rewardText->SetText("+" + std::to_string(amount));
    break;
  }
}

// Acts on the state stored by the last UpdateState, so the action matches the button text set in
// that same refresh.
void WrennaPopupController::ButtonClicked() {
  SoundPlayer::Play(kMainSound);
  switch (_visualState) {
    case State::READY_TO_COLLECT:
    case State::READY_TO_COLLECT_INACTIVE: {
      // A clip is already running for an earlier click; going on would add the finish listener a
      // second time.
      if (_happyPending) return;
      if (_view._button) _view._button->SetInteractable(false);
      // Must be set before the clip starts and before the direct call below, because
      // OnHappyAnimationFinished claims nothing while the flag is false.
      _happyPending = true;
      auto& cat = _view._spineAnimationController;
      // Added before PlayHappy, so that an end reported at once is not missed. If the clip cannot
      // play, the direct call to the handler takes the listener off again.
      if (cat)
        cat->AnimationFinished.Add(
            Engyn::Action<>::Bind(this, &WrennaPopupController::OnHappyAnimationFinished));
      if (_view._particlesSystem && !_view._particlesSystem->IsPlaying()) _view._particlesSystem->Play();
      // Without a skeleton or its clip no end would come, and the milestone could never be claimed.
      if (!cat || !cat->PlayHappy()) OnHappyAnimationFinished();
      break;
    }
    case State::NOTHING_TO_COLLECT:
      OpenLevel();
      break;
    case State::ALL_MILESTONES_ACHIEVED_PLAY_AGAIN:
      // No refresh is needed here: it follows from the manager's reset event.
      if (_milestoneManager) _milestoneManager->TryResetMilestones();
      break;
    case State::ALL_MILESTONES_ACHIEVED:
      Close();
      break;
    case State::PREVIEW:
      break;
  }
}

// The popup claims a milestone only here, reached from the end of the clip or straight from the
// click. The button is released and the listener removed before the flag is tested, so that
// happens even when there is nothing to claim.
void WrennaPopupController::OnHappyAnimationFinished() {
  if (_view._button) _view._button->SetInteractable(true);
  if (auto& cat = _view._spineAnimationController)
    cat->AnimationFinished.Remove(
        Engyn::Action<>::Bind(this, &WrennaPopupController::OnHappyAnimationFinished));
  if (!_happyPending) return;
  // Cleared before the claim, so that handlers run by the claim already find no click pending.
  _happyPending = false;
  if (_milestoneManager) _milestoneManager->TryClaimNextMilestone();
}

// A reward popup set in the template takes precedence over the general one. Without a template or
// a stack no reward popup appears, but the refresh still runs.
void WrennaPopupController::OnMilestoneClaimed(const WrennaMilestone& milestone) {
  Engyn::Ref<RewardInstantPopupController> rewardTemplate =
      _view._rewardPopupPrefab ? _view._rewardPopupPrefab : RewardInstantPopupController::LoadTemplate();
  if (rewardTemplate && _stack) {
    // The initializer below captures this local by reference, so it has to run inside the push
    // call and must not be kept for later.
    const ResourcePool reward = milestone.Reward();
    UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
        *_stack, rewardTemplate, [&reward](RewardInstantPopupController& popup) { popup.Init(reward, {}); },
        true);
  }
  UpdateState();
}

// The number of resets is ignored, since UpdateState reads the manager's current data.
void WrennaPopupController::OnMilestonesReset(int32_t) {
  UpdateState();
}

// Restarts the wait instead of adding a second one. If the preview ends at 0 s and another
// schedule event comes at 0.1 s, there is a single refresh at 0.3 s.
void WrennaPopupController::RefreshLater() {
  if (_delayedRefresh) _delayedRefresh->Kill();
  Engyn::WeakRef<WrennaPopupController> self(Engyn::Ref<WrennaPopupController>(this));
  _delayedRefresh = Engyn::tween::DelayedCall(
      WrennaPopupTiming::kRefreshDelay,
      [self] {
        if (auto popup = self.Lock()) popup->OnScheduleFinishedAnimation();
      },
      true);
}

// The end of the preview does not close the popup; it stays open and takes on the state that
// applies afterwards.
void WrennaPopupController::OnSchedulePreviewFinished() {
  RefreshLater();
}

// A milestone still waiting to be claimed keeps the popup open, so the reward can be collected
// after the event has ended. With none waiting, the button is disabled for the time the popup
// takes to hide.
void WrennaPopupController::OnScheduleFinished() {
  const WrennaMilestone* pending = nullptr;
  if (_milestoneManager && _milestoneManager->TryGetMilestonePendingClaim(pending)) {
    RefreshLater();
    return;
  }
  if (_view._button) _view._button->SetInteractable(false);
  Close();
}

// Closes the popup first, then walks the stack for the main menu and starts the board from the
// first match. Without a stack or a main menu, the popup still closes and only the error is
// logged.
void WrennaPopupController::OpenLevel() {
  Close();
  if (_stack)
    for (const auto& node : _stack->Stack()) {
      auto* title =
          node && node->Controller ? dynamic_cast<MainMenuController*>(node->Controller.Get()) : nullptr;
      if (title) {
        title->PlayDirectlyToGameBoard();
        return;
      }
    }
  Lanternfold::Base::Log::e(kNoMapViewText);
}

// The state decides which countdown is read: the one to the end of the preview or the one to the
// end of the run. UpdateState does not call this, so after a change of state the text follows with
// the next tick.
void WrennaPopupController::UpdateTimeLeft() {
  if (!_scheduleManager || !_view._timeLeftText) return;
  const int64_t seconds = _visualState == State::PREVIEW ? _scheduleManager->RemainingSchedulePreviewSeconds()
                                                         : _scheduleManager->RemainingScheduleSeconds();
  _view._timeLeftText->SetText(DateUtils::GetLocalizedTimeWithTypes(seconds));
}

// Callbacks go first, so no event or tick refreshes a popup that is hiding, and then the cat's
// animations stop. DestroyOnHide has to be set before either way of hiding begins.
void WrennaPopupController::Close() {
  UnregisterCallbacks();
  if (_view._spineAnimationController) _view._spineAnimationController->KillAnimations();
  SoundPlayer::Play(kCloseSound);
  // Closed while it still appears (the schedule ended at once): only an immediate hide removes it.
  DestroyOnHide = true;
  const ViewState view = UIViewController::State();
  if (view == ViewState::Initial || view == ViewState::Appearing) {
    HideImmediate(true);
    return;
  }
  UIViewController::Close();
}
