#pragma once
#include <memory>

#include "framework/dependency/SubInstaller.hpp"

class IFacebookConnectUIFlowHelper;
class SocialConnectionController;
namespace Lanternfold::Dependency {
class IResolutionContainer;
}

// The installer of the social features, the duels and the tournaments' services: the social
// login's controller, the social users, the social and friends tracking, the duel
// tracking and the player's duel state (its "multiplayer" section), the events' tracking and the
// player's event sections.
class GameSocialInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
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
