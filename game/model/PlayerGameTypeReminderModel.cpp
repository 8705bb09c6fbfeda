/*
 * Keeps one reminder time per game type and works out from it whether a reminder is due. Read and
 * Write carry the times between the player document and a list whose entries are fixed at
 * construction. ShouldShowPopup tests a single type, InCooldown tests the latest reminder of any
 * type, and OnShowedPopup records the time that both then count from. Settings and player come
 * from SetSources or, before that call, from the services root.
 */
#include "game/model/PlayerGameTypeReminderModel.hpp"

#include <algorithm>

#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameTypeReminderModel.hpp"
#include "game/model/GameTypeUtils.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSaveOrder.hpp"
#include "game/model/RootServices.hpp"

using namespace Lanternfold::Attributes;

PlayerGameTypeReminderModel::PlayerGameTypeReminderModel() {
  for (const auto& entry : Lanternfold::Utils::EnumUtils<GameType>::Entries())
    _lastReminded.emplace_back(entry.Value, 0);
}

// The default constructor must run first: Read only fills entries already in the list, so an empty
// list would take nothing from the document.
PlayerGameTypeReminderModel::PlayerGameTypeReminderModel(const AttrDic& dataDic)
    : PlayerGameTypeReminderModel() {
  Read(dataDic);
}

int32_t PlayerGameTypeReminderModel::SaveOrder() const {
  return PlayerSaveOrder::Of(kKey);
}

void PlayerGameTypeReminderModel::Read(const AttrDic& document) {
  AttrPtr<AttrDic> section = document.Get(kKey)->AsDic();
  AttrPtr<AttrDic> stamps = section->Get(kLastRemindedKey)->AsDic();
  // Every entry is overwritten, so no time from an earlier document survives a new read.
  for (auto& [type, stamp] : _lastReminded) stamp = stamps->GetValue(GameTypeUtils::ToKey(type))->ToLong();
  _read = true;
}

void PlayerGameTypeReminderModel::Write(AttrDic& document) const {
  if (_read) Serialize(document);
}

// Unlike Write, this does not wait for a read; a fresh model writes zeros.
void PlayerGameTypeReminderModel::Serialize(AttrDic& attrDic) const {
  auto stamps = MakeAttr<AttrDic>();
  for (const auto& [type, stamp] : _lastReminded) stamps->SetValue(GameTypeUtils::ToKey(type), stamp);
  auto section = MakeAttr<AttrDic>();
  section->Set(kLastRemindedKey, stamps);
  attrDic.Set(kKey, section);
}

int64_t PlayerGameTypeReminderModel::GetLastReminded(GameType gameType) const {
  for (const auto& [type, stamp] : _lastReminded)
    if (type == gameType) return stamp;
  return 0;
}

void PlayerGameTypeReminderModel::SetLastReminded(GameType gameType, int64_t timestamp) {
  for (auto& [type, stamp] : _lastReminded)
    if (type == gameType) stamp = timestamp;
}

void PlayerGameTypeReminderModel::SetSources(std::shared_ptr<const GameTypeReminderModel> config,
                                             std::weak_ptr<PlayerModel> player) {
  _config = std::move(config);
  _player = std::move(player);
  _sourcesSet = true;
}

// Once sources are set, a null config stays null and the root is no longer asked.
std::shared_ptr<const GameTypeReminderModel> PlayerGameTypeReminderModel::Config() const {
  if (_sourcesSet) return _config;
  // Data code: until its sources are set, the root's.
  auto game = RootServices::TryResolve<GameModel>();
  return game && game->Config() ? game->Config()->GameTypeReminderModel() : nullptr;
}

// The player is held weakly, so this is null once it is gone, and ShouldShowPopup then answers
// false.
std::shared_ptr<PlayerModel> PlayerGameTypeReminderModel::Player() const {
  // Data code: until its sources are set, the root's.
  return _sourcesSet ? _player.lock() : RootServices::TryResolve<PlayerModel>();
}

bool PlayerGameTypeReminderModel::ShouldShowPopup(GameType gameType) const {
  auto config = Config();
  auto player = Player();
  if (!config || !player) return false;
  if (player->HighestLevelNotCompleted() < config->MinLevel(gameType)) return false;
  int64_t lastPlayed = 0;
  for (const auto& [type, stamp] : player->Features.LastPlayedGameTypeTimestamp())
    if (type == gameType) lastPlayed = stamp;
  if (lastPlayed < 1) return false;
  // The wait restarts at the later of play and reminder: played at 1000, reminded at 1500 and a
  // time between of 600 make the next one due from 2100.
  const int64_t since = std::max(GetLastReminded(gameType), lastPlayed);
  return Lanternfold::Utils::TimeUtils::Timestamp() - since >= config->TimeBetween();
}

// ShouldShowPopup does not consult this, so a caller wanting both limits must ask both.
bool PlayerGameTypeReminderModel::InCooldown() const {
  auto config = Config();
  if (!config) return false;
  // With no reminder yet this stays 0, and the elapsed time is then the whole current timestamp.
  int64_t latest = 0;
  for (const auto& [type, stamp] : _lastReminded) latest = std::max(latest, stamp);
  return Lanternfold::Utils::TimeUtils::Timestamp() - latest < config->Cooldown();
}

void PlayerGameTypeReminderModel::OnShowedPopup(GameType gameType) {
  SetLastReminded(gameType, Lanternfold::Utils::TimeUtils::Timestamp());
}
