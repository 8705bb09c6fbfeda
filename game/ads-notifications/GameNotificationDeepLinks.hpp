#pragma once

// The paths the game's local notifications carry under their extra-data key "Deeplink", telling
// the app which reminder opened it.
struct GameNotificationDeepLinks {
  static constexpr const char* WordHint = "/wordhint";
  static constexpr const char* DailyReward = "/dailyreward";
  static constexpr const char* DailyPuzzle = "/dailypuzzle";
  static constexpr const char* NoAdsExpire = "/noadsexpire";
  static constexpr const char* AnimalIncomplete = "/animalincomplete";
  static constexpr const char* AnimalNearlyDone = "/animalnearlydone";
  static constexpr const char* RegionNearlyDone = "/regionnearlydone";
  static constexpr const char* NewDailyGoal = "/newdailygoal";
};
