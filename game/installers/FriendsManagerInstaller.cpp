/*
 * Binds the friends manager and the inbox manager as single instances.
 */
#include "game/installers/FriendsManagerInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/InboxManager.hpp"

void FriendsManagerInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<FriendsManager>().ToSingle<FriendsManager>();
  // The friends manager is itself a player section, so its data is handled with the player's.
  container.Bind<IPlayerSection>().ToLookup<FriendsManager>();
  container.Bind<InboxManager>().ToSingle<InboxManager>();
}
