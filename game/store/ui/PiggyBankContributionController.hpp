/*
 * Holds what one playback passes from step to step: the two animated amounts, the tweens in
 * flight, and the flags that keep the ending and the icon's binding from happening twice. `Play`
 * is the way in and resets the amounts and the finished flag, and the event is the way out. The
 * event is raised once per playback, so an owner subscribes before it ends or asks `Finished`
 * afterwards.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/store/IPiggyBankManager.hpp"
#include "game/store/ui/PiggyBankMainAnimationController.hpp"
#include "game/store/ui/PiggyBankUIParts.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class IPiggyBankFeatureStatus;
class IPiggyBankModel;
class IPiggyBankScheduleManager;

// The piggy bank's share of a won level in the level-complete popup: the bank slides in, the
// level's amount counts down into it, the total counts up, and then the share is credited. Its
// icon opens the bank's popup once it has finished.
class PiggyBankContributionController : public Engyn::Behaviour {
  ENGYN_TYPE(PiggyBankContributionController, (Engyn::Behaviour))
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<PiggyBankContributionController>& d);

  // Durations are in seconds; the offset is in the units of the rect's anchored position.
  static constexpr float kAppearDuration = 0.5f;
  static constexpr float kAppearOffset = 100.f;
  // The total starts to fade in when this fade ends.
  static constexpr float kAmountFadeOut = 0.15f;
  // Also the wait, counted from the end of the delay, before the total's number starts to count.
  static constexpr float kTotalRise = 0.4f;
  // Together with the fade-out it makes 0.15 + 0.25 = 0.4, the length of the rise, so the total is
  // fully visible just as it settles. Changing one of the three breaks that match.
  static constexpr float kTotalFadeIn = 0.25f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_afterContributionAnimationDelay", _afterContributionAnimationDelay);
    v("_countdownDuration", _countdownDuration);
    v("_increaseContentDuration", _increaseContentDuration);
    v("_resourcesCollectedText", _resourcesCollectedText);
    v("_resourcesTotalText", _resourcesTotalText);
    v("_piggyBankAnimation", _piggyBankAnimation);
    v("_totalCollectedCoins", _totalCollectedCoins);
    v("_resourcesFullText", _resourcesFullText);
    v("_iconButton", _iconButton);
    v("_contributionCoinsCanvas", _contributionCoinsCanvas);
    v("_resourcesTotalCanvas", _resourcesTotalCanvas);
    v("_piggyAnimationRect", _piggyAnimationRect);
    v("_resourcesTotalRect", _resourcesTotalRect);
  }

  // Plays the contribution of the bank given (else the services' one); raises
  // ContributionAnimationFinished once it is credited.
  void Play(IPiggyBankManager* bank = nullptr);
  // Enables or disables its icon button, when there is one.
  void ToggleButton(bool active);

  // The values behind the texts, unrounded and moving while the tweens run.
  float CurrentLevelValue() const { return _currentLevelValue; }
  float DisplayValue() const { return _displayValue; }
  // True from the moment the finish begins, a little before the event; false again at the next
  // play.
  bool Finished() const { return _finished; }
  const Engyn::Ref<Engyn::TextLabel>& CollectedText() const { return _resourcesCollectedText; }
  const Engyn::Ref<Engyn::TextLabel>& TotalText() const { return _resourcesTotalText; }
  const Engyn::Ref<Engyn::TextLabel>& FullText() const { return _resourcesFullText; }
  const Engyn::Ref<Engyn::Button>& IconButton() const { return _iconButton; }
  const Engyn::Ref<PiggyBankMainAnimationController>& Bank() const { return _piggyBankAnimation; }

  // Also raised when there is no bank, so an owner waiting for it is not left hanging.
  Engyn::Event<> ContributionAnimationFinished;

 protected:
  void OnDestroy() override;

 private:
  void SetUpUI();
  void SetUpSpineAnimation();
  void PlayAppearAnim();
  void StartContributionAnimation();
  void OnAnimationFinish();
  void StartShowTotalAmountAnimation();
  void Finish();
  void UpdateContributionText();
  void UpdateTotalText();
  void SetTotalTextVisible(bool visible);
  void ModifyVisuals();
  void OnIconPressed();
  void KillTweens();

  // Seconds between the end of the clip and the exchange of the amounts.
  float _afterContributionAnimationDelay = 0.2f;
  float _countdownDuration = 0.4f;
  float _increaseContentDuration = 0.4f;
  Engyn::Ref<Engyn::TextLabel> _resourcesCollectedText;
  Engyn::Ref<Engyn::TextLabel> _resourcesTotalText;
  Engyn::Ref<PiggyBankMainAnimationController> _piggyBankAnimation;
  Engyn::Ref<Engyn::Image> _totalCollectedCoins;
  Engyn::Ref<Engyn::TextLabel> _resourcesFullText;
  Engyn::Ref<Engyn::Button> _iconButton;
  Engyn::Ref<Engyn::CanvasGroup> _contributionCoinsCanvas;
  Engyn::Ref<Engyn::CanvasGroup> _resourcesTotalCanvas;
  Engyn::Ref<Engyn::RectTransform> _piggyAnimationRect;
  Engyn::Ref<Engyn::RectTransform> _resourcesTotalRect;
  // Goes from the level's amount down to 0; a bank that was full leaves it alone.
  float _currentLevelValue = 0.f;
  // Goes from the bank's content up to `_totalValue`.
  float _displayValue = 0.f;
  std::shared_ptr<IPiggyBankManager> _piggyBankManager;
  // Not owned: either the bank passed to `Play` or the one `_piggyBankManager` holds.
  IPiggyBankManager* _bank = nullptr;
  std::shared_ptr<IPiggyBankModel> _piggyBankModel;
  std::shared_ptr<IPiggyBankScheduleManager> _scheduleManager;
  std::shared_ptr<IPiggyBankFeatureStatus> _featureStatus;
  Engyn::tween::SequencePtr _showCurrentResourcesAnimation;
  float _totalValue = 0.f;
  // Looked up at each play on this widget's own scene object; the entries may be empty and are
  // checked before use.
  std::vector<Engyn::Ref<IPiggyBankUIStateModifier>> _visualsModifiers;
  // Before this level is credited: a full bank plays the full clip and shows no total.
  bool _wasFull = false;
  bool _finished = false;
  // Not reset by `Play`, unlike `_finished`, as the listener stays on the button between
  // playbacks.
  bool _iconBound = false;
  Engyn::tween::SequencePtr _appearAnimation;
  Engyn::tween::TweenPtr _countdown;
  Engyn::Subscription _animationFinished;
};
