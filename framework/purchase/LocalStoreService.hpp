#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/purchase/IPurchaseService.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Connectivity {
class IConnectivityWatcher;
}
namespace Lanternfold::ServerSync {
class ICommandQueue;
}

namespace Lanternfold::Purchase {

// The test store that takes no money: its products come from a shipped list, and its transactions
// live in the back end, reached through the command queue ("store.purchase", "store.pending",
// "store.finish"). A purchase asks the sheet (Buy, Cancel, Fail) when one is set, else follows
// the setting "store.auto" (approve, cancel, fail or pending). After each successful load the
// player's pending transactions are delivered again, each once per run.
class LocalStoreService : public Engyn::Object, public IPurchaseService {
 public:
  static constexpr const char* AutoSetting = "store.auto";
  static constexpr const char* StoreName = "local-test-store";

  enum class SheetAnswer { Buy, Cancel, Fail, Pending };
  // Shows the test store's sheet for the product and calls back with the player's choice.
  using Sheet = std::function<void(const std::string& productId, std::function<void(SheetAnswer)> answer)>;
  // The shipped product list's text; none when it cannot be read.
  using ProductsFile = std::function<std::optional<std::string>()>;

  // The queue and the watcher are kept by their owner (the container): the store only uses them.
  LocalStoreService(const std::shared_ptr<ServerSync::ICommandQueue>& queue,
                    const std::shared_ptr<Connectivity::IConnectivityWatcher>& watcher,
                    ProductsFile products);

  void SetSheet(Sheet sheet) { _sheet = std::move(sheet); }
  const Liveness& Life() const { return _life; }

  PurchaseSettings PlatformSettings() const override;
  void Setup(const PurchaseSettings& settings) override;
  void SetProducts(std::vector<Product> products) override;
  void LoadProducts() override;
  bool HasProductsLoaded() const override { return _loaded; }
  const std::vector<Product>& ProductList() const override { return _products; }
  ProductsUpdatedEvent& ProductsUpdated() override { return _productsUpdated; }
  bool Purchase(const std::string& productId, Base::ErrorDelegate finished) override;
  PurchaseUpdatedEvent& PurchaseUpdated() override { return _purchaseUpdated; }
  PurchaseCompletedEvent& PurchaseCompleted() override { return _purchaseCompleted; }
  void Finish(const std::string& transactionId) override;

  // "approve" and the others as the setting spells them; an unknown text reads as Cancel.
  static SheetAnswer AutoAnswer(const std::string& setting);

 private:
  void Answered(const std::string& productId, SheetAnswer answer);
  void AskPending();
  void Deliver(const PurchaseRecord& record);

  // Weak: both reach the player (its connectivity tracker keeps the player's data), whose store
  // section keeps the product provider, which keeps this store; the container keeps them alive.
  std::weak_ptr<ServerSync::ICommandQueue> _queue;
  std::weak_ptr<Connectivity::IConnectivityWatcher> _watcher;
  ProductsFile _productsFile;
  Sheet _sheet;
  std::vector<Product> _products;
  bool _loaded = false;
  bool _setUp = false;
  bool _buying = false;
  std::set<std::string> _delivered;
  ProductsUpdatedEvent _productsUpdated;
  PurchaseUpdatedEvent _purchaseUpdated;
  PurchaseCompletedEvent _purchaseCompleted;
  Liveness _life;
};

}  // namespace Lanternfold::Purchase
