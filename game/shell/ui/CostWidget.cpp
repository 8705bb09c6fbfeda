/*
 * Sets up a price and takes the payment for it. Init stores the cost, the two actions and the
 * tracking texts, opens the latch and lets Refresh draw the first entry. A press validates the
 * cost against the player, then either runs the failure action, or latches, runs the success
 * action and pays last. The latch stops repeated taps, and the payment counter settles presses
 * made from inside the success action.
 */
#include "game/shell/ui/CostWidget.hpp"

#include <charconv>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/ModelError.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

void CostWidget::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<CostWidget>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&CostWidget::_player, OptionalDependency());
}

void CostWidget::Awake() {
  Behaviour::Awake();
  if (_containerTransform) _initialContainerSize = _containerTransform->SizeDelta();
}

void CostWidget::Init(std::shared_ptr<ResourcesCost> cost, std::function<void()> onSuccess,
                      std::function<void()> onFail, std::string trackCategory, std::string trackSubcategory,
                      std::string trackItemReference, bool autoResize) {
  _cost = std::move(cost);
  _onSuccess = std::move(onSuccess);
  _onFail = std::move(onFail);
  _trackCategory = std::move(trackCategory);
  _trackSubcategory = std::move(trackSubcategory);
  _trackItemReference = std::move(trackItemReference);
  _autoResize = autoResize;
  _latched = false;
  _player = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  // Refresh reads the first entry, so an empty pool must not reach it.
  if (!_cost || _cost->CostPool.Count() == 0) {
    Lanternfold::Base::Log::e(NoCostText);
    return;
  }
  Refresh();
}

void CostWidget::Refresh() {
  const ResourcePool::Entry first = _cost->CostPool.FirstElement();
  char buffer[24];
  // to_chars writes no terminating zero, so the text is built from the start and end pointers.
  const std::string amount(buffer, std::to_chars(buffer, buffer + sizeof(buffer), first.second).ptr);
  if (_costLabel) {
    _costLabel->SetAutoSize(_autoResize);
    _costLabel->SetText(amount);
  }
  if (_costIcon && !first.first.empty())
    ResourceImages::ShowResourceInImage(*_costIcon, first.first, QPResourcesUtils::ResourceIconSize::Small);
  if (_autoResize && _containerTransform) {
    const auto length = static_cast<float>(Engyn::Utf8::CodePointCount(amount));
    // Grown from the width stored in Awake, not the current one, so repeated refreshes do not add
    // up: "1500" has 4 characters and gives the initial width plus 80.
    _containerTransform->SetSizeDelta(
        {_initialContainerSize.x + _kSeparationPerCharacter * length, _initialContainerSize.y});
  }
}

void CostWidget::OnButtonPressed() {
  // A second tap (the owner's next screen may still be on its way) pays nothing more.
  if (_latched) return;
  SoundPlayer::Play(PressSound);
  // Injection fills only the members still empty.
  if (!_player) Lanternfold::Dependency::Services::Inject(*this);
  const std::shared_ptr<PlayerModel>& player = _player;
  if (!_cost || !player) return;
  // Kept for the call: an action may set the widget up again.
  std::shared_ptr<ResourcesCost> cost = _cost;
  // Copies, since Init called from an action replaces the members and would destroy the function
  // still running.
  auto onSuccess = _onSuccess;
  auto onFail = _onFail;
  const std::string category = _trackCategory, subcategory = _trackSubcategory, item = _trackItemReference;
  cost->Validate(*player, [&](const ModelErrorPtr& error) {
    if (error) {
      if (onFail) onFail();
      return;
    }
    // Latched before the action, so a press from inside it does nothing. If the action calls Init
    // or ResetLatch and then presses, a valid inner press raises the counter from 1 to 2 while
    // this call still holds 1, so the inner press pays and this one does not.
    _latched = true;
    const uint64_t payment = ++_payments;
    if (onSuccess) onSuccess();
    // The success action may have pressed the price again: this purchase is paid once.
    if (payment != _payments) return;
    QPResourcesUtils::GiveRewardOrPayCost(*player, cost->CostPool, false, EconomyTracking::FromRoot(),
                                          category, subcategory, item, false);
  });
}
