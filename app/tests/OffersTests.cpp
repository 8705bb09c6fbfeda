// The timed offers in the real start-up against the local back end, with the shipped content: a
// won level that reaches the gate starts the gated offer when the player goes on, and the store
// list keeps its row while it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/OfferManager.hpp"
#include "game/store/StoreHistory.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;

constexpr const char* kGated = "mg.timed.gate";

class Offers : public Mossglyphs::Testing::BackendGame {};

TEST_F(Offers, ALevelEndStartsTheGatedOffer) {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto offers = Services::Resolve<OfferManager>();
  auto player = Services::Resolve<PlayerModel>();
  ASSERT_TRUE(offers && player);
  EXPECT_FALSE(offers->HasRunningOffer()) << "a new player is below the gate";

  // The level before the gate, won.
  player->SetHighestLevelNotCompleted(4);
  driver.TapPlay(*title);
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen) << "no board; consent look " << title->ConsentLook();
  ASSERT_TRUE(driver.WaitForWheel(*screen)) << "the wheel takes no input";
  ASSERT_EQ(driver.TraceRemainingWords(*screen).Failed, "");
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(driver.WaitUntil([&] { return popup && popup->AlreadyComplete; }, 600));
  EXPECT_FALSE(offers->HasRunningOffer(kGated));
  popup->OnNextLevel();
  // The level's rescue pieces come first; going on from them goes on to the next level.
  ASSERT_TRUE(driver.ContinueGetAnimalPopup());
  ASSERT_TRUE(driver.WaitUntil([&] { return offers->HasRunningOffer(kGated); }, 300));
  EXPECT_EQ(player->GetStoreHistory()->GetHistory(kGated).Shown, 1);
  ASSERT_TRUE(offers->GetLatestTriggeredOfferProductData());
  EXPECT_EQ(offers->GetLatestTriggeredOfferProductData()->Product.Id, kGated);

  // The store list keeps the running offer's row.
  auto products = Services::Resolve<IGameProductProvider>();
  ASSERT_TRUE(products);
  std::vector<ProductData> list;
  player->Store.ClearStoreOffers(products->ProductData(), list);
  EXPECT_TRUE(
      std::any_of(list.begin(), list.end(), [](const ProductData& p) { return p.Product.Id == kGated; }));
}

}  // namespace
