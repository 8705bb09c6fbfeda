#pragma once

// The frequency rule of one level-end interstitial source.
class IInterstitialSourceController {
 public:
  virtual ~IInterstitialSourceController() = default;
  // With tryNextLevel the level about to be finished counts too.
  virtual bool CanShowAd(bool tryNextLevel) = 0;
  virtual void OnLevelFinished() = 0;
  virtual void OnAdStartPlaying() = 0;
  virtual void Restart() = 0;
};
