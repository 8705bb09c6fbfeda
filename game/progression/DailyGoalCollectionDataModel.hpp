#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/TimeSpan.hpp"
#include "game/progression/DailyGoalDataModel.hpp"
#include "platform/engyn/core/Object.hpp"

// The table "daily_goal": the goal definitions of "daily_goal_v2" by id, in table order (a later
// definition of an id present is dropped), and the settings of "global" (a key's first row wins).
class DailyGoalCollectionDataModel : public Engyn::Object {
 public:
  static constexpr const char* kDailyGoalTable = "daily_goal";
  static constexpr const char* kDailyGoallist = "daily_goal_v2";
  static constexpr const char* kDailyGoalGlobal = "global";
  static constexpr const char* AttrKeyGlobalKey = "key";
  static constexpr const char* AttrKeyGlobalValue = "value";
  static constexpr const char* kUnlockLevel = "unlock_level";
  static constexpr const char* kStartTime = "start_time";
  static constexpr const char* kEnabled = "enabled";
  static constexpr const char* kEnableDoubleReward = "enable_double_reward";
  static constexpr const char* kToastFadeTime = "toast_fade_time";
  static constexpr const char* kToastFadeTimeWhenComplete = "toast_fade_time_when_complete";

  // No definitions and the feature off.
  DailyGoalCollectionDataModel() = default;
  // KeyNotFoundError without "unlock_level" or "start_time", FormatError for a "start_time" that is
  // no time span. `appVersion` is the app's short version, for the definitions' version bounds.
  DailyGoalCollectionDataModel(const Lanternfold::Attributes::AttrDic& data, std::string_view appVersion);

  // The configuration's table; without it the feature is off (logged), so the rest of the
  // configuration still loads.
  static std::shared_ptr<DailyGoalCollectionDataModel> FromConfig(
      const Lanternfold::Attributes::AttrDic& config, std::string_view appVersion);

  void ParseDailyGoalList(const Lanternfold::Attributes::AttrList& data, std::string_view appVersion);
  void ParseGlobal(const Lanternfold::Attributes::AttrList& data);

  const std::vector<std::shared_ptr<DailyGoalDataModel>>& DailyGoalDataModels() const {
    return _dailyGoalDataModels;
  }
  // The definition with that id; none when the table has none.
  std::shared_ptr<DailyGoalDataModel> Find(int32_t id) const;
  const Lanternfold::Attributes::AttrDic& Globals() const { return *_globals; }

  // A draw that found no definition to pick is logged once per configuration.
  void LogNoQualifyingGoal() const;

  int32_t UnlockLevel = 0;
  Lanternfold::Utils::TimeSpan StartTime;
  bool Enabled = false;
  float ToastFadeTime = 0;
  float ToastFadeTimeWhenComplete = 0;
  bool EnabledDoubleReward = false;

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrValue> Setting(std::string_view key) const;

  std::vector<std::shared_ptr<DailyGoalDataModel>> _dailyGoalDataModels;
  std::unordered_map<int32_t, size_t> _byId;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _globals =
      Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  mutable bool _noQualifyingGoalLogged = false;
};
