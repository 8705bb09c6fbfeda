#pragma once
#include <functional>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/LockController.hpp"
#include "game/store/SpinningWheelModel.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"

class ISpinningWheelManager;
class PlayerModel;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// A wheel of a theme: drawn and granted through the wheel manager, turned, then the reward shown;
// OnRewardsClaimed once the player took it. Locked, it shows its lock and does not spin.
class SpinningWheelController : public Engyn::Behaviour {
  ENGYN_TYPE(SpinningWheelController, (Engyn::Behaviour))
 public:
  static constexpr float kTurnSeconds = 1.5f;
  static constexpr float kTurnDegrees = 1080.f;
  static constexpr const char* kNoRewardText = "The spinning wheel has no reward to draw";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_wheel", _wheel);
    v("_lockController", _lockController);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<SpinningWheelController>& d);

  // The theme's wheel composed (RewardsUpdated); the services found here, since the engine makes
  // the wheel with its template.
  void Init(SpinningWheelThemePtr theme);
  void SetLocked(bool locked);
  bool IsLocked() const { return _locked; }
  // The lock's opening; `finished` also when there was nothing to open.
  void PlayUnlock(std::function<void()> finished);
  // False (nothing drawn or taken) while locked, turning, or without a reward to draw.
  bool Spin();
  bool IsSpinning() const { return _spinning; }

  const Engyn::Ref<LockController>& GetLockController() const { return _lockController; }
  const SpinningWheelThemePtr& Theme() const { return _theme; }

  Engyn::Event<> OnRewardsClaimed;

 protected:
  void OnDestroy() override;

 private:
  void ShowReward(const ResourcePool& reward);

  Engyn::Ref<Engyn::Transform> _wheel;
  Engyn::Ref<LockController> _lockController;
  SpinningWheelThemePtr _theme;
  std::shared_ptr<ISpinningWheelManager> _manager;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  Engyn::tween::TweenPtr _turn;
  bool _locked = false;
  bool _spinning = false;
  bool _unlocking = false;
};
