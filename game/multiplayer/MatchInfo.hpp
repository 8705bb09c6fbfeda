#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "game/board/BoardResult.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"

class AvatarsModelCollection;
class LevelModel;
class PlayerModel;
class SocialData;
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

// One duel as the client knows it: the two sides, the level, the seed both devices share, the
// kind of opponent and the matchmaking points won or lost. Made by matchmaking and the friendly
// matches, read by the duel's screens.
class MatchInfo {
 public:
  enum class OpponentType : int32_t { REAL = 0, BOT = 1, FORCED_BOT = 2 };

  // One side of the duel.
  class PlayerMatchInfo {
   public:
    // A picture larger than this (decoded) is a failed download.
    static constexpr size_t kMaxPortraitBytes = 4u << 20;

    // The local player.
    explicit PlayerMatchInfo(PlayerModel& player);
    // Another player as the social data knows them (a friendly match).
    explicit PlayerMatchInfo(const SocialData& data);
    // An opponent from the server's social dictionary.
    PlayerMatchInfo(std::string userId, const Lanternfold::Attributes::AttrDic& socialData);
    PlayerMatchInfo(std::string name, int32_t level, int64_t points, int64_t multiplayerPoints,
                    std::string pictureUrl, std::string avatarId, std::string customTile,
                    std::string customBackground);
    PlayerMatchInfo(const PlayerMatchInfo&) = delete;
    PlayerMatchInfo& operator=(const PlayerMatchInfo&) = delete;

    // A given texture becomes the portrait; else a built-in avatar of that id, else a download of
    // the picture address (none without one). The game's avatars and runner when not given.
    void DownloadPlayerTexture(Engyn::Ref<Engyn::Texture2D> texture = {});
    void DownloadPlayerTexture(Engyn::Ref<Engyn::Texture2D> texture, const AvatarsModelCollection* avatars,
                               Lanternfold::Utils::ICoroutineRunner* runner);
    std::shared_ptr<SocialData> ToSocialData() const;
    const Liveness& Life() const { return _life; }

    Engyn::Ref<Engyn::Texture2D> PlayerPortrait;
    std::string Id;
    std::string Name;
    int64_t Points = 0;
    int32_t Level = 0;
    int64_t MultiplayerPoints = 0;
    std::string PictureUrl;
    std::string AvatarId;
    std::string CustomTile;
    std::string CustomBackground;

   private:
    Liveness _life;
  };

  // Without a player (a notification's copy): no sides.
  MatchInfo() = default;
  explicit MatchInfo(std::shared_ptr<PlayerModel> player);

  // The server's match data: the id, the opponent when named, the seed and the level.
  void MatchFound(const Lanternfold::Attributes::AttrDic& dic);
  void PlayWithBot(bool forced);
  void SetOpponent(const SocialData& data);
  // The points won on a win and lost on a loss; the loss is taken off the player's points now.
  void ComputeTrophiesModifications();
  // A real opponent's numeric id (0 when it is none), 0 for a bot, -1 for a forced one.
  int64_t OpponentUserId() const;

  const std::string& MatchId() const { return _matchId; }
  void SetMatchId(std::string id) { _matchId = std::move(id); }
  const std::shared_ptr<PlayerMatchInfo>& PlayerData() const { return _playerData; }
  // None until an opponent is known.
  const std::shared_ptr<PlayerMatchInfo>& OpponentData() const { return _opponentData; }
  void SetOpponentData(std::shared_ptr<PlayerMatchInfo> data) { _opponentData = std::move(data); }
  int32_t RandomSeed() const { return _randomSeed; }
  void SetRandomSeed(int32_t seed) { _randomSeed = seed; }
  OpponentType TypeOfOpponent() const { return _typeOfOpponent; }
  void SetTypeOfOpponent(OpponentType type) { _typeOfOpponent = type; }
  bool IsBot() const { return _typeOfOpponent != OpponentType::REAL; }
  const std::shared_ptr<::LevelModel>& LevelModel() const { return _levelModel; }
  void SetLevelModel(std::shared_ptr<::LevelModel> level) { _levelModel = std::move(level); }
  int32_t MatchMakingPointGain() const { return _matchMakingPointGain; }
  void SetMatchMakingPointGain(int32_t value) { _matchMakingPointGain = value; }
  int32_t MatchMakingPointLoss() const { return _matchMakingPointLoss; }
  void SetMatchMakingPointLoss(int32_t value) { _matchMakingPointLoss = value; }

  std::string RequestId;
  std::string RequestPlayerId;
  BoardResult Result = BoardResult::None;

 private:
  std::shared_ptr<PlayerModel> _playerModel;
  std::string _matchId;
  std::shared_ptr<PlayerMatchInfo> _playerData;
  std::shared_ptr<PlayerMatchInfo> _opponentData;
  int32_t _randomSeed = 0;
  OpponentType _typeOfOpponent = OpponentType::REAL;
  std::shared_ptr<::LevelModel> _levelModel;
  int32_t _matchMakingPointGain = 0;
  int32_t _matchMakingPointLoss = 0;
};
