/*
 * Sets up the container for game loading: the debug flag, the error handler, and one loading
 * manager configured from the installer's settings. Listeners then join the error handler to the
 * event tracker and the command queue when both sides are available. Type registration for data
 * files is separate from the bindings.
 */
#include "framework/game-loading/LoadingInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/game-loading/GameErrorHandlerExtensions.hpp"
#include "framework/game-loading/GlobalErrorHandler.hpp"
#include "framework/game-loading/LoadingController.hpp"
#include "framework/game-loading/LoadingManager.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::GameLoading {

void LoadingInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // The error handler requires a bool under this tag, so its injection depends on this line.
  container.Bind<bool>(DebugHandlingTag).ToInstance(Engyn::Debug::IsDebugBuild());
  container.BindDefault<IGlobalErrorHandler>().ToSingle<GlobalErrorHandler>();
  // The settings are read when the manager is made.
  Engyn::Ref<LoadingInstaller> self{this};
  container.Bind<LoadingManager>().ToSingle<LoadingManager>(
      [self](Dependency::IResolutionContainer&, const std::shared_ptr<LoadingManager>& manager) {
        // Read inside the callback, so values changed between installation and the manager's
        // creation still count.
        const SettingsData& settings = self.Get()->Settings;
        Engyn::App::Current().SetTargetFrameRate(settings.TargetFrameRate);
        manager->RetriesToShowSupportButton = settings.RetriesToShowSupportButton;
        manager->SceneGroup = settings.SceneGroup;
        manager->OperationFinishSpeed = settings.OperationFinishSpeed;
      });
  // Forwards to the binding above instead of making a second manager, so users of the interface
  // get the same configured object.
  container.Bind<ILoadingManager>().ToLookup<LoadingManager>();
  // Two separate listeners, so a game with an event tracker but no command queue still gets the
  // tracker wired, and the other way round.
  container.Listen<IGlobalErrorHandler, ServerSync::IEventTracker>().Then(
      [](Dependency::IResolutionContainer&, const std::shared_ptr<IGlobalErrorHandler>& handler,
         const std::shared_ptr<ServerSync::IEventTracker>& tracker) {
        GameErrorHandlerExtensions::Setup(handler, tracker);
      });
  container.Listen<IGlobalErrorHandler, ServerSync::ICommandQueue>().Then(
      [](Dependency::IResolutionContainer&, const std::shared_ptr<IGlobalErrorHandler>& handler,
         const std::shared_ptr<ServerSync::ICommandQueue>& queue) {
        GameErrorHandlerExtensions::Setup(handler, queue);
      });
}

// Must run before data that names these types is read.
void RegisterGameLoadingTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<LoadingInstaller>(registry, "orlath");
  Engyn::RegisterComponent<LoadingController>(registry, 0, "orlath");
}

}  // namespace Lanternfold::GameLoading
