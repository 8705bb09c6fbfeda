/*
 * Turns the milestone configuration and the player's progress into list cells each time the popup
 * appears. OnAppearing calls FillList, which fetches the services afresh, builds the cells and
 * hands them to the list with the row to focus.
 */
#include "game/multiplayer/ui/MilestonesPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/model/GameModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"

void MilestonesPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MilestonesPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&MilestonesPopupController::_gameModel, OptionalDependency());
  d.Field(&MilestonesPopupController::_playerMultiplayerModel, OptionalDependency());
}

std::vector<MilestoneCellData> MilestonesPopupController::Cells(const MultiplayerModel& config,
                                                                const PlayerMultiplayerModel& player,
                                                                int& focusIndex) {
  using State = MilestoneCellData::MilestoneState;
  const MultiplayerModel::MilestoneData* next = player.GetNextMilestone();
  focusIndex = 0;
  std::vector<MilestoneCellData> cells;
  const auto& all = config.MilestonesData();
  for (const auto& milestone : all) {
    State state = State::TO_COMPLETE;
    if (next && milestone.Id == next->Id) {
      state = State::NEXT;
      // Cells are built in ascending order but shown highest first, so the index is mirrored. With
      // 5 milestones and 2 already added, the next one is at 5 - 2 - 1 = row 2.
      focusIndex = static_cast<int>(all.size()) - static_cast<int>(cells.size()) - 1;
    } else if (player.IsMilestoneClaimed(milestone)) {
      state = State::COMPLETED;
    }
    cells.push_back({milestone, state});
  }
  return cells;
}

void MilestonesPopupController::FillList() {
  // Cleared first so that a service that is no longer provided reads as null, not as the previous
  // object.
  _gameModel = nullptr;
  _playerMultiplayerModel = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  // With anything missing, the list keeps the rows it had.
  if (!_milestoneListController || !_gameModel || !_gameModel->MultiplayerModel() || !_playerMultiplayerModel)
    return;
  int focus = 0;
  auto cells = Cells(*_gameModel->MultiplayerModel(), *_playerMultiplayerModel, focus);
  _milestoneListController->SetData(cells, focus);
}

void MilestonesPopupController::OnAppearing() {
  UIViewController::OnAppearing();
  FillList();
}
