/*
 * Stands in for the survey network without acting by itself: calls are written to Calls, and
 * handlers hear something when a test raises an event. A test therefore has to answer an
 * InitPlacement with PlacementReady and play the wall's steps in turn.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/ads/ISurveyNetwork.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Ads::Testing {

// For tests: records every call as one line and raises the survey network's events on demand.
class ScriptedSurveyNetwork : public Engyn::Object, public ISurveyNetwork {
 public:
  std::vector<std::string> Calls;

  SurveyNetworkEvents& Events() override { return _events; }
  void Configure(const std::string& appKey) override { Calls.push_back("Configure(" + appKey + ")"); }
  void SetUniqueUserIdentifier(const std::string& playerId) override {
    Calls.push_back("SetUniqueUserIdentifier(" + playerId + ")");
  }
  void InitPlacement(const std::string& placementId) override {
    Calls.push_back("InitPlacement(" + placementId + ")");
  }
  // Records the identifier alone; the placement's availability and code leave no trace in the
  // line.
  void ShowSurveyWall(const TRPlacement& placement) override {
    Calls.push_back("ShowSurveyWall(" + placement.placementIdentifier + ")");
  }

  // Raises the event with whatever placement the test built, whether or not InitPlacement asked
  // for it.
  void PlacementReady(const TRPlacement& placement) { _events.PlacementReady.Raise(placement); }
  void SurveyWallOpened(const TRPlacement& placement) { _events.SurveyWallOpened.Raise(placement); }
  void SurveyWallDismissed(const TRPlacement& placement) { _events.SurveyWallDismissed.Raise(placement); }
  void RewardReceived(const TRReward& reward) { _events.RewardReceived.Raise(reward); }

 private:
  SurveyNetworkEvents _events;
};

}  // namespace Lanternfold::Ads::Testing
