/*
 * Holds the parsed configuration and hands out single settings by name. The store and the video
 * ads model are created once and stay the same objects, while Init replaces the tables, the goals,
 * the notifications and the reminder model on each parse. Init does not touch the store, which is
 * filled from outside.
 */
#include "game/model/ConfigModel.hpp"

#include "framework/attributes/AttrEmpty.hpp"
#include "game/ads-notifications/NotificationModel.hpp"
#include "game/ads-notifications/VideoAdsModel.hpp"
#include "game/model/GameTypeReminderModel.hpp"
#include "game/progression/GoalsTypeModel.hpp"
#include "game/store/PiggyBankModel.hpp"
#include "game/store/StoreModel.hpp"

using namespace Lanternfold::Attributes;

// Created here rather than in Init, so code that holds either pointer sees the values of a later
// parse.
ConfigModel::ConfigModel()
    : _store(std::make_shared<StoreModel>()), _videoAdsData(std::make_shared<VideoAdsModel>()) {}

ConfigModel::~ConfigModel() = default;

ConfigModel::AttrNode ConfigModel::Get(const AttrMap& map, std::string_view name) {
  // A getter called before the first Init thus returns an empty value instead of null.
  if (!map) return AttrEmpty::Shared();
  return map->Get(name);
}

ConfigModel::AttrNode ConfigModel::GetEconomy(std::string_view name) const {
  AttrNode value;
  // TryGet tells an absent key apart from a present one, where Get would hide the difference
  // behind an empty value.
  if (!_economy || !_economy->TryGet(name, value)) return nullptr;
  return value;
}

ConfigModel::AttrNode ConfigModel::Achievements() const {
  if (!_achievements) return AttrEmpty::Shared();
  return _achievements;
}

ConfigModel& ConfigModel::Init(AttrMap globals, AttrMap economy, AttrMap tutorials, AttrMap banners,
                               AttrMap piggyBankGlobals, AttrMap ads, Scripts scripts,
                               ::ResourceTypes resourceTypes, std::shared_ptr<GoalsTypeModel> goals,
                               std::shared_ptr<NotificationModel> notificationData,
                               std::shared_ptr<::GameTypeReminderModel> gameTypeReminderModel,
                               AttrNode videoAds, AttrNode achievements) {
  _globals = std::move(globals);
  _economy = std::move(economy);
  _tutorials = std::move(tutorials);
  _banners = std::move(banners);
  _ads = std::move(ads);
  _scripts = std::move(scripts);
  _resourceTypes = std::move(resourceTypes);
  _goals = std::move(goals);
  _notificationData = std::move(notificationData);
  _gameTypeReminderModel = std::move(gameTypeReminderModel);
  _achievements = std::move(achievements);
  // The parameter ads was moved from above and must not be used here; the member now holds the
  // table.
  _videoAdsData->Init(std::move(videoAds), _ads);
  // Supplied by the container when the model is resolved; nothing to configure without one.
  if (_piggyBankModel) _piggyBankModel->Init(std::move(piggyBankGlobals));
  return *this;
}

void ConfigModel::Dispose() {
  // The pointer is kept, so Goals() still returns the disposed model afterwards.
  if (_goals) _goals->Dispose();
}

std::string ConfigModel::ToString() const {
  // Parts not yet set print as 0 or as empty text, so this also works before the first Init.
  auto count = [](auto n) { return std::to_string(n); };
  return "[ConfigModel: Globals=" + count(_globals ? _globals->Count() : 0) +
         ", Scripts=" + count(_scripts.size()) + ", Resources=" + count(_resourceTypes.size()) +
         ", Store=" + (_store ? _store->ToString() : std::string()) +
         ", Goals=" + (_goals ? _goals->ToString() : std::string()) + "]";
}
