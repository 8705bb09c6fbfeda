// The store drawn off-screen for a person to look at, on a phone and a tall phone: the shipped
// six products with their pictures, and the purchase blocker over the screen after a pick. The
// files go to the test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/model/GameModel.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "game/store/SubscriptionsPlayerData.hpp"
#include "game/store/tests/StoreSupport.hpp"
#include "game/store/tests/frames/ShippedCatalogue.hpp"
#include "game/store/ui/PurchaseBlockerController.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "game/store/ui/StoreScrollList.hpp"
#include "game/store/ui/SubscriptionsDailyRewardPopup.hpp"
#include "game/store/ui/SubscriptionsReminderPopup.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/sdl/tests/SizedReviewFrames.hpp"

namespace {

using namespace StoreTest;
namespace fs = std::filesystem;

using StoreFrames = Engyn::SizedReviewFrames<StoreFixture>;

// Draws the list first, then starts one purchase through a row's own button and draws what covers
// the screen.
TEST_P(StoreFrames, TheSixShippedProductsAndTheBlocker) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // Both installers are listed before Start, because the manager they bring is resolved from the
  // services right after it.
  extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
  extraInstallers.push_back(
      Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
  Start(ShippedCatalogue());
  // The folder is set before the store opens and its cells ask for their pictures.
  Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
      ->SetBundlesFolder(std::string(MG_SOURCE_DIR) + "/content/Bundles");
  // An assertion, so nothing is drawn from a list of another length.
  ASSERT_EQ(products->ProductData().size(), 6u);

  auto store = StorePopupController::Open(StorePopupController::ShopOpeningSource::TOP_BAR);
  // Pictures come through a loader that reports back by callback, so frames have to pass before
  // the file is written.
  host.StepFrames(60);
  Settle();
  ASSERT_TRUE(store && store->ScrollList());
  EXPECT_EQ(store->ScrollList()->ProductDataList().size(), 6u);
  const std::string list = Write("store");
  EXPECT_FALSE(list.empty());

  // The blocker while the test store answers nothing.
  for (auto* holder : store->ScrollList()->VisibleHolders())
    if (holder->Cell() && holder->Cell()->Data() &&
        holder->Cell()->Data()->ProductData.Product.Id == "mg.gold.small") {
      // The click runs the cell's own listener, as a tap would. Leaving the loop at once starts a
      // single purchase and avoids walking the holders after the listeners have run.
      holder->Cell()->PurchaseButton()->OnClick().Invoke();
      break;
    }
  host.StepFrames(60);
  Settle();
  // If no visible row held mg.gold.small, nothing was clicked and the test stops here.
  ASSERT_TRUE(TopAs<PurchaseBlockerController>());
  const std::string blocker = Write("blocker");
  EXPECT_FALSE(blocker.empty());
  // An empty path has already failed its own check. It is skipped here because fs::file_size
  // throws for a path that does not exist.
  for (const auto& file : {list, blocker})
    if (!file.empty()) {
      EXPECT_GT(fs::file_size(file), 1000u) << file;
    }
}

// The subscription's daily reward (five resources and the tickets: four shown) and its offer.
TEST_P(StoreFrames, TheSubscriptionPopups) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  auto game = std::make_shared<GameModel>();
  auto subscriptions = std::make_shared<SubscriptionsManager>();
  // Whatever asks the container for a SubscriptionsManager gets this instance, the one given its
  // services and configuration below.
  moreBindings = [&](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<SubscriptionsManager>().ToInstance(subscriptions);
  };
  fixedProducts = std::make_shared<FixedProducts>();
  ::ProductData sub;
  // The id is the same as the store_id put into the section below, so product and configuration
  // belong together.
  sub.Product = Lanternfold::Purchase::Product("mg.sub", "Grove Pass", 4.99f, "USD", "$4.99");
  fixedProducts->List.push_back(sub);
  Catalogue catalogue = SmallCatalogue();
  // The entry goes right after the first '[' and becomes the first element of that array. Its
  // trailing comma needs at least one entry to follow, or the text is no longer valid JSON.
  catalogue.Section.insert(
      catalogue.Section.find('[') + 1,
      R"({"store_id": "mg.sub", "enabled": true, "subscription": true, "free_period": true},)");
  Start(catalogue);
  subscriptions->SetServices(game, playerModel, std::make_shared<SubscriptionsPlayerData>(), storeModel,
                             fixedProducts, nullptr, nullptr);
  subscriptions->Init();
  game->Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"subscriptions": {"config": [
      {"key": "extra_daily_spin_ticket", "value": 2},
      {"key": "daily_reward", "value": {"gold": 50, "hint_power_up": 2, "super_hint_power_up": 1, "star": 3, "trivia_ticket": 1}},
      {"key": "time_between_purchase_reminder", "value": 86400}]}})"));

  // Pushed straight from its prefab, so the picture does not depend on a reward being due.
  auto daily = UIStackControllerExtension::InstantiateAndPushView<SubscriptionsDailyRewardPopup>(
      *stack, SubscriptionsDailyRewardPopup::LoadPrefab(),
      [](SubscriptionsDailyRewardPopup& p) { p.Init(nullptr); });
  host.StepFrames(60);
  Settle();
  ASSERT_TRUE(daily);
  EXPECT_EQ(daily->Widgets().size(), 4u);
  const std::string reward = Write("subscription-daily-reward");
  // The first popup is taken off the stack before the offer is shown, so that it does not stay
  // beneath it in the second picture.
  stack->Clear();
  host.StepFrames(5);

  // Unlike the daily reward, the offer is asked for through the manager and may come back null,
  // which the assertion below checks before it looks for the product.
  auto offer = SubscriptionsReminderPopup::TryShowSubscriptionPopup(*subscriptions, *stack,
                                                                    SubscriptionsTrackingScreenSource::SHOP);
  host.StepFrames(60);
  Settle();
  ASSERT_TRUE(offer && offer->HasProduct());
  const std::string offerFile = Write("subscription-offer");
  for (const auto& file : {reward, offerFile}) {
    ASSERT_FALSE(file.empty());
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
}

// Both tests run at both sizes, four runs in all; the screens are about 1.78 and 2.17 times as
// tall as they are wide.
INSTANTIATE_TEST_SUITE_P(Screens, StoreFrames, testing::Values(std::pair{540, 960}, std::pair{1080, 2340}));

}  // namespace
