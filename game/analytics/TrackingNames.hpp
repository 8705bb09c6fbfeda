/*
 * Holds the fixed category and subcategory texts and turns enumerators into tracking text. The
 * template looks up an enumerator's name through EnumUtils and hands it to the string_view
 * overload, which does the conversion for both.
 */
#pragma once
#include <string>
#include <string_view>

#include "framework/utils/EnumUtils.hpp"

// The analytics' names: the economy events' categories and subcategories, and the tracking names
// of enumerators.
class TrackingNames {
 public:
  // Being constexpr, these static members are implicitly inline, so the header can be included in
  // many source files without a separate definition. They point to string literals, so a caller
  // may keep the pointer.
  static constexpr const char* kCategoryAdminPanel = "admin_panel";
  static constexpr const char* kCategoryMap = "map";
  static constexpr const char* kCategoryInfiniteContent = "infinite_content";
  static constexpr const char* kCategoryRepeatLevel = "repeat_level";
  static constexpr const char* kCategoryPayOrVideoPopup = "pay_or_video_popup";
  static constexpr const char* kCategoryDailyPuzzle = "daily_puzzle";
  static constexpr const char* kCategoryMultiplayer = "multiplayer";
  static constexpr const char* kCategoryGiantPuzzle = "giant_puzzle";
  static constexpr const char* kCategoryEvent = "event";
  static constexpr const char* kCategoryBonusWords = "bonus_words";
  static constexpr const char* kCategoryCuriosities = "curiosities";
  static constexpr const char* kCategoryStore = "store";
  static constexpr const char* kCategoryRepeatDailyPuzzle = "repeat_daily_puzzle";
  // The text is not always the constant's name in lower case: here "_reward" is added, so search
  // for the value as well as the name.
  static constexpr const char* kCategoryDailyPuzzleMonth = "daily_puzzle_month_reward";
  static constexpr const char* kCategoryRepeatOldDailyPuzzle = "repeat_old_daily_puzzle";
  static constexpr const char* kCategoryTravelPointsPuzzleReward = "travel_points_reward";
  static constexpr const char* kCategoryDailyReward = "daily_reward";
  static constexpr const char* kCategoryWeeklyRanking = "weekly_ranking_reward";
  static constexpr const char* kCategoryInviteSingle = "invite_single_reward";
  static constexpr const char* kCategoryInviteMulti = "invite_multi_reward";
  static constexpr const char* kCategoryLivesPopup = "lives_popup";
  static constexpr const char* kCategoryNodeChest = "node_chest";
  static constexpr const char* kCategoryAchievements = "achievements";
  static constexpr const char* kCategorySpinningWheel = "spinning_wheel";
  static constexpr const char* kCategorySubscription = "subscription";
  static constexpr const char* kCategoryTrivia = "trivia";
  static constexpr const char* kRemoveAdsTemporarilyRewarded = "remove_ads_temporarily_rewarded";
  static constexpr const char* kRemoveAdsTemporarilySurvey = "remove_ads_temporarily_survey";
  static constexpr const char* kTemporarilyResourceLoad = "temporarily_resource_load";
  static constexpr const char* kTemporarilyResourceInGame = "temporarily_resource_in_game";
  static constexpr const char* kTemporarilyResourceOnBackground = "temporarily_resource_on_background";
  static constexpr const char* kSubcategoryBooster = "booster";
  static constexpr const char* kSubcategoryLevelCompleteReward = "level_complete_reward";
  // The three Repeat constants drop that word from their texts and put the kind first, as in
  // "tries_level".
  static constexpr const char* kSubcategoryRepeatTries = "tries_level";
  static constexpr const char* kSubcategoryRepeatBomb = "bomb_level";
  static constexpr const char* kSubcategoryRepeatTime = "time_level";
  static constexpr const char* kSubcategoryChest = "chest";
  static constexpr const char* kSubcategoryMilestone = "milestone";
  static constexpr const char* kSubcategoryMonthMilestone = "month_milestone";

  // The enumerator's name in lower case, with an underscore before each capital that is not the
  // first character and does not follow another capital: AutoRefill gives "auto_refill".
  template <class T>
  static std::string GetTrackingString(T value) {
    // The conversion to string_view selects the plain overload below. A name of another type,
    // passed as it is, would match this template better and be treated as an enumerator.
    return GetTrackingString(std::string_view(Lanternfold::Utils::EnumUtils<T>::GetName(value)));
  }
  // Only A to Z are changed; other characters are copied, and an empty name gives an empty string.
  // A run of capitals stays together, so "ABCWord" gives "abcword".
  static std::string GetTrackingString(std::string_view name);
};
