/*
 * Shows how far the player has come through the month's chests, and what a chest not yet reached
 * will give. Init gives each chest its reward through SetChests, counts the reached ones to fill
 * the bar, then calls OnChestClick itself for the first unreached one. A real click takes the same
 * path, so both end in DelayToShowToast, which reveals the single shared toast. The chests' states
 * are read only after SetChests has succeeded.
 */
#include "game/map/ui/MonthRewardBarController.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/model/MonthlyRewards.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

void MonthRewardBarController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MonthRewardBarController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&MonthRewardBarController::_playerModel, OptionalDependency());
}

void MonthRewardBarController::Init() {
  // Cleared first, so that the player of an earlier Init cannot linger if the injection supplies
  // none.
  _playerModel = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  if (!SetChests()) {
    // No chest is set up, so none can be the next to reach.
    if (_imageGreenProgress) _imageGreenProgress->SetFillAmount(0.f);
    HideToast();
    return;
  }
  int reached = 0;
  for (const auto& chest : _chests)
    if (chest && chest->RewardState() != ChestMonthRewardController::State::NOT_REACHED) ++reached;
  // Three reached chests give 3 * 0.25 = 0.75; the fill comes from the count alone, not from which
  // chests are reached.
  if (_imageGreenProgress) _imageGreenProgress->SetFillAmount(FillPerChest * static_cast<float>(reached));
  HideToast();
  // Stops at the first unreached chest in list order. When every chest is reached, the toast
  // simply stays hidden.
  for (const auto& chest : _chests)
    if (chest && chest->RewardState() == ChestMonthRewardController::State::NOT_REACHED) {
      OnChestClick(*chest);
      break;
    }
}

bool MonthRewardBarController::SetChests() {
  const auto& daily = _playerModel ? _playerModel->Features.GetPlayerDailyPuzzleModel() : nullptr;
  std::string error = "no player";
  const MonthlyRewards* monthly = daily ? daily->CurrentMonthRewards(&error) : nullptr;
  if (!monthly) {
    Lanternfold::Base::Log::e("MonthRewardBarController: no month chests: " + error);
    return false;
  }
  // The chests hold this callback and the bar holds the chests, so a strong handle here would tie
  // them in a cycle.
  Engyn::WeakRef<MonthRewardBarController> self(Engyn::Ref<MonthRewardBarController>(this));
  // The shorter list decides: with three rewards and four chests, the fourth chest is not
  // initialised here.
  for (size_t i = 0; i < monthly->RewardedStar.size() && i < _chests.size(); ++i) {
    if (!_chests[i]) continue;
    _chests[i]->Init(monthly->RewardedStar[i], [self](ChestMonthRewardController& chest) {
      if (auto bar = self.Lock()) bar->OnChestClick(chest);
    });
  }
  return true;
}

void MonthRewardBarController::HideToast() {
  if (_rectToast) _rectToast->GetSceneObject().SetActive(false);
}

bool MonthRewardBarController::ToastVisible() const {
  // False during the transparent layout frame too, as the alpha is 0 then. Without a canvas group,
  // being active is enough.
  return _rectToast && _rectToast->GetSceneObject().ActiveSelf() &&
         (!_canvasGroupToast || _canvasGroupToast->Alpha() >= 1.f);
}

void MonthRewardBarController::OnChestClick(ChestMonthRewardController& chestController) {
  if (chestController.RewardState() != ChestMonthRewardController::State::NOT_REACHED) return;
  HideToast();
  if (_rectToast)
    if (auto* chestRect = chestController.RectTransform()) {
      // Only x follows the chest; the toast keeps its own height.
      Engyn::Vector2 position = _rectToast->AnchoredPosition();
      position.x = chestRect->AnchoredPosition().x;
      _rectToast->SetAnchoredPosition(position);
    }
  if (_textResource) _textResource->SetText(chestController.GetResourceValue());
  if (_imageResource)
    ResourceImages::ShowResourceInImage(*_imageResource, chestController.GetResourceType(),
                                        QPResourcesUtils::ResourceIconSize::Small);
  // A second click within the two frames of the reveal would otherwise leave two routines
  // switching the same toast on and off.
  if (_coDelayShowToast) StopCoroutine(_coDelayShowToast);
  _coDelayShowToast =
      GetSceneObject().ActiveInHierarchy() ? StartCoroutine(DelayToShowToast()) : Engyn::Routine();
}

Engyn::Routine MonthRewardBarController::DelayToShowToast() {
  // Shown transparent for a frame so the bubble's layout settles before the player sees it.
  if (_canvasGroupToast) _canvasGroupToast->SetAlpha(0.f);
  // Activated only after the alpha is 0, so the unsettled layout is not seen.
  if (_rectToast) _rectToast->GetSceneObject().SetActive(true);
  co_yield Engyn::EndOfFrame{};
  HideToast();
  co_yield Engyn::EndOfFrame{};
  if (_canvasGroupToast) _canvasGroupToast->SetAlpha(1.f);
  if (_rectToast) _rectToast->GetSceneObject().SetActive(true);
}
