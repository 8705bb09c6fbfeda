/*
 * Carries the board's state between the model and the saved level, and copies the wallet's travel
 * points into the save when the player's resources change. Writing asks the mode whether it keeps
 * saves; loading and the travel points need only a saved level to be present. The wallet is
 * followed through a subscription that lasts until Close.
 */
#include "game/board/ui/BoardSave.hpp"

#include <string>
#include <vector>

#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/modes/GameModeDefinition.hpp"
#include "game/modes/ISaveLevelHander.hpp"

bool BoardSave::SavesLevels() const {
  const ::GameModeDefinition* handlers = _board.Model().GameModeDefinition();
  return handlers && handlers->SaveLevelHander().CanSaveLoadLevel();
}

void BoardSave::UpdateSavedLevelData() {
  if (!SavesLevels()) return;
  if (const auto saved = _board.SavedLevelData()) saved->UpdateBoardState(_board.Model().Board());
}

void BoardSave::Load() {
  const auto saved = _board.SavedLevelData();
  BoardModel& model = _board.Model();
  if (!saved || !model.Level()) return;
  // The collectible list is made before the saved state goes onto the board, and it is applied
  // last, to the loaded board.
  std::vector<BoardModel::CollectibleData> collectibles = model.CreateCollectibleList();
  // LoadBoardState works on this local copy of the words, which is then handed back to the model;
  // without that step the model would keep its old list.
  std::vector<std::string> words = model.WordsFound();
  saved->LoadBoardState(model.Board(), words, *model.Level());
  model.SetWordsFound(std::move(words));
  saved->SetCollectibles(model.Board(), model, collectibles);
}

void BoardSave::FollowWallet() {
  // The callback captures this object, so the subscription is held as a member and has to end
  // before the object does.
  if (const auto& player = _board.Player())
    _walletSubscription = player->Resources().Modified().Subscribe([this] { OnResourcesModified(); });
}

// Reads the total anew instead of adding a difference, so a repeated notification does no harm.
void BoardSave::OnResourcesModified() {
  const auto saved = _board.SavedLevelData();
  if (const auto& player = _board.Player(); saved && player)
    saved->TravelPoints = QPResourcesUtils::GetResource(
        player.get(), QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS);
}
