/*
 * Loads the next scene behind the intro while a minimum display time runs, then destroys the intro
 * and lets that scene activate. Control passes through a chain of routines: Load waits the opening
 * delay, WaitForNextScene starts the load and times it, and Remove waits out the rest. Update runs
 * beside them and only keeps the animation's scale in step with the orientation.
 */
#include "framework/gui/IntroScreenController.hpp"

#include "framework/gui/IntroScreenData.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::IntroAnimation {

namespace {
// With activation held back, a load counts as ready from this progress on, not at 1.
constexpr float kLoadedProgress = 0.9f;
// Resources are shared and cached by the engine, so there is nothing to drop; kept so the
// removal runs its steps in their order.
void UnloadUnusedAssets() {}
}  // namespace

Engyn::Ref<IntroScreenData> IntroScreenData::Load() {
  return Engyn::Resources::Load<IntroScreenData>(ResourcePath);
}

bool IntroScreenController::IsPortrait() {
  const auto o = Engyn::Screen::orientation();
  return o == Engyn::ScreenOrientation::Portrait || o == Engyn::ScreenOrientation::PortraitUpsideDown;
}

void IntroScreenController::ApplyScale(bool portrait) {
  const float s = portrait ? PortraitScale : LandscapeScale;
  // Needs IntroAnimation; both callers check it first.
  IntroAnimation->GetTransform().SetLocalScale({s, s, s});
}

void IntroScreenController::Start() {
  if (!IntroAnimation) {
    StartCoroutine(WaitForNextScene());
    return;
  }
  _wasPortrait = IsPortrait();
  ApplyScale(_wasPortrait);
  StartCoroutine(Load());
}

void IntroScreenController::Update() {
  if (!IntroAnimation) return;
  const bool portrait = IsPortrait();
  // Turning from portrait to upside down is no change here, so the scale is left alone.
  if (portrait == _wasPortrait) return;
  ApplyScale(portrait);
  _wasPortrait = portrait;
}

Engyn::Routine IntroScreenController::Load() {
  if (DelaySecsBeforeLoading > 0.f) co_yield Engyn::WaitForSeconds{DelaySecsBeforeLoading};
  co_yield WaitForNextScene();
}

Engyn::Routine IntroScreenController::WaitForNextScene() {
  std::shared_ptr<Engyn::SceneOperation> load;
  if (Engyn::Ref<IntroScreenData> data = IntroScreenData::Load()) {
    // An unknown name is logged by the engine and gives no operation.
    load = Engyn::SceneManager::LoadSceneAsync(data->NextScene(), Engyn::LoadSceneMode::Additive);
  } else {
    Engyn::Debug::LogError(std::string("No intro screen data at ") + IntroScreenData::ResourcePath, this);
  }
  if (load) load->SetAllowSceneActivation(false);
  float elapsed = 0.f;
  // Without an operation the loop is skipped and elapsed stays 0, so Remove waits the full minimum
  // time.
  while (load && load->Progress() < kLoadedProgress) {
    co_yield nullptr;
    elapsed += Engyn::Time::deltaTime();
  }
  co_yield Remove(elapsed, load);
}

Engyn::Routine IntroScreenController::Remove(float elapsed, std::shared_ptr<Engyn::SceneOperation> load) {
  // With the default of 1 second, a load of 0.4 leaves 0.6 to wait, and one of 1.5 leaves nothing.
  // The delay before loading is not counted.
  const float remaining = DelaySecsDeleteAfterLoading - elapsed;
  if (remaining > 0.f) co_yield Engyn::WaitForSeconds{remaining};
  Engyn::Destroy(&GetSceneObject());
  UnloadUnusedAssets();
  if (load) load->SetAllowSceneActivation(true);
}

}  // namespace Lanternfold::IntroAnimation
