#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/script-events/ScriptModel.hpp"
#include "game/model/ResourceTypesParser.hpp"
#include "game/store/PiggyBankModel.hpp"
#include "platform/engyn/core/IDisposable.hpp"

class GameTypeReminderModel;
class GoalsTypeModel;
class NotificationModel;
class StoreModel;
class VideoAdsModel;

// The configuration's general key–value tables and the models the configuration parser builds.
// One instance for the whole run, refilled in place by every parse; before the first one every
// getter gives an empty value (GetEconomy null).
class ConfigModel : public Engyn::Object, public Engyn::IDisposable {
 public:
  using AttrMap = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>;
  using AttrNode = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>;
  using Scripts = std::vector<std::shared_ptr<Lanternfold::ScriptEvents::ScriptModel>>;

  ConfigModel();
  ~ConfigModel() override;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ConfigModel>& d) {
    d.Field(&ConfigModel::_piggyBankModel, Lanternfold::Dependency::OptionalDependency());
  }

  // An empty value when the tab was never set or lacks the key.
  AttrNode GetGlobal(std::string_view name) const { return Get(_globals, name); }
  AttrNode GetTutorialGlobal(std::string_view name) const { return Get(_tutorials, name); }
  bool HasTutorialGlobal(std::string_view name) const { return _tutorials && _tutorials->ContainsKey(name); }
  AttrNode GetBannerGlobal(std::string_view name) const { return Get(_banners, name); }
  AttrNode GetAdsGlobal(std::string_view name) const { return Get(_ads, name); }
  // Null (not an empty value) when the tab was never set or lacks the key.
  AttrNode GetEconomy(std::string_view name) const;
  // The raw achievements table; an empty value when none was set.
  AttrNode Achievements() const;

  const std::shared_ptr<StoreModel>& Store() const { return _store; }
  const std::shared_ptr<GoalsTypeModel>& Goals() const { return _goals; }
  const std::shared_ptr<NotificationModel>& NotificationData() const { return _notificationData; }
  const std::shared_ptr<::GameTypeReminderModel>& GameTypeReminderModel() const {
    return _gameTypeReminderModel;
  }
  const std::shared_ptr<VideoAdsModel>& VideoAdsData() const { return _videoAdsData; }
  const Scripts& ScriptsList() const { return _scripts; }
  const ::ResourceTypes& ResourceTypes() const { return _resourceTypes; }

  // Stores the tables and models, then configures the video ads and the piggy bank in place.
  ConfigModel& Init(AttrMap globals, AttrMap economy, AttrMap tutorials, AttrMap banners,
                    AttrMap piggyBankGlobals, AttrMap ads, Scripts scripts, ::ResourceTypes resourceTypes,
                    std::shared_ptr<GoalsTypeModel> goals,
                    std::shared_ptr<NotificationModel> notificationData,
                    std::shared_ptr<::GameTypeReminderModel> gameTypeReminderModel, AttrNode videoAds,
                    AttrNode achievements);
  void Dispose() override;

  // "[ConfigModel: Globals={0}, Scripts={1}, Resources={2}, Store={3}, Goals={4}]".
  std::string ToString() const override;

 private:
  static AttrNode Get(const AttrMap& map, std::string_view name);

  AttrMap _globals;
  AttrMap _economy;
  AttrMap _tutorials;
  AttrMap _banners;
  AttrMap _ads;
  std::shared_ptr<PiggyBankModel> _piggyBankModel;
  Scripts _scripts;
  ::ResourceTypes _resourceTypes;
  std::shared_ptr<StoreModel> _store;
  std::shared_ptr<GoalsTypeModel> _goals;
  std::shared_ptr<NotificationModel> _notificationData;
  std::shared_ptr<::GameTypeReminderModel> _gameTypeReminderModel;
  std::shared_ptr<VideoAdsModel> _videoAdsData;
  AttrNode _achievements;
};
