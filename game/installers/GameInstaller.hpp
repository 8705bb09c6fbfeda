#pragma once
#include <memory>
#include <string>

#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Engyn {
class TypeRegistry;
}
namespace Lanternfold::Dependency {
class IResolutionContainer;
}
namespace Lanternfold::Login {
class IUserService;
}

class ConfigParser;
class GameLoader;
class PlayerModel;

struct GameInstallerSettings {
  template <class V>
  void Fields(V& v) {
    v("InitialJsonGameResource", InitialJsonGameResource);
    v("InitialJsonConfigVersionResource", InitialJsonConfigVersionResource);
  }
  // The shipped game-data document and its version document.
  std::string InitialJsonGameResource = "game";
  std::string InitialJsonConfigVersionResource = "config_version";
};

// The game's root installer: the game model and its parsers, the game loader and saver, the player
// data, and the sub-installers of the game's features, in that order.
class GameInstaller
    : public Lanternfold::Dependency::InstallerBase<GameInstallerSettings,
                                                    Lanternfold::Dependency::InstallerGameCategoryAttribute> {
  ENGYN_TYPE(GameInstaller, (InstallerBase))
 public:
  using SettingsData = GameInstallerSettings;

  // The player for framework and feature code: the login's user id, the name and the largest
  // stored level over every language.
  class PlayerDataProvider : public Engyn::Object, public Lanternfold::Base::IPlayerData {
   public:
    PlayerDataProvider(std::shared_ptr<Lanternfold::Login::IUserService> userService,
                       std::shared_ptr<PlayerModel> playerModel)
        : _userService(std::move(userService)), _playerModel(std::move(playerModel)) {}
    // "0" without a user service.
    std::string Id() const override;
    std::string Name() const override;
    int32_t Level() const override;
    // Nothing sets it.
    double LevelProgress() const override { return 0; }

   private:
    std::shared_ptr<Lanternfold::Login::IUserService> _userService;
    std::shared_ptr<PlayerModel> _playerModel;
  };

  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;

  [[nodiscard]] static std::shared_ptr<GameLoader> CreateGameLoader(
      Lanternfold::Dependency::IResolutionContainer& container, const SettingsData& settings);
  // Sets the loader up with the update scheduler and the command queue, whose sync source it
  // becomes.
  static void SetupGameLoader(Lanternfold::Dependency::IResolutionContainer& container,
                              const std::shared_ptr<GameLoader>& loader);
  // Hands the configuration parser every bound live-ops feature, in binding order.
  static void SetConfigFeatures(Lanternfold::Dependency::IResolutionContainer& container,
                                const std::shared_ptr<ConfigParser>& parser);
};

void RegisterGameInstallerTypes(Engyn::TypeRegistry& registry);
