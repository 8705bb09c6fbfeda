#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/features/FeatureMilestonesManager.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/TriviaFeature.hpp"
#include "game/features/TriviaFeatureActiveEventModel.hpp"
#include "game/features/TriviaFeatureStorageManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class IPlayerCampaignLanguage;
class IPlayerResources;

// The trivia event's progression: which bucket is active, the questions drawn for it, and the
// completed buckets as milestone points. Questions are drawn per difficulty from orders shuffled
// with the saved seeds, so a restart meets the same order.
class TriviaBucketManager : public Engyn::Object {
 public:
  using SchedulePtr = FeatureScheduleTracker::SchedulePtr;
  static constexpr const char* kFallbackLanguage = "en";
  static constexpr const char* kMilestonesSource = "trivia";

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<TriviaBucketManager>& d);

  TriviaBucketManager() = default;
  ~TriviaBucketManager() override { _life.Revoke(); }
  TriviaBucketManager(const TriviaBucketManager&) = delete;
  TriviaBucketManager& operator=(const TriviaBucketManager&) = delete;

  // The running schedule's entry for the campaign language, else for "en"; none (logged once per
  // schedule) when the schedule has neither.
  const TriviaLevelsLanguageInfo* ActiveLevelsLanguageInfo() const;
  std::string ActiveBucketId() const;
  std::string ActiveLevelsId() const;
  int32_t BucketIndex() const { return _storage ? _storage->BucketIndex() : 0; }
  // None when the active bucket tab was not loaded or every bucket is completed.
  std::shared_ptr<TriviaBucket> ActiveBucket() const;
  // False when the active bucket tab was not loaded.
  bool ReachedMaxBucket() const;
  // None until the first schedule start of the app's run.
  const std::shared_ptr<::FeatureMilestonesManager>& FeatureMilestonesManager() const {
    return _milestonesManager;
  }

  void ShuffleLevels();
  // One question per difficulty of the active bucket, in its order; a difficulty that gives none
  // is left out of the run, logged once.
  std::vector<std::shared_ptr<TriviaLevelModel>> GenerateLevelsForActiveBucket();
  // The difficulty's next question (none without a usable one), advancing its cursor; a used-up
  // order is reshuffled with a new seed and starts again.
  std::shared_ptr<TriviaLevelModel> GenerateLevelWithDifficulty(int32_t difficulty);
  // One more completed bucket, at most the active tab's count.
  void IncreaseBucketIndex();
  void StartNewProgress();

  // The test seam: the player's campaign language given rather than found at first use.
  void SetPlayer(std::shared_ptr<IPlayerCampaignLanguage> player) { _playerModel = std::move(player); }
  const Liveness& Life() const { return _life; }

 private:
  void OnDependencyReady();
  void OnGameLoaded();
  void OnGameWillRestart() { _subscriptions.clear(); }
  void OnScheduleStarted(const SchedulePtr& schedule, int32_t hash);
  void OnNewScheduleStarted(const SchedulePtr&) { StartNewProgress(); }
  void InitElements();
  std::string CampaignLanguage() const;
  std::shared_ptr<TriviaBucketCollection> ActiveBucketCollection() const;
  std::shared_ptr<TriviaLevelModelCollection> ActiveLevelsCollection() const;
  static int32_t NowSeed();

  std::shared_ptr<TriviaFeatureModel> _model;
  std::shared_ptr<TriviaFeatureActiveEventModel> _activeModel;
  std::shared_ptr<TriviaFeatureStorageManager> _storage;
  std::shared_ptr<FeatureScheduleManager<TriviaFeature>> _scheduleManager;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  mutable std::shared_ptr<IPlayerCampaignLanguage> _playerModel;
  std::shared_ptr<IPlayerResources> _resources;
  std::shared_ptr<::FeatureMilestonesManager> _milestonesManager;
  // The row whose missing language entry was reported, so it is reported once.
  mutable const void* _reportedRow = nullptr;
  std::vector<Engyn::Subscription> _subscriptions;
  Lanternfold::AppEvents::AppEventsHook _loadedHook;
  Lanternfold::AppEvents::AppEventsHook _restartHook;
  Liveness _life;
};
