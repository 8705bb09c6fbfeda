/*
 * Counts consecutive new words and turns the count into feedback. The board's reveal routine calls
 * ValidWords, which adds to the count, prices the words and starts a routine that shows the
 * message, effect and score step, then launches a points particle after a delay. SetEnabled ties
 * the run to the board's events: a level's end or an invalid word takes it back to zero through
 * StopCombo.
 */
#include "game/board/ui/ComboController.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "game/board/WordRules.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void ComboController::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ComboController>& d) {
  d.Field(&ComboController::_player, Lanternfold::Dependency::OptionalDependency());
}

void ComboController::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  if (_player) _playerStatistics = _player->GetPlayerStatistics();
  if (_travelPointsParticle) _travelPointsParticle->GetSceneObject().SetActive(false);
  StopCombo(false);
}

void ComboController::SetEnabled(bool enabled) {
  // The board must be set before the first enable: Subscribe returns quietly without one, and a
  // second call with true stops here.
  if (enabled == _enabled) return;
  _enabled = enabled;
  if (enabled)
    Subscribe();
  else
    Unsubscribe();
  if (_comboScoreController) _comboScoreController->Init(enabled);
}

void ComboController::Subscribe() {
  auto board = _board.lock();
  if (!board) return;
  // Weakly: the board is the screen's, and this component goes with the screen.
  Engyn::WeakRef<ComboController> weak(Engyn::Ref<ComboController>(this));
  auto reset = [weak] {
    if (auto self = weak.Lock()) self->ResetCombo();
  };
  _levelSuccess = board->LevelEnd.OnLevelSuccessBeforeAnimations().Subscribe(reset);
  _levelFailed = board->LevelEnd.OnLevelFailedBeforeAnimations().Subscribe(reset);
  // Binds to the manager present now, so the word chain must exist before the combo is enabled;
  // one swapped in later is not heard.
  if (board->Reveal.WordValidationManager())
    _wordValidated = board->Reveal.WordValidationManager()->OnWordValidated().Subscribe(
        [weak](WordValidationResult result, bool, const std::string&) {
          if (result != WordValidationResult::Invalid) return;
          if (auto self = weak.Lock()) self->StopCombo(true);
        });
}

void ComboController::Unsubscribe() {
  _levelSuccess.Reset();
  _levelFailed.Reset();
  _wordValidated.Reset();
}

void ComboController::ValidWords(int32_t wordsCount) {
  if (wordsCount == 0 || !_enabled) return;
  const int64_t c = _comboCount;
  const int64_t w = wordsCount;
  // Sums c, c + 1 and so on for w words added to a run of c. For c = 1 and w = 3 that is 3 + 3 =
  // 6, the same as 1 + 2 + 3.
  int64_t points = w * c + w * (w - 1) / 2;
  _comboCount += wordsCount;
  // The cap holds for the whole call, and without a score controller it is 0: the particle then
  // flies with no points.
  const int64_t cap = _comboScoreController ? _comboScoreController->MaxComboScore() : 0;
  points = std::min(points, cap);
  if (_comboCount < 2) return;
  if (_playerStatistics) _playerStatistics->UpdateComboStreak();
  _onStartComboAnimation.Raise();
  StartCoroutine(ComboAnimation(Engyn::Ref<ComboController>(this), static_cast<int>(points)));
}

Engyn::Routine ComboController::ComboAnimation(Engyn::Ref<ComboController> self, int points) {
  self->ShowCombo(self->_comboCount - 1);
  // The points came in as an argument, so a run stopped during this wait keeps what it earned; the
  // component itself may be gone afterwards, hence the check.
  co_yield Engyn::WaitForSeconds{kParticleDelay};
  if (self) self->LaunchParticle(points);
}

void ComboController::ShowCombo(int combo) {
  if (_comboMessagesController) {
    Engyn::Ref<ComboMessagesController> message =
        Engyn::Instantiate(_comboMessagesController, &GetTransform(), false);
    message->GetSceneObject().SetActive(true);
    message->Animate(combo);
  }
  if (_comboFxController) _comboFxController->OnCombo(combo);
  if (_comboScoreController) _comboScoreController->OnCombo(combo);
}

void ComboController::LaunchParticle(int points) {
  if (!_travelPointsParticle) {
    _onEndComboAnimation.Raise();
    return;
  }
  Engyn::Transform* parent = _travelPointsParticle->GetTransform().Parent();
  Engyn::Ref<TravelPointsComboParticleController> particle =
      Engyn::Instantiate(_travelPointsParticle, parent, false);
  particle->GetSceneObject().SetActive(true);
  // Listed before Animate, so a particle that finishes at once is still found and removed.
  _animatingParticles.push_back(particle);
  Engyn::WeakRef<ComboController> weak(Engyn::Ref<ComboController>(this));
  particle->Animate(points, [weak](TravelParticleController& p) {
    if (auto self = weak.Lock())
      self->ParticleFinished(p);
    else
      Engyn::Destroy(&p.GetSceneObject());
  });
}

void ComboController::ParticleFinished(TravelParticleController& particle) {
  std::erase_if(_animatingParticles, [&particle](const auto& p) { return !p || p.Get() == &particle; });
  Engyn::Destroy(&particle.GetSceneObject());
  _onEndComboAnimation.Raise();
}

// Particles already in flight are left alone and can still raise the end event when they finish.
void ComboController::StopCombo(bool comboBreak) {
  _comboCount = 0;
  if (_comboFxController) _comboFxController->DestroyCurrentFx();
  if (_comboScoreController && _comboScoreController->Enabled())
    _comboScoreController->OnComboStop(comboBreak);
}

bool ComboController::IsAnimating() const {
  // A particle destroyed before it finished (its screen left, a template without icons that
  // never ends) no longer holds the board.
  std::erase_if(_animatingParticles, [](const auto& p) { return !p; });
  return !_animatingParticles.empty();
}

std::vector<Engyn::Ref<TravelPointsComboParticleController>> ComboController::AnimatingParticles() const {
  // Run for its pruning, so the returned copy holds live particles only.
  IsAnimating();
  return _animatingParticles;
}
