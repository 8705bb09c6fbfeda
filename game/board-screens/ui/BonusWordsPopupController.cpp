/*
 * Shows the bonus words collected so far, or the finished collection with its reward, and pays
 * that reward out. Init picks one of the two states; OnClaim spends the words and starts
 * ClaimAnimation, which borrows the gold counter from the top bar below the popup and flies coins
 * to it. Each landing pays one gold through Tick, and Finish pays what is left, tracks the claim
 * and closes. _claim records how far the payment has come and _moved where the counter belongs, so
 * that an early close or destruction can still settle both.
 */
#include "game/board-screens/ui/BonusWordsPopupController.hpp"

#include <algorithm>
#include <exception>
#include <type_traits>
#include <utility>
#include "framework/dependency/Services.hpp"

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/crash/IBreadcrumbManager.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

using Lanternfold::Base::Log;
using Lanternfold::Utils::Format;
using ResourceType = QPResourcesUtils::ResourceType;

namespace {
constexpr const char* kButtonSound = "btn_close";
constexpr const char* kCoinSound = "sfx_travel_points";

void SetActive(const Engyn::Ref<Engyn::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// For components; a Ref to a SceneObject goes to the plain overload above, which C++ prefers to a
// template that matches equally well.
template <class T>
void SetActive(const Engyn::Ref<T>& component, bool active) {
  if (component) component->GetSceneObject().SetActive(active);
}
}  // namespace

void BonusWordsPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<BonusWordsPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&BonusWordsPopupController::_player, OptionalDependency());
  // These services sit inside _services, not directly in the controller, so they are given through
  // a getter and setter built from the member pointer. The value type is deduced from that member.
  auto given = [&d](auto PopupServices::*member) {
    using V = std::remove_reference_t<decltype(std::declval<PopupServices&>().*member)>;
    d.Property([member](BonusWordsPopupController& c) { return c._services.*member; },
               [member](BonusWordsPopupController& c, V v) { c._services.*member = std::move(v); },
               OptionalDependency());
  };
  given(&PopupServices::Localization);
  given(&PopupServices::Breadcrumbs);
  given(&PopupServices::Tracking);
}

// Returns the component on the loaded template itself, not on a copy, or an empty reference when
// the object or its component is not found.
Engyn::Ref<BonusWordsPopupController> BonusWordsPopupController::LoadTemplate() {
  auto object = Engyn::Resources::Load<Engyn::SceneObject>(TemplateName);
  return object ? object->GetComponent<BonusWordsPopupController>() : Engyn::Ref<BonusWordsPopupController>();
}

void BonusWordsPopupController::Breadcrumb(const std::string& text) {
  if (_services.Breadcrumbs) {
    _services.Breadcrumbs->Log(text);
  } else {
    Log::b(text);
  }
}

void BonusWordsPopupController::Init(int32_t level, int32_t levelIndex, BaseBoardController* baseBoard) {
  _baseBoard = baseBoard;
  _level = level;
  _levelIndex = levelIndex;
  // Hidden at first, because OnBeforeClose refuses to close while the tutorial is active.
  SetActive(_bonusWordsPopuptutorialController, false);
  // Each Init takes the root's services of now (a restart makes new ones).
  _player = nullptr;
  _services = {};
  Lanternfold::Dependency::Services::Inject(*this);
  // Without a player neither state is set up, and OnClaim returns at once.
  if (!_player) return;
  if (_player->BonusWords.IsBonusWordFullfilled()) {
    SetCompletedState();
  } else {
    SetCollectingState();
  }
}

std::vector<std::string> BonusWordsPopupController::BonusWordsOfLevel() const {
  if (!_player) return {};
  auto& finished = _player->FinishedLevelsData();
  auto found = finished.find(_level);
  // The level may be absent or its entry null; both give an empty list.
  if (found == finished.end() || !found->second) return {};
  return found->second->GetBonusWordsForLevel(_levelIndex);
}

// Needs _player, which is read unchecked: Init calls the two states that lead here only after
// testing it.
void BonusWordsPopupController::FillLabels(
    const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& collected,
    const Engyn::Ref<Engyn::TextLabel>& reward) {
  const int64_t owned = _player->Resources().Get(ResourceType::BONUS_WORD);
  const int32_t need = _player->BonusWords.BonusWordsAmountToChange();
  if (reward) reward->SetText("+" + std::to_string(_player->BonusWords.BonusWordsRewardAmount()));
  if (collected) {
    auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(kCollectedKey);
    // The order matters: owned first, then needed. The owned number is not capped, so 12 of 10
    // shows as such although the slider stops at full.
    key->AddParamValue(owned).AddParamValue(need);
    collected->SetLocalizedTextKey(std::move(key));
  }
}

void BonusWordsPopupController::SetCollectingState() {
  _completed = false;
  SetActive(_closeButton, true);
  SetActive(_progressContainer, true);
  SetActive(_progressBarContainer, true);
  SetActive(_compltedContanier, false);
  const int64_t owned = _player->Resources().Get(ResourceType::BONUS_WORD);
  const int32_t need = _player->BonusWords.BonusWordsAmountToChange();
  // 7 words of 10 give 0.7, and 12 of 10 are cut to 1. A need of 0 counts as full, which also
  // avoids the division by zero.
  const float progress = need > 0 ? std::min(1.f, static_cast<float>(owned) / static_cast<float>(need)) : 1.f;
  if (_scroll) _scroll->WordList = BonusWordsOfLevel();
  FillLabels(_amountColectedLabel, _rewarAmountLabel);
  if (_amountCollectedSlider) _amountCollectedSlider->SetValue(progress);
}

void BonusWordsPopupController::SetCompletedState() {
  _completed = true;
  SetActive(_closeButton, false);
  SetActive(_progressContainer, false);
  SetActive(_progressBarContainer, false);
  SetActive(_compltedContanier, true);
  FillLabels(_completedAmountColectedLabel, _completedRewarAmountLabel);
}

void BonusWordsPopupController::OnClaim() {
  // Running is not lowered again by this method, so a second tap during or after a claim does
  // nothing.
  if (_claim.Running || !_player) return;
  Breadcrumb("[Bonus Words] Claim Start");
  SetActive(_claimButton, false);
  _claim.Running = true;
  try {
    _claim.Reward = _player->BonusWords.BonusWordsRewardAmount();
    if (!_player->BonusWords.ClaimBonusWords(EconomyTracking::FromRoot(_baseBoard))) {
      // The wallet refused to spend the words: no gold is owed.
      Log::e("Unable to claim Bonus Words: not enough collected");
      _claim.Reward = 0;
      // Marks the claim as settled before closing, so that the popup's destruction neither pays
      // nor tracks it.
      _claim.FinishRan = true;
      Close();
      return;
    }
    // Set before the animation starts, since every Tick takes its gold from this amount.
    _claim.RemainingGold = _claim.Reward;
    ClaimAnimation(_claim.Reward);
    SoundPlayer::Play(kButtonSound);
  } catch (const std::exception& e) {
    Log::e(Format("Exception thrown claiming Bonus Words: {0}", std::string(e.what())));
    // A failure halfway still pays the gold that has not landed. A claim that Finish has already
    // settled is left alone.
    if (!_claim.FinishRan) Finish(true);
  }
}

// Pays one gold for one landed coin, and nothing once the rest is 0. A reward of 3 flies 3 coins,
// whose ticks take the rest from 3 to 0.
void BonusWordsPopupController::Tick() {
  const int64_t step = std::min<int64_t>(_claim.RemainingGold, 1);
  if (step <= 0 || !_player) return;
  QPResourcesUtils::ModifyResource(*_player, ResourceType::GOLD, step, false);
  _claim.RemainingGold -= step;
}

void BonusWordsPopupController::Finish(bool close) {
  if (_claim.FinishRan) return;
  // Raised before anything else, so that a destruction following from Close below does not settle
  // the claim a second time.
  _claim.FinishRan = true;
  // Pays in one sum what no coin has delivered: with a reward of 20 and 5 coins landed, 15 are
  // added here. The tracking below still reports the full 20.
  if (_player && _claim.RemainingGold > 0)
    QPResourcesUtils::ModifyResource(*_player, ResourceType::GOLD, _claim.RemainingGold, false);
  _claim.RemainingGold = 0;
  if (const auto& tracking = _services.Tracking)
    tracking->Economy.EconomyTrack({.ResourceType = ResourceType::GOLD,
                                    .Amount = _claim.Reward,
                                    .BaseBoard = _baseBoard,
                                    .Category = "bonus_words"});
  if (close) Close();
  Breadcrumb("[Bonus Words] Claim End");
}

// Each lookup that fails on the way to the gold counter ends in Finish(true), so the player gets
// the whole reward at once, without coins.
void BonusWordsPopupController::ClaimAnimation(int64_t coins) {
  Breadcrumb(Format("[Bonus Words] Claim Animation Start. Coins: {0}", coins));
  Breadcrumb("[Bonus Words] Claim Animation Container Search");
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = UIStackControllerExtension::StackOf(*this);
  Engyn::Ref<UIViewController> under =
      stack ? UIStackControllerExtension::UnderTopController(*stack) : Engyn::Ref<UIViewController>();
  if (!under) {
    Log::e("Unable to get Gold Container for Bonus Words: No stacked UIViewController");
    Finish(true);
    return;
  }
  auto topBar = under->GetSceneObject().GetComponentInChildren<TopBarController>(true);
  if (!topBar || !topBar->TopBarView()) {
    Log::e("Unable to get Gold Container for Bonus Words: No TopBarController found");
    Finish(true);
    return;
  }
  const ResourceContainer* container = topBar->TopBarView()->GetResourceContainer(ResourceType::GOLD);
  if (!container || !container->Container || !container->Icon) {
    Log::e("Unable to get Gold Container for Bonus Words: No container found in top bar");
    Finish(true);
    return;
  }
  _moved.Container = container->Container;
  // Parent and sibling index are noted before the move, which changes both; MoveContainerBack
  // needs them to restore the counter.
  Engyn::Transform* parent = _moved.Container->Parent();
  _moved.Parent = parent ? Engyn::Ref<Engyn::Transform>(parent) : Engyn::Ref<Engyn::Transform>();
  _moved.Sibling = _moved.Container->GetSiblingIndex();
  if (_fakeTopBar) _moved.Container->SetParent(_fakeTopBar.Get(), false);
  // Kept in _moved as well as added to OnClosing, so that CoinLanded can remove this same action
  // later.
  _moved.MoveBack = Engyn::Action<>::Keyed(this, "MoveGoldContainerBack", [this] { MoveContainerBack(); });
  OnClosing.Add(_moved.MoveBack);

  _claim.RemainingCoins = coins;
  if (coins < 1) return;
  const Engyn::Ref<Engyn::Image> icon = container->Icon;
  // Read after the counter has moved, so the coins aim at where its icon stands now.
  const Engyn::Vector3 target = icon->GetTransform().Position();
  for (int64_t i = 0; i < coins; ++i) {
    Breadcrumb("[Bonus Words] Claim coin spawn");
    Engyn::Transform* coinParent = _compltedContanier ? &_compltedContanier->GetTransform() : &GetTransform();
    Engyn::Ref<Engyn::SceneObject> copy =
        Engyn::Instantiate(Engyn::Ref<Engyn::SceneObject>(&icon->GetSceneObject()), coinParent, false);
    copy->SetName("BonusCoin");
    auto coin = copy->GetComponent<Engyn::RectTransform>();
    // A copy that cannot fly counts as landed right away; otherwise its gold, or the end of the
    // claim if it is the last, would be left out.
    if (!coin) {
      CoinLanded(i == coins - 1);
      continue;
    }
    if (_goldIcon) coin->SetLocalPosition(_goldIcon->LocalPosition());
    if (auto* iconRect = dynamic_cast<Engyn::RectTransform*>(&icon->GetTransform())) {
      const Engyn::Rect r = iconRect->GetRect();
      coin->SetSizeDelta(Engyn::Vector2(r.width, r.height) * kCoinStartScale);
    }
    if (auto image = copy->GetComponent<Engyn::Image>()) {
      Engyn::Color c = image->GetColor();
      // Invisible until its turn: all coins are created at once, and FlyCoin shows each one when
      // its delay is over.
      c.a = 0.f;
      image->SetColor(c);
    }
    // Coin 0 starts at once and coin 3 after three times kCoinDelay. All flights last equally
    // long, so the last index is also the last to land.
    FlyCoin(coin, target, kCoinDelay * static_cast<float>(i), i == coins - 1);
  }
}

void BonusWordsPopupController::FlyCoin(const Engyn::Ref<Engyn::RectTransform>& coin,
                                        const Engyn::Vector3& target, float delay, bool last) {
  Breadcrumb("[Bonus Words] Claim coin animation");
  auto sequence = Engyn::tween::MakeSequence();
  sequence->AppendCallback([coin] {
    if (!coin) return;
    if (auto image = coin->GetSceneObject().GetComponent<Engyn::Image>()) {
      Engyn::Color c = image->GetColor();
      c.a = 1.f;
      image->SetColor(c);
    }
  });
  auto move = Engyn::tween::Position(*coin, target, kCoinFlight);
  move->SetEase(Engyn::Ease::OutQuad);
  auto scale = Engyn::tween::LocalScale(*coin, kCoinEndScale, kCoinFlight);
  scale->SetEase(Engyn::Ease::OutQuad);
  // Both tweens are inserted at 0, so the coin moves and scales at the same time; the delay holds
  // back the sequence as a whole.
  sequence->Insert(0.f, move);
  sequence->Insert(0.f, scale);
  sequence->SetDelay(delay);
  sequence->SetTarget(&coin->GetSceneObject());
  sequence->OnComplete([self = Engyn::Ref<BonusWordsPopupController>(this), coin, last] {
    // The last landing closes the popup, which is why the coin is tested again before it is
    // destroyed.
    if (self) self->CoinLanded(last);
    if (coin) Engyn::Destroy(Engyn::Ref<Engyn::SceneObject>(&coin->GetSceneObject()));
    SoundPlayer::Play(kCoinSound);
  });
}

void BonusWordsPopupController::CoinLanded(bool last) {
  // Ticks before the test for the last coin, so that the last one pays its own gold and Finish
  // adds only what remains.
  Tick();
  --_claim.RemainingCoins;
  if (!last) return;
  Breadcrumb("[Bonus Words] Claim Animation End");
  MoveContainerBack();
  // The counter is already home, so its action is taken off before Finish closes the popup and
  // raises OnClosing.
  OnClosing.Remove(_moved.MoveBack);
  Finish(true);
}

void BonusWordsPopupController::MoveContainerBack() {
  // Several endings call this: the closing action, the last coin, the disappearing and the
  // destruction. The first call clears Container and later ones return here.
  if (!_moved.Container) return;
  if (_moved.Parent && _moved.Container->Parent() != _moved.Parent.Get()) {
    _moved.Container->SetParent(_moved.Parent.Get(), false);
    // Follows SetParent because the index counts among the children of the old parent. A counter
    // that never left it is not touched.
    _moved.Container->SetSiblingIndex(_moved.Sibling);
  }
  _moved.Container = {};
}

void BonusWordsPopupController::OnClose() {
  Close();
  SoundPlayer::Play(kButtonSound);
}

Engyn::Ref<BonusWordsPopupTutorialController> BonusWordsPopupController::ActivateTuto() {
  if (!_bonusWordsPopuptutorialController) return {};
  _bonusWordsPopuptutorialController->GetSceneObject().SetActive(true);
  _bonusWordsPopuptutorialController->Init();
  return _bonusWordsPopuptutorialController;
}

bool BonusWordsPopupController::OnBeforeClose() {
  const bool tutorialUp =
      _bonusWordsPopuptutorialController && _bonusWordsPopuptutorialController->GetSceneObject().ActiveSelf();
  // The base is asked first, so its own check runs even when the tutorial then forbids closing.
  return UIViewController::OnBeforeClose() && !tutorialUp;
}

void BonusWordsPopupController::Close() {
  // Raised before the base closes, so that the borrowed counter is handed back while the popup is
  // still up.
  OnClosing.Raise();
  UIViewController::Close();
}

void BonusWordsPopupController::OnDisappearing() {
  // Taken off the stack mid-claim: the counter goes home before the popup's objects go.
  MoveContainerBack();
  UIViewController::OnDisappearing();
}

void BonusWordsPopupController::OnDestroy() {
  // Gone before the last coin landed (a restart): the rest of the gold is not lost.
  if (_claim.Running && !_claim.FinishRan && _claim.Reward > 0) Finish(false);
  MoveContainerBack();
  UIViewController::OnDestroy();
}
