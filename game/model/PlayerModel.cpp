#include "game/model/PlayerModel.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"
#include "game/ads-notifications/IAdsReminderConfigProvider.hpp"
#include "game/ads-notifications/PlayerAdsReminderModel.hpp"
#include "game/ads-notifications/PlayerVideoAdsData.hpp"
#include "game/board/BoardModel.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/map/InfiniteContentManager.hpp"
#include "game/map/LivesModel.hpp"
#include "game/map/PlayerDailyPuzzleModel.hpp"
#include "game/model/CollectibleRemover.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/model/PlayerLinks.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/SavedDailyPuzzleModel.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/StickerModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/GoalsModel.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
#include "game/shell/DateUtils.hpp"
#include "game/shell/PlayerGameTypeReminderModel.hpp"
#include "game/social/InboxHistoryData.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/OfferItemDisplayData.hpp"
#include "game/store/OfferManager.hpp"
#include "game/store/SpinningWheelPlayerModel.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;
using Type = QPResourcesUtils::ResourceType;

namespace {

std::vector<int32_t> IntList(const ConfigModel* config, std::string_view global) {
  std::vector<int32_t> out;
  if (!config) return out;
  AttrPtr<AttrList> list = config->GetGlobal(global)->AsList();
  for (int32_t i = 0; i < list->Count(); ++i) out.push_back(list->GetValue(i)->ToInt());
  return out;
}

std::shared_ptr<ConfigModel> CurrentConfig() {
  auto game = RootServices::TryResolve<GameModel>();
  return game ? game->Config() : nullptr;
}

// The element at the position, or the last one past the end; an empty list is a configuration fault.
int32_t Clamped(const std::vector<int32_t>& list, int32_t position, const char* name) {
  if (list.empty()) throw Engyn::OutOfRangeError(std::string("The global \"") + name + "\" holds no element");
  size_t index = position < 0 ? 0 : static_cast<size_t>(position);
  return index < list.size() ? list[index] : list.back();
}

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

PlayerModel::PlayerModel()
    : _resources(std::make_shared<ResourcePool>()),
      _goals(std::make_shared<GoalsModel>()),
      _settings(std::make_shared<PlayerSettings>()),
      _rewardStackStates(std::make_shared<PlayerModelRewardStackStates>()),
      _languagesProgressionData(std::make_shared<::LanguagesProgressionData>()) {}

// The parts that read the model back hold it only while it lives.
PlayerModel::~PlayerModel() {
  if (_playerStatistics) _playerStatistics->SetPlayerModel(nullptr);
  if (_playerDailyPuzzleModel) _playerDailyPuzzleModel->SetPlayerModel(nullptr);
}

PlayerModel& PlayerModel::Init(InitData d) {
  _name = std::move(d.Name);
  if (d.Resources) _resources->CopyResources(*d.Resources);
  _settings = d.PlayerSettings ? std::move(d.PlayerSettings) : std::make_shared<PlayerSettings>();
  _playerVideoAdsData = std::move(d.PlayerVideosAdsData);
  _livesModel = std::move(d.LivesModel);
  _savedLevel = std::move(d.SavedLevel);
  _campaignLanguage = std::move(d.CampaignLanguage);
  _languagesProgressionData = d.LanguagesProgressionData ? std::move(d.LanguagesProgressionData)
                                                         : std::make_shared<::LanguagesProgressionData>();
  _nextStickerToUnlock = d.LastStickerUnlocked;
  _bonusWordsProgression = d.BonusWordsProgression;
  _oneTimeOffersBought = std::move(d.OneTimeOffersBought);
  _triggeredTutorialsCompleted = std::move(d.TriggeredTutorialsCompleted);
  _spinningWheelData = std::move(d.PlayerModelSpinningWheel);
  SetRewardStackStates(std::move(d.RewardStackStates));
  _inboxHistoryData = std::move(d.InboxHistoryData);
  _inviteHistory = std::move(d.InviteHistory);
  _tutorialPopupsHistory = std::move(d.TutorialPopupsHistory);
  _links = std::move(d.PlayerLinks);
  _storeHistory = std::move(d.StoreHistory);
  if (_playerStatistics && _playerStatistics != d.PlayerStatistics)
    _playerStatistics->SetPlayerModel(nullptr);
  _playerStatistics = std::move(d.PlayerStatistics);
  if (_playerStatistics) _playerStatistics->SetPlayerModel(this);
  _avatarId = std::move(d.AvatarId);
  SharePopupLastShown = d.SharePopupLastShown;
  _lastConfigVersionUsed = d.LastConfigVersionUsed;
  _lastSaveTimestamp = d.LastSaveTimestamp;
  _timeResourcesLastSaveTimestamp = d.TimeResourcesLastSaveTimestamp;
  _screenShotIndex = d.ScreenShotIndex;
  _eventsModel = std::move(d.EventsModel);
  _achievementsModel = std::move(d.AchievementsModel);
  _playerMultiplayerModel = std::move(d.PlayerMultiplayerModel);
  _collectibleRemover = std::move(d.CollectibleRemover);
  _lastPlayedGameTypeTimestamp = std::move(d.LastPlayedGameTypeTimestamp);
  _playerAdsReminderModel = std::move(d.PlayerAdsReminderModel);
  _playerGameTypeReminderModel = std::move(d.PlayerGameTypeReminderModel);
  _tutorialPlayerModel = std::move(d.TutorialPlayerModel);
  if (_playerDailyPuzzleModel && _playerDailyPuzzleModel != d.PlayerDailyPuzzleModel)
    _playerDailyPuzzleModel->SetPlayerModel(nullptr);
  _playerDailyPuzzleModel = std::move(d.PlayerDailyPuzzleModel);
  if (_playerDailyPuzzleModel) _playerDailyPuzzleModel->SetPlayerModel(this);
  _gameNotificationPlayerModel = std::move(d.GameNotificationPlayerModel);
  _gdprVersion = d.GDPRVersion;
  MustDisplayMultiPlayerUnlockAnimation = d.MustDisplayMultiPlayerUnlockAnimation;
  MustDisplayDailyUnlockAnimation = d.MustDisplayDailyUnlockAnimation;
  MustDisplayCollectionUnlockAnimation = d.MustDisplayCollectionUnlockAnimation;
  _locallyUnlockedOffers.clear();
  for (const auto& id : d.LocallyEnabledOffers) AddLocallyUnlockedOffer(id);
  _savingAnimal = std::move(d.SavingAnimalModel);
  CurrentRandomBackgroundIndex = d.CurrentRandomBackgroundIndex;
  CurrentRandomBackgroundCount = d.CurrentRandomBackgroundCount;
  ShouldShowRegionListToastMsg = d.ShouldShowRegionListToastMsg;
  ShouldShowDailyGoalToastMsg = d.ShouldShowDailyGoalToastMsg;
  _dailyGoalProgress = std::move(d.DailyGoalProgressModel);
  ShouldShowDailyGoalUnlockPopup = d.ShouldShowDailyGoalUnlockPopup;
  StoreSown = false;
  if (d.InitServices) InitServiceDependencies();
  Initialized.Raise(*this);
  return *this;
}

PlayerModel& PlayerModel::Init(int32_t, const std::shared_ptr<ResourcePool>& resources,
                               const std::shared_ptr<::LivesModel>& livesModel, bool initService,
                               const std::shared_ptr<::LanguagesProgressionData>& languagesProgressionData) {
  InitData d;
  d.Resources = resources;
  d.LivesModel = livesModel;
  d.LanguagesProgressionData = languagesProgressionData;
  d.InitServices = initService;
  d.MustDisplayMultiPlayerUnlockAnimation = d.MustDisplayDailyUnlockAnimation =
      d.MustDisplayCollectionUnlockAnimation = true;
  d.ShouldShowRegionListToastMsg = d.ShouldShowDailyGoalToastMsg = d.ShouldShowDailyGoalUnlockPopup = true;
  return Init(std::move(d));
}

PlayerModel& PlayerModel::Init(int32_t level, const std::shared_ptr<ResourcePool>& resources) {
  return Init(level, resources, nullptr, false, nullptr);
}

PlayerModel& PlayerModel::Init(int32_t level, const std::shared_ptr<::LivesModel>& livesModel) {
  return Init(level, nullptr, livesModel, false, nullptr);
}

void PlayerModel::InitServiceDependencies() {
  _productDataProvider = RootServices::TryResolve<IGameProductProvider>();
  _adsReminderConfigProvider = RootServices::TryResolve<IAdsReminderConfigProvider>();
  _offerManager = RootServices::TryResolve<::OfferManager>();
  _regionManager = RootServices::TryResolve<::RegionManager>();
  _animalManager = RootServices::TryResolve<::AnimalManager>();
  _infiniteContentManager = RootServices::TryResolve<::InfiniteContentManager>();
  _dailyGoalManager = RootServices::TryResolve<::DailyGoalManager>();
  auto config = CurrentConfig();
  _bonusWordsProgressionList = IntList(config.get(), kBonusWordsProgressionGlobal);
  _bonusWordsRewardsList = IntList(config.get(), kBonusWordsRewardsGlobal);
  if (HighestLevelNotCompleted() == 1 && _languagesProgressionData->MaxLevel() == 1 &&
      (!_savingAnimal || !_savingAnimal->HasAnimalInProgress()))
    SetupAnimalForFirstTimeUser(RootServices::TryResolve<::RegionManager>(),
                                RootServices::TryResolve<::AnimalManager>());
  StartNewDailyGoal();
}

void PlayerModel::Dispose() {
  _savedLevel = nullptr;
  if (_goals) _goals->Dispose();
}

// Progress.

int32_t PlayerModel::HighestLevelNotCompleted() {
  return _languagesProgressionData->GetLanguageStoredData(_campaignLanguage)->Level;
}

void PlayerModel::SetHighestLevelNotCompleted(int32_t level) {
  _languagesProgressionData->GetLanguageStoredData(_campaignLanguage)->Level = level;
  OnLevelChanged.Raise();
}

int32_t PlayerModel::NextRandomLevelIndex() {
  return _languagesProgressionData->GetLanguageStoredData(_campaignLanguage)->NextRandomLevelIndex;
}

void PlayerModel::SetNextRandomLevelIndex(int32_t index) {
  _languagesProgressionData->GetLanguageStoredData(_campaignLanguage)->NextRandomLevelIndex = index;
}

std::shared_ptr<::InfiniteContentManager> PlayerModel::InfiniteContent() {
  std::shared_ptr<::InfiniteContentManager> manager = _infiniteContentManager.lock();
  if (!manager) {
    manager = RootServices::TryResolve<::InfiniteContentManager>();
    _infiniteContentManager = manager;
  }
  return manager;
}

int32_t PlayerModel::NextRandomLevel() {
  std::shared_ptr<::InfiniteContentManager> manager = InfiniteContent();
  if (!manager) return LevelModel::kInvalidLevelNumber;
  return manager->GetLevelId(_campaignLanguage, NextRandomLevelIndex());
}

std::map<int32_t, std::shared_ptr<FinishedLevelModel>>& PlayerModel::FinishedLevelsData() {
  return _languagesProgressionData->GetLanguageStoredData(_campaignLanguage)->FinishedLevelsData;
}

void PlayerModel::LevelCompleted(int32_t level) {
  if (EnoughLevelToRescueAnimal()) AddAnimalPieces();
  if (_dailyGoalProgress) {
    _dailyGoalProgress->CheckNewDailyGoal();
    const auto& goal = _dailyGoalProgress->CurrentDailyGoal();
    if (_dailyGoalProgress->DailyGoalInProgress() && goal && goal->Type == DailyGoalType::COMPLETE_LEVEL)
      _dailyGoalProgress->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_LEVEL, 1);
  }
  int32_t highest = HighestLevelNotCompleted();
  SetHighestLevelNotCompleted(level == highest ? highest + 1 : highest);
  StartNewDailyGoal();
  _savedLevel = nullptr;
}

void PlayerModel::RandomLevelCompleted() {
  std::shared_ptr<::InfiniteContentManager> manager = InfiniteContent();
  int32_t index = NextRandomLevelIndex();
  SetNextRandomLevelIndex(manager ? manager->GetNextIndex(_campaignLanguage, index) : index);
  _savedLevel = nullptr;
}

void PlayerModel::SetCampaignLanguage(std::string language) {
  _campaignLanguage = std::move(language);
  _savedLevel = nullptr;
  if (_playerDailyPuzzleModel) _playerDailyPuzzleModel->SetSavedDailyPuzzle(nullptr);
  OnCampaignLanguageChanged.Raise();
}

void PlayerModel::DeleteSavedLevel() {
  _savedLevel = nullptr;
}

void PlayerModel::SetLastPlayedGameTypeTimeStamp(GameType gameType) {
  int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  for (auto& [type, stamp] : _lastPlayedGameTypeTimestamp) {
    if (type == gameType) {
      stamp = now;
      return;
    }
  }
  _lastPlayedGameTypeTimestamp.emplace_back(gameType, now);
}

// Level in progress and finished levels.

void PlayerModel::LoadSavedLevel(const LevelModel& level, const TileBoard& board,
                                 std::vector<std::string>& wordsFound) {
  auto current = _savedLevel;
  _savedLevel = SetupSavedLevelData(current, level, board, wordsFound, [&current, &level] {
    return !current || current->Level != level.Level() || current->LevelModelIndex != level.LevelModelIndex();
  });
}

std::shared_ptr<SavedLevelModel> PlayerModel::SetupSavedLevelData(
    const std::shared_ptr<SavedLevelModel>& currentData, const LevelModel& level, const TileBoard& board,
    std::vector<std::string>& wordsFound, const std::function<bool()>& createNewCondition) {
  std::shared_ptr<SavedLevelModel> result;
  if ((createNewCondition && createNewCondition()) || !currentData) {
    result = CreateNewSavedLevelData(level);
    result->NewlyCreated = true;
  } else {
    currentData->LoadBoardState(board, wordsFound, level);
    result = currentData;
    result->NewlyCreated = false;
  }
  result->Playing = true;
  // A negative count from a damaged save would make the wallet throw on entering the level.
  QPResourcesUtils::SetResource(*this, Type::CURRENT_LEVEL_TRAVEL_POINTS,
                                std::max<int64_t>(result->TravelPoints, 0));
  return result;
}

std::shared_ptr<SavedLevelModel> PlayerModel::CreateNewSavedLevelData(const LevelModel& level) {
  return std::make_shared<SavedLevelModel>(level);
}

std::shared_ptr<FinishedLevelModel> PlayerModel::LoadFinishedLevelsData(const TileBoard& board,
                                                                        const LevelModel& level) {
  auto& records = FinishedLevelsData();
  if (auto it = records.find(level.Level()); it != records.end() && it->second) {
    it->second->LoadObtainedRewards(board, level);
    return it->second;
  }
  // A board without rows makes a record of 0 rows and 0 columns.
  int32_t rows = static_cast<int32_t>(board.size());
  int32_t columns = board.empty() ? 0 : static_cast<int32_t>(board.front().size());
  auto record = std::make_shared<FinishedLevelModel>(rows, columns, level.LevelModelIndex());
  records[level.Level()] = record;
  return record;
}

// Level rewards.

std::shared_ptr<FinishedLevelModel> PlayerModel::FinishedLevel(int32_t level) {
  auto& records = FinishedLevelsData();
  auto it = records.find(level);
  return it == records.end() ? nullptr : it->second;
}

bool PlayerModel::LevelHasReward(const LevelModelShared& levelModel) {
  if (!levelModel.HasReward()) return false;
  auto record = FinishedLevel(levelModel.Level);
  bool notObtainedHere = !record || !record->RewardObtained;
  if (levelModel.GiveInEachCampaign && notObtainedHere) return true;
  return !_languagesProgressionData->GotRewardInAnyLanguage(levelModel.Level);
}

bool PlayerModel::LevelHasReward(const DailyPuzzleModel& dailyPuzzle) const {
  if (!_playerDailyPuzzleModel) return false;
  auto record = _playerDailyPuzzleModel->GetFinishedDailyPuzzleModel(dailyPuzzle.DateId());
  return record && !record->Repeating;
}

void PlayerModel::LevelRewardObtained(const LevelModel& levelModel) {
  if (!levelModel.HasReward()) return;
  if (auto record = FinishedLevel(levelModel.Level())) record->RewardObtained = true;
}

bool PlayerModel::IsLevelRewardObtained(int32_t level) {
  auto record = FinishedLevel(level);
  return record && record->RewardObtained;
}

// Bonus words.

int32_t PlayerModel::BonusWordsAmountAt(int32_t claim) const {
  return Clamped(_bonusWordsProgressionList, claim, kBonusWordsProgressionGlobal);
}

int32_t PlayerModel::BonusWordsRewardAmount() const {
  return Clamped(_bonusWordsRewardsList, _bonusWordsProgression, kBonusWordsRewardsGlobal);
}

bool PlayerModel::IsBonusWordFullfilled() const {
  return _resources->Get(Type::BONUS_WORD) >= static_cast<int64_t>(BonusWordsAmountToChange());
}

bool PlayerModel::ClaimBonusWords(IBoardTrackingInfoHelper* baseBoard) {
  int64_t amount = BonusWordsAmountToChange();
  if (!QPResourcesUtils::ModifyResourceTracked(*this, Type::BONUS_WORD, -amount, baseBoard, "bonus_words", "",
                                               ""))
    return false;
  ++_bonusWordsProgression;
  return true;
}

bool PlayerModel::IsStickerReadyToUnlock(const StickerModel& sticker) const {
  return _resources->Get(Type::STAR) >= static_cast<int64_t>(sticker.Cost);
}

// Store.

void PlayerModel::OnPurchaseComplete(const ResourcePool& reward, const std::string& packId) {
  if (!_productDataProvider) _productDataProvider = RootServices::TryResolve<IGameProductProvider>();
  if (_productDataProvider) {
    for (const auto& product : _productDataProvider->ProductData()) {
      if (product.Product.Id != packId) continue;
      auto offer = std::dynamic_pointer_cast<OfferItemDisplayData>(product.DisplayData);
      if (offer && offer->OneTime) _oneTimeOffersBought.push_back(offer->OfferId);
      break;
    }
  }
  QPResourcesUtils::GiveRewardOrPayCost(*this, reward, true, nullptr, "store", packId, "", false);
}

void PlayerModel::ClearStoreOffers(const std::vector<::ProductData>& data,
                                   std::vector<::ProductData>& list) const {
  std::string removeAdsPack =
      _adsReminderConfigProvider ? _adsReminderConfigProvider->ShopOfferId() : std::string();
  for (const auto& product : data) {
    if (!product.DisplayData) continue;
    bool keep = false;
    switch (product.DisplayData->ProductType) {
      case StoreProductType::STORE_ITEM:
        keep = true;
        break;
      case StoreProductType::OFFER_ITEM: {
        auto offer = std::dynamic_pointer_cast<OfferItemDisplayData>(product.DisplayData);
        keep = !(offer && offer->OneTime &&
                 std::find(_oneTimeOffersBought.begin(), _oneTimeOffersBought.end(), offer->OfferId) !=
                     _oneTimeOffersBought.end());
        break;
      }
      case StoreProductType::TIMED_OFFER_ITEM:
        keep = std::dynamic_pointer_cast<TimedOfferItemDisplayData>(product.DisplayData) && _offerManager &&
               _offerManager->HasRunningOffer(product.Product.Id);
        break;
      default:
        keep = false;
    }
    if (keep && !removeAdsPack.empty() && product.Product.Id == removeAdsPack &&
        _resources->Get(Type::NO_ADS) > 0)
      keep = false;
    if (keep) list.push_back(product);
  }
}

int32_t PlayerModel::GetOneTimeOffersAvailable() const {
  if (!_productDataProvider) return 0;
  int32_t count = 0;
  for (const auto& product : _productDataProvider->ProductData()) {
    if (!product.DisplayData || product.DisplayData->ProductType != StoreProductType::OFFER_ITEM) continue;
    auto offer = std::dynamic_pointer_cast<OfferItemDisplayData>(product.DisplayData);
    if (offer && std::find(_oneTimeOffersBought.begin(), _oneTimeOffersBought.end(), offer->OfferId) ==
                     _oneTimeOffersBought.end())
      ++count;
  }
  return count;
}

// Rescue collection.

bool PlayerModel::HasAnimalInProgress() const {
  return _savingAnimal && !IsBlank(_savingAnimal->AnimalId);
}

bool PlayerModel::JustSavedAnimal() const {
  return _savingAnimal && _savingAnimal->LastSavingAnimal &&
         !_savingAnimal->LastSavingAnimal->LastAddedAnimalPieces.empty();
}

bool PlayerModel::EnoughLevelToRescueAnimal() {
  return HighestLevelNotCompleted() >= _languagesProgressionData->MaxLevel();
}

void PlayerModel::AddAnimalPieces() {
  if (!_savingAnimal || IsBlank(_savingAnimal->AnimalId)) return;
  auto animals = GetAnimalManager();
  int64_t points =
      _savingAnimal->AddAnimalPieces(animals ? animals->GetAnimalData(_savingAnimal->AnimalId) : nullptr);
  QPResourcesUtils::ModifyResource(*this, Type::TRAVEL_POINTS, points, false);
  if (!_dailyGoalProgress || !_dailyGoalProgress->DailyGoalInProgress()) return;
  const auto& goal = _dailyGoalProgress->CurrentDailyGoal();
  const auto* last = _savingAnimal->LastSavingAnimal.get();
  if (!goal || !last) return;
  if (goal->Type == DailyGoalType::COLLECT_ANIMAL_PIECE)
    _dailyGoalProgress->IncreaseDailyGoalProgress(DailyGoalType::COLLECT_ANIMAL_PIECE,
                                                  static_cast<int32_t>(last->LastAddedAnimalPieces.size()));
  else if (goal->Type == DailyGoalType::COMPLETE_ANIMAL && last->RescuedAnimal)
    _dailyGoalProgress->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_ANIMAL, 1);
}

bool PlayerModel::ShouldShowRegionWelcomePopup() {
  auto regions = GetRegionManager();
  if (!_savingAnimal || !regions) return false;
  auto region = _savingAnimal->GetCurrentRegion();
  return region && !regions->IsRegionHasProgress(region->Id);
}

bool PlayerModel::IsAnimalButtonUnlocked() {
  auto config = CurrentConfig();
  if (!config || !config->HasTutorialGlobal(_kMinLevelUnlockAnimalCollectionFtueKey)) return true;
  return HighestLevelNotCompleted() >=
         config->GetTutorialGlobal(_kMinLevelUnlockAnimalCollectionFtueKey)->AsValue()->ToInt();
}

void PlayerModel::SetupAnimalForFirstTimeUser(const std::shared_ptr<::RegionManager>& regionManager,
                                              const std::shared_ptr<::AnimalManager>& animalManager) {
  _savingAnimal = std::make_shared<::SavingAnimalModel>(regionManager, animalManager);
}

std::shared_ptr<::AnimalManager> PlayerModel::GetAnimalManager() {
  if (!_animalManager) _animalManager = RootServices::TryResolve<::AnimalManager>();
  return _animalManager;
}

std::shared_ptr<::RegionManager> PlayerModel::GetRegionManager() {
  if (!_regionManager) _regionManager = RootServices::TryResolve<::RegionManager>();
  return _regionManager;
}

// Daily goal.

std::shared_ptr<::DailyGoalManager> PlayerModel::ResolveDailyGoalManager() const {
  return _dailyGoalManager ? _dailyGoalManager : RootServices::TryResolve<::DailyGoalManager>();
}

bool PlayerModel::DailyGoalInProgress() const {
  return _dailyGoalProgress && _dailyGoalProgress->DailyGoalInProgress();
}

bool PlayerModel::CanStartNewDailyGoal() const {
  auto manager = ResolveDailyGoalManager();
  if (!manager || !manager->IsUnlocked() || !manager->Enabled()) return false;
  auto now = DateUtils::NowLocal();
  return now > now.Date() + manager->GetStartTime();
}

bool PlayerModel::StartNewDailyGoal() {
  if (_dailyGoalProgress || !CanStartNewDailyGoal()) return false;
  _dailyGoalProgress = std::make_shared<::DailyGoalProgressModel>(nullptr, ResolveDailyGoalManager(), this);
  return true;
}

// Plain fields.

void PlayerModel::SetSettings(std::shared_ptr<PlayerSettings> settings) {
  _settings = settings ? std::move(settings) : std::make_shared<PlayerSettings>();
}

void PlayerModel::SetRewardStackStates(std::shared_ptr<PlayerModelRewardStackStates> states) {
  _rewardStackStates = states ? std::move(states) : std::make_shared<PlayerModelRewardStackStates>();
}

void PlayerModel::AddLocallyUnlockedOffer(std::string_view offerId) {
  if (std::find(_locallyUnlockedOffers.begin(), _locallyUnlockedOffers.end(), offerId) ==
      _locallyUnlockedOffers.end())
    _locallyUnlockedOffers.emplace_back(offerId);
}

void PlayerModel::RemoveLocallyUnlockedOffer(std::string_view offerId) {
  std::erase_if(_locallyUnlockedOffers, [&](const std::string& id) { return id == offerId; });
}

std::string PlayerModel::ToString() const {
  int32_t level = _languagesProgressionData->GetLanguageStoredData(_campaignLanguage)->Level;
  return "[PlayerModel: Level=" + std::to_string(level) + ", Resources=" + _resources->ToString() +
         ", Goals=" + (_goals ? _goals->ToString() : std::string("Null")) +
         ", SavedLevel=" + (_savedLevel ? _savedLevel->ToString() : std::string("Null")) + "]";
}
