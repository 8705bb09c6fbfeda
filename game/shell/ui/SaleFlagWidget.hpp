#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

class PlayerModel;
class OfferManager;

// The sale flag on the top bar's store button: shaking while a timed offer runs, or while
// one-time offers are left and the store has not been opened from the bar.
class SaleFlagWidget : public Engyn::Behaviour {
  ENGYN_TYPE(SaleFlagWidget, (Engyn::Behaviour))
 public:
  static constexpr const char* ShakeId = "SaleFlag";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_strength", _strength);
    v("_vibrato", _vibrato);
    v("_randomness", _randomness);
    v("_moveDuration", _moveDuration);
    v("_waitDuration", _waitDuration);
  }

  void Refresh();
  // The looping shake; none until first shown.
  const Engyn::tween::SequencePtr& ShakeAnimation() const { return _shakeAnimation; }
  // The services the flag is given when it wakes, or at its first refresh (Services::Inject).
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<SaleFlagWidget>& d);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Show();
  void Hide();

  float _strength = 15.f;
  int _vibrato = 5;
  float _randomness = 90.f;
  float _moveDuration = 0.3f;
  float _waitDuration = 1.f;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<OfferManager> _offerManager;
  Engyn::tween::SequencePtr _shakeAnimation;
};
