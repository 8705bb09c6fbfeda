#pragma once
#include <cstdint>
#include <functional>

#include "game/modes/daily/ui/TravelingDailyPuzzleGoal.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

// The look and motion of the daily puzzle's butterfly: its visuals fading in and out, its idle
// and pop effects on the tile, the highlight punch, and the flight of its copy to the top bar.
class DailyPuzzleGoalController : public Engyn::Behaviour {
  ENGYN_TYPE(DailyPuzzleGoalController, (Engyn::Behaviour))
 public:
  static constexpr float kFadeTime = 0.2f;
  // The pop lasts a second.
  static constexpr float kPopTime = 1.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_kPopParticlesLifetime", _kPopParticlesLifetime);
    v("_travelingDailyPuzzleGoal", _travelingDailyPuzzleGoal);
    v("_visualsCanvasGroup", _visualsCanvasGroup);
    v("_fxContainer", _fxContainer);
    v("_idleParticles", _idleParticles);
    v("_popParticles", _popParticles);
    v("_kPunch", _kPunch);
    v("_kDuration", _kDuration);
    v("_kVibrato", _kVibrato);
    v("_kElasticity", _kElasticity);
    v("_kDelay", _kDelay);
  }

  // Fades in, then the idle effect without end; the callback runs at once.
  void DoAppearAnimation(std::function<void()> onCompleteCallback);
  // The visuals set to `initialValue` and faded to `finalValue` over 0.2 s; the callback runs
  // when the fade starts, not when it ends.
  void DoFadeAnimation(float initialValue, float finalValue, std::function<void()> onCompleteCallback);
  void DoIdleParticles();
  // Fades out, then the pop effect for a second; the callback runs at once.
  void DoDisappearAnimation(std::function<void()> onCompleteCallback);
  void DoPopParticles();
  // Punches the shown effect's scale, after a delay.
  void DoHighlightAnimation();
  void Show();
  void Hide();
  // The shown effect's object is active exactly while effects are visible.
  void UpdateFxVisibility();
  // The pop on the tile, then a copy of the butterfly flying to the world position, gone on
  // arrival; OnComplete runs when it lands.
  void StartTravel(const Engyn::Vector3& destination);
  // The current effect replaced by a copy of the template in the effects' container, living
  // `time` seconds (-1: no end).
  void SpawnTileParticles(const Engyn::Ref<Engyn::ParticleSystem>& effectTemplate, float time);
  void StopFx();

  // Called when a flight ends.
  std::function<void()> OnComplete;

  const Engyn::Ref<Engyn::ParticleSystem>& CurrentFX() const { return _currentFX; }
  bool VisibleFx() const { return _visibleFx; }
  const Engyn::Ref<Engyn::CanvasGroup>& VisualsCanvasGroup() const { return _visualsCanvasGroup; }
  const Engyn::Ref<Engyn::ParticleSystem>& IdleParticles() const { return _idleParticles; }
  const Engyn::Ref<Engyn::ParticleSystem>& PopParticles() const { return _popParticles; }
  // The copy under way; none once it has landed.
  const Engyn::Ref<TravelingDailyPuzzleGoal>& Flying() const { return _flying; }

 private:
  void Landed();

  float _kPopParticlesLifetime = 1.f;
  Engyn::Ref<TravelingDailyPuzzleGoal> _travelingDailyPuzzleGoal;
  Engyn::Ref<Engyn::CanvasGroup> _visualsCanvasGroup;
  Engyn::Ref<Engyn::RectTransform> _fxContainer;
  Engyn::Ref<Engyn::ParticleSystem> _idleParticles;
  Engyn::Ref<Engyn::ParticleSystem> _popParticles;
  Engyn::Vector3 _kPunch{0.2f, 0.2f, 0.2f};
  float _kDuration = 1.f;
  int32_t _kVibrato = 4;
  float _kElasticity = 0.5f;
  float _kDelay = 0.3f;
  Engyn::Ref<Engyn::ParticleSystem> _currentFX;
  bool _visibleFx = true;
  Engyn::Ref<TravelingDailyPuzzleGoal> _flying;
  Engyn::Subscription _landed;
};
