#pragma once
#include <cstdint>

#include "framework/ads/AdState.hpp"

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

// The framework's state of one ad kind, under the name the game's callers use.
using AdState = Lanternfold::Ads::AdState;
