/*
 * Declares the trivia event as the feature framework sees it: a model holding the parsed table,
 * the feature that owns the unlock rule, and the classes that close the framework's templates over
 * TriviaFeature. Injection fills the model pointers, and the Base... overrides then hand those
 * objects to the framework as references. The model is refilled through SetConfig and read through
 * its getters and public fields. Code that needs a bucket or question tab asks the model for it by
 * name.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/features/Feature.hpp"
#include "game/features/FeatureActiveEvent.hpp"
#include "game/features/FeatureIconModel.hpp"
#include "game/features/FeatureMilestoneDataCollection.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/FeatureScheduleModel.hpp"
#include "game/features/FeatureStorageManager.hpp"
#include "game/features/FeatureTutorialComponent.hpp"
#include "game/features/TriviaBucket.hpp"
#include "game/features/TriviaLevelModel.hpp"

class IPlayerCampaignLanguage;
// Declared ahead because the two classes need each other: the model names the feature as its
// template argument, and the feature holds the model.
class TriviaFeature;

// The trivia event's table "feature_trivia": its bucket and question tabs, milestones, languages
// and timer settings, refilled at every parse.
class TriviaFeatureModel : public FeatureModel<TriviaFeature> {
 public:
  static constexpr const char* kBucketsToLoadKey = "buckets_to_load";
  static constexpr const char* kLevelsToLoadKey = "levels_to_load";
  // Looked up in the table itself; the other keys here are looked up in its globals.
  static constexpr const char* kMilestonesKey = "milestones";
  static constexpr const char* kAllowedLanguagesKey = "allowed_languages";
  static constexpr const char* kTimeLeftRedSecondsKey = "time_left_red_seconds";
  static constexpr const char* kTimeLeftWarningSfxSecondsKey = "time_left_warning_sfx_seconds";
  // Serves twice: as the field's value until the first parse, and as the default passed along when
  // the global is read. The warning sound's default below works the same way.
  static constexpr int32_t kDefaultTimeLeftRedSeconds = 10;
  static constexpr int32_t kDefaultTimeLeftWarningSfxSeconds = 5;

  // None for a tab that was not loaded.
  std::shared_ptr<TriviaBucketCollection> GetBucketCollection(const std::string& id) const;
  // The pointer is shared, not a copy, so a Shuffle through one holder changes the order that all
  // holders see. A collection taken before a new parse stays alive with its holder, but is no
  // longer the one returned here.
  std::shared_ptr<TriviaLevelModelCollection> GetLevelsCollection(const std::string& id) const;

  // The leading :: is needed to name the class, since the member has the same name. The field
  // starts with a default object, so it can be read before the first parse without meeting null.
  std::shared_ptr<::FeatureMilestoneDataCollection> FeatureMilestoneDataCollection =
      std::make_shared<::FeatureMilestoneDataCollection>();
  // Empty: every language.
  std::set<std::string> AllowedLanguages;
  int32_t TimeLeftRedSeconds = kDefaultTimeLeftRedSeconds;
  int32_t TimeLeftWarningSfxSeconds = kDefaultTimeLeftWarningSfxSeconds;

 protected:
  // A missing "milestones" tab or "allowed_languages" global throws KeyNotFoundError; a listed
  // name without a tab is skipped, a name listed twice throws ArgumentError.
  void SetConfig(const AttrDic& featureConfig, const AttrDic& featureConfigGlobals) override;

 private:
  // Keyed by the tab's name in the table, which is also the text written in the global list. A
  // listed name that has no tab gets no entry.
  std::map<std::string, std::shared_ptr<TriviaBucketCollection>> _triviaBucketCollection;
  std::map<std::string, std::shared_ptr<TriviaLevelModelCollection>> _levelModelCollection;
};

// The trivia event: unlocked only in the allowed campaign languages.
class TriviaFeature : public Feature<TriviaFeature> {
 public:
  static constexpr const char* kConfigTableName = "feature_trivia";

  // Describes the base's dependencies before its own. BaseFeatureModel dereferences _featureModel
  // without a null test, so it may be called only once injection has filled the field.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<TriviaFeature>& d) {
    d.Base<Feature<TriviaFeature>>();
    d.Field(&TriviaFeature::_featureModel, Lanternfold::Dependency::RequiredDependency());
  }

  std::string ConfigTableName() const override { return kConfigTableName; }
  FeatureModel<TriviaFeature>& BaseFeatureModel() const override { return *_featureModel; }
  bool IsUnlockedCustom() const override;

  // The test seam: the player's campaign language given rather than found at first use.
  void SetPlayer(std::shared_ptr<IPlayerCampaignLanguage> player) { _playerModel = std::move(player); }

 private:
  std::shared_ptr<TriviaFeatureModel> _featureModel;
  // Mutable because the const IsUnlockedCustom stores what it finds here. A player given through
  // SetPlayer is used as it is, and no search is made.
  mutable std::shared_ptr<IPlayerCampaignLanguage> _playerModel;
};

// Adds nothing to the template, but gives the trivia schedule a type of its own, which the
// schedule component below asks for in its field.
class TriviaFeatureScheduleModel : public FeatureScheduleModel<TriviaFeature> {};

// Supplies the framework's schedule component with the trivia schedule model. The model arrives by
// injection, so BaseScheduleModel must not be called before that.
class TriviaFeatureScheduleComponent : public FeatureComponentSchedule<TriviaFeature> {
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<TriviaFeatureScheduleComponent>& d) {
    d.Base<FeatureComponentSchedule<TriviaFeature>>();
    d.Field(&TriviaFeatureScheduleComponent::_scheduleModel, Lanternfold::Dependency::RequiredDependency());
  }
  FeatureScheduleModel<TriviaFeature>& BaseScheduleModel() const override { return *_scheduleModel; }

 private:
  std::shared_ptr<TriviaFeatureScheduleModel> _scheduleModel;
};

// Has no state of its own; its description only passes the descriptor on to the base, which needs
// it in the base's type.
class TriviaFeatureStorageComponent : public FeatureComponentStorage<TriviaFeature> {
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<TriviaFeatureStorageComponent>& d) {
    d.Base<FeatureComponentStorage<TriviaFeature>>();
  }
};

class TriviaFeatureActiveEventComponent : public FeatureComponentActiveEvent<TriviaFeature> {
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<TriviaFeatureActiveEventComponent>& d) {
    d.Base<FeatureComponentActiveEvent<TriviaFeature>>();
  }
};

class TriviaFeatureIconModel : public FeatureIconModel<TriviaFeature> {
 protected:
  // Empty because the trivia icon reads no extra data of its own; whatever the dictionary holds is
  // ignored.
  void SetCustomData(const AttrDic&) override {}
};

class TriviaTutorialComponent : public FeatureTutorialComponent<TriviaFeature> {};
