#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/SubInstaller.hpp"

class IFacebookConnectUIFlowHelper;
class ShareController;
class SocialConnectionController;
namespace Lanternfold::Dependency {
class IResolutionContainer;
}

// The installer of the social features, the duels and the tournaments' services: the social
// login's controller, the social users, the social and friends tracking, the duel
// tracking and the player's duel state (its "multiplayer" section), the events' tracking and the
// player's event sections; the share settings and controller, the invite manager and the invite
// tracking. Its initialisation makes the share settings and the invite manager, so both hear the
// first game load.
class GameSocialInstaller : public Lanternfold::Dependency::SubInstaller,
                            public Lanternfold::Dependency::IInitializable,
                            public std::enable_shared_from_this<GameSocialInstaller> {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  void Initialize(Lanternfold::Dependency::IResolutionContainer& container) override;
  static std::shared_ptr<ShareController> CreateShareController(
      Lanternfold::Dependency::IResolutionContainer& c);
  // The Facebook service and the runner now; the login, the player and the achievements at first
  // use, since the achievements model depends on the controller.
  static std::shared_ptr<SocialConnectionController> CreateSocialConnectionController(
      Lanternfold::Dependency::IResolutionContainer& c);

  // The social login's flow object: one copy of its built-in template, kept across scene loads.
  static constexpr const char* kFacebookUIFlowHelperTemplate = "FacebookUIFlowHelper";
  static constexpr const char* kFacebookUIFlowHelperMissingText =
      "Could not load FacebookUIFlowHelper prefab.";
  static std::shared_ptr<IFacebookConnectUIFlowHelper> CreateFacebookUIFlowHelper(
      Lanternfold::Dependency::IResolutionContainer& c);
};
