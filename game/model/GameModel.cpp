/*
 * Turns one configuration document into the game's content models. The constructor creates the
 * config and player models once; Parse passes them, and a level manager, to the models that take
 * them, and raises ParsingConfig when the rest are in place. Init loads nothing and only raises
 * its event.
 */
#include "game/model/GameModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Format.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "game/collection/AnimalCollectionModel.hpp"
#include "game/collection/AnimalMilestoneCollectionDataModel.hpp"
#include "game/collection/RegionCollectionModel.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/EventsSkinsModel.hpp"
#include "game/map/InfiniteContentModelCollection.hpp"
#include "game/map/MapConfig.hpp"
#include "game/model/AvatarsModelCollection.hpp"
#include "game/model/ButtonHudCollectionModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ConfigTables.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/GameModelRewardStacks.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelsCustomizationConfig.hpp"
#include "game/model/MainScreenButtonCollectionModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RankedRewards.hpp"
#include "game/model/ResourceAchievementModelCollection.hpp"
#include "game/model/RootServices.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/social/InviteRewardConfig.hpp"
#include "game/store/SpinningWheelModel.hpp"

using namespace Lanternfold::Attributes;

GameModel::GameModel() : _config(std::make_shared<ConfigModel>()), _player(std::make_shared<PlayerModel>()) {}

GameModel::~GameModel() = default;

// Looked up on each Parse and not stored, so a manager bound in the root later is picked up by the
// next Parse.
std::shared_ptr<LevelManager> GameModel::ResolveLevelManager() const {
  // The root's, for a model used before its level manager is set.
  return _levelManager ? _levelManager : RootServices::TryResolve<LevelManager>();
}

// Each member is replaced as soon as its model is built. If a constructor throws midway, the
// earlier members are new, the later ones still hold the previous parse's models (null on a first
// parse), and ParsingConfig is not raised.
void GameModel::Parse(const AttrPtr<Attr>& data) {
  // Null data, or data that is not a dictionary, becomes an empty dictionary, and the models are
  // still built. The pointer keeps `config` valid until Parse returns.
  AttrPtr<AttrDic> document = data && data->IsDic() ? data->AsDic() : MakeAttr<AttrDic>();
  const AttrDic& config = *document;
  // Held for the whole of Parse, since the models below receive only a raw pointer, null when
  // there is no manager.
  std::shared_ptr<LevelManager> levelManager = ResolveLevelManager();
  // The table name is used twice: for "regions", Dic picks that table from the document and List
  // takes the list named "regions" inside it.
  auto listOf = [&config](std::string_view table) {
    return ConfigTables::List(*ConfigTables::Dic(config, table), table);
  };

  _dailyPuzzles = std::make_shared<DailyPuzzleCollection>(*ConfigTables::Dic(config, "daily_puzzles_v2"),
                                                          levelManager.get());
  _resourceAchievements = std::make_shared<ResourceAchievementModelCollection>(
      *ConfigTables::Dic(config, "resource_achievements"));
  _mapConfig = std::make_shared<::MapConfig>(config, "map_v3", "map");
  _levelsCustomizationConfig = std::make_shared<::LevelsCustomizationConfig>(config, "map_v3", "map");
  _rewardStacks = std::make_shared<::GameModelRewardStacks>(config);
  _rankedRewards = std::make_shared<::RankedRewards>(config);
  _avatars = std::make_shared<AvatarsModelCollection>(config);
  // Built from the config model and not from `data`, unlike its neighbours.
  _inviteRewardConfig = std::make_shared<::InviteRewardConfig>(*_config);
  // The app's facts are a device service the configuration parse asks once, when it runs.
  auto appInfo = RootServices::TryResolve<Lanternfold::Hardware::IAppInfo>();
  _eventsModel = std::make_shared<::EventsModel>(config, _config, _player,
                                                 appInfo ? appInfo->ShortVersion() : std::string());
  _multiplayerModel = std::make_shared<::MultiplayerModel>(config, levelManager.get());
  _languageModelCollection = std::make_shared<::LanguageModelCollection>(config);
  _spinningWheelModel = std::make_shared<::SpinningWheelModel>(config);
  // The replaced skins stop watching their windows: one window asks for one download.
  if (_eventsSkinsModel) _eventsSkinsModel->Stop();
  // This list is taken straight from the document, without the enclosing table listOf goes
  // through.
  _eventsSkinsModel = std::make_shared<::EventsSkinsModel>(ConfigTables::List(config, "liveops_skin"));
  _regionCollection = std::make_shared<RegionCollectionModel>(listOf("regions"));
  _animalCollection = std::make_shared<AnimalCollectionModel>(listOf("animals"));
  _infiniteContent = std::make_shared<InfiniteContentModelCollection>(config);
  _buttonHudCollection = std::make_shared<ButtonHudCollectionModel>(listOf("button_hud"));
  _mainScreenButtonCollection =
      std::make_shared<MainScreenButtonCollectionModel>(listOf("mainscreen_buttons"));
  _animalMilestoneCollection =
      std::make_shared<AnimalMilestoneCollectionDataModel>(listOf("animal_milestones"));
  _dailyGoalCollection =
      DailyGoalCollectionDataModel::FromConfig(config, appInfo ? appInfo->ShortVersion() : std::string());

  // Raised last, so a handler that reads this model finds the content already replaced.
  if (!_parsingConfig.Empty()) _parsingConfig.Raise(config);
}

GameModel& GameModel::Init() {
  _initialized.Raise(*this);
  return *this;
}

void GameModel::Dispose() {
  // Both pointers stay set, so Config() and Player() still return the disposed models.
  _config->Dispose();
  _player->Dispose();
}

std::string GameModel::ToString() const {
  return Lanternfold::Utils::Format("[GameModel: Config={0}, Player={1}]", _config->ToString(),
                                    _player->ToString());
}
