/*
 * Declares the scene component that sits between the loading manager and the progress bar. The bar
 * holds the displayed values, so the getters read them back from it and no second copy can drift
 * apart.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/game-loading/ILoadingManager.hpp"
#include "framework/gui/BasicProgressBarController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::GameLoading {

// The loading scene's component: starts the sequence and shows it on the progress bar; hides
// its own object once everything is loaded.
class LoadingController : public Engyn::Behaviour {
  ENGYN_TYPE(LoadingController, (Engyn::Behaviour))
 public:
  // Filled from scene data through Fields. It may be empty: loading still runs, but Progress gives
  // 0 and Message an empty string.
  Engyn::Ref<UIComponents::BasicProgressBarController> _loadingProgressBar;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    // The string is the field's name in the data, so renaming it breaks existing scenes.
    v("_loadingProgressBar", _loadingProgressBar);
  }

  // Null until Start has resolved the manager.
  const std::shared_ptr<ILoadingManager>& LoadingManager() const { return _loadingManager; }
  bool AllOperationsLoaded() const { return _allOperationsLoaded; }
  float Progress() const { return _loadingProgressBar ? _loadingProgressBar->Percent() : 0.f; }
  std::string Message() const { return _loadingProgressBar ? _loadingProgressBar->Message() : std::string(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnProgressChanged(float progress);
  void OnMessageChanged(const std::string& message);
  void OnAllOperationsLoaded();

  std::shared_ptr<ILoadingManager> _loadingManager;
  bool _allOperationsLoaded = false;
  // Hold the event connections; OnDestroy resets all three.
  Engyn::Subscription _progress, _message, _loaded;
};

}  // namespace Lanternfold::GameLoading
