#include "game/store/ui/SpinningWheelController.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ISpinningWheelManager.hpp"
#include "game/store/SpinningWheelEntry.hpp"

void SpinningWheelController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<SpinningWheelController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&SpinningWheelController::_manager, OptionalDependency());
  d.Field(&SpinningWheelController::_player, OptionalDependency());
  d.Field(&SpinningWheelController::_stack, OptionalDependency());
}

void SpinningWheelController::Init(SpinningWheelThemePtr theme) {
  // The engine makes the wheel from its screen's template, out of the container's reach.
  Lanternfold::Dependency::Services::Inject(*this);
  _theme = std::move(theme);
  if (_lockController) _lockController->Init(_wheel, {});
  if (_manager && _theme) _manager->GenerateNewRewards(*_theme, SpinningWheelModel::TOTAL_REWARDS);
}

void SpinningWheelController::SetLocked(bool locked) {
  _locked = locked;
  _unlocking = false;
  if (_lockController) _lockController->SetLocked(locked);
}

void SpinningWheelController::PlayUnlock(std::function<void()> finished) {
  if (!_locked || !_lockController) {
    SetLocked(false);
    if (finished) finished();
    return;
  }
  _unlocking = true;
  Engyn::WeakRef<SpinningWheelController> self(Engyn::Ref<SpinningWheelController>(this));
  _lockController->PlayUnlock([self, finished = std::move(finished)] {
    auto wheel = self.Lock();
    if (!wheel || !wheel->_unlocking) return;
    wheel->_unlocking = false;
    wheel->_locked = false;
    if (finished) finished();
  });
}

bool SpinningWheelController::Spin() {
  if (_locked || _spinning || !_manager || !_theme) return false;
  SpinningWheelEntryPtr entry = _manager->NextReward();
  if (!entry) {
    Lanternfold::Base::Log::e(kNoRewardText);
    return false;
  }
  // Read before the grant: what the player is shown is what is given.
  const ResourcePool reward = entry->Reward(_player.get());
  _manager->GiveReward(*_theme, entry);
  _spinning = true;
  Engyn::WeakRef<SpinningWheelController> self(Engyn::Ref<SpinningWheelController>(this));
  auto done = [self, reward] {
    if (auto wheel = self.Lock()) wheel->ShowReward(reward);
  };
  if (!_wheel) {
    done();
    return true;
  }
  Engyn::Ref<Engyn::Transform> wheel = _wheel;
  const float start = wheel->LocalEulerAngles().z;
  auto turn = Engyn::tween::To([wheel] { return wheel ? wheel->LocalEulerAngles().z : 0.f; },
                               [wheel](const float& z) {
                                 if (wheel) wheel->SetLocalEulerAngles(Engyn::Vector3(0.f, 0.f, z));
                               },
                               start - kTurnDegrees, kTurnSeconds);
  turn->SetEase(Engyn::Ease::OutCubic);
  turn->OnComplete(done);
  _turn = turn;
  return true;
}

void SpinningWheelController::ShowReward(const ResourcePool& reward) {
  _turn = {};
  Engyn::WeakRef<SpinningWheelController> self(Engyn::Ref<SpinningWheelController>(this));
  auto claimed = [self] {
    auto wheel = self.Lock();
    if (!wheel) return;
    wheel->_spinning = false;
    wheel->OnRewardsClaimed.Raise();
  };
  Engyn::Ref<RewardInstantPopupController> popupTemplate = RewardInstantPopupController::LoadTemplate();
  if (!popupTemplate || !_stack) {
    claimed();
    return;
  }
  UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
      *_stack, popupTemplate, [&](RewardInstantPopupController& popup) { popup.Init(reward, claimed); },
      true);
}

void SpinningWheelController::OnDestroy() {
  if (_turn) _turn->Kill();
  _turn = {};
  Engyn::Behaviour::OnDestroy();
}
