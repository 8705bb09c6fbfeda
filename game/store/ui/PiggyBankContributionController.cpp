/*
 * Plays the level's share as a chain in which the end of one step starts the next: the bank
 * appears, its clip runs while the share counts down, the total counts up, and the finish credits
 * the bank. The amounts shown are read when play starts and then animated as floats, apart from
 * the bank's own content. Steps whose widgets are missing are passed over or replaced by a pause,
 * so the chain still reaches its finish. The callbacks of tweens and clips hold weak references,
 * as the widget may be gone when they run.
 */
#include "game/store/ui/PiggyBankContributionController.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/dependency/Services.hpp"
#include "game/map/ui/PiggyBankButtonController.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/store/IPiggyBankFeatureStatus.hpp"
#include "game/store/IPiggyBankModel.hpp"
#include "game/store/IPiggyBankScheduleManager.hpp"
#include "game/store/PiggyBankTrackingOpenSource.hpp"
#include "game/store/PiggyBankVisualState.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::Dependency::Services;

namespace {

// Nearest, ties to the even neighbour (the default rounding mode).
std::string Rounded(float value) {
  // So 2.5 gives "2" and 3.5 gives "4"; a running count shows no fractions.
  return std::to_string(static_cast<int64_t>(std::nearbyint(static_cast<double>(value))));
}

// Accepts null and tweens that have already ended. The pointer is taken by value, so the tween
// stays alive through its own kill even if a callback lets go of the member that held it.
void Stop(Engyn::tween::TweenPtr tween, bool complete = false) {
  if (tween && tween->IsActive()) tween->Kill(complete);
}

}  // namespace

void PiggyBankContributionController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<PiggyBankContributionController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  using S = PiggyBankContributionController;
  // All four may be absent: the animation then runs on the bank passed in or on zero amounts, and
  // the icon does nothing when pressed.
  d.Field(&S::_piggyBankManager, OptionalDependency());
  d.Field(&S::_piggyBankModel, OptionalDependency());
  d.Field(&S::_scheduleManager, OptionalDependency());
  d.Field(&S::_featureStatus, OptionalDependency());
}

void PiggyBankContributionController::Play(IPiggyBankManager* bank) {
  // Collected before the set-up, which hands them the bank's state.
  _visualsModifiers = GetSceneObject().GetComponents<IPiggyBankUIStateModifier>();
  // Part of the level-complete popup's template, out of the container's reach.
  Services::Inject(*this);
  // Has to follow the injection, which supplies this fallback. The bank is held as a plain pointer
  // and used again at the finish and by the icon, so one passed in must live as long as this
  // widget can use it.
  if (!bank) bank = _piggyBankManager.get();
  _bank = bank;
  _finished = false;
  SetUpUI();
  SetUpSpineAnimation();
}

void PiggyBankContributionController::SetUpUI() {
  const int64_t content = _bank ? QPResourcesUtils::GetResourceAmount(_bank->CurrentContent()) : 0;
  // Without a model the present content stands in for the capacity, so the total does not grow.
  const int64_t capacity =
      _piggyBankModel ? QPResourcesUtils::GetResourceAmount(_piggyBankModel->FillMaxAmount()) : content;
  const int64_t pending = _bank ? _bank->LevelBankFillAmount() : 0;
  _wasFull = _bank && _bank->IsFull();
  _currentLevelValue = static_cast<float>(pending);
  _displayValue = static_cast<float>(content);
  // The total stops at the capacity, while the share still counts down from its full amount:
  // content 90, share 20 and capacity 100 give a total of 100 and a text that starts at "+20".
  _totalValue = static_cast<float>(std::min(content + pending, capacity));
  UpdateContributionText();
  UpdateTotalText();
  ModifyVisuals();
}

void PiggyBankContributionController::ModifyVisuals() {
  if (!_bank) return;
  const PiggyBankVisualState state = PiggyBankUIHelper::GetVisualState(*_bank);
  const ResourcePool minimum = _piggyBankModel ? _piggyBankModel->FillMinPurchaseAmount() : ResourcePool();
  for (const auto& modifier : _visualsModifiers)
    if (modifier) modifier->ModifyVisuals(state, minimum);
}

void PiggyBankContributionController::SetUpSpineAnimation() {
  if (_piggyBankAnimation) {
    _piggyBankAnimation->LoadSkeleton();
    if (_bank) _piggyBankAnimation->UpdateState(PiggyBankUIHelper::GetVisualState(*_bank));
    Engyn::WeakRef<PiggyBankContributionController> self(Engyn::Ref<PiggyBankContributionController>(this));
    // Subscribed before anything plays, so the end of even the shortest clip is heard.
    _animationFinished = _piggyBankAnimation->AnimationFinished.Subscribe(Engyn::Action<>([self] {
      if (auto widget = self.Lock()) widget->OnAnimationFinish();
    }));
  }
  PlayAppearAnim();
}

void PiggyBankContributionController::PlayAppearAnim() {
  if (_resourcesTotalCanvas) _resourcesTotalCanvas->SetAlpha(0.f);
  Stop(_appearAnimation);
  _appearAnimation = Engyn::tween::MakeSequence();
  if (_contributionCoinsCanvas) {
    _contributionCoinsCanvas->SetAlpha(0.f);
    _appearAnimation->Join(Engyn::tween::Fade(*_contributionCoinsCanvas, 1.f, kAppearDuration));
  }
  if (_piggyAnimationRect) {
    const Engyn::Vector2 home = _piggyAnimationRect->AnchoredPosition();
    // Starts 100 units to the right of its template position and slides back: with a home x of 20
    // it goes from 120 to 20. The home is read first, as the tween needs it as its target.
    _piggyAnimationRect->SetAnchoredPosition({home.x + kAppearOffset, home.y});
    auto slide = Engyn::tween::AnchorPos(*_piggyAnimationRect, home, kAppearDuration);
    slide->SetEase(Engyn::Ease::OutExpo);
    _appearAnimation->Join(slide);
  } else {
    // With nothing to slide, the pause keeps the sequence at its full length, so the contribution
    // starts after the same half second.
    _appearAnimation->AppendInterval(kAppearDuration);
  }
  Engyn::WeakRef<PiggyBankContributionController> self(Engyn::Ref<PiggyBankContributionController>(this));
  _appearAnimation->OnComplete([self] {
    if (auto widget = self.Lock()) widget->StartContributionAnimation();
  });
}

void PiggyBankContributionController::StartContributionAnimation() {
  // A bank that was already full gets no countdown; the share's text keeps its amount while the
  // full clip plays.
  if (_wasFull) {
    if (_piggyBankAnimation)
      _piggyBankAnimation->PlayContributionFull();
    else
      OnAnimationFinish();
    return;
  }
  Engyn::WeakRef<PiggyBankContributionController> self(Engyn::Ref<PiggyBankContributionController>(this));
  Stop(_countdown);
  // The tween reads and writes the amount through the widget. Nothing waits for its end: the
  // clip's end moves the chain on, and the finish completes a countdown still running.
  _countdown = Engyn::tween::To(
      [self] {
        auto widget = self.Lock();
        return widget ? widget->_currentLevelValue : 0.f;
      },
      [self](const float& value) {
        if (auto widget = self.Lock()) {
          widget->_currentLevelValue = value;
          widget->UpdateContributionText();
        }
      },
      0.f, _countdownDuration);
  // The clip last: a bank without it ends at once.
  if (_piggyBankAnimation)
    _piggyBankAnimation->PlayContribution();
  else
    OnAnimationFinish();
}

void PiggyBankContributionController::OnAnimationFinish() {
  if (_finished) return;
  // Dropped at the first end, so a later clip on the same skeleton does not start the total again.
  _animationFinished.Reset();
  // The exchange of amounts needs all three widgets; if one is missing, the bank is credited at
  // once.
  if (_piggyAnimationRect && _resourcesTotalCanvas && _contributionCoinsCanvas)
    StartShowTotalAmountAnimation();
  else
    Finish();
}

// Swaps the share for the total on one timeline. With the default delay of 0.2 s, the share fades
// out from 0.2 to 0.35, the total rises from 0.2 to 0.6 and fades in from 0.35 to 0.6, and its
// number counts up from 0.6 to 1.0. A bank that was full shows the full text instead and ends at
// 0.6.
void PiggyBankContributionController::StartShowTotalAmountAnimation() {
  const float delay = _afterContributionAnimationDelay;
  Stop(_showCurrentResourcesAnimation);
  _showCurrentResourcesAnimation = Engyn::tween::MakeSequence();
  auto& sequence = *_showCurrentResourcesAnimation;
  sequence.AppendInterval(delay);
  sequence.Insert(delay, Engyn::tween::Fade(*_contributionCoinsCanvas, 0.f, kAmountFadeOut));
  if (_resourcesTotalRect) {
    const Engyn::Vector2 home = _resourcesTotalRect->AnchoredPosition();
    _resourcesTotalRect->SetAnchoredPosition({home.x, home.y - 1.f});
    auto rise = Engyn::tween::AnchorPos(*_resourcesTotalRect, home, kTotalRise);
    rise->SetEase(Engyn::Ease::OutElastic);
    sequence.Insert(delay, rise);
  }
  sequence.Insert(delay + kAmountFadeOut, Engyn::tween::Fade(*_resourcesTotalCanvas, 1.f, kTotalFadeIn));
  Engyn::WeakRef<PiggyBankContributionController> self(Engyn::Ref<PiggyBankContributionController>(this));
  if (_wasFull) {
    SetTotalTextVisible(false);
  } else {
    SetTotalTextVisible(true);
    auto countUp = Engyn::tween::To(
        [self] {
          auto widget = self.Lock();
          return widget ? widget->_displayValue : 0.f;
        },
        [self](const float& value) {
          if (auto widget = self.Lock()) {
            widget->_displayValue = value;
            widget->UpdateTotalText();
          }
        },
        _totalValue, _increaseContentDuration);
    // Inserted at the end of the rise, so the number does not change while it is still moving.
    sequence.Insert(delay + kTotalRise, countUp);
  }
  sequence.OnComplete([self] {
    if (auto widget = self.Lock()) widget->Finish();
  });
}

void PiggyBankContributionController::Finish() {
  if (_finished) return;
  // Set before anything else: completing the total's sequence below can run its end callback,
  // which calls this method again, and the bank must be credited once.
  _finished = true;
  SoundPlayer::Play("btn_close");
  _animationFinished.Reset();
  if (_bank) _bank->FillBankWithLevelAmount();
  // Completed: the texts show where they were going.
  Stop(_countdown, true);
  // Moved to a local, which keeps the sequence alive to the end of this call, also when its own
  // completion made the call, and leaves the member empty for any callback.
  Engyn::tween::SequencePtr total = std::move(_showCurrentResourcesAnimation);
  _showCurrentResourcesAnimation.reset();
  Stop(total, true);
  // The flag outlasts a second play; a second listener would open the popup twice for one press.
  if (_iconButton && !_iconBound) {
    _iconBound = true;
    _iconButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &PiggyBankContributionController::OnIconPressed));
  }
  // Raised last, so listeners find the bank credited and the texts at their final values.
  ContributionAnimationFinished.Raise();
}

void PiggyBankContributionController::UpdateContributionText() {
  if (_resourcesCollectedText) _resourcesCollectedText->SetText("+" + Rounded(_currentLevelValue));
}

void PiggyBankContributionController::UpdateTotalText() {
  if (_resourcesTotalText) _resourcesTotalText->SetText(Rounded(_displayValue));
}

void PiggyBankContributionController::SetTotalTextVisible(bool visible) {
  if (_resourcesTotalText) _resourcesTotalText->GetSceneObject().SetActive(visible);
  if (_totalCollectedCoins) _totalCollectedCoins->GetSceneObject().SetActive(visible);
  if (_resourcesFullText) _resourcesFullText->GetSceneObject().SetActive(!visible);
}

void PiggyBankContributionController::OnIconPressed() {
  // A press counts only while the schedule runs and the feature is active, asked anew each time as
  // either can change after the binding.
  if (!_scheduleManager || !_scheduleManager->IsScheduleRunning() || !_featureStatus ||
      !_featureStatus->Active())
    return;
  Engyn::WeakRef<PiggyBankContributionController> self(Engyn::Ref<PiggyBankContributionController>(this));
  PiggyBankButtonController::OpenMainScreen(PiggyBankTrackingOpenSource::END_LEVEL, [self] {
    auto widget = self.Lock();
    if (!widget || !widget->_bank) return;
    // Reads the bank again instead of using the animated total, so the number or the full text
    // follows what the bank holds by then.
    widget->SetTotalTextVisible(!widget->_bank->IsFull());
    widget->_displayValue =
        static_cast<float>(QPResourcesUtils::GetResourceAmount(widget->_bank->CurrentContent()));
    widget->UpdateTotalText();
  });
}

void PiggyBankContributionController::ToggleButton(bool active) {
  if (_iconButton) _iconButton->SetInteractable(active);
}

// Killed without completing, so their end callbacks do not run during the teardown.
void PiggyBankContributionController::KillTweens() {
  Stop(_appearAnimation);
  Stop(_countdown);
  Stop(_showCurrentResourcesAnimation);
}

void PiggyBankContributionController::OnDestroy() {
  KillTweens();
  _animationFinished.Reset();
}
