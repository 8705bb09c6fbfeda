/*
 * Runs a popup that offers a payment, a video or a close and reports one decision. SpawnPopup sets
 * it up with Init before it is pushed; OnAppearing then binds the buttons and looks for a video. A
 * payment, a reward and a close all end in CloseWithDecision, which lets only the first through.
 * Too small a balance or a failed video leaves the popup open and undecided, so the player can
 * choose again.
 */
#include "game/shell/ui/PayOrVideoPopupController.hpp"

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/assets/Resources.hpp"

using Lanternfold::GUIControl::UIStackController;

namespace {

// From a static call too (SpawnPopup), and a scene's own stack without a bound one.
Engyn::Ref<UIStackController> ResolveStack() {
  Engyn::Ref<UIStackController> stack;
  if (auto bound = RootServices::TryResolve<UIStackController>())
    stack = Engyn::Ref<UIStackController>(bound.get());
  if (!stack) stack = Engyn::SceneObject::FindFirstComponent<Lanternfold::GUIControl::ScreensController>();
  return stack;
}

}  // namespace

void PayOrVideoPopupController::Config::SetResourceCost(std::shared_ptr<ResourcePool> cost) {
  _resourceCost = std::move(cost);
  // A null cost counts as 0 and is logged like a pool of two. The cost is kept either way.
  const int32_t count = _resourceCost ? _resourceCost->Count() : 0;
  if (count != 1)
    Lanternfold::Base::Log::e(Lanternfold::Utils::Format(WrongCostText, count, TrackSubcategory));
}

Engyn::Ref<PayOrVideoPopupController> PayOrVideoPopupController::SpawnPopup(const Config& config) {
  auto tpl = Engyn::Resources::Load<PayOrVideoPopupController>(TemplateName);
  Engyn::Ref<UIStackController> stack = ResolveStack();
  if (!tpl || !stack) return {};
  // The setup holds its own copy of the config, so it does not lean on the caller's object.
  return UIStackControllerExtension::InstantiateAndPushView<PayOrVideoPopupController>(
      *stack, tpl, [config](PayOrVideoPopupController& popup) { popup.Init(config); }, true);
}

ResourcePool::Entry PayOrVideoPopupController::Price() const {
  // Without a cost the entry has an empty name, which is how OnAppearing and PayResource know that
  // there is nothing to pay.
  return _config.ResourceCost() ? _config.ResourceCost()->FirstElement() : ResourcePool::Entry{};
}

void PayOrVideoPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<PayOrVideoPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&PayOrVideoPopupController::_playerModel, OptionalDependency());
  d.Field(&PayOrVideoPopupController::_rewardedAdsManager, OptionalDependency());
}

void PayOrVideoPopupController::Init(const Config& config) {
  _stackController = ResolveStack();
  // Each Init takes the root's services of now.
  _playerModel = nullptr;
  _rewardedAdsManager = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  _config = config;
  if (_titleText) _titleText->SetTextKey(_config.TitleTid);
  if (_descriptionText) _descriptionText->SetTextKey(_config.DescriptionTid);
  const ResourcePool::Entry price = Price();
  if (_resourceWidget)
    _resourceWidget->Setup(QPResourcesUtils::ResourceNameToType(price.first), price.first, price.second,
                           SimpleResourceWidget::Format::None);
}

void PayOrVideoPopupController::Close() {
  // A close from outside is a decision too, so the caller's callbacks still run. CloseWithDecision
  // calls the base Close directly and does not come back here.
  CloseWithDecision(Decision::Close);
}

void PayOrVideoPopupController::BindButtons() {
  // Clearing first keeps a second appearance from adding each handler twice. It takes off
  // listeners that others put on these buttons as well.
  UnbindButtons();
  // Weak, so that a listener held by a button does not keep the popup alive.
  Engyn::WeakRef<PayOrVideoPopupController> self(Engyn::Ref<PayOrVideoPopupController>(this));
  if (_payCoinsButton)
    _payCoinsButton->OnClick().AddListener([self] {
      if (auto popup = self.Lock()) popup->PayResource();
    });
  if (_watchVideoButton)
    _watchVideoButton->OnClick().AddListener([self] {
      if (auto popup = self.Lock()) popup->PlayVideo();
    });
  if (_closeButton)
    _closeButton->OnClick().AddListener([self] {
      if (auto popup = self.Lock()) popup->Close();
    });
}

void PayOrVideoPopupController::UnbindButtons() {
  for (const auto* button : {&_payCoinsButton, &_watchVideoButton, &_closeButton})
    if (*button) (*button)->OnClick().RemoveAllListeners();
}

void PayOrVideoPopupController::OnAppearing() {
  Super::OnAppearing();
  BindButtons();
  // An empty price would pay nothing and still report a payment: no pay button then.
  if (_payCoinsButton) _payCoinsButton->GetSceneObject().SetActive(!Price().first.empty());
  LoadRewardedVideo();
}

void PayOrVideoPopupController::LoadRewardedVideo() {
  if (_decided) return;
  const AdsSource source = _config.AdsSource;
  // No video can be offered: the button and the loading sign both go, and nothing is subscribed.
  if (_config.ForceDisableVideos || !_rewardedAdsManager ||
      !_rewardedAdsManager->CanPlayRewardedVideo(source)) {
    if (_watchVideoButton) _watchVideoButton->GetSceneObject().SetActive(false);
    if (_loadingVideo) _loadingVideo->SetActive(false);
    return;
  }
  if (_watchVideoButton) _watchVideoButton->GetSceneObject().SetActive(true);
  if (_rewardedAdsManager->RewardedAdState(source) == AdState::AVAILABLE) {
    OnVideoReady();
    return;
  }
  if (_loadingVideo) _loadingVideo->SetActive(true);
  if (_watchVideoButton) _watchVideoButton->SetInteractable(false);
  Engyn::WeakRef<PayOrVideoPopupController> self(Engyn::Ref<PayOrVideoPopupController>(this));
  // Subscribed before the load is asked for, so an ad that becomes ready during that call is not
  // missed. States other than AVAILABLE leave the button visible but blocked.
  _stateSubscription = _rewardedAdsManager->OnVideoAdsStateUpdate.Subscribe([self](AdState, AdState now) {
    if (now != AdState::AVAILABLE) return;
    if (auto popup = self.Lock()) popup->OnVideoReady();
  });
  _rewardedAdsManager->LoadRewardedVideo(source);
}

void PayOrVideoPopupController::OnVideoReady() {
  if (_loadingVideo) _loadingVideo->SetActive(false);
  if (_watchVideoButton) _watchVideoButton->SetInteractable(true);
  // One ready ad is enough, so later state changes are no longer followed. On the direct path from
  // LoadRewardedVideo this popup has not subscribed in that call.
  _stateSubscription.Reset();
}

void PayOrVideoPopupController::PayResource() {
  if (_decided) return;
  const ResourcePool::Entry price = Price();
  if (price.first.empty()) return;
  const QPResourcesUtils::ResourceType type = QPResourcesUtils::ResourceNameToType(price.first);
  const int64_t owned = QPResourcesUtils::GetResource(_playerModel.get(), type);
  // An exact balance is enough: with a price of 10, owning 10 pays and owning 9 opens the store.
  // The popup stays undecided behind it, so the player can pay after buying.
  if (owned < price.second) {
    OnPlayerNotEnoughResources();
    return;
  }
  if (_playerModel)
    QPResourcesUtils::ModifyResourceTracked(*_playerModel, type, -price.second,
                                            EconomyTracking::FromRoot(_config.BoardTrackingHelper),
                                            TrackCategory, _config.TrackSubcategory, "");
  SoundPlayer::Play(PaidSound);
  // Comes after the charge, so the caller's callback finds the price already taken.
  CloseWithDecision(Decision::PayResource);
}

void PayOrVideoPopupController::OnPlayerNotEnoughResources() {
  SoundPlayer::Play("btn_shop");
  auto store = StorePopupController::LoadPrefab();
  if (!_stackController || !store) return;
  UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
      *_stackController, store,
      [](StorePopupController& popup) { popup.Init(StorePopupController::ShopOpeningSource::PAY_OR_VIDEO); },
      true);
}

void PayOrVideoPopupController::PlayVideo() {
  if (_decided || !_rewardedAdsManager) return;
  Engyn::WeakRef<PayOrVideoPopupController> self(Engyn::Ref<PayOrVideoPopupController>(this));
  // The reward makes the decision, not the start of the video. Both listeners are in place before
  // the play call, in case it answers at once.
  _rewardGivenSubscription = _rewardedAdsManager->OnRewardGiven.Subscribe([self] {
    if (auto popup = self.Lock()) popup->CloseWithDecision(Decision::WatchVideo);
  });
  _rewardFailSubscription = _rewardedAdsManager->OnRewardFail.Subscribe([self] {
    // The popup is held in a local because the resets below drop this very handler; the captured
    // reference is not read after them. The new search then shows whether another video can be
    // had.
    auto popup = self.Lock();
    if (!popup) return;
    popup->_rewardGivenSubscription.Reset();
    popup->_rewardFailSubscription.Reset();
    popup->LoadRewardedVideo();
  });
  _rewardedAdsManager->PlayRewardedVideo(_config.AdsSource);
}

void PayOrVideoPopupController::CloseWithDecision(Decision decision) {
  if (_decided) return;
  // Set before the callbacks, so one that calls Close again ends at the check above. Nothing sets
  // it back: an instance serves one decision.
  _decided = true;
  _stateSubscription.Reset();
  _rewardGivenSubscription.Reset();
  _rewardFailSubscription.Reset();
  SoundPlayer::Play("btn_close");
  // The decision is told first and OnClose second, both before the base class closes the view.
  if (_config.DecisionCallback) _config.DecisionCallback(decision);
  if (_config.OnClose) _config.OnClose();
  Super::Close();
}

void PayOrVideoPopupController::OnDisappearing() {
  Super::OnDisappearing();
  // Undoes what OnAppearing and PlayVideo set up; a new appearance binds the buttons and searches
  // for a video again.
  UnbindButtons();
  _stateSubscription.Reset();
  _rewardGivenSubscription.Reset();
  _rewardFailSubscription.Reset();
}
