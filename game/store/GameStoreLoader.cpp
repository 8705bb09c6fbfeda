/*
 * Start, a Connected status and the scheduler's Update all lead through LoadIfNeeded to
 * LoadProducts, which gives the service placeholder products and then asks it to load. A failed
 * load comes back through ProductsUpdated and can put this object on the scheduler; the next
 * LoadProducts takes it off again. After a restart, Start skips that path and calls the service
 * directly.
 */
#include "game/store/GameStoreLoader.hpp"

#include <string>

#include "framework/network/IConnectivityWatcher.hpp"
#include "framework/purchase/IPurchaseService.hpp"
#include "framework/purchase/IStoreProductSource.hpp"
#include "framework/utils/IUpdateScheduler.hpp"

using namespace Lanternfold;
using Connectivity::ConnectivityStatus;

GameStoreLoader::GameStoreLoader(std::shared_ptr<Purchase::IStoreProductSource> productSource,
                                 std::shared_ptr<Purchase::IPurchaseService> purchaseService,
                                 std::shared_ptr<Utils::IUpdateScheduler> updateScheduler,
                                 std::shared_ptr<Connectivity::IConnectivityWatcher> connectivityWatcher)
    : _connectivityWatcher(std::move(connectivityWatcher)),
      _productSource(std::move(productSource)),
      _purchaseService(std::move(purchaseService)),
      _updateScheduler(std::move(updateScheduler)) {
  if (_connectivityWatcher)
    _connectivity = _connectivityWatcher->ConnectivityChange().Subscribe([this](ConnectivityStatus status) {
      if (status == ConnectivityStatus::Connected) LoadIfNeeded();
    });
  if (_purchaseService)
    _products = _purchaseService->ProductsUpdated().Subscribe(
        [this](Purchase::LoadProductsState, const std::optional<Base::Error>& error) {
          if (Base::Error::IsNullOrEmpty(error) || !_updateScheduler) return;
          // Not connected, no retry is scheduled: the subscription above loads at the next
          // Connected. shared_from_this throws unless a shared_ptr owns the loader by then.
          if (_connectivityWatcher && _connectivityWatcher->Connectivity() == ConnectivityStatus::Connected)
            _updateScheduler->Add(std::static_pointer_cast<Utils::IUpdateable>(shared_from_this()),
                                  Utils::UpdateableTimeMode::RealTime, RetryInterval);
        });
}

GameStoreLoader::~GameStoreLoader() = default;

// LoadProducts uses the service and the source unchecked, so it may run only after this returned
// true.
bool GameStoreLoader::NeedsLoad() const {
  return _purchaseService && !_purchaseService->HasProductsLoaded() && _productSource &&
         !_productSource->ProductIds().empty();
}

void GameStoreLoader::LoadIfNeeded() {
  if (NeedsLoad()) LoadProducts();
}

void GameStoreLoader::LoadProducts() {
  // Ends the running retry first; a failure of this load schedules it anew.
  if (_updateScheduler) _updateScheduler->Remove(static_cast<const Utils::IUpdateable*>(this));
  std::vector<Purchase::Product> placeholders;
  const auto ids = _productSource->ProductIds();
  // For the third id, i = 2, this gives "mocked locale 2", the price 2.99 and the text "$2.99".
  for (size_t i = 0; i < ids.size(); ++i)
    placeholders.emplace_back(Purchase::Product{ids[i], "mocked locale " + std::to_string(i),
                                                static_cast<float>(i) + 0.99f, "dollar",
                                                "$" + std::to_string(i) + ".99"});
  _purchaseService->SetProducts(std::move(placeholders));
  _purchaseService->LoadProducts();
}

void GameStoreLoader::Start() {
  if (!_started) {
    LoadIfNeeded();
    _started = true;
    return;
  }
  if (!_hasToRestart) return;
  _hasToRestart = false;
  // Loads even when the service already has products, which LoadIfNeeded would refuse.
  if (_purchaseService) _purchaseService->LoadProducts();
}

void GameStoreLoader::Update() {
  LoadIfNeeded();
}

void GameStoreLoader::OnRestart() {
  _hasToRestart = true;
}

void GameStoreLoader::Dispose() {
  _products.Reset();
  _connectivity.Reset();
}
