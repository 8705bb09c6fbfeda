/*
 * Holds the data of one trivia occurrence: which tabs each language plays, the price of
 * continuing, the video settings, the tutorial and the milestone ids. The fields are public and
 * have usable starting values, so they can be read before a row arrives. SetConfig later
 * overwrites them in place, and readers should therefore fetch them again after a new row.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "game/features/FeatureActiveEvent.hpp"
#include "game/model/ResourcePool.hpp"

class TriviaFeature;

// Which bucket tab and which question tab a campaign language plays.
class TriviaLevelsLanguageInfo {
 public:
  // The only way to build an entry, as there is no default constructor. LevelsInfo therefore can't
  // be used with operator[]; look a language up with find.
  TriviaLevelsLanguageInfo(std::string language, std::string bucketConfigId, std::string levelsConfigId)
      : Language(std::move(language)),
        BucketConfigId(std::move(bucketConfigId)),
        LevelsConfigId(std::move(levelsConfigId)) {}

  // Repeats the key under which LevelsInfo holds this entry, so the entry can be passed on alone.
  std::string Language;
  // A tab name rather than the tab itself. TriviaFeatureModel holds the loaded collections by tab
  // name and returns none for a tab that was not loaded.
  std::string BucketConfigId;
  std::string LevelsConfigId;
};

// The running schedule's trivia data, re-read from every row handed over.
class TriviaFeatureActiveEventModel : public FeatureActiveEventModel<TriviaFeature> {
 public:
  static constexpr const char* KLevelsInfo = "levels_info";
  static constexpr const char* KBucket = "bucket";
  static constexpr const char* KLevels = "levels";
  static constexpr const char* KCostContinue = "cost_continue";
  static constexpr const char* kRetryVideosPerQuestionAllowed = "retry_videos_per_question_allowed";
  static constexpr const char* kInterstitialVideosBetweenQuestions = "interstitial_videos_between_questions";
  static constexpr const char* KSpinningWheelId = "spinning_wheel_id";
  static constexpr const char* KTutorialTitles = "tutorial_titles_tid";
  static constexpr const char* KTutorialDescriptions = "tutorial_desc_tid";
  static constexpr const char* KTutorialTitle = "tutorial_title_tid";
  static constexpr const char* KTutorialImages = "tutorial_images";
  static constexpr const char* KMilestones = "milestones";

  // Empty until the first row.
  std::map<std::string, TriviaLevelsLanguageInfo> LevelsInfo;
  ResourcePool CostContinue;
  int32_t RetryVideosPerQuestionAllowed = 0;
  int32_t SpinningWheelId = 0;
  bool PlayInterstitialBetweenQuestions = false;
  // Starts as an empty list, not null, so it can be walked before the first row. Each row puts a
  // new list here, and a handle taken earlier goes on pointing to the old one. The two lists below
  // behave alike.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> TidTutorialTitles =
      Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrList>();
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> TidTutorialDescriptions =
      Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrList>();
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> TutorialImages =
      Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrList>();
  std::string TutorialMainTitleTid;
  // Ids in the order of the row; a repeated id is kept.
  std::vector<int32_t> Milestones;

 protected:
  // A missing key reads empty; a negative price throws ResourceException.
  void SetConfig(const AttrDic& featureConfig) override;
};
