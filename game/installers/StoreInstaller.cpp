/*
 * Registers the store's services and delays their set-up until the store loader is first resolved.
 * The loader's factory calls SetUpStore, which gives the catalogue its purchase service,
 * initialises it and makes the tracking, and then builds the loader over the same catalogue and
 * service.
 */
#include "game/installers/StoreInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/network/IConnectivityWatcher.hpp"
#include "framework/purchase/OfflinePurchaseService.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "game/shell/IRestartable.hpp"
#include "game/store/GameStoreLoader.hpp"
#include "game/store/GameStorePurchaseHandler.hpp"
#include "game/store/GameStoreTrackingManager.hpp"
#include "game/store/ProductDataProvider.hpp"
#include "game/store/StoreModel.hpp"

using namespace Lanternfold;
using Dependency::IResolutionContainer;

// g++ 12 reports the empty optional tag of BindDefault as maybe uninitialized once inlined here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void StoreInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // Default bindings have a lower rank than plain Bind ones, so an app can supply its own service
  // and receipt check without removing these two rows.
  container.BindDefault<Purchase::IPurchaseService>().ToSingle<Purchase::OfflinePurchaseService>();
  container.BindDefault<Purchase::IReceiptValidator>().ToSingle<Purchase::OfflineReceiptValidator>();
  container.Bind<Purchase::IStoreProductSource>().ToLookup<StoreModel>();
  container.Bind<GameStoreLoader>().ToMethod([](IResolutionContainer& c) {
    // The set-up comes before the loader's constructor, so the catalogue passed to it as the
    // product source has already been initialised.
    SetUpStore(c);
    return std::make_shared<GameStoreLoader>(
        c.Resolve<Purchase::IStoreProductSource>(), c.Resolve<Purchase::IPurchaseService>(),
        c.Resolve<Utils::IUpdateScheduler>(), c.Resolve<Connectivity::IConnectivityWatcher>());
  });
  container.Bind<IGameStoreLoader>().ToLookup<GameStoreLoader>();
  // A second face of the same loader: whoever collects the restartables reaches this object, not
  // another loader.
  container.Bind<IRestartable>().ToLookup<GameStoreLoader>();
  container.Bind<GameStorePurchaseHandler>().ToSingle<GameStorePurchaseHandler>();
  container.Bind<IGameStorePurchaseHandler>().ToLookup<GameStorePurchaseHandler>();
  container.Bind<ProductDataProvider>().ToSingle<ProductDataProvider>();
  container.Bind<IGameProductProvider>().ToLookup<ProductDataProvider>();
  container.Bind<GameStoreTrackingManager>().ToSingle<GameStoreTrackingManager>();
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void StoreInstaller::SetUpStore(IResolutionContainer& container) {
  // The catalogue is the configuration's own member, made without the container: its purchase
  // service is given here, and set up once.
  if (auto store = container.Resolve<StoreModel>()) {
    // A service that is already set is kept. Init comes after this line, so the catalogue has
    // whatever service was resolved by the time it runs.
    if (!store->PurchaseService) store->PurchaseService = container.Resolve<Purchase::IPurchaseService>();
    store->Init();
  }
  (void)container.Resolve<GameStoreTrackingManager>();
}
