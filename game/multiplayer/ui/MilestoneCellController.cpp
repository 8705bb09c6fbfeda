/*
 * Fills one milestone row from its data: the trophy count, the containers for its state and,
 * unless it is completed, one widget per reward.
 */
#include "game/multiplayer/ui/MilestoneCellController.hpp"

#include <string>

#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"

void MilestoneCellController::SetData(const MilestoneCellData& cell) {
  using State = MilestoneCellData::MilestoneState;
  if (_text) _text->SetText(std::to_string(cell.MilestoneData.Trophies));
  if (_completedContainer) _completedContainer->SetActive(cell.State == State::COMPLETED);
  if (_toCompleteContainer) _toCompleteContainer->SetActive(cell.State != State::COMPLETED);
  // The names are one step apart: NEXT lights the "current" background and TO_COMPLETE the "next"
  // one.
  if (_currentMilestoneBackground) _currentMilestoneBackground->SetActive(cell.State == State::NEXT);
  if (_nextMilestoneBackground) _nextMilestoneBackground->SetActive(cell.State == State::TO_COMPLETE);
  if (cell.State == State::COMPLETED) return;
  size_t i = 0;
  for (const auto& [name, amount] : cell.MilestoneData.Reward) {
    // Rewards beyond the last widget are not shown: 3 rewards on 2 widgets show the first 2, while
    // 1 reward leaves the second widget to be hidden below.
    if (i >= _resources.size()) break;
    if (const auto& widget = _resources[i++]) {
      widget->GetSceneObject().SetActive(true);
      widget->Setup(QPResourcesUtils::ResourceNameToType(name), name, amount,
                    SimpleResourceWidget::Format::None);
    }
  }
  for (; i < _resources.size(); ++i)
    if (_resources[i]) _resources[i]->GetSceneObject().SetActive(false);
}
