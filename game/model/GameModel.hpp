#pragma once
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "game/social/IInviteRewardConfigProvider.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

class AnimalCollectionModel;
class AnimalMilestoneCollectionDataModel;
class AvatarsModelCollection;
class ButtonHudCollectionModel;
class ConfigModel;
class DailyGoalCollectionDataModel;
class DailyPuzzleCollection;
class EventsModel;
class EventsSkinsModel;
class GameModelRewardStacks;
class InfiniteContentModelCollection;
class LanguageModelCollection;
class LevelManager;
class LevelsCustomizationConfig;
class MainScreenButtonCollectionModel;
class MapConfig;
class MultiplayerModel;
class PlayerModel;
class RankedRewards;
class RegionCollectionModel;
class ResourceAchievementModelCollection;
class SpinningWheelModel;

// The root of the game's data: the configuration and the player's state, kept for the whole run
// and refilled in place by every load, and the content models read from the configuration
// document, replaced by every parse (so read them from here each time).
class GameModel : public Engyn::Object, public Engyn::IDisposable, public IInviteRewardConfigProvider {
 public:
  GameModel();
  ~GameModel() override;

  const std::shared_ptr<ConfigModel>& Config() const { return _config; }
  const std::shared_ptr<PlayerModel>& Player() const { return _player; }

  const std::shared_ptr<DailyPuzzleCollection>& DailyPuzzles() const { return _dailyPuzzles; }
  const std::shared_ptr<ResourceAchievementModelCollection>& ResourceAchievements() const {
    return _resourceAchievements;
  }
  const std::shared_ptr<::MapConfig>& MapConfig() const { return _mapConfig; }
  const std::shared_ptr<::LevelsCustomizationConfig>& LevelsCustomizationConfig() const {
    return _levelsCustomizationConfig;
  }
  const std::shared_ptr<::GameModelRewardStacks>& GameModelRewardStacks() const { return _rewardStacks; }
  const std::shared_ptr<::RankedRewards>& RankedRewards() const { return _rankedRewards; }
  const std::shared_ptr<AvatarsModelCollection>& Avatars() const { return _avatars; }
  const std::shared_ptr<::InviteRewardConfig>& InviteRewardConfig() const override {
    return _inviteRewardConfig;
  }
  const std::shared_ptr<::EventsModel>& EventsModel() const { return _eventsModel; }
  const std::shared_ptr<::MultiplayerModel>& MultiplayerModel() const { return _multiplayerModel; }
  const std::shared_ptr<::LanguageModelCollection>& LanguageModelCollection() const {
    return _languageModelCollection;
  }
  const std::shared_ptr<::SpinningWheelModel>& SpinningWheelModel() const { return _spinningWheelModel; }
  const std::shared_ptr<::EventsSkinsModel>& EventsSkinsModel() const { return _eventsSkinsModel; }
  const std::shared_ptr<RegionCollectionModel>& RegionCollection() const { return _regionCollection; }
  const std::shared_ptr<AnimalCollectionModel>& AnimalCollection() const { return _animalCollection; }
  const std::shared_ptr<InfiniteContentModelCollection>& InfiniteContent() const { return _infiniteContent; }
  const std::shared_ptr<ButtonHudCollectionModel>& ButtonHudCollection() const {
    return _buttonHudCollection;
  }
  const std::shared_ptr<MainScreenButtonCollectionModel>& MainScreenButtonCollection() const {
    return _mainScreenButtonCollection;
  }
  const std::shared_ptr<AnimalMilestoneCollectionDataModel>& AnimalMilestoneCollection() const {
    return _animalMilestoneCollection;
  }
  const std::shared_ptr<DailyGoalCollectionDataModel>& DailyGoalCollection() const {
    return _dailyGoalCollection;
  }

  // Raised by Init with the model.
  Engyn::Event<GameModel&>& Initialized() { return _initialized; }
  // Raised at the end of Parse with the configuration document, for services reading tables of
  // their own.
  Engyn::Event<const Lanternfold::Attributes::AttrDic&>& ParsingConfig() { return _parsingConfig; }

  // The level manager the daily puzzles and the duels register with: the one given here, else the
  // one bound in the services root (none without either).
  void SetLevelManager(std::shared_ptr<::LevelManager> levelManager) {
    _levelManager = std::move(levelManager);
  }

  // Builds the content models from the configuration document, in a fixed order (some register
  // with other services while they are built), then raises ParsingConfig. Catches nothing.
  void Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);
  // Raises Initialized; the loader calls it once the configuration and the player are loaded.
  GameModel& Init();
  // Disposes the configuration and the player.
  void Dispose() override;
  // "[GameModel: Config={0}, Player={1}]".
  std::string ToString() const override;

 private:
  std::shared_ptr<::LevelManager> ResolveLevelManager() const;

  std::shared_ptr<ConfigModel> _config;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<::LevelManager> _levelManager;

  std::shared_ptr<DailyPuzzleCollection> _dailyPuzzles;
  std::shared_ptr<ResourceAchievementModelCollection> _resourceAchievements;
  std::shared_ptr<::MapConfig> _mapConfig;
  std::shared_ptr<::LevelsCustomizationConfig> _levelsCustomizationConfig;
  std::shared_ptr<::GameModelRewardStacks> _rewardStacks;
  std::shared_ptr<::RankedRewards> _rankedRewards;
  std::shared_ptr<AvatarsModelCollection> _avatars;
  std::shared_ptr<::InviteRewardConfig> _inviteRewardConfig;
  std::shared_ptr<::EventsModel> _eventsModel;
  std::shared_ptr<::MultiplayerModel> _multiplayerModel;
  std::shared_ptr<::LanguageModelCollection> _languageModelCollection;
  std::shared_ptr<::SpinningWheelModel> _spinningWheelModel;
  std::shared_ptr<::EventsSkinsModel> _eventsSkinsModel;
  std::shared_ptr<RegionCollectionModel> _regionCollection;
  std::shared_ptr<AnimalCollectionModel> _animalCollection;
  std::shared_ptr<InfiniteContentModelCollection> _infiniteContent;
  std::shared_ptr<ButtonHudCollectionModel> _buttonHudCollection;
  std::shared_ptr<MainScreenButtonCollectionModel> _mainScreenButtonCollection;
  std::shared_ptr<AnimalMilestoneCollectionDataModel> _animalMilestoneCollection;
  std::shared_ptr<DailyGoalCollectionDataModel> _dailyGoalCollection;

  Engyn::Event<GameModel&> _initialized;
  Engyn::Event<const Lanternfold::Attributes::AttrDic&> _parsingConfig;
};
