#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ads/ISurveyNetwork.hpp"
#include "framework/ads/desktop/DesktopAdPreferences.hpp"
#include "framework/ads/desktop/FakeAdOverlayController.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Ads {

// The survey network where there is none: the placement asked for is ready after a second, and
// the wall is the placeholder overlay with a "Complete survey" button that rewards 1.
class DesktopSurveyNetwork : public Engyn::Object, public ISurveyNetwork {
 public:
  static constexpr float PlacementDelay = 1.f;
  static constexpr int32_t CompletedReward = 1;

  explicit DesktopSurveyNetwork(std::shared_ptr<Utils::ICoroutineRunner> runner);
  ~DesktopSurveyNetwork() override;

  SurveyNetworkEvents& Events() override { return _events; }
  void Configure(const std::string&) override {}
  void SetUniqueUserIdentifier(const std::string&) override {}
  void InitPlacement(const std::string& placementId) override;
  void ShowSurveyWall(const TRPlacement& placement) override;

  void SetPreferences(DesktopAdPreferences preferences);
  Engyn::Ref<FakeAdOverlayController> Overlay() const { return _overlay.Lock(); }

 private:
  void Dismissed(const TRPlacement& placement);

  std::shared_ptr<Utils::ICoroutineRunner> _runner;
  SurveyNetworkEvents _events;
  std::function<DesktopAdPreferences()> _preferences;
  Engyn::WeakRef<FakeAdOverlayController> _overlay;
  Liveness _life;
};

}  // namespace Lanternfold::Ads
