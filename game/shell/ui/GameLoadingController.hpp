#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/game-loading/ILoadingOperation.hpp"
#include "framework/login/GenericData.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::Attributes {
class IStreamReader;
}
namespace Lanternfold::GameLoading {
class ILoadingManager;
class LoadingOperation;
}  // namespace Lanternfold::GameLoading
namespace Lanternfold::Login {
class ILoginService;
}

class GameModel;
class IGameLoader;
class LevelManager;

// The loading scene's game side: hands the loading sequence the game's operations, loads the
// game model from the login's game data, then the levels of the campaign language. Its awake step
// runs before the loading sequence starts.
class GameLoadingController : public Engyn::Behaviour {
  ENGYN_TYPE(GameLoadingController, (Engyn::Behaviour))
 public:
  static constexpr const char* LoadingGameModelMessage = "loading game model...";
  static constexpr const char* UpdatingGameLevelsMessage = "updating game levels...";
  static constexpr float ModelOperationDuration = 1.0f;
  static constexpr float LevelsOperationDuration = 2.0f;

  ~GameLoadingController() override;

  // New operations for every run of the sequence.
  [[nodiscard]] std::vector<std::shared_ptr<Lanternfold::GameLoading::ILoadingOperation>>
  CreateLoadingOperations();
  // The login's game data: loaded into the game model; finishes the model operation.
  Lanternfold::Login::GameDataParseResult OnLoginNewUser(Lanternfold::Attributes::IStreamReader& reader);
  // Loads the levels of the player's campaign language; the load finishes the levels operation.
  void OnLoadAndUpdateLevels();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  std::shared_ptr<IGameLoader> _gameLoader;
  std::shared_ptr<Lanternfold::Login::ILoginService> _loginService;
  std::shared_ptr<Lanternfold::GameLoading::ILoadingManager> _loadingManager;
  std::shared_ptr<LevelManager> _levelManager;
  std::shared_ptr<GameModel> _gameModel;
  std::weak_ptr<Lanternfold::GameLoading::LoadingOperation> _modelOperation;
  std::weak_ptr<Lanternfold::GameLoading::LoadingOperation> _levelsOperation;
};
