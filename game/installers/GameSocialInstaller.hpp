#pragma once
#include <memory>

#include "framework/dependency/SubInstaller.hpp"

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
};
