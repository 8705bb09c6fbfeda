#pragma once
#include <functional>
#include <string>

#include "framework/gui/ScreenSpaceOverlayViewController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::Ads {

// The desktop's placeholder for a full-screen ad: "Test ad", the placement, a countdown on the
// unscaled clock, and a close button that appears when the countdown ends. The survey wall's
// form has no countdown and a "Complete survey" button beside the close.
class FakeAdOverlayController : public UIComponents::ScreenSpaceOverlayViewController {
  ENGYN_TYPE(FakeAdOverlayController, (UIComponents::ScreenSpaceOverlayViewController))
 public:
  static constexpr const char* TemplateName = "FakeAdOverlay";
  enum class Kind { RewardedVideo, Interstitial, SurveyWall };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_placementText", _placementText);
    v("_countdownText", _countdownText);
    v("_closeButton", _closeButton);
    v("_completeButton", _completeButton);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &FakeAdOverlayController::Close);
    m("Complete", &FakeAdOverlayController::Complete);
  }

  // Each runs at most once, and none after another: closed (by the player), completed (the
  // survey's button), or gone (the overlay was destroyed under the ad).
  std::function<void()> OnClosed;
  std::function<void()> OnCompleted;
  // Told whether the countdown had ended.
  std::function<void(bool)> OnGone;

  // A copy of the template shown over everything; none when the template is missing.
  static Engyn::Ref<FakeAdOverlayController> Push(Kind kind, const std::string& placement, float seconds);

  void Begin(Kind kind, const std::string& placement, float seconds);
  void Close();
  void Complete();
  float Remaining() const { return _remaining; }
  bool CanClose() const { return _remaining <= 0; }
  const Engyn::Ref<Engyn::TextLabel>& CountdownText() const { return _countdownText; }
  const Engyn::Ref<Engyn::TextLabel>& PlacementText() const { return _placementText; }
  const Engyn::Ref<Engyn::Button>& CloseButton() const { return _closeButton; }
  const Engyn::Ref<Engyn::Button>& CompleteButton() const { return _completeButton; }

  void Update() override;
  void OnDestroy() override;

 private:
  void ShowCountdown();
  void Finish(std::function<void()>& callback);

  Engyn::Ref<Engyn::TextLabel> _placementText;
  Engyn::Ref<Engyn::TextLabel> _countdownText;
  Engyn::Ref<Engyn::Button> _closeButton;
  Engyn::Ref<Engyn::Button> _completeButton;
  Kind _kind = Kind::Interstitial;
  float _remaining = 0;
  int _shownSeconds = -1;
  bool _finished = false;
};

}  // namespace Lanternfold::Ads
