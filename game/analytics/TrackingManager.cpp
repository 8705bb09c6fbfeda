#include "game/analytics/TrackingManager.hpp"

#include <charconv>
#include <limits>
#include <utility>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/utils/Base64.hpp"
#include "game/analytics/ForwardingEconomyTracker.hpp"
#include "game/analytics/FunnelTrackingManager.hpp"
#include "game/board/IBoardTrackingInfoHelper.hpp"
#include "game/board/WordValidatorTracker.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/RootServices.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/shell/CacheNotificationModel.hpp"
#include "game/social/IFacebook.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Attributes::MakeAttr;

namespace {

constexpr const char* CommonDataKey = "TrackingManager.CommonDataTrack";

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string Decimal(int64_t v) {
  char buffer[24];
  auto r = std::to_chars(buffer, buffer + sizeof(buffer), v);
  return std::string(buffer, r.ptr);
}

std::string Decimal(uint64_t v) {
  char buffer[24];
  auto r = std::to_chars(buffer, buffer + sizeof(buffer), v);
  return std::string(buffer, r.ptr);
}

std::string Base64Of(const std::string& text) {
  return Lanternfold::Utils::Base64::Encode(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string UserIdText() {
  auto users = RootServices::TryResolve<Lanternfold::Login::IUserService>();
  return Decimal(users ? users->UserId() : uint64_t{0});
}

// The low 32 bits would turn a large earning into a spending: the amount keeps its sign.
int32_t Saturated(int64_t amount) {
  if (amount > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (amount < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(amount);
}

// "<name>_<amount>" per entry but "weight", comma-separated.
std::string RewardText(const ResourcePool* pool) {
  std::string out;
  if (!pool) return out;
  for (const auto& [name, amount] : *pool) {
    if (name == "weight") continue;
    if (!out.empty()) out += ",";
    out += Lanternfold::Utils::Format("{0}_{1}", name, amount);
  }
  return out;
}

AttrPtr<AttrDic> Wrapped(const char* key, AttrPtr<AttrDic> inner) {
  auto data = MakeAttr<AttrDic>();
  data->Set(key, std::move(inner));
  return data;
}

}  // namespace

TrackingManager::TrackingManager() {
  ForwardEconomy();
}

TrackingManager::TrackingManager(std::shared_ptr<PlayerModel> player,
                                 std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker)
    : _player(std::move(player)), _tracker(std::move(tracker)) {
  ForwardEconomy();
}

void TrackingManager::ForwardEconomy() {
  _economyForwarder = std::make_shared<ForwardingEconomyTracker>([this](const EconomyTrackData& change) {
    EconomyTrack(change.ResourceType, change.Resource, change.Amount, change.BaseBoard, change.Category,
                 change.Subcategory, change.ItemReference);
  });
  _economy = _economyForwarder;
}

TrackingManager::~TrackingManager() {
  // Whoever still holds the wallet's tracker no longer reaches this manager.
  _economyForwarder->Detach();
  // The tracker may outlive the manager when the container lets them go.
  if (_tracker && _funnelTrackingManager)
    _tracker->DataSetup().Remove(
        Engyn::Action<const AttrPtr<AttrDic>&>::Keyed(this, CommonDataKey, [](const AttrPtr<AttrDic>&) {}));
}

void TrackingManager::Init() {
  _funnelTrackingManager = std::make_unique<FunnelTrackingManager>(_tracker, _player);
  if (_tracker)
    _tracker->DataSetup().Add(Engyn::Action<const AttrPtr<AttrDic>&>::Keyed(
        this, CommonDataKey, [this](const AttrPtr<AttrDic>& data) {
          if (data) CommonDataTrack(*data);
        }));
}

void TrackingManager::CommonDataTrack(AttrDic& data) {
  data.SetValue("language", _player ? _player->CampaignLanguage() : std::string());
}

void TrackingManager::Track(const char* eventName, AttrPtr<AttrDic> data) {
  if (_tracker) _tracker->TrackEvent(eventName, data, nullptr);
}

int32_t TrackingManager::MaxLevel() const {
  return _player ? _player->HighestLevelNotCompleted() : 0;
}

std::string TrackingManager::LevelUid(int64_t level) const {
  return Base64Of(UserIdText() + Decimal(level) + (_player ? _player->CampaignLanguage() : std::string()));
}

std::string TrackingManager::CurrentRegionId() const {
  if (!_player) return {};
  const auto& saving = _player->Collection.SavingAnimal();
  if (!saving) return {};
  auto region = saving->GetCurrentRegion();
  return region ? region->Id : std::string();
}

void TrackingManager::TrackFunnelStep(FunnelStep step) {
  if (_funnelSink) _funnelSink(step);
  if (_funnelTrackingManager) _funnelTrackingManager->TrackFunnelStep(step);
}

std::string TrackingManager::GetTrackingString(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 4);
  auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (isCapital(c)) {
      if (i > 0 && !isCapital(name[i - 1])) out += '_';
      out += static_cast<char>(c - 'A' + 'a');
    } else {
      out += c;
    }
  }
  return out;
}

namespace {

// The fields every level event carries.
TrackingManager::LevelTrackData LevelEvent(const char* event, std::string_view levelType, bool firstTime,
                                           std::string_view city, int32_t level, int32_t levelModelIndex,
                                           std::string_view levelDay, std::string_view eventId,
                                           std::string_view matchId) {
  TrackingManager::LevelTrackData d;
  d.Event = event;
  d.LevelType = levelType;
  d.FirstTime = firstTime;
  d.City = city;
  d.Level = level;
  d.LevelModelIndex = levelModelIndex;
  d.LevelDay = levelDay;
  d.EventId = eventId;
  d.MatchId = matchId;
  return d;
}

}  // namespace

AttrPtr<AttrDic> TrackingManager::LevelCommonData(std::string_view levelType, bool firstTime, int64_t level,
                                                  int64_t, std::string_view, std::string_view levelDay,
                                                  std::string_view eventId, int32_t, int64_t,
                                                  std::string_view, bool, std::string_view) {
  auto data = MakeAttr<AttrDic>();
  data->SetValue("max_level", MaxLevel());
  data->SetValue("level_type", levelType);
  data->SetValue("level", level);
  data->SetValue("level_day", levelDay);
  data->SetValue("event_id", eventId);
  data->SetValue("total_points", _player ? QPResourcesUtils::GetResource(
                                               _player.get(), QPResourcesUtils::ResourceType::TRAVEL_POINTS)
                                         : int64_t{0});
  data->SetValue("level_first_time", firstTime);
  data->SetValue("region_id", CurrentRegionId());
  const auto* saving = _player ? _player->Collection.SavingAnimal().get() : nullptr;
  data->SetValue("animal_id", saving ? saving->AnimalId : std::string());
  data->SetValue("level_uid", LevelUid(level));
  data->SetValue("animal_pieces_collected",
                 saving ? static_cast<int32_t>(saving->EarnedPieces.size()) : int32_t{-1});
  return data;
}

void TrackingManager::LevelStart(std::string_view levelType, bool firstTime, bool hasStarted,
                                 std::string_view city, int32_t level, int32_t levelModelIndex,
                                 std::string_view levelDay, std::string_view eventId, int32_t botLevel,
                                 int64_t opponentUserId, std::string_view matchId, bool isFriendlyMatch,
                                 std::string_view matchRequestId) {
  LevelTrackData d = LevelEvent(LevelTrackData::LevelStartEvent, levelType, firstTime, city, level,
                                levelModelIndex, levelDay, eventId, matchId);
  d.HasStarted = hasStarted;
  d.BotLevel = botLevel;
  d.OpponentUserId = opponentUserId;
  d.IsFriendlyMatch = isFriendlyMatch;
  d.MatchRequestId = matchRequestId;
  TrackLevel(d);
  if (!_tracker) return;
  auto gameData = LevelCommonData(levelType, firstTime, level, levelModelIndex, city, levelDay, eventId,
                                  botLevel, opponentUserId, matchId, isFriendlyMatch, matchRequestId);
  gameData->SetValue("level_start", hasStarted);
  LevelStart(gameData);
}

void TrackingManager::LevelStart(const AttrPtr<AttrDic>& gameData) {
  Track(_kEventLevelStart, Wrapped("game", gameData));
}

void TrackingManager::LevelEnd(const ::WordValidatorTracker* wordValidatorTracker, std::string_view levelType,
                               bool firstTime, std::string_view city, int32_t level, int32_t levelModelIndex,
                               int64_t levelPoints, int64_t totalPoints, BoardResult result,
                               int64_t timePlayed, ::QuitReason quitReason, std::string_view levelDay,
                               std::string_view eventId, int32_t botLevel, int64_t opponentUserId,
                               std::string_view matchId, std::string_view matchRequestId) {
  LevelTrackData d = LevelEvent(LevelTrackData::LevelEndEvent, levelType, firstTime, city, level,
                                levelModelIndex, levelDay, eventId, matchId);
  d.WordValidatorTracker = wordValidatorTracker;
  d.LevelPoints = levelPoints;
  d.TotalPoints = totalPoints;
  d.Result = result;
  d.TimePlayed = timePlayed;
  d.QuitReason = quitReason;
  d.BotLevel = botLevel;
  d.OpponentUserId = opponentUserId;
  d.MatchRequestId = matchRequestId;
  TrackLevel(d);
  if (!_tracker) return;
  auto gameData = LevelCommonData(levelType, firstTime, level, levelModelIndex, city, levelDay, eventId,
                                  botLevel, opponentUserId, matchId, false, matchRequestId);
  const auto* saving = _player ? _player->Collection.SavingAnimal().get() : nullptr;
  // An animal was just completed: its pieces were reset and the last record holds it.
  const bool collected = saving && saving->LastSavingAnimal && saving->EarnedPieces.empty();
  gameData->SetValue("animal_collected", collected);
  if (collected) {
    const auto& last = *saving->LastSavingAnimal;
    const auto& animal = last.RescuedAnimalData;
    gameData->SetValue("region_id", animal ? animal->RegionId : std::string());
    gameData->SetValue("animal_id", animal ? animal->Id : std::string());
    gameData->SetValue("animal_pieces_collected", static_cast<int32_t>(last.EarnedPieces.size()));
  }
  gameData->SetValue("level_points", levelPoints);
  gameData->SetValue("total_points", totalPoints);
  gameData->SetValue("level_result", GetLevelResult(result, quitReason));
  if (wordValidatorTracker) wordValidatorTracker->AddTrackingGameData(*gameData);
  gameData->SetValue("time_played", timePlayed);
  LevelEnd(gameData);
}

void TrackingManager::LevelEnd(const AttrPtr<AttrDic>& gameData) {
  Track(_kEventLevelEnd, Wrapped("game", gameData));
}

std::string TrackingManager::GetLevelResult(BoardResult result, ::QuitReason quitReason) {
  std::string resultText = "TODO";
  switch (result) {
    case BoardResult::Success:
      resultText = "win";
      break;
    case BoardResult::Failure:
      resultText = "lost";
      break;
    case BoardResult::Draw:
      resultText = "draw";
      break;
    case BoardResult::Quit:
      resultText = "quit";
      break;
    default:
      break;
  }
  switch (quitReason) {
    case ::QuitReason::PLAYER_QUIT:
      return "quit";
    case ::QuitReason::OPPONENT_QUIT:
      return "quit_opponent";
    case ::QuitReason::ERROR:
      return "quit_error";
    default:
      return resultText;
  }
}

void TrackingManager::WordFound(std::string_view levelType, bool firstTime, std::string_view city,
                                int32_t level, int32_t levelModelIndex, std::string_view word,
                                std::string_view levelDay, std::string_view eventId,
                                std::string_view matchId) {
  LevelTrackData d = LevelEvent(LevelTrackData::WordFoundEvent, levelType, firstTime, city, level,
                                levelModelIndex, levelDay, eventId, matchId);
  d.Word = word;
  TrackLevel(d);
  if (!_tracker) return;
  auto gameData = LevelCommonData(levelType, firstTime, level, levelModelIndex, city, levelDay, eventId, 0, 0,
                                  matchId, false, {});
  gameData->SetValue("word", word);
  WordFound(gameData);
}

void TrackingManager::WordFound(const AttrPtr<AttrDic>& gameData) {
  Track(_kEventWordFound, Wrapped("game", gameData));
}

void TrackingManager::ChooseRegion(int64_t level, std::string_view regionNotSelect) {
  LevelTrackData d;
  d.Event = LevelTrackData::ChooseRegionEvent;
  d.Level = level;
  d.RegionNotSelect = regionNotSelect;
  TrackLevel(d);
  if (!_tracker) return;
  auto game = MakeAttr<AttrDic>();
  game->SetValue("max_level", MaxLevel());
  game->SetValue("level", level);
  game->SetValue("level_uid", LevelUid(level));
  game->SetValue("region_selected", CurrentRegionId());
  game->SetValue("region_not_selected", regionNotSelect);
  Track(_kEventChooseRegion, Wrapped("game", game));
}

void TrackingManager::TrackFunnelLevelEvent(int32_t level, ::FunnelLevelEvent levelEvent) {
  LevelTrackData d;
  d.Event = LevelTrackData::FunnelLevelEventName;
  d.Level = level;
  d.FunnelEvent = levelEvent;
  TrackLevel(d);
  if (_funnelTrackingManager) _funnelTrackingManager->TrackFunnelLevelEvent(level, levelEvent);
}

void TrackingManager::TrackTotalLevelsCompleted(int32_t totalLevels) {
  LevelTrackData d;
  d.Event = LevelTrackData::TotalLevelsCompletedEvent;
  d.TotalLevels = totalLevels;
  TrackLevel(d);
  if (!_tracker) return;
  auto game = MakeAttr<AttrDic>();
  game->SetValue("total_levels", totalLevels);
  Track(_kEventTotalLevelsCompleted, Wrapped("game", game));
}

EconomyTracking TrackingManager::RootEconomy(IBoardTrackingInfoHelper* board) {
  if (!RootServices::IsStarted()) return {nullptr, board};
  // A static helper for callers the container does not make (wallet calls from data and screens);
  // the root's container holds the manager for as long as the root lives.
  auto manager = RootServices::TryResolve<TrackingManager>();
  return {manager ? manager->Economy().get() : nullptr, board};
}

void TrackingManager::EconomyTrack(QPResourcesUtils::ResourceType resourceType, std::string_view resource,
                                   int64_t amount, IBoardTrackingInfoHelper* baseBoard,
                                   std::string_view category, std::string_view subcategory,
                                   std::string_view itemReference) {
  if (_economySink)
    _economySink(EconomyTrackData{resourceType, std::string(resource), amount, baseBoard,
                                  std::string(category), std::string(subcategory),
                                  std::string(itemReference)});
  if (!_tracker) return;
  Lanternfold::ServerSync::ResourceOperation op;
  op.ResourceName = QPResourcesUtils::ResourceTypeToTrackName(resourceType, resource);
  op.Amount = Saturated(amount);
  op.Category = category;
  op.Subcategory = subcategory;
  op.ItemId = itemReference;
  op.AdditionalData = MakeAttr<AttrDic>();
  auto operation = MakeAttr<AttrDic>();
  operation->SetValue("current_amount", _player ? _player->Resources().Get(resource) : int64_t{0});
  op.AdditionalData->Set("operation", operation);
  auto game = MakeAttr<AttrDic>();
  game->SetValue("max_level", MaxLevel());
  game->SetValue("booster_type", QPResourcesUtils::IsPowerUp(resourceType)
                                     ? QPResourcesUtils::ResourceTypeToName(resourceType)
                                     : std::string());
  const auto typeValue = static_cast<int32_t>(resourceType);
  if (typeValue >= 0 && typeValue <= 3) {
    game->SetValue("region_id", CurrentRegionId());
    const auto* saving = _player ? _player->Collection.SavingAnimal().get() : nullptr;
    game->SetValue("animal_id", saving ? saving->AnimalId : std::string());
  }
  if (baseBoard) baseBoard->FillGameTrackingInformation(*game);
  op.AdditionalData->Set("game", game);
  _tracker->TrackResource(op);
}

void TrackingManager::OpenController(std::string_view controller, std::string_view source) {
  auto opening = MakeAttr<AttrDic>();
  opening->SetValue("controller", Lower(controller));
  opening->SetValue("source", Lower(source));
  Track(_kEventOpenController, Wrapped("opening_data", opening));
}

void TrackingManager::TrackFailImageDownload(std::string_view error_id, std::string_view device,
                                             std::string_view image_id) {
  auto error = MakeAttr<AttrDic>();
  error->SetValue("error_id", error_id);
  error->SetValue("device", device);
  error->SetValue("image_id", image_id);
  Track(_kEventFailImageDownload, Wrapped("error", error));
}

void TrackingManager::AddDailyGoalData(AttrDic& d, const DailyGoalModel* goal) const {
  d.SetValue("objective_amount", goal ? goal->Amount : int32_t{0});
  const auto* progress = _player ? _player->DailyGoal.DailyGoalProgress().get() : nullptr;
  d.SetValue("objective_completed", progress ? progress->Progress : int32_t{0});
  const int64_t left = progress ? progress->EndTime - DateUtils::NowLocalTimestamp() : 0;
  d.SetValue("time_left", Saturated(left));
  d.SetValue("id", Base64Of(UserIdText() + "_" + (goal ? goal->Id : std::string())));
  d.SetValue("type",
             goal ? Lanternfold::Utils::EnumUtils<DailyGoalType>::GetName(goal->Type) : std::string());
}

void TrackingManager::TrackDailyGoalOpen(DailyGoalOpenType openType,
                                         const DailyGoalModel* dailyGoalDataModel) {
  auto d = MakeAttr<AttrDic>();
  d->SetValue("source", Lanternfold::Utils::EnumUtils<DailyGoalOpenType>::GetName(openType));
  AddDailyGoalData(*d, dailyGoalDataModel);
  Track(_kEventDailyGoalOpen, Wrapped("daily_goal", d));
}

void TrackingManager::TrackDailyGoalProgress(const DailyGoalModel* dailyGoalDataModel, bool completed,
                                             const ResourcePool* rewards, const ResourcePool* bonusRewards) {
  auto d = MakeAttr<AttrDic>();
  d->SetValue("completed", completed);
  AddDailyGoalData(*d, dailyGoalDataModel);
  d->SetValue("reward", RewardText(rewards));
  d->SetValue("bonus_reward", RewardText(bonusRewards));
  Track(_kEventDailyGoalProgress, Wrapped("daily_goal", d));
}

void TrackingManager::TrackInviteFriendPopupOpen() {
  Track(_kInviteFriendOpen, nullptr);
}

void TrackingManager::TrackClickOfferSideButton() {
  Track(_kOfferOpen, nullptr);
}

void TrackingManager::TrackRegionInfo(const RegionDataModel& regionDataModel) {
  auto region = MakeAttr<AttrDic>();
  region->SetValue("id", regionDataModel.Id);
  region->SetValue("region_name", regionDataModel.DisplayName);
  Track(_kRegionInfoOpen, Wrapped("region", region));
}

namespace {

AttrPtr<AttrDic> NotificationData(const CacheNotificationModel& n) {
  auto pn = MakeAttr<AttrDic>();
  pn->SetValue("scheduled_ts", n.TimeMilli);
  pn->SetValue("sns_message_id", n.Message);
  pn->SetValue("campaign_id", "");
  pn->SetValue("notification_id", "");
  if (auto locale = RootServices::TryResolve<Lanternfold::Locale::ILocalizationManager>())
    pn->SetValue("language", locale->CurrentLanguage());
  if (auto device = RootServices::TryResolve<Lanternfold::Hardware::IDeviceInfo>())
    pn->SetValue("device_id", device->Uid());
  return Wrapped("pn", pn);
}

}  // namespace

void TrackingManager::TrackNotification(const CacheNotificationModel& notificationModel) {
  Track(_kEventNotification, NotificationData(notificationModel));
}

void TrackingManager::TrackOpenFromNotification(const CacheNotificationModel& notificationModel) {
  Track(_kEventNotificationClick, NotificationData(notificationModel));
}

void TrackingManager::FacebookLogin() {
  auto facebook = RootServices::TryResolve<IFacebook>();
  auto user = facebook ? facebook->User() : nullptr;
  if (!user) return;
  auto id = MakeAttr<AttrDic>();
  id->SetValue("id", user->UserId);
  auto personal = MakeAttr<AttrDic>();
  personal->SetValue("personal_name", user->Name);
  auto data = Wrapped("facebook", id);
  data->Set("user", personal);
  Track(_kEventFacebookLink, data);
}
