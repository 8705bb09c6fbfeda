/*
 * Binds the economy manager, the cost and reward parsers and the factory of store purchases.
 * Parsing a cost goes through a family parser that gathers the child parsers bound here, one for
 * resources and one for purchases. A purchase cost reaches the store through a delegate that finds
 * the purchase service at the time of buying.
 */
#include "game/installers/EconomyInstaller.hpp"

#include "framework/attributes/FamilyParser.hpp"
#include "framework/attributes/IChildParser.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/purchase/IPurchaseService.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/EconomyManager.hpp"
#include "game/model/ICost.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PurchaseCostFactory.hpp"
#include "game/model/PurchaseCostParser.hpp"
#include "game/model/ResourcesCostParser.hpp"
#include "game/model/ResourcesRewardParser.hpp"

using namespace Lanternfold;
using Dependency::IResolutionContainer;

void EconomyInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // Installed as a shared object (SubInstallers are); the bindings keep it.
  std::shared_ptr<EconomyInstaller> self = shared_from_this();
  container.Bind<Dependency::IInitializable>().ToInstance(
      std::static_pointer_cast<Dependency::IInitializable>(self));
  container.Bind<IEconomyManager>().ToSingle<EconomyManager>();
  // Forwards through the interface, not the concrete manager, so a change to the IEconomyManager
  // binding carries over to the tracker.
  container.Bind<IBoardDataTracker>().ToLookup<IEconomyManager>();
  container.Bind<PurchaseCostFactory>().ToMethod([self](IResolutionContainer&) {
    // The delegate holds the installer strongly because it reads the container pointer from it,
    // possibly long after installation.
    return std::make_shared<PurchaseCostFactory>(
        [self](const std::string& productId, Base::ErrorDelegate finished) {
          // The container pointer is null until Initialize has run; a purchase before that ends in
          // the same error as a missing service.
          std::shared_ptr<Purchase::IPurchaseService> service =
              self->_container ? self->_container->Resolve<Purchase::IPurchaseService>() : nullptr;
          if (!service) {
            // Failure is reported through the callback, if there is one, and nothing is thrown.
            if (finished) finished(Base::Error("No store purchase service"));
            return;
          }
          (void)service->Purchase(productId, std::move(finished));
        });
  });
  container.Bind<Attributes::IAttrObjParser<std::shared_ptr<IResourcesReward>>>()
      .ToSingle<ResourcesRewardParser>();
  // This and the next binding share one interface on purpose: both stay registered and are
  // collected as a list below.
  container.Bind<Attributes::IChildParser<std::shared_ptr<ICost>>>().ToSingle<ResourcesCostParser>();
  container.Bind<Attributes::IChildParser<std::shared_ptr<ICost>>>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<PurchaseCostParser>(c.Resolve<PurchaseCostFactory>());
  });
  // A new kind of cost needs only another IChildParser binding, since ResolveList picks up
  // whatever is bound.
  container.Bind<Attributes::IAttrObjParser<std::shared_ptr<ICost>>>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<Attributes::FamilyParser<std::shared_ptr<ICost>>>(
        c.ResolveList<Attributes::IChildParser<std::shared_ptr<ICost>>>());
  });
}
