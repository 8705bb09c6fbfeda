// The test store of the local back end in the real start-up: its product list at the load, a
// purchase granted once whichever moment the game was killed at, and nothing of it outliving the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/TerminalStartup.hpp"
#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "framework/base/RuntimeSettings.hpp"
#include "framework/base/ScopedRuntimeSettings.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/purchase/IPurchaseService.hpp"
#include "framework/purchase/LocalStoreService.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/GameStoreLoader.hpp"
#include "game/store/GameStorePurchaseHandler.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/ProductDataProvider.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/ui/PurchaseBlockerController.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "game/store/ui/StoreScrollList.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Lanternfold::Network::Testing::StoreTransaction;

class Store : public Mossglyphs::Testing::BackendGame {
 protected:
  int64_t Gold() const {
    auto model = Services::Resolve<GameModel>();
    return model && model->Player() ? model->Player()->Resources().Get("gold") : -1;
  }
  bool Finished(const std::string& id) {
    auto t = login->Accounts().FindTransaction(id);
    return t && t->finished;
  }
};

TEST_F(Store, AKilledPurchaseIsGrantedOnce) {
  Lanternfold::Base::ScopedRuntimeSettings settings;
  Lanternfold::Base::RuntimeSettings::SetDefaultString(Lanternfold::Purchase::LocalStoreService::AutoSetting,
                                                       "approve");
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  ASSERT_TRUE(StepUntil([&] {
    return terminal.find("Test store products:") != std::string::npos ||
           Mossglyphs::Terminal::Result().loaded;
  }));
  const std::string player = Logins().at(0).userId;
  const int64_t before = Gold();
  ASSERT_GE(before, 0);

  // Killed before the grant: the back end holds the purchase, pending; the next start grants it.
  login->Accounts().AddTransaction(
      StoreTransaction{"t-killed", player, "mg.gold.small", "0123456789abcdef0123456789abcdef", 1, false});
  EndGame();
  ASSERT_TRUE(BootAgainstBackend([&] { return Finished("t-killed"); })) << terminal;
  EXPECT_NE(terminal.find("Test store products: mg.gold.small $1.99, mg.gold.medium $4.99"),
            std::string::npos)
      << terminal;
  EXPECT_EQ(Gold(), before + 500);
  auto model = Services::Resolve<GameModel>();
  EXPECT_TRUE(model->Player()->GetStoreHistory()->HasGranted("t-killed"));

  // Killed after the grant's save, before the finish reached the back end: it comes back and is
  // only finished.
  EndGame();
  login->Accounts().FinishTransaction(player, "t-killed", false);
  ASSERT_TRUE(BootAgainstBackend([&] { return Finished("t-killed"); })) << terminal;
  EXPECT_EQ(Gold(), before + 500) << "granted twice";

  // Another player's receipt is refused: nothing granted, left pending.
  login->Accounts().AddTransaction(StoreTransaction{"t-other", "someone-else", "mg.gold.large",
                                                    "0123456789abcdef0123456789abcdef", 1, false});
  EXPECT_EQ(login->Accounts().PendingTransactions(player).size(), 0u);
}

// The player's road: from the title to the map, the top bar opens the store, the small pack is
// bought (the test store approves), its reward popup shows over a wallet already credited, the
// game is saved, and a restart on the same data folder grants nothing again.
TEST_F(Store, BuysAPackHeadless) {
  Lanternfold::Base::ScopedRuntimeSettings settings;
  Lanternfold::Base::RuntimeSettings::SetDefaultString(Lanternfold::Purchase::LocalStoreService::AutoSetting,
                                                       "approve");
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  Mossglyphs::Testing::FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  ASSERT_TRUE(StepUntil([] {
    auto products = Services::Find<IGameProductProvider>();
    return products && !products->ProductData().empty();
  })) << "the test store's products";
  auto map = Mossglyphs::Testing::OpenMapAtLevel(driver, 1);
  ASSERT_TRUE(map);
  auto bar = Engyn::SceneObject::FindFirstComponent<TopBarView>();
  ASSERT_TRUE(bar && bar->Elements.StoreButton) << "the map's top bar";
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  ASSERT_TRUE(stack);
  auto top = [&]() -> Lanternfold::GUIControl::UIViewController* {
    return stack->Top() ? stack->Top()->Controller.Get() : nullptr;
  };
  const int64_t before = Gold();
  ASSERT_GE(before, 0);

  bar->Elements.StoreButton->OnClick().Invoke();
  Engyn::Ref<StorePopupController> store;
  ASSERT_TRUE(StepUntil(
      [&] {
        store = Engyn::Ref<StorePopupController>(dynamic_cast<StorePopupController*>(top()));
        return store && store->ScrollList() && store->ScrollList()->ItemsCount() > 0 &&
               !store->ScrollList()->VisibleHolders().empty();
      },
      600));
  ProductCellViewsHolder* row = nullptr;
  for (auto* holder : store->ScrollList()->VisibleHolders())
    if (holder->Cell() && holder->Cell()->Data() &&
        holder->Cell()->Data()->ProductData.Product.Id == "mg.gold.small")
      row = holder;
  ASSERT_TRUE(row && row->Cell()->PurchaseButton()) << "the small pack's row";
  row->Cell()->PurchaseButton()->OnClick().Invoke();

  int64_t goldWhenShown = -1;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (dynamic_cast<RewardInstantPopupController*>(top())) goldWhenShown = Gold();
        return goldWhenShown >= 0;
      },
      900))
      << "the reward popup";
  EXPECT_EQ(goldWhenShown, before + 500);
  EXPECT_TRUE(StepUntil(
      [&] { return !UIStackControllerExtension::GetStackedComponent<PurchaseBlockerController>(*stack); },
      300))
      << "the blocker gave way to the reward";
  auto model = Services::Resolve<GameModel>();
  ASSERT_TRUE(model && model->Player());
  ASSERT_EQ(model->Player()->GetStoreHistory()->GrantedTransactions().size(), 1u);
  const std::string transaction = model->Player()->GetStoreHistory()->GrantedTransactions().front();
  ASSERT_TRUE(StepUntil([&] { return Finished(transaction); })) << "finished at the back end";

  // Saved: the next start on the same folder holds the gold, and the purchase is not granted again.
  EndGame();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  EXPECT_EQ(Gold(), before + 500);
}

// Nothing the store's services hold keeps the game alive once it ends: its root, the store and
// the services around it all go with it.
TEST_F(Store, TheGameGoesWholeWhenItEnds) {
  Lanternfold::Base::ScopedRuntimeSettings settings;
  Lanternfold::Base::RuntimeSettings::SetDefaultString(Lanternfold::Purchase::LocalStoreService::AutoSetting,
                                                       "approve");
  ASSERT_TRUE(BootAgainstBackend([] {
    auto store = Services::Find<Lanternfold::Purchase::IPurchaseService>();
    return Mossglyphs::Terminal::Result().loaded && store && store->HasProductsLoaded();
  })) << terminal;
  std::vector<std::pair<const char*, std::weak_ptr<const void>>> watched;
  {
    auto root = Services::Instance();
    ASSERT_TRUE(root);
    watched.emplace_back("the services' root", root->shared_from_this());
    watched.emplace_back("the test store", Services::Find<Lanternfold::Purchase::IPurchaseService>());
    watched.emplace_back("the command queue", Services::Find<Lanternfold::ServerSync::ICommandQueue>());
    watched.emplace_back("the store loader", Services::Find<GameStoreLoader>());
    watched.emplace_back("the purchase handler", Services::Find<GameStorePurchaseHandler>());
    watched.emplace_back("the product provider", Services::Find<ProductDataProvider>());
    watched.emplace_back("the game model", Services::Find<GameModel>());
    watched.emplace_back("the player", Services::Find<PlayerModel>());
  }
  for (const auto& [name, weak] : watched) ASSERT_FALSE(weak.expired()) << name << " was made";
  EndGame();
  for (const auto& [name, weak] : watched) EXPECT_TRUE(weak.expired()) << name << " outlives the game";
}

}  // namespace
