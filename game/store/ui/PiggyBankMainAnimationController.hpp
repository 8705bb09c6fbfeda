#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/SpineAssetData.hpp"
#include "game/shell/ui/SpineAnimationController.hpp"
#include "game/store/PiggyBankVisualState.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class GameModel;

// The animated bank: the skeleton of the current event skin (else the default skin's, else the
// bank shipped with the game), one skin per state, idle between one-shot clips. A clip the
// skeleton lacks, or a skeleton that never loads, ends at once, so AnimationFinished still comes.
class PiggyBankMainAnimationController : public Engyn::Behaviour {
  ENGYN_TYPE(PiggyBankMainAnimationController, (Engyn::Behaviour))
 public:
  static constexpr const char* EMPTY_SKIN = "skin1";
  static constexpr const char* READY_TO_COLLECT_SKIN = "skin2";
  static constexpr const char* FULL_SKIN = "skin3";

  static constexpr const char* kIdleChain = "PiggyBank::Idle";
  static constexpr const char* kOpenBankChain = "PiggyBank::OpenBank";
  static constexpr const char* kContributionChain = "PiggyBank::Contribution";
  static constexpr const char* kContributionFullChain = "PiggyBank::ContributionFull";
  static constexpr const char* kOpenSound = "sfx_piggy_bank_open";
  static constexpr const char* kContributeSound = "sfx_piggy_bank_contribute";
  static constexpr const char* kContributeFullSound = "sfx_piggy_bank_contribute_full";
  static constexpr float kHideDuration = 0.2f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_spineAnimationController", _spineAnimationController);
    v("_spineSkeleton", _spineSkeleton);
    v("_appearFadeDuration", _appearFadeDuration);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<PiggyBankMainAnimationController>& d);

  // The bank shipped with the game: what the default skin shows when the configuration names none.
  static SpineAssetData BuiltInPiggy();
  static const char* SkinOf(PiggyBankVisualState state);

  void LoadSkeleton();
  void OnAnimationReady();
  // Before the skeleton is ready only the state is kept; the skin follows once it is.
  void UpdateState(PiggyBankVisualState state);
  void PlayIdle();
  void PlayOpenBank();
  void PlayContribution();
  void PlayContributionFull();
  void OnAnimationFinished();
  void Hide();
  void SetSpineAlpha(float alpha, float duration);

  PiggyBankVisualState State() const { return _state; }
  bool IsReady() const {
    return _spineAnimationController && _spineAnimationController->IsSpineAnimationReady();
  }
  const Engyn::Ref<SpineAnimationController>& Animation() const { return _spineAnimationController; }
  const Engyn::Ref<Engyn::SkeletonGraphic>& Skeleton() const { return _spineSkeleton; }

  Engyn::Event<> AnimationFinished;

 protected:
  void OnDestroy() override;

 private:
  void PlayOneShot(const char* sound, const char* chain, const char* clip, float mix);

  Engyn::Ref<SpineAnimationController> _spineAnimationController;
  Engyn::Ref<Engyn::SkeletonGraphic> _spineSkeleton;
  float _appearFadeDuration = 1.f;
  PiggyBankVisualState _state = PiggyBankVisualState::EMPTY;
  std::shared_ptr<GameModel> _game;
  Engyn::tween::TweenPtr _alphaTween;
};
