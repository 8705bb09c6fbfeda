#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/tutorial/ITutorialManagerModelSource.hpp"
#include "framework/tutorial/TutorialPlayerModel.hpp"
#include "game/ads-notifications/IPlayerVideoAdsDataProvider.hpp"
#include "game/model/ChangeStamp.hpp"
#include "game/model/GameType.hpp"
#include "game/model/IPlayerCampaignLanguage.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/PlayerBonusWords.hpp"
#include "game/model/PlayerDisplayState.hpp"
#include "game/model/PlayerFeatureModels.hpp"
#include "game/model/PlayerInitData.hpp"
#include "game/model/PlayerModelRewardStackStates.hpp"
#include "game/model/PlayerProfile.hpp"
#include "game/model/PlayerSections.hpp"
#include "game/model/PlayerStickers.hpp"
#include "game/model/PlayerStoreSection.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/progression/IPlayerAchievementsProvider.hpp"
#include "game/social/IInviteHistoryModelProvider.hpp"
#include "game/social/IPlayerLinksProvider.hpp"
#include "game/store/IStoreHistoryProvider.hpp"
#include "game/tutorials/ITutorialPopupsHistoryProvider.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/scene/Ref.hpp"

class DailyPuzzleModel;
class FinishedLevelModel;
class GoalsModel;
class IInfiniteLevelOrder;
class IPlayerProgressHooks;
class LanguagesProgressionData;
class LevelModel;
class LevelModelShared;
class SavedLevelModel;
class TileState;

// The player's whole state. One instance for the run: every Init replaces the fields of this same
// object, and the wallet keeps its identity.
//
// The class keeps the name, the wallet, the goals and the campaign (language, progress per
// language, the level in progress, finished levels and their rewards). Each other feature's part,
// with its accessors, is a section held by value under its own name:
//   Profile     avatar, settings, privacy terms, tutorials done, save and share time stamps
//   Display     unlock animations still to play, the round of level backgrounds
//   Store       one-time and local offers, spinning wheel, reward stacks, purchase history
//   BonusWords  the claims and their steps
//   Stickers    the map's next sticker to unlock
//   Features    the other features' sub-models (lives, ads, social, events, duels, daily puzzle ...)
// so `player.Store.OneTimeOffersBought()`. The features' saved sections register themselves
// (`Sections`); those that move on with the player's progress (the animal rescue, the daily goal)
// are called at its steps (IPlayerProgressHooks).
class PlayerModel : public Engyn::Object,
                    public IPlayerResources,
                    public IPlayerCampaignLanguage,
                    public IPlayerVideoAdsDataProvider,
                    public IInviteHistoryModelProvider,
                    public IPlayerLinksProvider,
                    public IStoreHistoryProvider,
                    public ITutorialPopupsHistoryProvider,
                    public IPlayerAchievementsProvider,
                    public Lanternfold::Tutorial::ITutorialManagerModelSource,
                    public Engyn::IDisposable {
 public:
  using TileBoard = std::vector<std::vector<Engyn::Ref<TileState>>>;
  using GameTypeTimestamps = PlayerInitData::GameTypeTimestamps;
  using InitData = PlayerInitData;

  PlayerModel();
  ~PlayerModel() override;

  // Set-up.
  PlayerModel& Init(InitData data);
  // Empty name, avatar and language, no sub-models, zero counters; the unlock-animation, toast and
  // popup flags true. `level` is not used.
  PlayerModel& Init(int32_t level, const std::shared_ptr<ResourcePool>& resources,
                    const std::shared_ptr<::LivesModel>& livesModel, bool initService,
                    const std::shared_ptr<::LanguagesProgressionData>& languagesProgressionData);
  PlayerModel& Init(int32_t level, const std::shared_ptr<ResourcePool>& resources);
  PlayerModel& Init(int32_t level, const std::shared_ptr<::LivesModel>& livesModel);
  // Keeps the services the sections read from the root, rebuilds the bonus-word steps, and tells
  // the registered sections (a new player's first rescue animal, a daily goal's start).
  void InitServiceDependencies();
  void Dispose() override;

  // Moves when the saved state changes through the player's setters, its sections' and profile's
  // setters, its wallet, or the level in progress (its words, board and counts); the save's change
  // check compares it instead of serialising the player. A record changed in place elsewhere reaches
  // the disk with the periodic save. The save's own time stamps do not move it.
  uint64_t Revision() const;
  void MarkChanged() { _stamp.Touch(); }

  // Events.
  Engyn::Event<PlayerModel&> Initialized;
  Engyn::Event<> OnLevelChanged;
  Engyn::Event<> OnCampaignLanguageChanged;

  // Progress of the campaign language (a language never played reads level 1, and is recorded).
  int32_t HighestLevelNotCompleted();
  void SetHighestLevelNotCompleted(int32_t level);
  int32_t HighestLevelInCurrentLanguageCampaign() { return HighestLevelNotCompleted() - 1; }
  int32_t NextRandomLevelIndex();
  void SetNextRandomLevelIndex(int32_t index);
  int32_t NextRandomLevel();
  std::map<int32_t, std::shared_ptr<FinishedLevelModel>>& FinishedLevelsData();

  void LevelCompleted(int32_t level);
  void RandomLevelCompleted();
  const std::string& CampaignLanguage() const override { return _campaignLanguage; }
  // Drops both saved levels and raises OnCampaignLanguageChanged, even for the same language.
  void SetCampaignLanguage(std::string language) override;
  void DeleteSavedLevel();
  ::LanguagesProgressionData& GetLanguagesProgressionData() override { return *_languagesProgressionData; }
  const ::LanguagesProgressionData& GetLanguagesProgressionData() const { return *_languagesProgressionData; }

  // Level in progress and finished levels.
  void LoadSavedLevel(const LevelModel& level, const TileBoard& board, std::vector<std::string>& wordsFound);
  std::shared_ptr<SavedLevelModel> SetupSavedLevelData(const std::shared_ptr<SavedLevelModel>& currentData,
                                                       const LevelModel& level, const TileBoard& board,
                                                       std::vector<std::string>& wordsFound,
                                                       const std::function<bool()>& createNewCondition);
  [[nodiscard]] static std::shared_ptr<SavedLevelModel> CreateNewSavedLevelData(const LevelModel& level);
  std::shared_ptr<FinishedLevelModel> LoadFinishedLevelsData(const TileBoard& board, const LevelModel& level);
  const std::shared_ptr<SavedLevelModel>& SavedLevel() const { return _savedLevel; }
  void SetSavedLevel(std::shared_ptr<SavedLevelModel> saved) {
    _savedLevel = std::move(saved);
    _stamp.Touch();
  }

  // Level rewards.
  bool LevelHasReward(const LevelModelShared& levelModel);
  bool LevelHasReward(const DailyPuzzleModel& dailyPuzzle) const;
  void LevelRewardObtained(const LevelModel& levelModel);
  bool IsLevelRewardObtained(int32_t level);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) {
    _name = std::move(name);
    _stamp.Touch();
  }
  const std::shared_ptr<GoalsModel>& Goals() const { return _goals; }
  ResourcePool& Resources() override { return *_resources; }
  const ResourcePool& Resources() const { return *_resources; }
  // "[PlayerModel: Level={0}, Resources={1}, Goals={2}, SavedLevel={3}]".
  std::string ToString() const override;

  // Provider interfaces, answered by the section that owns each record.
  const std::shared_ptr<::PlayerVideoAdsData>& PlayerVideoAdsData() const override {
    return Features.PlayerVideoAdsData();
  }
  const std::shared_ptr<InviteHistoryModel>& InviteHistory() const override {
    return Features.InviteHistory();
  }
  const std::shared_ptr<PlayerLinks>& Links() const override { return Features.Links(); }
  const std::shared_ptr<::StoreHistory>& GetStoreHistory() const override { return Store.GetStoreHistory(); }
  const std::shared_ptr<TutorialPopupsHistoryModel>& TutorialPopupsHistory() const override {
    return Features.TutorialPopupsHistory();
  }
  PlayerAchievementsModel* AchievementsModel() const override;
  const std::shared_ptr<::PlayerStatistics>& GetPlayerStatistics() const override {
    return Features.GetPlayerStatistics();
  }
  std::shared_ptr<Lanternfold::Tutorial::ITutorialManagerModel> TutorialManagerModel() const override {
    return Features.TutorialPlayerModel();
  }

  // The sections (see above).
  PlayerProfile Profile;
  PlayerDisplayState Display;
  PlayerStoreSection Store;
  PlayerBonusWords BonusWords;
  PlayerStickers Stickers;
  PlayerFeatureModels Features;
  // The features' own saved sections, registered by their installers.
  PlayerSections Sections;
  // The registered section of that type; null when none is.
  template <class T>
  T* Section() const {
    return Sections.Get<T>();
  }

 private:
  std::shared_ptr<FinishedLevelModel> FinishedLevel(int32_t level);
  std::shared_ptr<IInfiniteLevelOrder> InfiniteContent();
  // Calls `step` of each registered section that moves on with the player, in registration order.
  void TellSections(void (IPlayerProgressHooks::*step)());

  std::string _name;
  std::shared_ptr<ResourcePool> _resources;
  std::shared_ptr<GoalsModel> _goals;
  std::shared_ptr<SavedLevelModel> _savedLevel;
  std::string _campaignLanguage;
  std::shared_ptr<::LanguagesProgressionData> _languagesProgressionData;
  // Held weakly: the manager holds the player, so a strong handle would keep both alive for ever.
  std::weak_ptr<IInfiniteLevelOrder> _infiniteContentManager;
  ChangeStamp _stamp;
};
