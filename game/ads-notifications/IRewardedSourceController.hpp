#pragma once
#include <cstdint>

class ConfigModel;

// The daily limit of one rewarded-video source. The questions may run the lazy day check, so
// none of them is const.
class IRewardedSourceController {
 public:
  virtual ~IRewardedSourceController() = default;
  // The source may show no more videos now.
  virtual bool MaxLimitReached() = 0;
  // Videos still allowed.
  virtual int32_t AdsAvailable() = 0;
  // Reads the limits; a missing configuration reads as no videos.
  virtual void Init(const ConfigModel* config) = 0;
  // Whether the feature offering the video should be offered at all.
  virtual bool FeatureAvailable() = 0;
  // Counts one rewarded video of the source.
  virtual void UpdateRewardedVideoConfig() = 0;
};
