/*
 * Carries the player's state into PlayerModel::Init, which takes it by value, moves some fields
 * into the player and passes the same object on to its sections. A field left at its default is
 * valid input: the shorter Init overloads set a few fields and leave the rest empty, null, zero or
 * false. The sub-models are only declared here, because a shared_ptr member does not need the
 * complete type.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/model/GameType.hpp"

namespace Lanternfold::Tutorial {
class TutorialPlayerModel;
}

class CollectibleRemover;
class InboxHistoryData;
class InviteHistoryModel;
class LanguagesProgressionData;
class LivesModel;
class PlayerDailyPuzzleModel;
class PlayerLinks;
class PlayerModelRewardStackStates;
class PlayerSettings;
class PlayerStatistics;
class PlayerVideoAdsData;
class ResourcePool;
class SavedLevelModel;
class SpinningWheelPlayerModel;
class StoreHistory;
class TutorialPopupsHistoryModel;

// Everything the player's full Init replaces, by name; each section of the player takes its part.
struct PlayerInitData {
  using GameTypeTimestamps = std::vector<std::pair<GameType, int64_t>>;

  std::string Name;
  // Copied into the wallet the player already has; null leaves that wallet as it was.
  std::shared_ptr<ResourcePool> Resources;
  // The leading :: is needed where a member has the name of its type, since the member hides the
  // type inside the struct.
  std::shared_ptr<::PlayerSettings> PlayerSettings;
  std::shared_ptr<::PlayerVideoAdsData> PlayerVideosAdsData;
  std::shared_ptr<::LivesModel> LivesModel;
  std::shared_ptr<SavedLevelModel> SavedLevel;
  std::string CampaignLanguage;
  // Null makes Init start with a new, empty progression.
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
  std::shared_ptr<::CollectibleRemover> CollectibleRemover;
  GameTypeTimestamps LastPlayedGameTypeTimestamp;
  std::shared_ptr<Lanternfold::Tutorial::TutorialPlayerModel> TutorialPlayerModel;
  std::shared_ptr<::PlayerDailyPuzzleModel> PlayerDailyPuzzleModel;
  int32_t GDPRVersion = 0;
  // When false, Init skips InitServiceDependencies().
  bool InitServices = false;
  // False here, whereas the shorter Init overloads set the three animation flags to true.
  bool MustDisplayMultiPlayerUnlockAnimation = false;
  bool MustDisplayDailyUnlockAnimation = false;
  bool MustDisplayCollectionUnlockAnimation = false;
  // An insertion-ordered set.
  std::vector<std::string> LocallyEnabledOffers;
  int32_t CurrentRandomBackgroundIndex = 0;
  int32_t CurrentRandomBackgroundCount = 0;
};
