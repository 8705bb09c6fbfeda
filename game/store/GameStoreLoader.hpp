#pragma once
#include <memory>

#include "framework/utils/IUpdateable.hpp"
#include "game/shell/IRestartable.hpp"
#include "game/store/IGameStoreLoader.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Connectivity {
class IConnectivityWatcher;
}
namespace Lanternfold::Purchase {
class IPurchaseService;
class IStoreProductSource;
}  // namespace Lanternfold::Purchase
namespace Lanternfold::Utils {
class IUpdateScheduler;
}

// Makes the store load its products: at the first Start, when connectivity returns, every 5 s of
// real time after a failed load while connected, and at the first Start after a restart.
class GameStoreLoader : public Engyn::Object,
                        public IGameStoreLoader,
                        public Lanternfold::Utils::IUpdateable,
                        public virtual Engyn::IDisposable,
                        public IRestartable,
                        public std::enable_shared_from_this<GameStoreLoader> {
 public:
  static constexpr float RetryInterval = 5.f;

  // The watcher may be none (offline): then nothing waits for connectivity.
  GameStoreLoader(std::shared_ptr<Lanternfold::Purchase::IStoreProductSource> productSource,
                  std::shared_ptr<Lanternfold::Purchase::IPurchaseService> purchaseService,
                  std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> updateScheduler,
                  std::shared_ptr<Lanternfold::Connectivity::IConnectivityWatcher> connectivityWatcher);
  ~GameStoreLoader() override;

  void Start() override;
  void Update() override;
  void OnRestart() override;
  void Dispose() override;
  bool Started() const { return _started; }

 private:
  bool NeedsLoad() const;
  void LoadIfNeeded();
  void LoadProducts();

  std::shared_ptr<Lanternfold::Connectivity::IConnectivityWatcher> _connectivityWatcher;
  bool _hasToRestart = false;
  std::shared_ptr<Lanternfold::Purchase::IStoreProductSource> _productSource;
  std::shared_ptr<Lanternfold::Purchase::IPurchaseService> _purchaseService;
  bool _started = false;
  std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> _updateScheduler;
  Engyn::Subscription _connectivity, _products;
};
