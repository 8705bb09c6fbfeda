/*
 * Binds the lives services, with the empty manager standing behind the lives interfaces.
 * Configuration, tracking and the flow helper have factories that run on resolve. The installer
 * binds itself as an initialiser, and its Initialize resolves the manager so that it is made at
 * start-up.
 */
#include "game/installers/LivesSystemInstaller.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/installers/PersistentTemplateCopy.hpp"
#include "game/map/ILivesConfigProvider.hpp"
#include "game/map/ILivesTrackingManager.hpp"
#include "game/map/LivesConfigProvider.hpp"
#include "game/map/LivesManager.hpp"
#include "game/map/LivesManagerEmpty.hpp"
#include "game/map/LivesTrackingManager.hpp"
#include "game/map/ui/LivesUIFlowHelper.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/PlayerModel.hpp"

using namespace Lanternfold;
using Dependency::IResolutionContainer;

void LivesSystemInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // Installed as a shared object (SubInstallers are); the binding keeps it.
  container.Bind<Dependency::IInitializable>().ToInstance(
      std::static_pointer_cast<Dependency::IInitializable>(shared_from_this()));
  container.Bind<LivesManagerEmpty>().ToMethod(
      [](IResolutionContainer&) { return std::make_shared<LivesManagerEmpty>(); });
  // The three interfaces lead to the one LivesManagerEmpty binding. To put another manager behind
  // them, change all three together, or the player's side and the admin side would work on
  // different objects.
  container.Bind<ILivesManager>().ToLookup<LivesManagerEmpty>();
  container.Bind<ILivesManagerAdmin>().ToLookup<LivesManagerEmpty>();
  container.Bind<ILivesDataProvider>().ToLookup<LivesManagerEmpty>();
  container.Bind<ILivesConfigProvider>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<LivesConfigProvider>(c.Resolve<ConfigModel>(),
                                                 c.Resolve<AppEvents::IAppEvents>());
  });
  container.Bind<ILivesUIFlowHelper>().ToMethod(&CreateLivesUIFlowHelper);
  container.Bind<ILivesTrackingManager>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<LivesTrackingManager>(c.Resolve<TrackingManager>());
  });
  // A lookup of a lookup target: IBoardDataTracker leads to the ILivesTrackingManager binding,
  // whose factory makes the tracker, so the board's data and the lives events go to the same
  // object.
  container.Bind<IBoardDataTracker>().ToLookup<ILivesTrackingManager>();
}

void LivesSystemInstaller::Initialize(IResolutionContainer& container) {
  // Resolving the interface follows the lookup to LivesManagerEmpty and runs its factory; the
  // result is not needed here.
  container.Resolve<ILivesManager>();
}

std::shared_ptr<LivesUIFlowHelper> LivesSystemInstaller::CreateLivesUIFlowHelper(IResolutionContainer&) {
  return PersistentTemplateCopy::Make<LivesUIFlowHelper>(kLivesUIFlowHelperTemplate, TemplateNotLoadedText);
}

// The configuration and tracking arguments come from this installer's own bindings. The player,
// the scheduler and the app events must be bound elsewhere before this is called.
std::shared_ptr<LivesManager> LivesSystemInstaller::CreateLivesManager(IResolutionContainer& c) {
  return std::make_shared<LivesManager>(
      c.Resolve<PlayerModel>(), c.Resolve<ILivesConfigProvider>(), c.Resolve<ILivesTrackingManager>(),
      c.Resolve<Utils::IUpdateScheduler>(), c.Resolve<AppEvents::IAppEvents>());
}
