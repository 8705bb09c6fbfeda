#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/game-loading/ILoadingOperation.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/login/GenericData.hpp"
#include "game/shell/ui/GYIntroSceneController.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {
class AsyncOperation;
}
namespace Lanternfold::Alert {
class IAlertView;
}
namespace Lanternfold::Attributes {
class IStreamReader;
}
namespace Lanternfold::GameLoading {
class ILoadingManager;
class LoadingOperation;
}  // namespace Lanternfold::GameLoading
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Hardware {
class IDeviceInfo;
}
namespace Lanternfold::Login {
class ILoginService;
}
namespace Lanternfold::Locale {
class ILocalizationManager;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

class GameModel;
class IGameLoader;
class LevelManager;

// The loading screen: refuses devices with too little memory, hands the loading sequence the
// game's three operations, plays the intro, loads the main scene and, once it is ready, gives
// its place on the screen stack to the first screen made from its template. It pushes itself at
// once when it wakes, so its load step has set the operation source before the sequence starts.
class GameLoadingController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(GameLoadingController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr uint64_t MinimumMemory = 650'932'736;
  static constexpr const char* LoadingGameModelMessage = "loading game model...";
  static constexpr const char* UpdatingGameLevelsMessage = "updating game levels...";
  static constexpr const char* LoadingMainSceneMessage = "loading main scene...";
  static constexpr float ModelOperationDuration = 1.0f;
  static constexpr float LevelsOperationDuration = 2.0f;
  static constexpr float SceneOperationDuration = 2.0f;
  static constexpr const char* InvalidDeviceTitleKey = "alert_invalid_device_title";
  static constexpr const char* InvalidDeviceMessageKey = "alert_invalid_device_message";
  static constexpr const char* AlertOkKey = "alert_ok";
  static constexpr int TweenCapacity = 200;
  static constexpr int SequenceCapacity = 125;
  static constexpr const char* DefaultSceneToLoad = "MainScene";
  static constexpr const char* NoScreensControllerText =
      "Could not find screens controller for initial screen";
  static constexpr const char* EmptySceneText = "Next scene to load cannot be empty";

  Engyn::Ref<GYIntroSceneController> _introController;
  Engyn::Ref<Engyn::SceneObject> _loadingContainer;
  Engyn::Ref<Engyn::SceneObject> _initialScreenPrefab;
  std::string _sceneToLoad = DefaultSceneToLoad;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_introController", _introController);
    v("_loadingContainer", _loadingContainer);
    v("_initialScreenPrefab", _initialScreenPrefab);
    v("_sceneToLoad", _sceneToLoad);
  }

  ~GameLoadingController() override;
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<GameLoadingController>& d);

  void OnAwake() override;
  void OnLoad() override;
  void OnDisappearing() override;
  // The stack's close requests (the back key) never close the loading screen.
  bool OnBeforeClose() override { return false; }

  bool IsAValidDevice();
  void ShowDeviceIsNotValid();
  // Three new operations for every run of the sequence.
  [[nodiscard]] std::vector<std::shared_ptr<Lanternfold::GameLoading::ILoadingOperation>>
  CreateLoadingOperations();
  // The login's game data: loaded into the game model; finishes the model operation in every case.
  Lanternfold::Login::GameDataParseResult OnLoginNewUser(Lanternfold::Attributes::IStreamReader& reader);
  // Loads the levels of the player's campaign language; the load finishes the levels operation.
  void OnLoadAndUpdateLevels();
  // Starts the main scene's single load.
  void OnLoadSceneStart();
  // The main scene's load is done: the first screen takes the loading screen's place.
  void LoadSceneFinished(const std::shared_ptr<Engyn::AsyncOperation>& load);

  // The operations of the sequence's current run (none before the first).
  std::shared_ptr<Lanternfold::GameLoading::LoadingOperation> ModelOperation() const {
    return _modelOperation.lock();
  }
  std::shared_ptr<Lanternfold::GameLoading::LoadingOperation> LevelsOperation() const {
    return _levelsOperation.lock();
  }
  std::shared_ptr<Lanternfold::GameLoading::LoadingOperation> SceneOperation() const {
    return _sceneOperation.lock();
  }

 protected:
  void OnDestroy() override;

 private:
  void OnIntroFinished();
  // Leaves the login's stream and the loading sequence; called from every way out.
  void Unsubscribe();
  static std::shared_ptr<Lanternfold::GUIControl::UIStackController> Stack();

  std::shared_ptr<IGameLoader> _gameLoader;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  std::shared_ptr<Lanternfold::Login::ILoginService> _loginService;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  std::shared_ptr<LevelManager> _levelManager;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<Lanternfold::GameLoading::ILoadingManager> _loadingManager;
  std::shared_ptr<Lanternfold::Hardware::IDeviceInfo> _device;
  std::shared_ptr<Lanternfold::Alert::IAlertView> _alertPrototype;
  // The operations are the sequence's; a retry drops them and asks for new ones.
  std::weak_ptr<Lanternfold::GameLoading::LoadingOperation> _modelOperation;
  std::weak_ptr<Lanternfold::GameLoading::LoadingOperation> _levelsOperation;
  std::weak_ptr<Lanternfold::GameLoading::LoadingOperation> _sceneOperation;
  std::shared_ptr<Engyn::AsyncOperation> _loadedScene;
  // Guards the source the sequence holds: revoked when this screen goes, so a sequence rebuilt
  // later never calls a destroyed screen.
  Liveness _life;
};
