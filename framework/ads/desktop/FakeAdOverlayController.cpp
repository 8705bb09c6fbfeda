/*
 * Drives a placeholder ad made from a template: Push copies it, Begin fills the copy in before
 * Show puts it up, and Update counts down until the close button appears. Closing, completing and
 * destruction compete for _finished, and the first to set it is the one whose callback runs.
 */
#include "framework/ads/desktop/FakeAdOverlayController.hpp"

#include <cmath>
#include <utility>

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Lanternfold::Ads {

Engyn::Ref<FakeAdOverlayController> FakeAdOverlayController::Push(Kind kind, const std::string& placement,
                                                                  float seconds) {
  Engyn::Ref<Engyn::SceneObject> source = Engyn::Resources::Load<Engyn::SceneObject>(TemplateName);
  if (!source) return {};
  Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(source);
  Engyn::Ref<FakeAdOverlayController> overlay =
      copy ? copy->GetComponent<FakeAdOverlayController>() : nullptr;
  if (!overlay) {
    // A template without this controller would otherwise leave its copy behind in the scene.
    if (copy) Engyn::Destroy(copy.Get());
    return {};
  }
  overlay->Begin(kind, placement, seconds);
  overlay->Show();
  return overlay;
}

void FakeAdOverlayController::Begin(Kind kind, const std::string& placement, float seconds) {
  _kind = kind;
  _remaining = kind == Kind::SurveyWall ? 0.f : std::max(seconds, 0.f);
  // No countdown value is -1, so the first ShowCountdown sets the text and the button even for a
  // countdown of 0.
  _shownSeconds = -1;
  if (_placementText)
    _placementText->SetText("Placement: " + (placement.empty() ? std::string("none") : placement));
  if (_completeButton) _completeButton->GetSceneObject().SetActive(kind == Kind::SurveyWall);
  ShowCountdown();
}

void FakeAdOverlayController::Update() {
  if (_finished || _remaining <= 0) return;
  _remaining = std::max(0.f, _remaining - Engyn::Time::unscaledDeltaTime());
  ShowCountdown();
}

void FakeAdOverlayController::ShowCountdown() {
  // Rounded up, so 0 is reached just when CanClose() turns true: 0.2 seconds left still reads 1,
  // while 4.9 and 4.1 both read 5 and leave the text alone.
  const int seconds = static_cast<int>(std::ceil(_remaining));
  if (seconds == _shownSeconds) return;
  _shownSeconds = seconds;
  if (_closeButton) _closeButton->GetSceneObject().SetActive(seconds == 0);
  if (!_countdownText) return;
  if (_kind == Kind::SurveyWall)
    _countdownText->SetText("Answer the survey");
  else if (seconds > 0)
    _countdownText->SetText((_kind == Kind::RewardedVideo ? "Reward in " : "Ad ends in ") +
                            std::to_string(seconds));
  else
    _countdownText->SetText(_kind == Kind::RewardedVideo ? "Reward earned" : "Ad finished");
}

void FakeAdOverlayController::Close() {
  if (!CanClose()) return;
  Finish(OnClosed);
}

void FakeAdOverlayController::Complete() {
  if (_kind != Kind::SurveyWall) return;
  Finish(OnCompleted);
}

void FakeAdOverlayController::Finish(std::function<void()>& callback) {
  if (_finished) return;
  // Set before Remove, so an OnDestroy that follows from it does not run OnGone too. The callback
  // is moved to a local because the overlay may be gone by the time it runs, and no member is
  // touched after that.
  _finished = true;
  auto run = std::move(callback);
  Remove();
  if (run) run();
}

void FakeAdOverlayController::OnDestroy() {
  if (_finished) return;
  _finished = true;
  if (auto gone = std::move(OnGone)) gone(CanClose());
}

}  // namespace Lanternfold::Ads
