/*
 * Describes one duel: its two sides, the level, the seed and the trophies at stake. MatchFound
 * fills it from a server notification and PlayWithBot from the configured bots; both end with
 * ComputeTrophiesModifications, which needs the ratings of the two sides. That last step also
 * takes the possible loss off the player's points at once. A side's portrait comes from a given
 * texture, an avatar or a downloaded picture, and the download finishes later through a callback.
 * A missing player or configuration is replaced by defaults.
 */
#include "game/multiplayer/MatchInfo.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Error.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/utils/EngynCoroutineRunnerExtensions.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "framework/utils/SaturatingTruncate.hpp"
#include "game/model/AvatarsModelCollection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/social/SocialData.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Utils::SaturatingTruncate;
using PlayerMatchInfo = MatchInfo::PlayerMatchInfo;

namespace {

// Saturates: 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a negative number.
int32_t ClampToInt(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

PlayerMultiplayerModel* DuelState(const std::shared_ptr<PlayerModel>& player) {
  return player ? player->Section<PlayerMultiplayerModel>() : nullptr;
}

}  // namespace

PlayerMatchInfo::PlayerMatchInfo(PlayerModel& player)
    : Name(player.Name()),
      Points(QPResourcesUtils::GetResource(&player, QPResourcesUtils::ResourceType::TRAVEL_POINTS)),
      Level(player.HighestLevelNotCompleted()),
      AvatarId(player.Profile.AvatarId()) {
  if (const auto* duels = player.Section<PlayerMultiplayerModel>())
    MultiplayerPoints = duels->MatchMakingPoints;
  DownloadPlayerTexture();
}

PlayerMatchInfo::PlayerMatchInfo(const SocialData& data)
    : Id(data.ID),
      Name(data.Name),
      Points(data.Points),
      Level(data.Level),
      MultiplayerPoints(data.MultiplayerPoints),
      AvatarId(data.AvatarId),
      CustomTile(data.CustomTile),
      CustomBackground(data.CustomBackground) {
  // A ready texture is taken only when there is no avatar id; this constructor starts no download.
  if (AvatarId.empty()) PlayerPortrait = data.PortraitTexture;
}

PlayerMatchInfo::PlayerMatchInfo(std::string userId, const AttrDic& socialData)
    : Id(std::move(userId)),
      Name(socialData.GetValue("name")->ToString()),
      Points(socialData.GetValue("points")->ToInt()),
      Level(socialData.GetValue("level")->ToInt()),
      MultiplayerPoints(socialData.GetValue("multiplayer_points")->ToInt()),
      PictureUrl(socialData.GetValue("pic_url")->ToString()),
      AvatarId(socialData.GetValue("avatar")->ToString()),
      CustomTile(socialData.GetValue("custom_tile")->ToString()),
      CustomBackground(socialData.GetValue("custom_background")->ToString()) {
  DownloadPlayerTexture();
}

PlayerMatchInfo::PlayerMatchInfo(std::string name, int32_t level, int64_t points, int64_t multiplayerPoints,
                                 std::string pictureUrl, std::string avatarId, std::string customTile,
                                 std::string customBackground)
    : Name(std::move(name)),
      Points(points),
      Level(level),
      MultiplayerPoints(multiplayerPoints),
      PictureUrl(std::move(pictureUrl)),
      AvatarId(std::move(avatarId)),
      CustomTile(std::move(customTile)),
      CustomBackground(std::move(customBackground)) {
  DownloadPlayerTexture();
}

void PlayerMatchInfo::DownloadPlayerTexture(Engyn::Ref<Engyn::Texture2D> texture) {
  // A side is made by matchmaking and the friendly matches, out of the container's reach.
  auto game = RootServices::TryResolve<GameModel>();
  // Looked up: a match's player record is a value made from server data, never by the container.
  auto runner = Lanternfold::Dependency::Services::Find<Lanternfold::Utils::ICoroutineRunner>();
  DownloadPlayerTexture(std::move(texture), game ? game->Avatars().get() : nullptr, runner.get());
}

// Sources are tried in a fixed order: the given texture, the avatar, then the picture address. An
// avatar id that the collection does not resolve falls through to the download.
void PlayerMatchInfo::DownloadPlayerTexture(Engyn::Ref<Engyn::Texture2D> texture,
                                            const AvatarsModelCollection* avatars,
                                            Lanternfold::Utils::ICoroutineRunner* runner) {
  if (texture) {
    PlayerPortrait = std::move(texture);
    return;
  }
  if (auto avatar = avatars && !AvatarId.empty() ? avatars->GetAvatarById(AvatarId) : nullptr) {
    PlayerPortrait = avatar->GetTexture();
    return;
  }
  // No address, no request; a picture too large or not decoded leaves the portrait empty.
  if (PictureUrl.empty() || !runner) return;
  using Extensions = Lanternfold::Utils::EngynCoroutineRunnerExtensions;
  Extensions::DownloadTexture(
      *runner, PictureUrl,
      Extensions::TextureCallback(
          [self = Guarded<PlayerMatchInfo>(*this)](const Engyn::Ref<Engyn::Texture2D>& picture,
                                                   const std::optional<Lanternfold::Base::Error>& error) {
            // The side may be gone by the time the picture arrives; the guard then gives null and
            // the result is dropped.
            PlayerMatchInfo* side = self.Get();
            if (!side) return;
            // Size is counted as 4 bytes a pixel, so 1024 by 1024 makes 4,194,304 bytes. The casts
            // come before the multiplication so that the product is formed in size_t.
            const bool fits =
                picture && !error &&
                static_cast<size_t>(picture->Width()) * static_cast<size_t>(picture->Height()) * 4 <=
                    kMaxPortraitBytes;
            side->PlayerPortrait = fits ? picture : Engyn::Ref<Engyn::Texture2D>();
          }));
}

// The portrait and the picture address are not carried over.
std::shared_ptr<SocialData> PlayerMatchInfo::ToSocialData() const {
  auto data = std::make_shared<SocialData>();
  data->ID = Id;
  data->Name = Name;
  data->Level = Level;
  data->Points = Points;
  data->MultiplayerPoints = MultiplayerPoints;
  data->AvatarId = AvatarId;
  data->CustomTile = CustomTile;
  data->CustomBackground = CustomBackground;
  return data;
}

MatchInfo::MatchInfo(std::shared_ptr<PlayerModel> player) : _playerModel(std::move(player)) {
  if (_playerModel) _playerData = std::make_shared<PlayerMatchInfo>(*_playerModel);
}

void MatchInfo::MatchFound(const AttrDic& dic) {
  _matchId = dic.GetValue("match_id")->ToString();
  // Without this key an opponent set earlier, for example by SetOpponent, is kept.
  if (dic.ContainsKey("opponent_user_id"))
    _opponentData = std::make_shared<PlayerMatchInfo>(dic.GetValue("opponent_user_id")->ToString(),
                                                      *dic.Get("opponent_social_data")->AsDic());
  _randomSeed = dic.GetValue("seed")->ToInt();
  // The level keys may stand at the top of the notification rather than under "data".
  AttrPtr<AttrDic> wrapped;
  if (!dic.ContainsKey("data")) {
    // A flat notification with keys a and b becomes one whose "data" holds a and b. Cloning leaves
    // the caller's dictionary as it was.
    wrapped = MakeAttr<AttrDic>();
    wrapped->Set("data", dic.Clone());
  }
  const int32_t number = _playerModel ? _playerModel->HighestLevelNotCompleted() : 1;
  _levelModel =
      std::make_shared<::LevelModel>(wrapped ? *wrapped : dic, number, number, nullptr, std::nullopt);
  _typeOfOpponent = OpponentType::REAL;
  ComputeTrophiesModifications();
}

void MatchInfo::PlayWithBot(bool forced) {
  PlayerMultiplayerModel* duels = DuelState(_playerModel);
  const MultiplayerModel* config = duels ? duels->Configuration() : nullptr;
  MultiplayerModel::OpponentData identity;
  if (duels) {
    // Moved on before it is read, so each call asks for the next bot.
    duels->IncrementBotId();
    if (config) identity = config->GetOpponentData(duels->BotId());
  }
  // The bot is given the player's own rating, so for a non-zero rating the balance computed below
  // is 0.5, midway between the usual minimum and maximum.
  _opponentData = std::make_shared<PlayerMatchInfo>(
      identity.Name, _playerModel ? _playerModel->HighestLevelNotCompleted() : 1, 10,
      _playerData ? _playerData->MultiplayerPoints : 0, "", identity.Avatar, identity.Tile, "");
  if (duels) duels->SetCurrentGameData();
  _levelModel =
      config && config->Levels() && duels ? config->Levels()->GetLevel(duels->LevelId(), 0) : nullptr;
  _typeOfOpponent = forced ? OpponentType::FORCED_BOT : OpponentType::BOT;
  _randomSeed = Lanternfold::Utils::RandomUtils::Range(std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max());
  ComputeTrophiesModifications();
}

void MatchInfo::SetOpponent(const SocialData& data) {
  _opponentData = std::make_shared<PlayerMatchInfo>(data);
}

// Meant to run once per match, since each run subtracts the loss again from the player's
// MatchMakingPoints.
void MatchInfo::ComputeTrophiesModifications() {
  PlayerMultiplayerModel* duels = DuelState(_playerModel);
  const MultiplayerModel* config = duels ? duels->Configuration() : nullptr;
  const MultiplayerModel::Globals g = config ? config->Settings() : MultiplayerModel::Globals{};
  const int64_t p = _playerData ? _playerData->MultiplayerPoints : 0;
  const int64_t o = _opponentData ? _opponentData->MultiplayerPoints : 0;
  float balance = 0;
  // A rating of 0 would divide by zero. The balance then stays 0, which makes the gain the usual
  // maximum and the loss the usual minimum.
  if (p != 0) {
    const float d = std::clamp(static_cast<float>(p - o) / static_cast<float>(p), -1.f, 1.f);
    balance = (d + 1) * 0.5f;
  }
  const auto maxWin = static_cast<float>(g.UsualMaxTrophyWin);
  const auto minWin = static_cast<float>(g.UsualMinTrophyWin);
  // With p 1000 and o 500, d is 0.5 and the balance 0.75. For limits of 40 and 20 the gain is 0.25
  // * 40 + 0.75 * 20 = 25 and the loss 0.75 * 40 + 0.25 * 20 = 35.
  int32_t gain = SaturatingTruncate((1 - balance) * maxWin + balance * minWin);
  int64_t loss = SaturatingTruncate(balance * maxWin + (1 - balance) * minWin);
  const int32_t threshold = g.HelpWinTrophiesThreshold;
  // Above the threshold only the gain is rescaled, at or below it only the loss. A loss of 35 with
  // p 40 and a threshold of 100 becomes 35 * 40 / 100 = 14.
  if (p > threshold) {
    const int64_t span = int64_t{g.TrophyMaxSoftLimit} - threshold;
    // A soft limit not above the threshold: the full gain at once rather than a division by 0.
    const float t =
        span > 0 ? static_cast<float>(std::min(p - threshold, span)) / static_cast<float>(span) : 1.f;
    // With a threshold of 100, a soft limit of 300 and p 200, t is 0.5; a gain of 25 and a minimum
    // of 5 then give 15.
    gain = SaturatingTruncate(t * static_cast<float>(gain) + (1 - t) * static_cast<float>(g.MinTrophyGain));
  } else if (threshold > 0) {
    // Without a positive threshold there is no help step (it would divide by 0).
    loss = loss * p / threshold;
  }
  loss = std::max<int64_t>(loss, g.MinTrophyLoss);
  // The cap by the player's points comes after the minimum, so 3 points against a minimum loss of
  // 5 lose 3, not 5.
  loss = std::min<int64_t>(loss, ClampToInt(p));
  _matchMakingPointGain = gain;
  _matchMakingPointLoss = ClampToInt(loss);
  if (duels) duels->MatchMakingPoints = ClampToInt(int64_t{duels->MatchMakingPoints} - _matchMakingPointLoss);
}

// Bots are told apart by fixed values, 0 for a plain bot and -1 for a forced one. A real opponent
// whose id cannot be read as a number also gives 0, so 0 alone does not prove a bot.
int64_t MatchInfo::OpponentUserId() const {
  switch (_typeOfOpponent) {
    case OpponentType::BOT:
      return 0;
    case OpponentType::FORCED_BOT:
      return -1;
    case OpponentType::REAL:
      break;
  }
  if (!_opponentData) return 0;
  const std::string& id = _opponentData->Id;
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
  // The whole id has to be a number in range: "123" gives 123, while "12a" and an empty id give 0.
  return ec == std::errc() && end == id.data() + id.size() ? value : 0;
}
