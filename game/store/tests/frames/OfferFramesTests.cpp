// The timed offer drawn off-screen for a person to look at: its popup over the shipped "default"
// visuals and the store list with its running row, with the shipped pictures. The files go to the
// test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/store/tests/TimedOfferSupport.hpp"
#include "game/store/tests/frames/ShippedCatalogue.hpp"
#include "game/store/ui/StoreScrollList.hpp"
#include "game/store/ui/TimedOfferCell.hpp"
#include "game/store/ui/TimedOfferPopup.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/sdl/tests/SizedReviewFrames.hpp"

namespace {

using namespace TimedOfferTest;
namespace fs = std::filesystem;

// The shipped store and the gated offer's product.
Catalogue ShippedWithGate() {
  Catalogue c = ShippedCatalogue();
  c.Products.emplace_back("mg.timed.gate", "Explorer's deal", 4.99f, "USD", "$4.99");
  return c;
}

using OfferFrames = Engyn::SizedReviewFrames<OfferFixture>;

TEST_P(OfferFrames, ThePopupAndTheStoreRow) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
  extraInstallers.push_back(
      Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
  // At the gate: the gated offer starts when the game has loaded.
  progress->Level = 5;
  StartOffers(ShippedWithGate(), false);
  Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
      ->SetBundlesFolder(std::string(MG_SOURCE_DIR) + "/content/Bundles");
  Load();
  ASSERT_EQ(Presented(), "mg.timed.gate");
  Advance(3 * 3600 + 25 * 60 + 9);

  auto popup = PushOfferPopup();
  host.StepFrames(60);
  Settle();
  auto buyer = popup ? popup->GetSceneObject().GetComponentInChildren<TimedOfferPopup>(true) : nullptr;
  ASSERT_TRUE(buyer && buyer->TimedOffer());
  EXPECT_EQ(buyer->PopupDisplayData()->Id, "default");
  const std::string popupFile = Write("offer-popup");
  popup->Close();
  Frames(30);

  auto store = StorePopupController::Open(StorePopupController::ShopOpeningSource::TOP_BAR);
  host.StepFrames(60);
  Settle();
  ASSERT_TRUE(store && store->ScrollList());
  bool timedRow = false;
  for (auto* holder : store->ScrollList()->VisibleHolders())
    timedRow |= dynamic_cast<TimedOfferCell*>(holder->Cell().Get()) != nullptr;
  EXPECT_TRUE(timedRow) << "the running offer's row opens the list";
  const std::string storeFile = Write("store-timed");
  for (const auto& file : {popupFile, storeFile}) {
    ASSERT_FALSE(file.empty());
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, OfferFrames, testing::Values(std::pair{540, 960}, std::pair{1080, 2340}));

}  // namespace
