/*
 * Takes over the loaded feature models and keeps the player pointer inside two of them, statistics
 * and the daily puzzle, in step with this object's life. Init detaches a model it replaces before
 * attaching the successor, and the destructor detaches the last ones. When a daily puzzle section
 * is registered, its model takes precedence over the one in the loaded data.
 */
#include "game/model/PlayerFeatureModels.hpp"

#include "framework/utils/TimeUtils.hpp"
#include "game/model/PlayerInitData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/modes/daily/PlayerDailyPuzzleSection.hpp"

// Both models are shared, so another holder may keep them alive after the player; without the
// reset they would be left with a dangling pointer.
PlayerFeatureModels::~PlayerFeatureModels() {
  if (_playerStatistics) _playerStatistics->SetPlayerModel(nullptr);
  if (_playerDailyPuzzleModel) _playerDailyPuzzleModel->SetPlayerModel(nullptr);
}

void PlayerFeatureModels::Init(PlayerInitData& d) {
  _playerVideoAdsData = std::move(d.PlayerVideosAdsData);
  _livesModel = std::move(d.LivesModel);
  _inboxHistoryData = std::move(d.InboxHistoryData);
  _inviteHistory = std::move(d.InviteHistory);
  _tutorialPopupsHistory = std::move(d.TutorialPopupsHistory);
  _links = std::move(d.PlayerLinks);
  // Compared before the move below empties the incoming pointer.
  if (_playerStatistics && _playerStatistics != d.PlayerStatistics)
    _playerStatistics->SetPlayerModel(nullptr);
  _playerStatistics = std::move(d.PlayerStatistics);
  if (_playerStatistics) _playerStatistics->SetPlayerModel(&_player);
  _collectibleRemover = std::move(d.CollectibleRemover);
  _lastPlayedGameTypeTimestamp = std::move(d.LastPlayedGameTypeTimestamp);
  _tutorialPlayerModel = std::move(d.TutorialPlayerModel);
  // The daily section owns its model, which its read made; one given here replaces it.
  auto* daily = _player.Section<PlayerDailyPuzzleSection>();
  if (daily && d.PlayerDailyPuzzleModel) daily->SetModel(std::move(d.PlayerDailyPuzzleModel));
  // With a section and no incoming model, the section's present model is the one attached.
  std::shared_ptr<PlayerDailyPuzzleModel> model =
      daily ? daily->Model() : std::move(d.PlayerDailyPuzzleModel);
  if (_playerDailyPuzzleModel && _playerDailyPuzzleModel != model)
    _playerDailyPuzzleModel->SetPlayerModel(nullptr);
  _playerDailyPuzzleModel = std::move(model);
  if (_playerDailyPuzzleModel) _playerDailyPuzzleModel->SetPlayerModel(&_player);
}

const std::shared_ptr<PlayerDailyPuzzleModel>& PlayerFeatureModels::GetPlayerDailyPuzzleModel() const {
  if (auto* daily = _player.Section<PlayerDailyPuzzleSection>()) return daily->Model();
  return _playerDailyPuzzleModel;
}

void PlayerFeatureModels::SetLastPlayedGameTypeTimeStamp(GameType gameType) {
  _player.MarkChanged();
  int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  // Updates the type's entry or appends one, so no type gains a second entry here: at time 250,
  // {A: 100} becomes {A: 250} for A, but {A: 100, B: 250} for B.
  for (auto& [type, stamp] : _lastPlayedGameTypeTimestamp) {
    if (type == gameType) {
      stamp = now;
      return;
    }
  }
  _lastPlayedGameTypeTimestamp.emplace_back(gameType, now);
}
