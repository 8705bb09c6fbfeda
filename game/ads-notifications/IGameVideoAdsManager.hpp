#pragma once
#include "platform/engyn/core/Object.hpp"

// The advert network's video adverts; it exists from the title screen on.
class IGameVideoAdsManager {
 public:
  virtual ~IGameVideoAdsManager() = default;
};

// No advert network: no video.
class EmptyGameVideoAdsManager : public Engyn::Object, public IGameVideoAdsManager {};
