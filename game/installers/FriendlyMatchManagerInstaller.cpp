/*
 * Binds the friendly match manager through a factory that builds it together with its screens. The
 * manager is made first from the connection, player, game, user, tracking and friends services,
 * then the screens are made around it and handed back to it.
 */
#include "game/installers/FriendlyMatchManagerInstaller.hpp"

#include "framework/connection/GameConnectionManager.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/network/IUserService.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"
#include "game/multiplayer/IMultiplayerTrackingManager.hpp"
#include "game/multiplayer/ui/FriendlyMatchScreens.hpp"
#include "game/shell/ui/InGameNotificationManager.hpp"
#include "game/social/FriendsManager.hpp"

void FriendlyMatchManagerInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<FriendlyMatchManager>().ToMethod([](Lanternfold::Dependency::IResolutionContainer& c) {
    // The inner braces fill a nested group of four services; the tracking and friends managers
    // follow it, so the order here must match the Services struct.
    auto manager = std::make_shared<FriendlyMatchManager>(FriendlyMatchManager::Services{
        {c.Resolve<GameConnectionManager>(), c.Resolve<PlayerModel>(), c.Resolve<GameModel>(),
         c.Resolve<Lanternfold::Login::IUserService>()},
        c.Resolve<IMultiplayerTrackingManager>(),
        c.Resolve<FriendsManager>()});
    std::shared_ptr<Lanternfold::GUIControl::UIStackController> stack =
        c.Resolve<Lanternfold::GUIControl::UIStackController>();
    // The screens need the manager and the manager needs the screens, so they cannot both be
    // constructor arguments; SetScreens closes the loop before the manager is returned.
    manager->SetScreens(std::make_shared<FriendlyMatchScreens>(FriendlyMatchScreens::Services{
        manager, Engyn::Ref<Lanternfold::GUIControl::UIStackController>(stack.get()),
        c.Resolve<PlayerModel>(), c.Resolve<InGameNotificationManager>()}));
    return manager;
  });
}
