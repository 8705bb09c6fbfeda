// The timed offers in the real start-up against the local back end, with the shipped content: a
// won level that reaches the gate starts the gated offer when the player goes on, the store list
// keeps its row while it runs, the next level's start shows its popup once and the title its
// button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/tutorial/ITutorialManager.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/TimedOfferButtonWidget.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/OfferManager.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "game/store/ui/TimedOfferPopup.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;

constexpr const char* kGated = "mg.timed.gate";

class Offers : public Mossglyphs::Testing::BackendGame {};

// The offer popups that have shown an offer so far, by instance, `seen` kept between calls.
int OfferPopupsShown(std::vector<int32_t>& seen) {
  for (const auto& buyer : Engyn::SceneObject::FindComponents<TimedOfferPopup>(true))
    if (buyer && buyer->TimedOffer() &&
        std::find(seen.begin(), seen.end(), buyer->GetInstanceID()) == seen.end())
      seen.push_back(buyer->GetInstanceID());
  return static_cast<int>(seen.size());
}

// The level before the gate (4) won from the title: its end popup once complete, else null with
// the failure said.
Engyn::Ref<EndLevelPopupController> WinTheLevelBeforeTheGate(FirstLevelDriver& driver,
                                                             MainMenuController& title, PlayerModel& player) {
  player.SetHighestLevelNotCompleted(4);
  driver.TapPlay(title);
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  if (!screen) {
    ADD_FAILURE() << "no board; consent look " << title.ConsentLook();
    return {};
  }
  if (!driver.WaitForWheel(*screen)) {
    ADD_FAILURE() << "the wheel takes no input";
    return {};
  }
  if (const auto failed = driver.TraceRemainingWords(*screen).Failed; !failed.empty()) {
    ADD_FAILURE() << "tracing failed: " << failed;
    return {};
  }
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  if (!popup || !driver.WaitUntil([&] { return popup && popup->AlreadyComplete; }, 600)) {
    ADD_FAILURE() << "no complete end popup";
    return {};
  }
  return popup;
}

// Going on from the won level: past its rescue pieces, until the gated offer runs.
bool GoOnUntilTheOfferRuns(FirstLevelDriver& driver, EndLevelPopupController& end, OfferManager& offers) {
  end.OnNextLevel();
  // The level's rescue pieces come first; going on from them goes on to the next level.
  return driver.ContinueGetAnimalPopup() &&
         driver.WaitUntil([&] { return offers.HasRunningOffer(kGated); }, 300);
}

TEST_F(Offers, ALevelEndStartsTheGatedOffer) {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto offers = Services::Resolve<OfferManager>();
  auto player = Services::Resolve<PlayerModel>();
  ASSERT_TRUE(offers && player);
  EXPECT_FALSE(offers->HasRunningOffer()) << "a new player is below the gate";

  Engyn::Ref<EndLevelPopupController> popup = WinTheLevelBeforeTheGate(driver, *title, *player);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(offers->HasRunningOffer(kGated));
  ASSERT_TRUE(GoOnUntilTheOfferRuns(driver, *popup, *offers));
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

TEST_F(Offers, TheOfferPopupShowsAtTheNextLevelStart) {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto offers = Services::Resolve<OfferManager>();
  auto player = Services::Resolve<PlayerModel>();
  ASSERT_TRUE(offers && player);

  // The gating level won; going on starts the offer, and the next level's start shows its popup.
  Engyn::Ref<EndLevelPopupController> end = WinTheLevelBeforeTheGate(driver, *title, *player);
  ASSERT_TRUE(end);
  ASSERT_TRUE(GoOnUntilTheOfferRuns(driver, *end, *offers));
  std::vector<int32_t> seen;
  Engyn::Ref<StorePopupController> popup;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        popup = driver.WaitForShown<StorePopupController>(1);
        return popup && popup->GetSceneObject().GetComponentInChildren<TimedOfferPopup>(true) &&
               OfferPopupsShown(seen) == 1;
      },
      900))
      << "no offer popup at the level's start";
  ASSERT_TRUE(popup->OpeningSource());
  EXPECT_EQ(*popup->OpeningSource(), StorePopupController::ShopOpeningSource::ON_LEVEL_START);
  auto buyer = popup->GetSceneObject().GetComponentInChildren<TimedOfferPopup>(true);
  ASSERT_TRUE(buyer && buyer->TimedOffer());
  EXPECT_EQ(buyer->TimedOffer()->Product.Id, kGated);
  ASSERT_TRUE(popup->CloseButton());
  driver.TapObject(popup->CloseButton()->GetSceneObject());
  ASSERT_TRUE(driver.WaitUntil([&] { return !popup || !popup->GetSceneObject().ActiveInHierarchy(); }, 300));
  game->Host().StepFrames(120);
  EXPECT_EQ(OfferPopupsShown(seen), 1) << "once";

  // Nothing is due any more: a later level start or the title's queue shows no second popup.
  EXPECT_FALSE(Services::Resolve<OfferPopupUIHandler>()->CanDisplayPopup());

  // Out to the title of a player past its first levels' fast play (which shows no side columns):
  // the side button of the running offer, counting to its end.
  player->SetHighestLevelNotCompleted(25);
  Engyn::Ref<BoardSceneController> screen = Engyn::SceneObject::FindFirstComponent<BoardSceneController>();
  ASSERT_TRUE(screen);
  screen->Exits.GoToNodeMap();
  title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  Engyn::Ref<TimedOfferButtonWidget> button;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        button = Engyn::SceneObject::FindFirstComponent<TimedOfferButtonWidget>();
        return button && button->GetSceneObject().ActiveInHierarchy();
      },
      600))
      << "no offer button on the title";
  ASSERT_TRUE(offers->HasRunningOffer(kGated));
  EXPECT_TRUE(button->IsDisplaying());
  auto timed = std::dynamic_pointer_cast<TimedOfferItemDisplayData>(
      offers->GetLatestTriggeredOfferProductData()->DisplayData);
  ASSERT_TRUE(timed);
  EXPECT_EQ(button->TimeLeftCounter()->EndTimestamp(), static_cast<double>(timed->EndTimeStamp()));
  EXPECT_TRUE(button->TimeLeftCounter()->IsCounting());
  EXPECT_EQ(OfferPopupsShown(seen), 1) << "the title's queue does not show it again";
}

// A level played with the tutorials watching the screens' stack and the gated offer running: once
// the game ends nothing of it stays (a tutorial trigger holding the stack, which holds the tutorial
// manager, kept the player, the offers and the services alive).
TEST_F(Offers, TheManagerThePlayerAndTheScreensStackGoWithTheGame) {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  std::vector<std::pair<const char*, std::weak_ptr<const void>>> watched;
  {
    FirstLevelDriver driver(game->Host());
    Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
    ASSERT_TRUE(title);
    auto offers = Services::Resolve<OfferManager>();
    auto player = Services::Resolve<PlayerModel>();
    ASSERT_TRUE(offers && player);
    Engyn::Ref<EndLevelPopupController> end = WinTheLevelBeforeTheGate(driver, *title, *player);
    ASSERT_TRUE(end);
    ASSERT_TRUE(GoOnUntilTheOfferRuns(driver, *end, *offers));
    watched.emplace_back("the services' root", Services::Instance()->shared_from_this());
    watched.emplace_back("the offer manager", offers);
    watched.emplace_back("the player", player);
    watched.emplace_back("the screens' stack", Services::Find<Lanternfold::GUIControl::UIStackController>());
    watched.emplace_back("the tutorial manager", Services::Find<Lanternfold::Tutorial::ITutorialManager>());
    watched.emplace_back("the update scheduler", Services::Find<Lanternfold::Utils::IUpdateScheduler>());
    watched.emplace_back("the app events", Services::Find<Lanternfold::AppEvents::IAppEvents>());
  }
  for (const auto& [name, weak] : watched) ASSERT_FALSE(weak.expired()) << name << " was made";
  EndGame();
  for (const auto& [name, weak] : watched) EXPECT_TRUE(weak.expired()) << name << " outlives the game";
}

}  // namespace
