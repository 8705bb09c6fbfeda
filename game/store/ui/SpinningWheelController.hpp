#pragma once
#include <functional>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/ui/LockController.hpp"
#include "game/shell/ui/UIGrayscaleController.hpp"
#include "game/store/SpinningWheelModel.hpp"
#include "game/store/ui/SpinningWheelParts.hpp"
#include "game/store/ui/SpinningWheelTheWheelController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"

class ISpinningWheelManager;
class PlayerModel;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// One wheel of a theme: its pies from the manager's composed wheel, a spin to the drawn entry,
// the grant when the wheel stops, the reward shown until the player taps it (OnRewardsClaimed).
// A holder whose template has no disc or reward display gets the grant at once and the generic
// reward popup.
class SpinningWheelController : public Engyn::Behaviour {
  ENGYN_TYPE(SpinningWheelController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_themeController", _themeController);
    v("_wheelController", _wheelController);
    v("_spinningWheelRewardController", _spinningWheelRewardController);
    v("_lockController", _lockController);
    v("_grayscaleController", _grayscaleController);
    v("_wheel", _wheel);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnRewardTap", &SpinningWheelController::OnRewardTap);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<SpinningWheelController>& d);

  // Composes the theme's wheel through the manager; the services are found here, since the
  // engine makes the widget with its holder's template.
  void Init(SpinningWheelThemePtr theme);
  void SetLocked(bool locked);
  bool IsLocked() const { return _locked; }
  // The lock's opening; `finished` also when there was nothing to open.
  void PlayUnlock(std::function<void()> finished);
  // Draws through the manager; true when a drawn entry now turns the wheel. Nothing while a spin
  // or its reward is pending.
  bool Spin();
  // Takes the shown reward away.
  void OnRewardTap();
  bool IsAnimating() const { return _wheelController && _wheelController->IsAnimating(); }
  bool RewardPending() const { return static_cast<bool>(_rewardToGive); }

  const Engyn::Ref<LockController>& GetLockController() const { return _lockController; }
  const Engyn::Ref<SpinningWheelTheWheelController>& Wheel() const { return _wheelController; }
  const Engyn::Ref<SpinningWheelRewardController>& RewardDisplay() const {
    return _spinningWheelRewardController;
  }
  const Engyn::Ref<SpinningWheelThemeController>& ThemeController() const { return _themeController; }
  const SpinningWheelThemePtr& Theme() const { return _wheelTheme; }

  // The reward granted, once the wheel has stopped.
  Engyn::Event<const ResourcePool&> OnWheelAnimationCompleted;
  Engyn::Event<> OnRewardsClaimed;

 protected:
  void OnDestroy() override;

 private:
  void UpdateData(const SpinningWheelList& rewardsList);
  void DrawCompleted(const SpinningWheelEntryPtr& entry);
  void WheelAnimationCompleted();
  void OnSetLocked(bool locked);
  void ShowRewardPopup(const ResourcePool& reward);

  Engyn::Ref<SpinningWheelThemeController> _themeController;
  Engyn::Ref<SpinningWheelTheWheelController> _wheelController;
  Engyn::Ref<SpinningWheelRewardController> _spinningWheelRewardController;
  Engyn::Ref<LockController> _lockController;
  Engyn::Ref<UIGrayscaleController> _grayscaleController;
  // The locked object: the disc's own transform unless the template names one.
  Engyn::Ref<Engyn::Transform> _wheel;
  SpinningWheelThemePtr _wheelTheme;
  SpinningWheelEntryPtr _rewardToGive;
  bool _granted = false;
  bool _locked = false;
  bool _unlocking = false;
  std::shared_ptr<ISpinningWheelManager> _spinningWheelManager;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  Engyn::Subscription _rewardsUpdated;
  Engyn::Subscription _drawCompleted;
  Engyn::Subscription _wheelStopped;
};
