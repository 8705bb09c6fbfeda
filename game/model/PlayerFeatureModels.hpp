#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/GameType.hpp"

namespace Lanternfold::Tutorial {
class TutorialPlayerModel;
}

class CollectibleRemover;
class InboxHistoryData;
class InviteHistoryModel;
class LivesModel;
class PlayerDailyPuzzleModel;
class PlayerLinks;
class PlayerModel;
class PlayerStatistics;
class PlayerVideoAdsData;
class TutorialPopupsHistoryModel;
struct PlayerInitData;

// The sub-models of the other features that the player carries and saves: lives, video ads,
// invitations, links, statistics, the daily puzzle, tutorials, the inbox and the last play of
// each game type.
class PlayerFeatureModels {
 public:
  using GameTypeTimestamps = std::vector<std::pair<GameType, int64_t>>;

  explicit PlayerFeatureModels(PlayerModel& player) : _player(player) {}
  // The models that read the player back hold it only while it lives.
  ~PlayerFeatureModels();
  PlayerFeatureModels(const PlayerFeatureModels&) = delete;
  PlayerFeatureModels& operator=(const PlayerFeatureModels&) = delete;

  void Init(PlayerInitData& data);

  const std::shared_ptr<::LivesModel>& GetLivesModel() const { return _livesModel; }
  const std::shared_ptr<::PlayerVideoAdsData>& PlayerVideoAdsData() const { return _playerVideoAdsData; }
  const std::shared_ptr<InviteHistoryModel>& InviteHistory() const { return _inviteHistory; }
  const std::shared_ptr<PlayerLinks>& Links() const { return _links; }
  const std::shared_ptr<TutorialPopupsHistoryModel>& TutorialPopupsHistory() const {
    return _tutorialPopupsHistory;
  }
  const std::shared_ptr<::PlayerStatistics>& GetPlayerStatistics() const { return _playerStatistics; }
  const std::shared_ptr<::InboxHistoryData>& GetInboxHistoryData() const { return _inboxHistoryData; }
  const std::shared_ptr<::CollectibleRemover>& GetCollectibleRemover() const { return _collectibleRemover; }
  // The daily puzzle's model: its section's (PlayerDailyPuzzleSection) when the player has one
  // registered, else the one Init was given.
  const std::shared_ptr<::PlayerDailyPuzzleModel>& GetPlayerDailyPuzzleModel() const;
  const std::shared_ptr<Lanternfold::Tutorial::TutorialPlayerModel>& TutorialPlayerModel() const {
    return _tutorialPlayerModel;
  }
  const GameTypeTimestamps& LastPlayedGameTypeTimestamp() const { return _lastPlayedGameTypeTimestamp; }
  void SetLastPlayedGameTypeTimeStamp(GameType gameType);

 private:
  PlayerModel& _player;
  std::shared_ptr<::LivesModel> _livesModel;
  std::shared_ptr<::PlayerVideoAdsData> _playerVideoAdsData;
  std::shared_ptr<InviteHistoryModel> _inviteHistory;
  std::shared_ptr<PlayerLinks> _links;
  std::shared_ptr<TutorialPopupsHistoryModel> _tutorialPopupsHistory;
  std::shared_ptr<::PlayerStatistics> _playerStatistics;
  std::shared_ptr<::InboxHistoryData> _inboxHistoryData;
  std::shared_ptr<::CollectibleRemover> _collectibleRemover;
  // The model the player was last set on, cleared of it when the player goes.
  std::shared_ptr<::PlayerDailyPuzzleModel> _playerDailyPuzzleModel;
  std::shared_ptr<Lanternfold::Tutorial::TutorialPlayerModel> _tutorialPlayerModel;
  GameTypeTimestamps _lastPlayedGameTypeTimestamp;
};
