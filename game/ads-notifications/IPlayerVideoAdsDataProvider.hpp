/*
 * Hands out the player's video-ads record by reference to its shared pointer.
 */
#pragma once
#include <memory>

class PlayerVideoAdsData;

class IPlayerVideoAdsDataProvider {
 public:
  virtual ~IPlayerVideoAdsDataProvider() = default;
  // The :: is needed because the method shares the class's name.
  virtual const std::shared_ptr<::PlayerVideoAdsData>& PlayerVideoAdsData() const = 0;
};
