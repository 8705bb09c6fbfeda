#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/features/FeatureMilestoneStorageData.hpp"
#include "game/features/FeatureStorageManager.hpp"

class TriviaFeature;

// How far one difficulty's question order, shuffled with Seed, has been drawn.
struct TriviaLevelIndexInfo {
  int32_t Difficulty = 0;
  int32_t Seed = 0;
  int32_t Index = 0;
};

// The player's trivia section "trivia": the milestone progress (the completed buckets) and one
// question cursor per difficulty.
class TriviaFeatureStorageManager : public FeatureStorageManager<TriviaFeature> {
 public:
  static constexpr const char* kStorageKey = "trivia";
  static constexpr const char* KLevelIndexInfo = "level_index";
  static constexpr const char* KDifficulty = "difficulty";
  static constexpr const char* KSeed = "seed";
  static constexpr const char* KIndex = "index";

  std::string StorageKey() const override { return kStorageKey; }
  Lanternfold::Attributes::AttrPtr<AttrDic> CustomSerializeData() const override;
  // A malformed cursor is skipped with one error; two of one difficulty keep the later, with one
  // error; a negative index reads 0. None of it fails the player's parse.
  void CustomParseData(const AttrDic& data) override;

  // The difficulty's cursor, made at {difficulty, seed, 0} when there is none.
  TriviaLevelIndexInfo& GetLevelIndexForDifficulty(int32_t difficulty, int32_t seed);
  void CleanLevelIndex() { _levelIndexInfoByDifficulty.clear(); }
  const std::map<int32_t, TriviaLevelIndexInfo>& LevelIndexInfo() const {
    return _levelIndexInfoByDifficulty;
  }

  int32_t BucketIndex() const { return MilestoneStorageData->MilestonePoints; }
  void SetBucketIndex(int32_t index) { MilestoneStorageData->MilestonePoints = index; }

  // Made with the manager, never replaced: the milestones manager holds it.
  const std::shared_ptr<FeatureMilestoneStorageData> MilestoneStorageData =
      std::make_shared<FeatureMilestoneStorageData>();

 private:
  std::map<int32_t, TriviaLevelIndexInfo> _levelIndexInfoByDifficulty;
};
