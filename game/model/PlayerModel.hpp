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
#include "game/ads-notifications/IPlayerVideoAdsDataProvider.hpp"
#include "game/model/IPlayerCampaignLanguage.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/PlayerModelRewardStackStates.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/progression/IPlayerAchievementsProvider.hpp"
#include "game/shell/GameType.hpp"
#include "game/social/IInviteHistoryModelProvider.hpp"
#include "game/social/IPlayerLinksProvider.hpp"
#include "game/store/IStoreHistoryProvider.hpp"
#include "game/tutorials/ITutorialPopupsHistoryProvider.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/scene/Ref.hpp"

class AnimalManager;
class IBoardTrackingInfoHelper;
class CollectibleRemover;
class DailyGoalManager;
class DailyGoalProgressModel;
class DailyPuzzleModel;
class FinishedLevelModel;
class GameNotificationPlayerModel;
class GoalsModel;
class IAdsReminderConfigProvider;
class IGameProductProvider;
class InboxHistoryData;
class InfiniteContentManager;
class LanguagesProgressionData;
class LevelModel;
class LevelModelShared;
class LivesModel;
class OfferManager;
class PlayerAdsReminderModel;
class PlayerDailyPuzzleModel;
class PlayerEventsModel;
class PlayerGameTypeReminderModel;
class PlayerMultiplayerModel;
class PlayerSettings;
class RegionManager;
class SavedLevelModel;
class SavingAnimalModel;
class SpinningWheelPlayerModel;
class StickerModel;
class TileState;
struct ProductData;

// The player's whole state: name and avatar, the wallet, the campaign progress per language, the
// level in progress, bonus words and stickers, offers, display flags and the sub-models of the
// other features. One instance for the run: every Init replaces the fields of this same object,
// and the wallet keeps its identity.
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
  using GameTypeTimestamps = std::vector<std::pair<GameType, int64_t>>;
  static constexpr const char* kBonusWordsProgressionGlobal = "bonus_words_progression";
  static constexpr const char* kBonusWordsRewardsGlobal = "bonus_words_gold_rewards";
  static constexpr const char* _kMinLevelUnlockAnimalCollectionFtueKey =
      "min_level_for_animal_collection_intro";

  // Everything the full Init replaces, by name.
  struct InitData {
    std::string Name;
    std::shared_ptr<ResourcePool> Resources;
    std::shared_ptr<::PlayerSettings> PlayerSettings;
    std::shared_ptr<::PlayerVideoAdsData> PlayerVideosAdsData;
    std::shared_ptr<::LivesModel> LivesModel;
    std::shared_ptr<SavedLevelModel> SavedLevel;
    std::string CampaignLanguage;
    std::shared_ptr<::LanguagesProgressionData> LanguagesProgressionData;
    int32_t LastStickerUnlocked = 0;
    int32_t BonusWordsProgression = 0;
    std::vector<std::string> OneTimeOffersBought;
    std::vector<std::string> TriggeredTutorialsCompleted;
    std::shared_ptr<SpinningWheelPlayerModel> PlayerModelSpinningWheel;
    std::shared_ptr<PlayerModelRewardStackStates> RewardStackStates;
    std::shared_ptr<::InboxHistoryData> InboxHistoryData;
    std::shared_ptr<InviteHistoryModel> InviteHistory;
    std::shared_ptr<TutorialPopupsHistoryModel> TutorialPopupsHistory;
    std::shared_ptr<::PlayerLinks> PlayerLinks;
    std::shared_ptr<::StoreHistory> StoreHistory;
    std::shared_ptr<::PlayerStatistics> PlayerStatistics;
    std::string AvatarId;
    int64_t SharePopupLastShown = 0;
    int64_t LastConfigVersionUsed = 0;
    int64_t LastSaveTimestamp = 0;
    int64_t TimeResourcesLastSaveTimestamp = 0;
    int32_t ScreenShotIndex = 0;
    std::shared_ptr<PlayerEventsModel> EventsModel;
    std::shared_ptr<PlayerAchievementsModel> AchievementsModel;
    std::shared_ptr<::PlayerMultiplayerModel> PlayerMultiplayerModel;
    std::shared_ptr<::CollectibleRemover> CollectibleRemover;
    GameTypeTimestamps LastPlayedGameTypeTimestamp;
    std::shared_ptr<::PlayerAdsReminderModel> PlayerAdsReminderModel;
    std::shared_ptr<::PlayerGameTypeReminderModel> PlayerGameTypeReminderModel;
    std::shared_ptr<Lanternfold::Tutorial::TutorialPlayerModel> TutorialPlayerModel;
    std::shared_ptr<::PlayerDailyPuzzleModel> PlayerDailyPuzzleModel;
    std::shared_ptr<::GameNotificationPlayerModel> GameNotificationPlayerModel;
    int32_t GDPRVersion = 0;
    bool InitServices = false;
    bool MustDisplayMultiPlayerUnlockAnimation = false;
    bool MustDisplayDailyUnlockAnimation = false;
    bool MustDisplayCollectionUnlockAnimation = false;
    // An insertion-ordered set.
    std::vector<std::string> LocallyEnabledOffers;
    std::shared_ptr<::SavingAnimalModel> SavingAnimalModel;
    int32_t CurrentRandomBackgroundIndex = 0;
    int32_t CurrentRandomBackgroundCount = 0;
    bool ShouldShowRegionListToastMsg = false;
    bool ShouldShowDailyGoalToastMsg = false;
    std::shared_ptr<::DailyGoalProgressModel> DailyGoalProgressModel;
    bool ShouldShowDailyGoalUnlockPopup = false;
  };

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
  // Keeps the services the model reads from the root, rebuilds the bonus-word lists, gives a new
  // player the first rescue animal and starts a daily goal.
  void InitServiceDependencies();
  void Dispose() override;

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
  void SetLastPlayedGameTypeTimeStamp(GameType gameType);

  // Level in progress and finished levels.
  void LoadSavedLevel(const LevelModel& level, const TileBoard& board, std::vector<std::string>& wordsFound);
  std::shared_ptr<SavedLevelModel> SetupSavedLevelData(const std::shared_ptr<SavedLevelModel>& currentData,
                                                       const LevelModel& level, const TileBoard& board,
                                                       std::vector<std::string>& wordsFound,
                                                       const std::function<bool()>& createNewCondition);
  [[nodiscard]] static std::shared_ptr<SavedLevelModel> CreateNewSavedLevelData(const LevelModel& level);
  std::shared_ptr<FinishedLevelModel> LoadFinishedLevelsData(const TileBoard& board, const LevelModel& level);

  // Level rewards.
  bool LevelHasReward(const LevelModelShared& levelModel);
  bool LevelHasReward(const DailyPuzzleModel& dailyPuzzle) const;
  void LevelRewardObtained(const LevelModel& levelModel);
  bool IsLevelRewardObtained(int32_t level);

  // Bonus words: the lookups clamp to the last element, and throw OutOfRangeError for an empty list.
  int32_t BonusWordsAmountToChange() const { return BonusWordsAmountAt(_bonusWordsProgression); }
  int32_t BonusWordsRewardAmount() const;
  int32_t BonusWordsAmountAt(int32_t claim) const;
  bool IsBonusWordFullfilled() const;
  // Takes the words from the wallet and counts the claim; a refused take changes nothing and
  // gives false. The gold is given by the caller.
  bool ClaimBonusWords(IBoardTrackingInfoHelper* baseBoard);

  // Stickers.
  bool IsStickerReadyToUnlock(const StickerModel& sticker) const;
  void SetLastStickerUnlocked(int32_t stickerIndex) { _nextStickerToUnlock = stickerIndex + 1; }

  // Store.
  void OnPurchaseComplete(const ResourcePool& reward, const std::string& packId);
  void ClearStoreOffers(const std::vector<::ProductData>& data, std::vector<::ProductData>& list) const;
  int32_t GetOneTimeOffersAvailable() const;

  // Rescue collection.
  bool HasAnimalInProgress() const;
  bool JustSavedAnimal() const;
  bool EnoughLevelToRescueAnimal();
  void AddAnimalPieces();
  bool ShouldShowRegionWelcomePopup();
  bool IsAnimalButtonUnlocked();
  void SetupAnimalForFirstTimeUser(const std::shared_ptr<::RegionManager>& regionManager,
                                   const std::shared_ptr<::AnimalManager>& animalManager);
  // Resolved from the root on first use when empty.
  std::shared_ptr<::AnimalManager> GetAnimalManager();
  std::shared_ptr<::RegionManager> GetRegionManager();

  // Daily goal.
  bool DailyGoalInProgress() const;
  bool CanStartNewDailyGoal() const;
  bool StartNewDailyGoal();

  void SetName(std::string name) { _name = std::move(name); }
  // "[PlayerModel: Level={0}, Resources={1}, Goals={2}, SavedLevel={3}]".
  std::string ToString() const override;

  // Provider interfaces.
  ResourcePool& Resources() override { return *_resources; }
  const ResourcePool& Resources() const { return *_resources; }
  const std::shared_ptr<::PlayerVideoAdsData>& PlayerVideoAdsData() const override {
    return _playerVideoAdsData;
  }
  const std::shared_ptr<InviteHistoryModel>& InviteHistory() const override { return _inviteHistory; }
  const std::shared_ptr<PlayerLinks>& Links() const override { return _links; }
  const std::shared_ptr<::StoreHistory>& GetStoreHistory() const override { return _storeHistory; }
  const std::shared_ptr<TutorialPopupsHistoryModel>& TutorialPopupsHistory() const override {
    return _tutorialPopupsHistory;
  }
  const std::shared_ptr<PlayerAchievementsModel>& AchievementsModel() const override {
    return _achievementsModel;
  }
  const std::shared_ptr<::PlayerStatistics>& GetPlayerStatistics() const override {
    return _playerStatistics;
  }
  std::shared_ptr<Lanternfold::Tutorial::TutorialPlayerModel> TutorialManagerModel() const override {
    return _tutorialPlayerModel;
  }

  // Plain fields.
  const std::string& Name() const { return _name; }
  const std::string& AvatarId() const { return _avatarId; }
  void SetAvatarId(std::string id) { _avatarId = std::move(id); }
  const std::shared_ptr<GoalsModel>& Goals() const { return _goals; }
  const std::shared_ptr<PlayerSettings>& Settings() const { return _settings; }
  void SetSettings(std::shared_ptr<PlayerSettings> settings);
  const std::shared_ptr<::LivesModel>& GetLivesModel() const { return _livesModel; }
  const std::shared_ptr<SavedLevelModel>& SavedLevel() const { return _savedLevel; }
  void SetSavedLevel(std::shared_ptr<SavedLevelModel> saved) { _savedLevel = std::move(saved); }
  int32_t BonusWordsProgression() const { return _bonusWordsProgression; }
  void SetBonusWordsProgression(int32_t value) { _bonusWordsProgression = value; }
  int32_t NextStickerToUnlock() const { return _nextStickerToUnlock; }
  const std::vector<std::string>& OneTimeOffersBought() const { return _oneTimeOffersBought; }
  std::vector<std::string>& TriggeredTutorialsCompleted() { return _triggeredTutorialsCompleted; }
  const std::vector<std::string>& TriggeredTutorialsCompleted() const { return _triggeredTutorialsCompleted; }
  // An insertion-ordered set: AddLocallyUnlockedOffer ignores an id already present.
  const std::vector<std::string>& LocallyUnlockedOffers() const { return _locallyUnlockedOffers; }
  void AddLocallyUnlockedOffer(std::string_view offerId);
  void RemoveLocallyUnlockedOffer(std::string_view offerId);
  const std::shared_ptr<SpinningWheelPlayerModel>& SpinningWheelData() const { return _spinningWheelData; }
  PlayerModelRewardStackStates& RewardStackStates() { return *_rewardStackStates; }
  void SetRewardStackStates(std::shared_ptr<PlayerModelRewardStackStates> states);
  const std::shared_ptr<::InboxHistoryData>& GetInboxHistoryData() const { return _inboxHistoryData; }
  int64_t LastConfigVersionUsed() const { return _lastConfigVersionUsed; }
  int64_t LastSaveTimestamp() const { return _lastSaveTimestamp; }
  void SetLastSaveTimestamp(int64_t value) { _lastSaveTimestamp = value; }
  int64_t TimeResourcesLastSaveTimestamp() const { return _timeResourcesLastSaveTimestamp; }
  void SetTimeResourcesLastSaveTimestamp(int64_t value) { _timeResourcesLastSaveTimestamp = value; }
  int32_t ScreenShotIndex() const { return _screenShotIndex; }
  void SetScreenShotIndex(int32_t value) { _screenShotIndex = value; }
  const std::shared_ptr<::PlayerMultiplayerModel>& GetPlayerMultiplayerModel() const {
    return _playerMultiplayerModel;
  }
  const std::shared_ptr<::CollectibleRemover>& GetCollectibleRemover() const { return _collectibleRemover; }
  const GameTypeTimestamps& LastPlayedGameTypeTimestamp() const { return _lastPlayedGameTypeTimestamp; }
  const std::shared_ptr<::PlayerAdsReminderModel>& GetPlayerAdsReminderModel() const {
    return _playerAdsReminderModel;
  }
  const std::shared_ptr<::PlayerDailyPuzzleModel>& GetPlayerDailyPuzzleModel() const {
    return _playerDailyPuzzleModel;
  }
  const std::shared_ptr<::GameNotificationPlayerModel>& GetGameNotificationPlayerModel() const {
    return _gameNotificationPlayerModel;
  }
  const std::shared_ptr<::PlayerGameTypeReminderModel>& GetPlayerGameTypeReminderModel() const {
    return _playerGameTypeReminderModel;
  }
  const std::shared_ptr<Lanternfold::Tutorial::TutorialPlayerModel>& TutorialPlayerModel() const {
    return _tutorialPlayerModel;
  }
  int32_t GDPRVersion() const { return _gdprVersion; }
  void SetGDPRVersion(int32_t version) { _gdprVersion = version; }
  bool MustDisplayMultiPlayerUnlockAnimation = false;
  bool MustDisplayDailyUnlockAnimation = false;
  bool MustDisplayCollectionUnlockAnimation = false;
  bool ShouldShowRegionListToastMsg = false;
  bool ShouldShowDailyGoalToastMsg = false;
  bool ShouldShowDailyGoalUnlockPopup = false;
  // Not saved: the store was opened from the top bar in this run.
  bool StoreSown = false;
  const std::shared_ptr<SavingAnimalModel>& SavingAnimal() const { return _savingAnimal; }
  void SetSavingAnimal(std::shared_ptr<SavingAnimalModel> model) { _savingAnimal = std::move(model); }
  const std::shared_ptr<::DailyGoalProgressModel>& DailyGoalProgress() const { return _dailyGoalProgress; }
  void SetDailyGoalProgress(std::shared_ptr<::DailyGoalProgressModel> model) {
    _dailyGoalProgress = std::move(model);
  }
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& StoredEventRanking() const {
    return _storedEventRanking;
  }
  void SetStoredEventRanking(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> ranking) {
    _storedEventRanking = std::move(ranking);
  }
  ::LanguagesProgressionData& GetLanguagesProgressionData() override { return *_languagesProgressionData; }
  const ::LanguagesProgressionData& GetLanguagesProgressionData() const { return *_languagesProgressionData; }
  int32_t CurrentRandomBackgroundIndex = 0;
  int32_t CurrentRandomBackgroundCount = 0;
  const std::shared_ptr<PlayerEventsModel>& EventsModel() const { return _eventsModel; }
  int64_t SharePopupLastShown = 0;
  const std::vector<int32_t>& BonusWordsProgressionList() const { return _bonusWordsProgressionList; }

 private:
  std::shared_ptr<FinishedLevelModel> FinishedLevel(int32_t level);
  std::shared_ptr<::DailyGoalManager> ResolveDailyGoalManager() const;

  std::string _name;
  std::string _avatarId;
  std::shared_ptr<ResourcePool> _resources;
  std::shared_ptr<GoalsModel> _goals;
  std::shared_ptr<PlayerSettings> _settings;
  std::shared_ptr<::LivesModel> _livesModel;
  std::shared_ptr<SavedLevelModel> _savedLevel;
  int32_t _bonusWordsProgression = 0;
  int32_t _nextStickerToUnlock = 0;
  std::vector<std::string> _oneTimeOffersBought;
  std::vector<std::string> _triggeredTutorialsCompleted;
  std::vector<std::string> _locallyUnlockedOffers;
  std::shared_ptr<SpinningWheelPlayerModel> _spinningWheelData;
  std::shared_ptr<PlayerModelRewardStackStates> _rewardStackStates;
  std::shared_ptr<::InboxHistoryData> _inboxHistoryData;
  int64_t _lastConfigVersionUsed = 0;
  int64_t _lastSaveTimestamp = 0;
  int64_t _timeResourcesLastSaveTimestamp = 0;
  int32_t _screenShotIndex = 0;
  std::shared_ptr<::PlayerMultiplayerModel> _playerMultiplayerModel;
  std::shared_ptr<::CollectibleRemover> _collectibleRemover;
  GameTypeTimestamps _lastPlayedGameTypeTimestamp;
  std::shared_ptr<::PlayerAdsReminderModel> _playerAdsReminderModel;
  std::shared_ptr<::PlayerDailyPuzzleModel> _playerDailyPuzzleModel;
  std::shared_ptr<::GameNotificationPlayerModel> _gameNotificationPlayerModel;
  std::shared_ptr<::PlayerGameTypeReminderModel> _playerGameTypeReminderModel;
  std::shared_ptr<Lanternfold::Tutorial::TutorialPlayerModel> _tutorialPlayerModel;
  int32_t _gdprVersion = 0;
  std::shared_ptr<SavingAnimalModel> _savingAnimal;
  std::shared_ptr<::DailyGoalProgressModel> _dailyGoalProgress;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _storedEventRanking;
  std::string _campaignLanguage;
  std::shared_ptr<::LanguagesProgressionData> _languagesProgressionData;
  std::shared_ptr<PlayerEventsModel> _eventsModel;
  std::shared_ptr<InviteHistoryModel> _inviteHistory;
  std::shared_ptr<::PlayerStatistics> _playerStatistics;
  std::shared_ptr<PlayerAchievementsModel> _achievementsModel;
  std::shared_ptr<PlayerLinks> _links;
  std::shared_ptr<::PlayerVideoAdsData> _playerVideoAdsData;
  std::shared_ptr<::StoreHistory> _storeHistory;
  std::shared_ptr<TutorialPopupsHistoryModel> _tutorialPopupsHistory;

  std::vector<int32_t> _bonusWordsProgressionList;
  std::vector<int32_t> _bonusWordsRewardsList;
  std::shared_ptr<IGameProductProvider> _productDataProvider;
  std::shared_ptr<IAdsReminderConfigProvider> _adsReminderConfigProvider;
  std::shared_ptr<::OfferManager> _offerManager;
  std::shared_ptr<::RegionManager> _regionManager;
  std::shared_ptr<::AnimalManager> _animalManager;
  // Held weakly: the manager holds the player, so a strong handle would keep both alive for ever.
  std::weak_ptr<::InfiniteContentManager> _infiniteContentManager;
  std::shared_ptr<::InfiniteContentManager> InfiniteContent();
  std::shared_ptr<::DailyGoalManager> _dailyGoalManager;
};
