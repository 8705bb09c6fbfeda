/*
 * Runs the trivia event's progress from schedule events to drawn questions. Once the game is
 * loaded it subscribes to the schedule manager; a schedule start shuffles the question orders and
 * builds the milestones manager, and a new schedule clears the saved progress. Bucket and question
 * tabs are looked up through the active schedule's language entry, while the bucket index and the
 * cursor of each difficulty live in the storage. Finishing a bucket moves that index on until it
 * equals the tab's count, after which no questions are generated.
 */
#include "game/features/TriviaBucketManager.hpp"

#include <algorithm>
#include <string>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/IPlayerCampaignLanguage.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/PlayerModel.hpp"

using Lanternfold::Base::Log;

void TriviaBucketManager::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<TriviaBucketManager>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  // Each dependency may be absent, which is why the methods below test these pointers before use.
  d.Field(&TriviaBucketManager::_model, OptionalDependency());
  d.Field(&TriviaBucketManager::_activeModel, OptionalDependency());
  d.Field(&TriviaBucketManager::_storage, OptionalDependency());
  d.Field(&TriviaBucketManager::_scheduleManager, OptionalDependency());
  d.Field(&TriviaBucketManager::_appEvents, OptionalDependency());
  d.Initializer(&TriviaBucketManager::OnDependencyReady);
}

void TriviaBucketManager::OnDependencyReady() {
  if (!_appEvents) return;
  using Lanternfold::AppEvents::IAppEvents;
  // The callbacks capture a raw this; the guard ties them to _life, which the destructor revokes.
  _loadedHook = Lanternfold::AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWasLoaded, 0,
                                                      _life.Guard(), [this] { OnGameLoaded(); });
  _restartHook = Lanternfold::AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWillRestart, 0,
                                                       _life.Guard(), [this] { OnGameWillRestart(); });
}

void TriviaBucketManager::OnGameLoaded() {
  // Dropping the old subscriptions first keeps a repeated load from handling each schedule start
  // twice.
  _subscriptions.clear();
  if (!_scheduleManager) return;
  _subscriptions.push_back(_scheduleManager->ScheduleStarted.Subscribe(
      Engyn::Action<const SchedulePtr&, int32_t>::Bind(this, &TriviaBucketManager::OnScheduleStarted)));
  _subscriptions.push_back(_scheduleManager->NewScheduleStarted.Subscribe(
      Engyn::Action<const SchedulePtr&>::Bind(this, &TriviaBucketManager::OnNewScheduleStarted)));
}

void TriviaBucketManager::OnScheduleStarted(const SchedulePtr&, int32_t) {
  InitElements();
}

void TriviaBucketManager::InitElements() {
  // Needs the active schedule's data in place, because the shuffle finds its question tab through
  // the active model.
  ShuffleLevels();
  std::vector<std::shared_ptr<FeatureMilestoneData>> milestones;
  if (_model && _activeModel)
    milestones = _model->FeatureMilestoneDataCollection->GetMilestones(_activeModel->Milestones);
  // Found at the schedule's start, as the campaign language is: the milestones' rewards go to
  // the player (none given to nobody).
  if (!_resources) _resources = Lanternfold::Dependency::Services::Find<IPlayerResources>();
  // Built anew at each schedule start, so a pointer taken earlier keeps the previous schedule's
  // milestones. It is given the storage's own milestone data, so what it counts is in the object
  // the storage holds; without a storage the count lives only in this manager.
  _milestonesManager = std::make_shared<::FeatureMilestonesManager>(
      kMilestonesSource, std::move(milestones),
      _storage ? _storage->MilestoneStorageData : std::make_shared<FeatureMilestoneStorageData>(),
      _resources);
}

void TriviaBucketManager::StartNewProgress() {
  if (!_storage) return;
  // Cleared in place rather than replaced, so a milestones manager already holding this data sees
  // the reset.
  _storage->MilestoneStorageData->Clear();
  _storage->CleanLevelIndex();
}

std::string TriviaBucketManager::CampaignLanguage() const {
  // Found at first use: the player model, resolved while the installers initialise, would reach
  // the login's services before they are bound.
  if (!_playerModel) _playerModel = Lanternfold::Dependency::Services::Find<PlayerModel>();
  return _playerModel ? _playerModel->CampaignLanguage() : std::string();
}

// The result points into the active model's map: use it at once and don't keep it across a
// schedule change.
const TriviaLevelsLanguageInfo* TriviaBucketManager::ActiveLevelsLanguageInfo() const {
  if (!_activeModel) return nullptr;
  const auto& info = _activeModel->LevelsInfo;
  if (auto found = info.find(CampaignLanguage()); found != info.end()) return &found->second;
  if (auto found = info.find(kFallbackLanguage); found != info.end()) return &found->second;
  const void* row = _activeModel->Row().get();
  // The row's address serves only as an identity and is never dereferenced. Without a row nothing
  // is logged.
  if (row && row != _reportedRow) {
    _reportedRow = row;
    Log::e("The trivia schedule has no \"levels_info\" for the campaign language " + CampaignLanguage() +
           " nor for \"en\"; no question can be played");
  }
  return nullptr;
}

std::string TriviaBucketManager::ActiveBucketId() const {
  const TriviaLevelsLanguageInfo* info = ActiveLevelsLanguageInfo();
  return info ? info->BucketConfigId : std::string();
}

std::string TriviaBucketManager::ActiveLevelsId() const {
  const TriviaLevelsLanguageInfo* info = ActiveLevelsLanguageInfo();
  return info ? info->LevelsConfigId : std::string();
}

std::shared_ptr<TriviaBucketCollection> TriviaBucketManager::ActiveBucketCollection() const {
  const TriviaLevelsLanguageInfo* info = ActiveLevelsLanguageInfo();
  return info && _model ? _model->GetBucketCollection(info->BucketConfigId) : nullptr;
}

std::shared_ptr<TriviaLevelModelCollection> TriviaBucketManager::ActiveLevelsCollection() const {
  const TriviaLevelsLanguageInfo* info = ActiveLevelsLanguageInfo();
  return info && _model ? _model->GetLevelsCollection(info->LevelsConfigId) : nullptr;
}

std::shared_ptr<TriviaBucket> TriviaBucketManager::ActiveBucket() const {
  auto buckets = ActiveBucketCollection();
  return buckets ? buckets->GetBucket(BucketIndex()) : nullptr;
}

// The index equals the count once all buckets are done: with 5 buckets, index 4 is the last
// playable one and 5 is the end. A loaded but empty tab is at its end from the start.
bool TriviaBucketManager::ReachedMaxBucket() const {
  auto buckets = ActiveBucketCollection();
  return buckets && BucketIndex() >= buckets->Count();
}

int32_t TriviaBucketManager::NowSeed() {
  return static_cast<int32_t>(Lanternfold::Utils::TimeUtils::Timestamp());
}

void TriviaBucketManager::ShuffleLevels() {
  if (ReachedMaxBucket() || !_storage) return;
  auto levels = ActiveLevelsCollection();
  if (!levels) return;
  const int32_t seed = NowSeed();
  // The order is shuffled with the cursor's seed, not directly with the current time, so the
  // cursor's index keeps pointing into the order it was counted in.
  for (int32_t difficulty : levels->GetDifficulties())
    levels->Shuffle(difficulty, _storage->GetLevelIndexForDifficulty(difficulty, seed).Seed);
}

std::shared_ptr<TriviaLevelModel> TriviaBucketManager::GenerateLevelWithDifficulty(int32_t difficulty) {
  auto levels = ActiveLevelsCollection();
  if (!levels || !_storage) return nullptr;
  // A reference into the storage: the changes to seed and index below are made to the stored
  // cursor itself.
  TriviaLevelIndexInfo& cursor = _storage->GetLevelIndexForDifficulty(difficulty, NowSeed());
  std::shared_ptr<TriviaLevelModel> question;
  // A failed lookup in a difficulty that does have questions means the order is used up. With 3
  // questions, index 3 fails; the order is reshuffled, the question at index 0 is returned and the
  // cursor ends at 1.
  if (!levels->TryGetLevel(cursor.Difficulty, cursor.Index, question) &&
      levels->HasDifficulty(cursor.Difficulty)) {
    cursor.Seed = NowSeed();
    cursor.Index = 0;
    levels->Shuffle(cursor.Difficulty, cursor.Seed);
    levels->TryGetLevel(cursor.Difficulty, cursor.Index, question);
  }
  // The index stops at INT32_MAX, as a signed increment past it would be undefined.
  if (cursor.Index < INT32_MAX) ++cursor.Index;
  return question;
}

std::vector<std::shared_ptr<TriviaLevelModel>> TriviaBucketManager::GenerateLevelsForActiveBucket() {
  std::vector<std::shared_ptr<TriviaLevelModel>> run;
  if (ReachedMaxBucket()) return run;
  auto bucket = ActiveBucket();
  if (!bucket) return run;
  std::vector<int32_t> skipped;
  // A difficulty listed twice draws twice, and the advancing cursor moves the second draw to the
  // next place in the order.
  for (int32_t difficulty : bucket->LevelDifficulties) {
    if (auto question = GenerateLevelWithDifficulty(difficulty))
      run.push_back(std::move(question));
    else
      skipped.push_back(difficulty);
  }
  // Collected over the whole bucket, so one run logs one line, with skipped 3 and 5 shown as "3,
  // 5".
  if (!skipped.empty()) {
    std::string list;
    for (int32_t difficulty : skipped) list += (list.empty() ? "" : ", ") + std::to_string(difficulty);
    Log::e("The trivia bucket " + bucket->Id + " asks for difficulties without a question (" + list +
           ") and the question tab " + ActiveLevelsId() + " has none of difficulty 1; they are left out");
  }
  return run;
}

void TriviaBucketManager::IncreaseBucketIndex() {
  if (!_storage) return;
  // Only one branch counts the bucket; whichever ran, the index is read back from the storage
  // below.
  if (_milestonesManager)
    _milestonesManager->IncreaseMilestoneCount();
  else if (_storage->BucketIndex() < INT32_MAX)
    _storage->SetBucketIndex(_storage->BucketIndex() + 1);
  auto buckets = ActiveBucketCollection();
  const int32_t max = buckets ? buckets->Count() : 0;
  // With 5 buckets, a step from 4 gives 5, which ends the event's questions, and a further step to
  // 6 is brought back to 5.
  _storage->SetBucketIndex(std::clamp(_storage->BucketIndex(), 0, max));
}
