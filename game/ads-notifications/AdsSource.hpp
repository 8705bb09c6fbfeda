#pragma once
#include <cstdint>

#include "framework/ads/AdState.hpp"
#include "framework/utils/EnumUtils.hpp"

#define MG_ADS_SOURCE_VALUES(X) \
  X(Unknown, 0)                 \
  X(StorePopup, 1)              \
  X(BoardButton, 2)             \
  X(PushLevelEnd, 3)            \
  X(PushLevelEndMultiplayer, 4) \
  X(PushLevelEndTrivia, 5)      \
  X(LevelBanner, 6)             \
  X(DailyPuzzle, 7)             \
  X(DailyReward, 8)             \
  X(MultiplayerChest, 9)        \
  X(RemoveAdsTemporarily, 10)   \
  X(PayOrVideoPopup, 11)        \
  X(TriviaRetry, 12)            \
  X(DailyGoal, 13)
// Where an advert is asked for; each value's name, as a tracking text, is the placement sent to
// the networks.
ORLATH_DESCRIBED_ENUM(AdsSource, int32_t, MG_ADS_SOURCE_VALUES)
#undef MG_ADS_SOURCE_VALUES

// The framework's state of one ad kind, under the name the game's callers use.
using AdState = Lanternfold::Ads::AdState;
