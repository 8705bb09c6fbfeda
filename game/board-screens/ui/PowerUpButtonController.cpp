/*
 * Shows a power-up's count or price and decides how a press or a use is paid. Start takes the
 * player, builds both costs and subscribes to the player's resources, so a change there runs
 * UpdateView again. A press only checks that something can be paid; Spend later picks the cost
 * afresh and hands it to its listeners, and nothing is deducted here.
 */
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/store/ui/StorePopupController.hpp"

void PowerUpButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<PowerUpButtonController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&PowerUpButtonController::_player, OptionalDependency());
}

void PowerUpButtonController::Awake() {
  _button = GetComponent<Engyn::Button>();
}

void PowerUpButtonController::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  if (_player)
    _modified = _player->Resources().Modified().Subscribe(
        Engyn::Action<>::Bind(this, &PowerUpButtonController::UpdateView));
  _cost = QPResourcesUtils::PowerUpCost(_powerUpResourceType);
  // One unit of the power-up itself, the alternative to the gold price in _cost.
  _itemCost = std::make_shared<ResourcesCost>(
      ResourcePool{{QPResourcesUtils::ResourceTypeToName(_powerUpResourceType), 1}});
  _started = true;
  UpdateView();
}

void PowerUpButtonController::OnDestroy() {
  // The subscription is bound to this, so it has to end with the button.
  _modified.Reset();
}

// Without a player the view stays as it is. Otherwise at most one of the two containers shows:
// with 0 owned the price, with 3 owned the count, and neither while the button is locked.
void PowerUpButtonController::UpdateView() {
  if (!_player) return;
  const int64_t owned = _player->Resources().Get(_powerUpResourceType);
  const bool enabled = !_logicLock && _player->GetLanguagesProgressionData().MaxLevel() >=
                                          QPResourcesUtils::PowerUpUnlockLevel(_powerUpResourceType);
  if (_button) _button->SetEnabled(enabled);
  if (_costContainer) {
    _costContainer->SetActive(enabled && owned <= 0);
    if (!_cost || _cost->CostPool.Count() == 0) {
      Lanternfold::Base::Log::e(NoCostText);
    } else {
      const auto [name, amount] = _cost->CostPool.FirstElement();
      if (_costIcon)
        ResourceImages::ShowResourceInImage(*_costIcon, name, QPResourcesUtils::ResourceIconSize::Small);
      if (_costLabel) _costLabel->SetText(std::to_string(amount));
    }
  }
  if (_powerUpCostContainer) {
    _powerUpCostContainer->SetActive(enabled && owned > 0);
    if (_powerUpAmountLabel) _powerUpAmountLabel->SetText(std::to_string(owned));
  }
  if (_blocked) _blocked->SetActive(!enabled);
}

bool PowerUpButtonController::Unlocked() const {
  // Reads the overlay as UpdateView last set it; a missing overlay counts as locked.
  return _blocked && !_blocked->ActiveSelf() && !_logicLock;
}

void PowerUpButtonController::SetInteractable(bool interactable) {
  if (_button) _button->SetInteractable(interactable);
}

void PowerUpButtonController::SetLock(bool lockState) {
  _logicLock = lockState;
  // Before Start only the flag is kept; the UpdateView in Start then applies it.
  if (_started) UpdateView();
}

bool PowerUpButtonController::CanPay(ResourcesCost& cost, PlayerModel& player) {
  // Stays false unless Validate reports no error. The callback writes to this local, so the answer
  // has to arrive before Validate returns.
  bool payable = false;
  cost.Validate(player, [&payable](const ModelErrorPtr& error) { payable = error == nullptr; });
  return payable;
}

std::shared_ptr<ResourcesCost> PowerUpButtonController::PayableCost() const {
  if (!_player) return nullptr;
  // The item goes before gold, so an owned power-up is used up first.
  if (_itemCost && CanPay(*_itemCost, *_player)) return _itemCost;
  if (_cost && CanPay(*_cost, *_player)) return _cost;
  return nullptr;
}

void PowerUpButtonController::OnPowerUpPressed() {
  if (PayableCost()) {
    _onSuccessAction.Invoke();
    _onActivation.Raise();
  } else {
    OpenStore();
  }
  SoundPlayer::Play(PressSound);
}

void PowerUpButtonController::Spend() {
  if (auto cost = PayableCost()) {
    // PayableCost returns one of the two members, so comparing the pointers tells an item payment
    // from a gold one.
    _onSpend.Raise(*cost, cost == _itemCost, _powerUpResourceType);
  } else {
    _onSpendFail.Raise();
  }
}

bool PowerUpButtonController::LockedByLevel() const {
  // The exact opposite of the level test in UpdateView: with an unlock level of 5, a MaxLevel of 4
  // is locked and 5 is not. Without a player nothing counts as locked by level.
  return _player && _player->GetLanguagesProgressionData().MaxLevel() <
                        QPResourcesUtils::PowerUpUnlockLevel(_powerUpResourceType);
}

void PowerUpButtonController::OnPointerClick(Engyn::PointerEventData&) {
  // An unlocked press is the button's own; the board's own lock says nothing.
  if (!LockedByLevel() || _logicLock) return;
  SoundPlayer::Play(PressSound);
  Engyn::Ref<::BoardSceneController> screen = GetComponentInParent<::BoardSceneController>();
  const auto board = screen ? screen->BaseBoardController() : nullptr;
  if (board)
    board->Popups.ShowMessage(kLockedTid,
                              {std::to_string(QPResourcesUtils::PowerUpUnlockLevel(_powerUpResourceType))},
                              MessageSystemController::kToastColor, kLockedMessageTime);
}

void PowerUpButtonController::OpenStore() {
  StorePopupController::Open(StorePopupController::ShopOpeningSource::POWER_UP_BUTTON);
}
