/*
 * Runs the player's set-up, level progress, saved level and level rewards. Progress calls look up
 * the record of _campaignLanguage in _languagesProgressionData, so the level number, random index
 * and finished levels all depend on the current language. Init fills the player's own fields, then
 * the sections, then the services if asked, and raises Initialized last. Setters touch _stamp,
 * which Revision() combines with the stamps of the profile, the wallet and the saved levels.
 */
#include "game/model/PlayerModel.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/ads-notifications/IAdsReminderConfigProvider.hpp"
#include "game/ads-notifications/PlayerVideoAdsData.hpp"
#include "game/board/BoardModel.hpp"
#include "game/map/LivesModel.hpp"
#include "game/model/CollectibleRemover.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IInfiniteLevelOrder.hpp"
#include "game/model/IPlayerProgressHooks.hpp"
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
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/progression/GoalsModel.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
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

// The public sections are declared before the private fields, so they are constructed while the
// wallet and the progression do not exist yet. A section's constructor may keep the reference to
// the player but must not use the player through it. The wallet and progression are created here
// so that accessors which dereference them work before Init.
PlayerModel::PlayerModel()
    : Store(*this),
      BonusWords(*this),
      Stickers(*this),
      Features(*this),
      _resources(std::make_shared<ResourcePool>()),
      _goals(std::make_shared<GoalsModel>()),
      _languagesProgressionData(std::make_shared<::LanguagesProgressionData>()) {}

PlayerModel::~PlayerModel() = default;

// The name, saved level, language and progression are moved out of `d` before it goes to the
// sections, so a section must not look for them there.
PlayerModel& PlayerModel::Init(InitData d) {
  _name = std::move(d.Name);
  if (d.Resources) _resources->CopyResources(*d.Resources);
  _savedLevel = std::move(d.SavedLevel);
  _campaignLanguage = std::move(d.CampaignLanguage);
  // Must not stay null: the progress methods dereference it without a check.
  _languagesProgressionData = d.LanguagesProgressionData ? std::move(d.LanguagesProgressionData)
                                                         : std::make_shared<::LanguagesProgressionData>();
  Profile.Init(d);
  Display = PlayerDisplayState{d.MustDisplayMultiPlayerUnlockAnimation, d.MustDisplayDailyUnlockAnimation,
                               d.MustDisplayCollectionUnlockAnimation, d.CurrentRandomBackgroundIndex,
                               d.CurrentRandomBackgroundCount};
  Store.Init(d);
  BonusWords.SetBonusWordsProgression(d.BonusWordsProgression);
  Stickers.Init(d.LastStickerUnlocked);
  // Called before Features.Init, so a hook sees the new progress and store, but the feature
  // sub-models are still those from before this Init.
  TellSections(&IPlayerProgressHooks::OnPlayerInit);
  Features.Init(d);
  if (d.InitServices) InitServiceDependencies();
  // Touched before the event, so a listener sees the finished state and the new revision.
  _stamp.Touch();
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
  return Init(std::move(d));
}

// Null progression means progress starts empty, whatever `level` says.
PlayerModel& PlayerModel::Init(int32_t level, const std::shared_ptr<ResourcePool>& resources) {
  return Init(level, resources, nullptr, false, nullptr);
}

// With null resources the wallet keeps the contents it had before the call.
PlayerModel& PlayerModel::Init(int32_t level, const std::shared_ptr<::LivesModel>& livesModel) {
  return Init(level, nullptr, livesModel, false, nullptr);
}

// The sections are told last, when the store's services, the level order and the bonus-word steps
// are already in place.
void PlayerModel::InitServiceDependencies() {
  Store.ResolveServices();
  // The player is bound before the modes' services, so it finds the level order when they are ready.
  _infiniteContentManager = RootServices::TryResolve<IInfiniteLevelOrder>();
  auto game = RootServices::TryResolve<GameModel>();
  // Without a bound game, LoadSteps receives null. The local handle keeps the configuration alive
  // during the call.
  auto config = game ? game->Config() : nullptr;
  BonusWords.LoadSteps(config.get());
  TellSections(&IPlayerProgressHooks::OnServicesGiven);
}

void PlayerModel::TellSections(void (IPlayerProgressHooks::*step)()) {
  // A copy: a section told may register another.
  const std::vector<std::shared_ptr<IPlayerSection>> sections = Sections.All();
  // Sections that do not implement the hooks are skipped. One registered during the loop is not
  // told of this step, as the copy does not contain it.
  for (const auto& section : sections)
    if (auto* hooks = dynamic_cast<IPlayerProgressHooks*>(section.get())) (hooks->*step)();
}

// The goals are disposed but not released, so Goals() still returns the object.
void PlayerModel::Dispose() {
  _savedLevel = nullptr;
  if (_goals) _goals->Dispose();
}

// Progress.

int32_t PlayerModel::HighestLevelNotCompleted() {
  return _languagesProgressionData->GetLanguageStoredData(_campaignLanguage)->Level;
}

// Raises OnLevelChanged even when the number stays the same.
void PlayerModel::SetHighestLevelNotCompleted(int32_t level) {
  _languagesProgressionData->GetLanguageStoredData(_campaignLanguage)->Level = level;
  _stamp.Touch();
  OnLevelChanged.Raise();
}

int32_t PlayerModel::NextRandomLevelIndex() {
  return _languagesProgressionData->GetLanguageStoredData(_campaignLanguage)->NextRandomLevelIndex;
}

void PlayerModel::SetNextRandomLevelIndex(int32_t index) {
  _languagesProgressionData->GetLanguageStoredData(_campaignLanguage)->NextRandomLevelIndex = index;
  _stamp.Touch();
}

// Returns a strong handle, so the order cannot go away while the caller uses it. When none is
// bound yet the result is null, and the next call tries again.
std::shared_ptr<IInfiniteLevelOrder> PlayerModel::InfiniteContent() {
  std::shared_ptr<IInfiniteLevelOrder> manager = _infiniteContentManager.lock();
  if (!manager) {
    // Held weakly: a restart's new root binds a new order.
    manager = RootServices::TryResolve<IInfiniteLevelOrder>();
    _infiniteContentManager = manager;
  }
  return manager;
}

int32_t PlayerModel::NextRandomLevel() {
  std::shared_ptr<IInfiniteLevelOrder> manager = InfiniteContent();
  if (!manager) return LevelModel::kInvalidLevelNumber;
  return manager->GetLevelId(_campaignLanguage, NextRandomLevelIndex());
}

std::map<int32_t, std::shared_ptr<FinishedLevelModel>>& PlayerModel::FinishedLevelsData() {
  return _languagesProgressionData->GetLanguageStoredData(_campaignLanguage)->FinishedLevelsData;
}

// With 7 as the highest level not completed, completing 7 moves it to 8, while replaying 3 leaves
// it at 7. The first hook can still read the old number and the second reads the new one; both run
// before the saved level is dropped.
void PlayerModel::LevelCompleted(int32_t level) {
  TellSections(&IPlayerProgressHooks::OnLevelCompleting);
  int32_t highest = HighestLevelNotCompleted();
  SetHighestLevelNotCompleted(level == highest ? highest + 1 : highest);
  TellSections(&IPlayerProgressHooks::OnLevelCompleted);
  _savedLevel = nullptr;
  _stamp.Touch();
}

// Does not tell the sections or raise OnLevelChanged. Without a level order the index stays where
// it is, but the saved level is dropped all the same.
void PlayerModel::RandomLevelCompleted() {
  std::shared_ptr<IInfiniteLevelOrder> manager = InfiniteContent();
  int32_t index = NextRandomLevelIndex();
  SetNextRandomLevelIndex(manager ? manager->GetNextIndex(_campaignLanguage, index) : index);
  _savedLevel = nullptr;
  _stamp.Touch();
}

// Only the lookup key changes. The former language's progress stays stored and is found again on
// switching back.
void PlayerModel::SetCampaignLanguage(std::string language) {
  _campaignLanguage = std::move(language);
  _savedLevel = nullptr;
  if (const auto& daily = Features.GetPlayerDailyPuzzleModel()) daily->SetSavedDailyPuzzle(nullptr);
  _stamp.Touch();
  OnCampaignLanguageChanged.Raise();
}

// Touching the stamp matters here: the dropped level may have held the newest stamp, and
// Revision() no longer counts it.
void PlayerModel::DeleteSavedLevel() {
  _savedLevel = nullptr;
  _stamp.Touch();
}

// Level in progress and finished levels.

void PlayerModel::LoadSavedLevel(const LevelModel& level, const TileBoard& board,
                                 std::vector<std::string>& wordsFound) {
  // A save of level 12 with model index 3 is resumed only when both numbers match; level 12 with
  // index 4 starts a new save.
  auto current = _savedLevel;
  _savedLevel = SetupSavedLevelData(current, level, board, wordsFound, [&current, &level] {
    return !current || current->Level != level.Level() || current->LevelModelIndex != level.LevelModelIndex();
  });
}

std::shared_ptr<SavedLevelModel> PlayerModel::SetupSavedLevelData(
    const std::shared_ptr<SavedLevelModel>& currentData, const LevelModel& level, const TileBoard& board,
    std::vector<std::string>& wordsFound, const std::function<bool()>& createNewCondition) {
  std::shared_ptr<SavedLevelModel> result;
  // The condition runs first, even when currentData is null, so it must cope with null. An empty
  // function means any existing data is resumed. The result is returned without being stored,
  // which is left to the caller.
  if ((createNewCondition && createNewCondition()) || !currentData) {
    result = CreateNewSavedLevelData(level);
    result->NewlyCreated = true;
  } else {
    // Only a resumed level passes wordsFound on; for a new one the list stays as the caller gave
    // it.
    currentData->LoadBoardState(board, wordsFound, level);
    result = currentData;
    result->NewlyCreated = false;
  }
  result->Playing = true;
  // A negative count from a damaged save would make the wallet throw on entering the level.
  QPResourcesUtils::SetResource(*this, Type::CURRENT_LEVEL_TRAVEL_POINTS,
                                std::max<int64_t>(result->TravelPoints, 0));
  _stamp.Touch();
  return result;
}

std::shared_ptr<SavedLevelModel> PlayerModel::CreateNewSavedLevelData(const LevelModel& level) {
  return std::make_shared<SavedLevelModel>(level);
}

std::shared_ptr<FinishedLevelModel> PlayerModel::LoadFinishedLevelsData(const TileBoard& board,
                                                                        const LevelModel& level) {
  // A reference to the current language's own map, so the record added below is stored at once.
  auto& records = FinishedLevelsData();
  // An entry holding null counts as missing and is replaced by a new record.
  if (auto it = records.find(level.Level()); it != records.end() && it->second) {
    it->second->LoadObtainedRewards(board, level);
    return it->second;
  }
  // A board without rows makes a record of 0 rows and 0 columns.
  int32_t rows = static_cast<int32_t>(board.size());
  // The first row gives the width, so rows are taken to be equally long.
  int32_t columns = board.empty() ? 0 : static_cast<int32_t>(board.front().size());
  auto record = std::make_shared<FinishedLevelModel>(rows, columns, level.LevelModelIndex());
  records[level.Level()] = record;
  _stamp.Touch();
  return record;
}

// Level rewards.

std::shared_ptr<FinishedLevelModel> PlayerModel::FinishedLevel(int32_t level) {
  auto& records = FinishedLevelsData();
  // find() is used because operator[] would add a null record for each level asked about.
  auto it = records.find(level);
  return it == records.end() ? nullptr : it->second;
}

// Take a level already rewarded in another language but not in this one. With GiveInEachCampaign
// it still has its reward here; without it, the reward counts as given once a language has
// obtained it.
bool PlayerModel::LevelHasReward(const LevelModelShared& levelModel) {
  if (!levelModel.HasReward()) return false;
  auto record = FinishedLevel(levelModel.Level);
  bool notObtainedHere = !record || !record->RewardObtained;
  if (levelModel.GiveInEachCampaign && notObtainedHere) return true;
  return !_languagesProgressionData->GotRewardInAnyLanguage(levelModel.Level);
}

// Needs the puzzle's finished record to exist already: no record means no reward, and neither does
// a repeated puzzle have one.
bool PlayerModel::LevelHasReward(const DailyPuzzleModel& dailyPuzzle) const {
  const auto& daily = Features.GetPlayerDailyPuzzleModel();
  if (!daily) return false;
  auto record = daily->GetFinishedDailyPuzzleModel(dailyPuzzle.DateId());
  return record && !record->Repeating;
}

// Without a finished record nothing is marked, so LoadFinishedLevelsData must have made one for
// this level first.
void PlayerModel::LevelRewardObtained(const LevelModel& levelModel) {
  if (!levelModel.HasReward()) return;
  if (auto record = FinishedLevel(levelModel.Level())) {
    record->RewardObtained = true;
    _stamp.Touch();
  }
}

bool PlayerModel::IsLevelRewardObtained(int32_t level) {
  auto record = FinishedLevel(level);
  return record && record->RewardObtained;
}

// Takes the newest of the separate stamps. The saved level and the saved daily puzzle's level
// carry their own, so play on either board shows up without the player being touched.
uint64_t PlayerModel::Revision() const {
  uint64_t newest = std::max({_stamp.Value(), Profile.ChangeStampValue(), _resources->ChangeStampValue()});
  if (_savedLevel) newest = std::max(newest, _savedLevel->ChangeStampValue());
  if (const auto& daily = Features.GetPlayerDailyPuzzleModel()) {
    newest = std::max(newest, daily->ChangeStampValue());
    if (const auto& saved = daily->SavedDailyPuzzle(); saved && saved->SavedLevel)
      newest = std::max(newest, saved->SavedLevel->ChangeStampValue());
  }
  return newest;
}

std::string PlayerModel::ToString() const {
  int32_t level = _languagesProgressionData->GetLanguageStoredData(_campaignLanguage)->Level;
  return "[PlayerModel: Level=" + std::to_string(level) + ", Resources=" + _resources->ToString() +
         ", Goals=" + (_goals ? _goals->ToString() : std::string("Null")) +
         ", SavedLevel=" + (_savedLevel ? _savedLevel->ToString() : std::string("Null")) + "]";
}

// Null until the achievements section is registered, so callers must check.
PlayerAchievementsModel* PlayerModel::AchievementsModel() const {
  return Section<PlayerAchievementsModel>();
}
