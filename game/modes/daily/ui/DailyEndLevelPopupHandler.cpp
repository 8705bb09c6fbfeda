/*
 * Keeps one reward draw for the end of a daily puzzle and opens the end popup over the daily
 * board. GetReward draws and holds, OnRewarded records the claim and lets go, and the next
 * GetReward then draws afresh. The view pushes an instance of the configured template and leaves
 * filling it to the board.
 */
#include "game/modes/daily/ui/DailyEndLevelPopupHandler.hpp"

#include "framework/base/Log.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RewardStackHelper.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/modes/daily/ui/DailyPuzzleEndLevelPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

DailyEndLevelPopupHandler::DailyEndLevelPopupHandler()
    : DailyEndLevelPopupHandler(ModeServices::FromRoot()) {}

bool DailyEndLevelPopupHandler::DoesLevelHasReward(const DailyPuzzleModel& dailyPuzzleModel) {
  return _player && _player->LevelHasReward(dailyPuzzleModel);
}

std::shared_ptr<ResourcePool> DailyEndLevelPopupHandler::GetReward(const LevelModel&) {
  // While a draw is held, repeated calls return the same pool, so asking again does not change the
  // reward.
  if (!_dailyPuzzleReward) {
    if (!_player || !_gameModel) return nullptr;
    _dailyPuzzleReward = RewardStackHelper::GetNextReward(RewardStack, *_player, *_gameModel);
    _heldPool = std::make_shared<ResourcePool>(_dailyPuzzleReward->Reward);
  }
  return _heldPool;
}

void DailyEndLevelPopupHandler::OnRewarded(const LevelModel&) {
  // The claim is recorded before the reset, because the helper needs the held draw. With no draw
  // held nothing is recorded.
  if (_dailyPuzzleReward && _player)
    RewardStackHelper::OnRewardClaimed(RewardStack, *_dailyPuzzleReward, *_player);
  _dailyPuzzleReward.reset();
  _heldPool = nullptr;
}

void DailyEndLevelPopupView::ShowPopup(BaseBoardController& baseBoardController,
                                       const std::shared_ptr<BoardConfigData>& config, BoardResult) {
  // The board is checked first, so a wrong one throws before the stack is touched.
  auto* daily = dynamic_cast<DailyPuzzleBoardController*>(&baseBoardController);
  if (!daily) throw Engyn::InvalidCastError("DailyEndLevelPopupView: the board is not the daily puzzle's");
  const auto& stack = baseBoardController.StackController();
  Engyn::Ref<Engyn::SceneObject> popupTemplate = config ? config->DailyPuzzleEndLevelPopupPrefab : nullptr;
  auto templateView =
      popupTemplate ? popupTemplate->GetComponent<DailyPuzzleEndLevelPopupController>() : nullptr;
  // A null config also ends here, as it leaves the template empty; the failure is logged and no
  // popup opens.
  if (!stack || !templateView) {
    Lanternfold::Base::Log::e("DailyEndLevelPopupView: no stack or template for the daily end popup");
    return;
  }
  auto popup = UIStackControllerExtension::InstantiateAndPushView(*stack, templateView);
  if (!popup) return;
  // The daily board adds the stars, saves the finished record, then sets the popup up.
  daily->ConfigureEndLevelPopup(*popup);
}
