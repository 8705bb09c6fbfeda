#include "framework/server-sync/MessageCenterInstaller.hpp"

#include <memory>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/server-sync/EmptyMessageCenter.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/server-sync/ICommandReceiver.hpp"
#include "framework/server-sync/MessageCenter.hpp"
#include "framework/server-sync/MessageCenterOfflineDecorator.hpp"

namespace Lanternfold::ServerSync {

void MessageCenterInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  if (Settings.UseEmpty) {
    container.Bind<IMessageCenter>().ToSingle<EmptyMessageCenter>();
  } else {
    container.Bind<IMessageCenter>().ToMethod(
        [](Dependency::IResolutionContainer& c) {
          return std::make_shared<MessageCenter>(c.Resolve<ICommandQueue>());
        },
        [](Dependency::IResolutionContainer& c, const std::shared_ptr<MessageCenter>& center) {
          center->SetCommandReceiver(c.Resolve<ICommandReceiver>());
          center->SetAppEvents(c.Resolve<AppEvents::IAppEvents>());
        });
  }
  container.Decorate<IMessageCenter>().WithMethod(
      [](Dependency::IResolutionContainer&, std::shared_ptr<IMessageCenter> inner) {
        return std::make_shared<MessageCenterOfflineDecorator>(std::move(inner));
      },
      [](Dependency::IResolutionContainer& c,
         const std::shared_ptr<MessageCenterOfflineDecorator>& decorator) {
        decorator->SessionWatcher = c.Resolve<Connectivity::ISessionWatcher>();
      });
  container.Bind<Engyn::IDisposable>().ToLookup<IMessageCenter>();
}

}  // namespace Lanternfold::ServerSync
