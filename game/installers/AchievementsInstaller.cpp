/*
 * Binds the achievements' records, model and tracking, then connects them once the container can
 * resolve. InstallBindings only declares how things are made; Initialize gives the model its toast
 * sink and resolves the tracking manager purely to bring it into being.
 */
#include "game/installers/AchievementsInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/dependency/Services.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/progression/AchievementsModel.hpp"
#include "game/progression/AchievementsTrackingManager.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
#include "game/shell/ui/InGameNotificationManager.hpp"

using namespace Lanternfold;

void AchievementsInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // shared_from_this needs the installer to be owned by a shared_ptr already; otherwise it throws.
  container.Bind<Dependency::IInitializable>().ToInstance(
      std::static_pointer_cast<Dependency::IInitializable>(shared_from_this()));
  container.Bind<PlayerAchievementsModel>().ToSingle<PlayerAchievementsModel>();
  // A lookup forwards to the binding above, so the section list and direct users share one records
  // object. A second ToSingle would risk a separate copy.
  container.Bind<IPlayerSection>().ToLookup<PlayerAchievementsModel>();
  container.Bind<AchievementsModel>().ToSingle<AchievementsModel>();
  container.Bind<IAchievementsModel>().ToLookup<AchievementsModel>();
  container.Bind<IAchievementsFeatureStatus>().ToLookup<AchievementsModel>();
  container.Bind<IAchievementsTrackingManager>().ToSingle<AchievementsTrackingManager>();
}

void AchievementsInstaller::Initialize(Dependency::IResolutionContainer& container) {
  if (std::shared_ptr<AchievementsModel> model = container.Resolve<AchievementsModel>()) {
    // The sink captures nothing and finds the notification manager anew for each message, so it
    // holds no stale pointer.
    model->SetToastSink([](std::shared_ptr<GameNotificationMessage> message) {
      // The toast queue is a scene-side service made on its first use, once the root has started;
      // before that (or without it) no toast shows.
      if (auto manager = Dependency::Services::Find<InGameNotificationManager>())
        manager->AddMessage(std::move(message));
    });
  }
  (void)container.Resolve<IAchievementsTrackingManager>();
}
