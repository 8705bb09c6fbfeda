#include "game/model/PlayerFeatureModels.hpp"

#include "framework/utils/TimeUtils.hpp"
#include "game/model/PlayerInitData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"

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
  if (_playerStatistics && _playerStatistics != d.PlayerStatistics)
    _playerStatistics->SetPlayerModel(nullptr);
  _playerStatistics = std::move(d.PlayerStatistics);
  if (_playerStatistics) _playerStatistics->SetPlayerModel(&_player);
  _collectibleRemover = std::move(d.CollectibleRemover);
  _lastPlayedGameTypeTimestamp = std::move(d.LastPlayedGameTypeTimestamp);
  _tutorialPlayerModel = std::move(d.TutorialPlayerModel);
  if (_playerDailyPuzzleModel && _playerDailyPuzzleModel != d.PlayerDailyPuzzleModel)
    _playerDailyPuzzleModel->SetPlayerModel(nullptr);
  _playerDailyPuzzleModel = std::move(d.PlayerDailyPuzzleModel);
  if (_playerDailyPuzzleModel) _playerDailyPuzzleModel->SetPlayerModel(&_player);
}

void PlayerFeatureModels::SetLastPlayedGameTypeTimeStamp(GameType gameType) {
  _player.MarkChanged();
  int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  for (auto& [type, stamp] : _lastPlayedGameTypeTimestamp) {
    if (type == gameType) {
      stamp = now;
      return;
    }
  }
  _lastPlayedGameTypeTimestamp.emplace_back(gameType, now);
}
