/*
 * Connects the loading manager's events to the progress bar for as long as the component lives.
 * Start subscribes and then starts the sequence; OnDestroy detaches.
 */
#include "framework/game-loading/LoadingController.hpp"

#include "framework/dependency/Services.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GameLoading {

void LoadingController::Start() {
  _allOperationsLoaded = false;
  _loadingManager = Dependency::Services::Resolve<ILoadingManager>();
  // Without a manager nothing is subscribed or started, and the object stays visible.
  if (!_loadingManager) return;
  _progress = _loadingManager->ProgressChanged().Subscribe(
      ProgressChangedEvent::Handler::Bind(this, &LoadingController::OnProgressChanged));
  _message = _loadingManager->MessageChanged().Subscribe(
      MessageChangedEvent::Handler::Bind(this, &LoadingController::OnMessageChanged));
  _loaded = _loadingManager->AllOperationsLoaded().Subscribe(
      AllOperationsLoadedEvent::Handler::Bind(this, &LoadingController::OnAllOperationsLoaded));
  // Comes last so that events raised during the very first step already reach the handlers above.
  _loadingManager->StartLoading();
}

void LoadingController::OnDestroy() {
  // The handlers are bound to this object, so they must be detached before it goes away while the
  // manager lives on.
  _progress.Reset();
  _message.Reset();
  _loaded.Reset();
}

void LoadingController::OnProgressChanged(float progress) {
  if (_loadingProgressBar) _loadingProgressBar->SetPercent(progress);
}

void LoadingController::OnMessageChanged(const std::string& message) {
  if (_loadingProgressBar) _loadingProgressBar->SetMessage(message);
}

void LoadingController::OnAllOperationsLoaded() {
  _allOperationsLoaded = true;
  // The flag is set first, so code that reacts to the object being hidden already sees loading as
  // complete.
  GetSceneObject().SetActive(false);
}

}  // namespace Lanternfold::GameLoading
