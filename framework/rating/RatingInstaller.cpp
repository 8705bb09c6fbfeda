/*
 * Binds one rater, reachable by its class and its interfaces, and a replaceable default GUI, then
 * resolves the rater in Initialize so that it starts without anyone asking for it. The settings
 * are copied onto the rater before it is returned from its factory, so they are in place when its
 * initializer runs.
 */
#include "framework/rating/RatingInstaller.hpp"

#include <memory>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/rating/AppRater.hpp"
#include "framework/rating/DefaultAppRaterGUI.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Rating {

void RatingInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  // The factory runs later, so it captures a copy and does not depend on this installer staying
  // alive.
  const RatingInstallerSettings settings = Settings;
  container.Bind<AppRater>().ToMethod([settings](Dependency::IResolutionContainer&) {
    auto rater = std::make_shared<AppRater>();
    rater->UsesUntilPrompt = settings.UsesUntilPrompt;
    rater->EventsUntilPrompt = settings.EventsUntilPrompt;
    rater->DaysUntilPrompt = settings.DaysUntilPrompt;
    rater->DaysBeforeReminding = settings.DaysBeforeReminding;
    rater->UserLevelUntilPrompt = settings.UserLevelUntilPrompt;
    rater->MaxPromptsPerDay = settings.MaxPromptsPerDay;
    rater->PromptAfterBackground = settings.PromptAfterBackground;
    return rater;
  });
  // Lookups lead both interfaces to the AppRater binding instead of giving each a rater of its
  // own.
  container.Bind<IAppRater>().ToLookup<AppRater>();
  container.Bind<Engyn::IDisposable>().ToLookup<AppRater>();
  const bool nativeDialog = Settings.NativeRateDialog;
  container.BindDefault<IAppRaterGUI>().ToMethod([nativeDialog](Dependency::IResolutionContainer&) {
    return std::make_shared<DefaultAppRaterGUI>(nativeDialog);
  });
}

void RatingInstaller::Initialize(Dependency::IResolutionContainer& container) {
  // Made now so that it counts the first return from the background; its initializer is the start.
  (void)container.Resolve<AppRater>();
}

void RegisterRatingTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<RatingInstaller>(registry, "orlath");
}

}  // namespace Lanternfold::Rating
