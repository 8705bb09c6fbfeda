/*
 * Loads the bank's skeleton, dresses it for the bank's state, fades it and plays its clips.
 * LoadSkeleton hides the graphic and registers OnAnimationReady, which fades it in, applies the
 * state that UpdateState has kept and sees that the idle loop runs. The one-shot clips share
 * PlayOneShot, which ends in OnAnimationFinished: listeners are told, then idle resumes. Fades
 * share _alphaTween, so a new one replaces the one before.
 */
#include "game/store/ui/PiggyBankMainAnimationController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/events/EventsSkinsModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/SpineLoader.hpp"
#include "game/store/PiggyBankAnimationKey.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void PiggyBankMainAnimationController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<PiggyBankMainAnimationController>& d) {
  // Without a game model LoadSkeleton falls back to the built-in bank.
  d.Field(&PiggyBankMainAnimationController::_game, Lanternfold::Dependency::OptionalDependency());
}

SpineAssetData PiggyBankMainAnimationController::BuiltInPiggy() {
  return SpineAssetData("Store/PiggyBank/PiggyBank_SkeletonData", "Store/PiggyBank/PiggyBank_Atlas",
                        {"Store/PiggyBank/PiggyBank_Atlas"});
}

const char* PiggyBankMainAnimationController::SkinOf(PiggyBankVisualState state) {
  switch (state) {
    case PiggyBankVisualState::EMPTY:
      return EMPTY_SKIN;
    case PiggyBankVisualState::READY_TO_COLLECT:
      return READY_TO_COLLECT_SKIN;
    case PiggyBankVisualState::FULL:
      return FULL_SKIN;
  }
  // Reached only by a value outside the three states; UpdateState then leaves the skin alone.
  return nullptr;
}

void PiggyBankMainAnimationController::LoadSkeleton() {
  if (_spineSkeleton) _spineSkeleton->SetInitialSkinName(EMPTY_SKIN);
  // A duration of 0 hides the graphic at once, so it stays unseen until OnAnimationReady.
  SetSpineAlpha(0.f, 0.f);
  if (!_spineAnimationController) return;
  Engyn::WeakRef<PiggyBankMainAnimationController> self(Engyn::Ref<PiggyBankMainAnimationController>(this));
  // Registered before LoadAsset, so that a load which ends within the call is reported too.
  _spineAnimationController->SetOnSpineAnimationReady([self] {
    if (auto bank = self.Lock()) bank->OnAnimationReady();
  });
  Engyn::Ref<SpineLoader> loader = _spineAnimationController->GetComponent<SpineLoader>();
  if (!loader) return;
  // Made from a template, out of the container's reach.
  Lanternfold::Dependency::Services::Inject(*this);
  const ::EventsSkinsModel* skins = _game ? _game->EventsSkinsModel().get() : nullptr;
  // A skin that names no bank shows the default skin's; a default that names none, the shipped one.
  SpineAssetData fallback = skins ? skins->DefaultSkinData().PiggyAssetData : SpineAssetData();
  // The fallback is settled first, because the current asset takes it over when its own Json is
  // empty.
  if (fallback.Json.empty()) fallback = BuiltInPiggy();
  SpineAssetData current = skins ? skins->CurrentSkinData().PiggyAssetData : SpineAssetData();
  if (current.Json.empty()) current = fallback;
  loader->LoadAsset(current, fallback);
}

void PiggyBankMainAnimationController::OnAnimationReady() {
  SetSpineAlpha(1.f, _appearFadeDuration);
  UpdateState(_state);
  // UpdateState starts the idle loop only after a rebuild. This covers a skeleton that already
  // wears the right skin, and leaves a running clip alone.
  if (_spineAnimationController && !_spineAnimationController->IsRunning()) PlayIdle();
}

void PiggyBankMainAnimationController::UpdateState(PiggyBankVisualState state) {
  _state = state;
  if (!IsReady() || !_spineSkeleton) return;
  const char* skin = SkinOf(state);
  // A skin already worn is not applied again, as the rebuild would drop the tracks for nothing.
  if (!skin || _spineSkeleton->Skin() == skin) return;
  // The skeleton takes a skin as it is built: built again, it has lost its tracks, so an idle
  // bank starts its loop again (a one-shot clip still ends on its own time).
  _spineSkeleton->SetInitialSkinName(skin);
  _spineSkeleton->Initialize(true);
  if (!_spineAnimationController->IsRunning()) PlayIdle();
}

void PiggyBankMainAnimationController::PlayIdle() {
  if (!_spineAnimationController) return;
  _spineAnimationController->Play(kIdleChain).DoAnimation(PiggyBankAnimationKey::IDLE, true, 0.2f);
}

void PiggyBankMainAnimationController::PlayOneShot(const char* sound, const char* chain, const char* clip,
                                                   float mix) {
  SoundPlayer::Play(sound);
  // With no controller the clip counts as finished within this call, so a caller has to subscribe
  // to AnimationFinished before it starts a clip.
  if (!_spineAnimationController) {
    OnAnimationFinished();
    return;
  }
  Engyn::WeakRef<PiggyBankMainAnimationController> self(Engyn::Ref<PiggyBankMainAnimationController>(this));
  _spineAnimationController->Play(chain).DoAnimation(clip, false, mix).DoCallback([self] {
    if (auto bank = self.Lock()) bank->OnAnimationFinished();
  });
}

void PiggyBankMainAnimationController::PlayOpenBank() {
  PlayOneShot(kOpenSound, kOpenBankChain, PiggyBankAnimationKey::OPEN_BANK, 0.2f);
}

void PiggyBankMainAnimationController::PlayContribution() {
  // The contribution clips pass a mix of 0 where opening and idle pass 0.2, so they cut in without
  // a blend.
  PlayOneShot(kContributeSound, kContributionChain, PiggyBankAnimationKey::CONTRIBUTING_EMPTY, 0.f);
}

void PiggyBankMainAnimationController::PlayContributionFull() {
  PlayOneShot(kContributeFullSound, kContributionFullChain, PiggyBankAnimationKey::CONTRIBUTING_FULL, 0.f);
}

void PiggyBankMainAnimationController::OnAnimationFinished() {
  // Listeners run before the idle loop starts, so a clip started by a listener is followed at once
  // by PlayIdle.
  AnimationFinished.Raise();
  PlayIdle();
}

void PiggyBankMainAnimationController::Hide() {
  // Only the alpha changes; the skeleton stays loaded and its clip is not stopped.
  SetSpineAlpha(0.f, kHideDuration);
}

void PiggyBankMainAnimationController::SetSpineAlpha(float alpha, float duration) {
  // An older fade is ended even when the new alpha is set directly, or it would go on writing over
  // that value.
  if (_alphaTween && _alphaTween->IsActive()) _alphaTween->Kill();
  _alphaTween.reset();
  if (!_spineSkeleton) return;
  // A duration of zero or less sets the alpha now and keeps the red, green and blue of the
  // graphic.
  if (duration <= 0.f) {
    Engyn::Color color = _spineSkeleton->GetColor();
    color.a = alpha;
    _spineSkeleton->SetColor(color);
    return;
  }
  _alphaTween = Engyn::tween::Fade(*_spineSkeleton, alpha, duration);
}

void PiggyBankMainAnimationController::OnDestroy() {
  // The fade writes to the skeleton, so it ends before the behaviour goes.
  if (_alphaTween && _alphaTween->IsActive()) _alphaTween->Kill();
  _alphaTween.reset();
  Engyn::Behaviour::OnDestroy();
}
