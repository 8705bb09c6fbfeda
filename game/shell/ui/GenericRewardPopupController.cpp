/*
 * Runs a reward popup from load to closing. Loading hides the collect button and wires the
 * callbacks; appearing fills the rewards widget and, after a delay, chooses the box, whose
 * finished highlight brings the collect button in. Collecting gives the pool first, then shrinks
 * the button, and only then runs the claimed action and closes. Leaving the stack or being
 * destroyed runs the same two steps, Give and Claimed, and a flag on each keeps whichever path
 * comes second from repeating them.
 */
#include "game/shell/ui/GenericRewardPopupController.hpp"
#include "game/shell/ui/CollectButtonShrink.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ui/RewardsWidgetView.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;

namespace {

// An empty text switches the label's whole object off, and a later non-empty one switches it on
// again. A label that is not assigned is skipped.
void SetText(const Engyn::Ref<Engyn::TextLabel>& label, const std::string& text) {
  if (!label) return;
  label->SetText(text);
  label->GetSceneObject().SetActive(!text.empty());
}

}  // namespace

// Replaces the whole data set, but only the labels change here. The pool reaches the rewards
// widget in OnAppeared, so the data has to be set before then for the widget to show it.
void GenericRewardPopupController::SetData(Data data) {
  _data = std::move(data);
  SetText(_badgeText, _data.BadgeText);
  SetText(_title, _data.Title);
  SetText(_subtitle, _data.Subtitle);
}

// The skin is remembered even when neither box is assigned, so BoxVisual still reports the last
// one asked for.
void GenericRewardPopupController::ChangeBoxVisual(RewardPackAnimator::GiftSkin skin) {
  _skin = skin;
  if (_rewardPack) _rewardPack->SetSkin(skin);
  if (_choiceButton && _choiceButton->Animator()) _choiceButton->Animator()->SetSkin(skin);
}

void GenericRewardPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<GenericRewardPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&GenericRewardPopupController::_player, OptionalDependency());
  d.Field(&GenericRewardPopupController::_stack, OptionalDependency());
}

void GenericRewardPopupController::OnLoad() {
  Super::OnLoad();
  Lanternfold::Dependency::Services::Inject(*this);
  if (_rewardsWidget) _rewardsWidget->OnLoadPopup();
  if (_hideOnReward) _hideOnReward->SetAlpha(1.f);
  if (_choiceButton) {
    // The callback holds the popup weakly, because the popup itself owns the box and the
    // subscription; a strong reference would tie them in a cycle.
    Engyn::WeakRef<GenericRewardPopupController> self(Engyn::Ref<GenericRewardPopupController>(this));
    _highlightSubscription = _choiceButton->OnHighlightCompleted.Subscribe([self](int index) {
      if (auto popup = self.Lock()) popup->OnBoxHighlighted(index);
    });
    _choiceButton->Init(0, 0.f);
  }
  if (_collectButton) {
    _collectButton->GetSceneObject().SetActive(false);
    // Starting from zero alpha gives the later fade to 1 something to fade from once the object is
    // active.
    if (_collectButtonCanvasGroup) _collectButtonCanvasGroup->SetAlpha(0.f);
    _collectButton->OnClick().RemoveAllListeners();
    Engyn::WeakRef<GenericRewardPopupController> self(Engyn::Ref<GenericRewardPopupController>(this));
    _collectButton->OnClick().AddListener([self] {
      if (auto popup = self.Lock()) popup->OnCollect();
    });
  }
}

void GenericRewardPopupController::OnAppeared() {
  Super::OnAppeared();
  if (_rewardsWidget && _data.Pool) _rewardsWidget->Init(*_data.Pool);
  // A popup that appears again after its box was chosen refreshes the widget above but schedules
  // no second choice.
  if (_boxChosen) return;
  Engyn::WeakRef<GenericRewardPopupController> self(Engyn::Ref<GenericRewardPopupController>(this));
  auto choose = Engyn::tween::DelayedCall(kBoxChoiceDelay, [self] {
    if (auto popup = self.Lock()) popup->ChooseBox();
  });
  choose->SetTarget(this);
}

void GenericRewardPopupController::ChooseBox() {
  // Checked again on arrival because the delayed call can land after the player has collected, or
  // after another call has already chosen the box.
  if (_boxChosen || _closing) return;
  _boxChosen = true;
  if (_choiceButton) _choiceButton->DoHighlight();
  if (_hideOnReward) Engyn::tween::Fade(*_hideOnReward, 0.f, kHideOnRewardDuration);
  SoundPlayer::Play(SelectSound);
  // A box that cannot play its highlight still leads to the collect button.
  if (!_choiceButton || !_choiceButton->Animator()) OnBoxHighlighted(0);
}

void GenericRewardPopupController::OnBoxHighlighted(int) {
  // Dropping the subscription first makes this a one-time step, so a repeated highlight cannot
  // show the button or play the sound again.
  _highlightSubscription.Reset();
  if (_closing || !_collectButton) return;
  _collectButton->GetSceneObject().SetActive(true);
  if (_collectButtonCanvasGroup)
    Engyn::tween::Fade(*_collectButtonCanvasGroup, 1.f, _kCollectButtonApparitionDuration);
  SoundPlayer::Play(CollectShownSound);
}

// The flag goes up before the pool is handed over, so a call that comes back here while giving
// returns at once and the pool is not given twice.
void GenericRewardPopupController::Give() {
  if (_given) return;
  _given = true;
  if (_data.Pool && _player)
    QPResourcesUtils::GiveRewardOrPayCost(*_player, *_data.Pool, true, EconomyTracking::FromRoot(),
                                          _data.TrackingCategory, _data.TrackingSubcategory,
                                          _data.ItemReference, false);
}

// Setting the flag first matters because the action may itself close this popup, which leads back
// here through OnDisappeared.
void GenericRewardPopupController::Claimed() {
  if (_claimed) return;
  _claimed = true;
  // The action may close or rebuild screens; it runs once, after the pool is the player's.
  if (auto onClaimed = std::move(_data.OnClaimed)) onClaimed();
}

void GenericRewardPopupController::OnCollect() {
  if (_closing) return;
  // From here on a second tap is ignored, and a late box choice or highlight can no longer bring
  // the collect button back.
  _closing = true;
  // Injection fills only the members still empty: a popup collected before its load finds them too.
  Lanternfold::Dependency::Services::Inject(*this);
  _highlightSubscription.Reset();
  if (_collectButton) _collectButton->OnClick().RemoveAllListeners();
  // Given before the shrink starts, so the reward does not depend on the animation reaching its
  // end.
  Give();
  Engyn::WeakRef<GenericRewardPopupController> self(Engyn::Ref<GenericRewardPopupController>(this));
  ShrinkCollectButton(_collectButton, _kCollectButtonDisappearDuration, [self] {
    if (auto popup = self.Lock()) popup->FinishCollect();
  });
}

void GenericRewardPopupController::FinishCollect() {
  // If the popup left the stack while the button was shrinking, OnDisappeared has already claimed,
  // and closing again here could disturb the screens that remain.
  if (_claimed) return;
  Claimed();
  SoundPlayer::Play(CollectSound);
  // Looked up after the claimed action, which may have changed the stack. Pop removes whatever is
  // on top, so it is used only when that is this popup; if the action pushed another screen, Close
  // is called on the popup instead.
  auto top = _stack ? _stack->Top() : nullptr;
  if (top && top->Controller.Get() == this)
    _stack->Pop();
  else
    Close();
  if (_choiceButton) _choiceButton->Hide();
}

void GenericRewardPopupController::OnDisappeared() {
  Super::OnDisappeared();
  Give();
  Claimed();
}

// Covers a popup destroyed without having disappeared first; after a normal closing both calls
// return at once. They run before the base class's own teardown.
void GenericRewardPopupController::OnDestroy() {
  Give();
  Claimed();
  Super::OnDestroy();
}
