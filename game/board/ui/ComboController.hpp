#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/board/ui/ComboFxController.hpp"
#include "game/board/ui/ComboMessagesController.hpp"
#include "game/board/ui/ComboScoreController.hpp"
#include "game/board/ui/TravelPointsComboParticleController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class BaseBoardController;
class PlayerModel;
class PlayerStatistics;

// The run of board words found without an invalid word between them. From the second word of a
// run it shows a message, advances the score display, shows an effect and sends travel points
// to the top bar: the k-th word of a run is worth k - 1 points, up to the number of score
// visuals.
class ComboController : public Engyn::Behaviour {
  ENGYN_TYPE(ComboController, (Engyn::Behaviour))
 public:
  static constexpr float kParticleDelay = 0.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_comboScoreController", _comboScoreController);
    v("_comboFxController", _comboFxController);
    v("_comboMessagesController", _comboMessagesController);
    v("_travelPointsParticle", _travelPointsParticle);
  }

  // The board whose words and results it follows; the screen sets it before the level starts.
  void SetBaseBoardController(std::weak_ptr<BaseBoardController> board) { _board = std::move(board); }

  bool Enabled() const { return _enabled; }
  // A change subscribes (true) or unsubscribes (false) the board's callbacks and initialises the
  // score display; the same value does nothing.
  void SetEnabled(bool enabled);
  // Called with 1 for each newly found board word; nothing while disabled.
  void ValidWords(int32_t wordsCount);
  // While travel points of a combo fly.
  bool IsAnimating() const;
  void ResetCombo() { StopCombo(false); }
  void BreakCombo() { StopCombo(true); }
  int32_t ComboCount() const { return _comboCount; }

  Engyn::Event<>& OnStartComboAnimation() { return _onStartComboAnimation; }
  Engyn::Event<>& OnEndComboAnimation() { return _onEndComboAnimation; }

  const Engyn::Ref<ComboScoreController>& ScoreController() const { return _comboScoreController; }
  const Engyn::Ref<ComboFxController>& FxController() const { return _comboFxController; }
  const Engyn::Ref<ComboMessagesController>& MessageTemplate() const { return _comboMessagesController; }
  const Engyn::Ref<TravelPointsComboParticleController>& ParticleTemplate() const {
    return _travelPointsParticle;
  }
  // The particles in flight (destroyed ones dropped).
  std::vector<Engyn::Ref<TravelPointsComboParticleController>> AnimatingParticles() const;

 protected:
  void Start() override;

 private:
  void StopCombo(bool comboBreak);
  static Engyn::Routine ComboAnimation(Engyn::Ref<ComboController> self, int points);
  void ShowCombo(int combo);
  void LaunchParticle(int points);
  void ParticleFinished(TravelParticleController& particle);
  void Subscribe();
  void Unsubscribe();

  int32_t _comboCount = 0;
  bool _enabled = false;
  Engyn::Ref<ComboScoreController> _comboScoreController;
  Engyn::Ref<ComboFxController> _comboFxController;
  Engyn::Ref<ComboMessagesController> _comboMessagesController;
  Engyn::Ref<TravelPointsComboParticleController> _travelPointsParticle;
  mutable std::vector<Engyn::Ref<TravelPointsComboParticleController>> _animatingParticles;
  std::weak_ptr<BaseBoardController> _board;
  std::shared_ptr<::PlayerStatistics> _playerStatistics;
  Engyn::Subscription _levelSuccess;
  Engyn::Subscription _levelFailed;
  Engyn::Subscription _wordValidated;
  Engyn::Event<> _onStartComboAnimation;
  Engyn::Event<> _onEndComboAnimation;

 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ComboController>& d);

 private:
  std::shared_ptr<PlayerModel> _player;
};
