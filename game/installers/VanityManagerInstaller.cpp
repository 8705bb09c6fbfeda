/*
 * Registers the vanity tracking, manager, player section and feature status, and makes the manager
 * early. Initialize resolves the manager, and the section's factory later receives that same
 * single object, so the section and the game work on one state.
 */
#include "game/installers/VanityManagerInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/progression/VanityFeatureStatus.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/progression/VanityPlayerSection.hpp"
#include "game/progression/VanityTrackingManager.hpp"

using namespace Lanternfold;

void VanityManagerInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<IVanityTrackingManager>().ToSingle<VanityTrackingManager>();
  container.Bind<Dependency::IInitializable>().ToInstance(
      std::static_pointer_cast<Dependency::IInitializable>(shared_from_this()));
  container.Bind<VanityManager>().ToSingle<VanityManager>();
  container.Bind<VanityPlayerSection>().ToMethod([](Dependency::IResolutionContainer& c) {
    // The section is built around the manager, so asking for the player's sections also makes the
    // manager if it does not exist yet.
    return std::make_shared<VanityPlayerSection>(c.Resolve<VanityManager>());
  });
  container.Bind<IPlayerSection>().ToLookup<VanityPlayerSection>();
  container.Bind<VanityFeatureStatus>().ToSingle<VanityFeatureStatus>();
}

void VanityManagerInstaller::Initialize(Dependency::IResolutionContainer& container) {
  (void)container.Resolve<VanityManager>();
}
