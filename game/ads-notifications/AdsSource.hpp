#pragma once
#include <cstdint>

// Where an advert is asked for; each value also names the placement sent to the networks.
enum class AdsSource : int32_t {
  Unknown = 0,
  StorePopup = 1,
  BoardButton = 2,
  PushLevelEnd = 3,
  PushLevelEndMultiplayer = 4,
  PushLevelEndTrivia = 5,
  LevelBanner = 6,
  DailyPuzzle = 7,
  DailyReward = 8,
  MultiplayerChest = 9,
  RemoveAdsTemporarily = 10,
  PayOrVideoPopup = 11,
  TriviaRetry = 12,
  DailyGoal = 13
};

// The state of one kind of advert.
enum class AdState : int32_t {
  UNINITIALIZED = 0,
  INITIALIZING = 1,
  IDLE = 2,
  LOADING = 3,
  AVAILABLE = 4,
  ABOUT_TO_SHOW = 5,
  SHOWING = 6
};
