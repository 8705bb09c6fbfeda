/*
 * Binds the avatar reward controller and the profile tracking manager, each made by a factory and
 * each also reachable through an interface. The lookups forward to the concrete bindings rather
 * than making objects of their own.
 */
#include "game/installers/AvatarSystemInstaller.hpp"

#include <memory>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "game/model/GameModel.hpp"
#include "game/modes/IReturnToMapChecker.hpp"
#include "game/progression/AvatarRewardController.hpp"
#include "game/progression/ProfileTrackingManager.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"

void AvatarSystemInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<AvatarRewardController>().ToMethod([](Lanternfold::Dependency::IResolutionContainer& c) {
    std::shared_ptr<GameModel> game = c.Resolve<GameModel>();
    // Without a game model the controller is still made, with a null avatar catalogue in place of
    // the game's.
    return std::make_shared<AvatarRewardController>(game ? game->Avatars() : nullptr,
                                                    c.Resolve<SubscriptionsFeatureStatus>());
  });
  // Anything that collects return-to-map checkers gets the controller bound above, not a second
  // one.
  container.Bind<IReturnToMapChecker>().ToLookup<AvatarRewardController>();
  container.Bind<ProfileTrackingManager>().ToMethod([](Lanternfold::Dependency::IResolutionContainer& c) {
    return std::make_shared<ProfileTrackingManager>(c.Resolve<Lanternfold::ServerSync::IEventTracker>());
  });
  container.Bind<IProfileTrackingManager>().ToLookup<ProfileTrackingManager>();
}
