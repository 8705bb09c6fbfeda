/*
 * Drives the cosmetics screen through real taps and checks the results on several sides at once:
 * the popup stack, the wallet, the tracked events, the logged errors and the state of the cells.
 * The cell tests go through OpenWith, which sets the balances, parses the table and pushes the
 * screen, and then tap or rebind single cells. The screen tests build their own tables to check
 * which tiles are listed, when the tutorial appears and what a rebuild or a closing leaves behind.
 * Wallet, clock, tracker and log last for a whole test, so loops over rows set their state anew or
 * compare against counts taken beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/tests/VanityScreenTestSupport.hpp"
#include "game/progression/ui/VanityConfirmationPopupController.hpp"
#include "game/progression/ui/VanityItemCellParts.hpp"
#include "game/store/ui/SimpleResourceWidgetContainer.hpp"
#include "game/store/ui/StorePopupController.hpp"

namespace {

using VanityScreenTest::Fixture;
using VanityTest::Table;
using VanityTest::TileRow;

// A gold tile, a level tile, a subscription tile and one the player owns, each with a picture.
std::string Tiles() {
  // The display orders differ from the order of the rows. The level tile asks for 50 while the
  // fixture's player is at 20, so it stays locked. The subscription tile has no picture of its
  // own.
  return TileRow("tile_gold", "unlock_by_purchase", R"({"gold": 300})",
                 R"("display_order": 2, "image_filled": "vanity_tile_amber_filled")") +
         ", " +
         TileRow("tile_level", "unlock_by_level", "50",
                 R"("display_order": 3, "image_filled": "vanity_tile_moss_filled")") +
         ", " + TileRow("tile_club", "unlock_by_subscription", R"("")", R"("display_order": 4)") + ", " +
         TileRow("tile_owned", "unlock_by_purchase", R"({"gold": 100})",
                 R"("display_order": 1, "image_filled": "vanity_tile_moss_filled")");
}

// Uses the fixture's default, where the tutorial counts as seen, so no popup covers the screen
// after it opens and the cells can be tapped at once.
struct VanityCells : Fixture {
  Engyn::Ref<VanityScreenController> screen;

  // Can be called repeatedly in one test: the old screens are popped first, and Start builds the
  // root only on its first call. Balances are set before the screen opens. Owning a tile means
  // holding a balance under the tile's own id, here 1 of tile_owned.
  void OpenWith(int64_t gold) {
    CloseAll();
    wallet->Set("gold", gold);
    wallet->Set("tile_owned", 1);
    Start(Table(Tiles()));
    screen = Open();
    // A failed ASSERT leaves only this helper, not the test that called it, so a caller that goes
    // on to use the screen has to check HasFatalFailure or the cell it gets.
    ASSERT_TRUE(screen);
  }
  Engyn::Ref<VanityListCellController> Cell(const std::string& id) {
    // Only cells that are currently visible are searched. A missing one is reported with its id
    // and comes back empty, so callers assert on the result before using it.
    auto cell = CellOf(*screen, id);
    EXPECT_TRUE(cell) << id;
    return cell;
  }
};

}  // namespace

TEST_F(VanityCells, TapTable) {
  // Expected outcome of one tap. The counts are increases caused by that tap, not totals.
  struct Row {
    const char* id;
    int sounds;         // "btn_main" played
    bool confirmation;  // the purchase confirmation is on top
    const char* error;  // the error line, or none
    VanityItemVisualState after;
    int activations;  // "vanity.active_item" tracked
  };
  const Row rows[] = {
      {"tile_default", 0, false, nullptr, VanityItemVisualState::ACTIVE, 0},
      {"tile_owned", 1, false, nullptr, VanityItemVisualState::ACTIVE, 1},
      {"tile_gold", 1, true, nullptr, VanityItemVisualState::LOCKED, 0},
      {"tile_level", 1, false, "Error: Unhandled vanity item click. Unlock Type UnlockByLevel",
       VanityItemVisualState::LOCKED, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    // The manager is shared by the rows, and the tile_owned row changes the active tile, so each
    // row begins from an empty player document.
    manager->Read(*VanityTest::Json("{}")->AsDic());
    OpenWith(1000);
    if (HasFatalFailure()) return;
    auto cell = Cell(row.id);
    ASSERT_TRUE(cell);
    // Sounds, error lines and events pile up over the rows, so the counts are taken after the
    // screen has opened and just before the tap. The differences below then belong to the tap
    // alone.
    const int sounds = Played("btn_main");
    const size_t errors = ItemErrors().size();
    const int activations = Tracked("vanity.active_item");
    TapCell(*cell);
    EXPECT_EQ(Played("btn_main") - sounds, row.sounds);
    EXPECT_EQ(Top<VanityConfirmationPopupController>() != nullptr, row.confirmation);
    // Without a confirmation the same screen must still be on top, which also rules out a store or
    // any other popup.
    if (!row.confirmation) {
      EXPECT_EQ(Top<VanityScreenController>(), screen.Get()) << "nothing opened";
    }
    if (row.error) {
      // The count is asserted first because back() on an empty list would be undefined.
      ASSERT_EQ(ItemErrors().size(), errors + 1);
      EXPECT_EQ(ItemErrors().back(), row.error);
    } else {
      EXPECT_EQ(ItemErrors().size(), errors);
    }
    EXPECT_EQ(StateOf(*cell), row.after);
    EXPECT_EQ(Tracked("vanity.active_item") - activations, row.activations);
    // A choice moves the chosen mark: the default's cell drops to UNLOCKED.
    if (row.activations) {
      // Only tile_owned gets here: its own cell is ACTIVE by now, and the default's cell must have
      // been refreshed without being tapped.
      EXPECT_EQ(StateOf(*Cell("tile_default")), VanityItemVisualState::UNLOCKED);
    }
  }

  // A subscription tile is listed only once owned; a cell bound to it while locked shows no offer
  // (the perks are off) and says so once.
  auto cell = Cell("tile_level");
  ASSERT_TRUE(cell);
  // The configuration knows tile_club although the screen does not list it, so the cell is bound
  // to it by hand. The cell comes from the screen that the last row left open.
  cell->UpdateData({manager->Config()->Find("tile_club")});
  ASSERT_EQ(StateOf(*cell), VanityItemVisualState::LOCKED);
  const size_t errors = ItemErrors().size();
  // The stack's size is compared rather than its top, so a popup of whatever kind would be
  // noticed.
  const int stacked = stack->Count();
  TapCell(*cell);
  EXPECT_EQ(stack->Count(), stacked);
  ASSERT_EQ(ItemErrors().size(), errors + 1);
  EXPECT_EQ(ItemErrors().back(), "Error: No subscription offer to show for the vanity item tile_club");
}

// Follows a purchase the wallet can pay: 500 gold against a price of 300 leaves 200, and the tile
// is both owned and active afterwards.
TEST_F(VanityCells, CoveredPurchase) {
  OpenWith(500);
  auto cell = Cell("tile_gold");
  ASSERT_TRUE(cell);
  TapCell(*cell);
  auto* popup = Top<VanityConfirmationPopupController>();
  ASSERT_TRUE(popup);
  // The confirmation shows the price and the shared OK key.
  ASSERT_TRUE(popup->ResourceWidgetContainer());
  // One widget stands for the one resource in the price, gold.
  ASSERT_EQ(popup->ResourceWidgetContainer()->Widgets().size(), 1u);
  auto ok = popup->GetSceneObject().GetTransform().Find("Panel/OneButton/Confirm/Label");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->GetSceneObject()
                .GetComponent<Lanternfold::Locale::LocalizedTextMesh>()
                ->GetLocalizedTextKey()
                ->Key(),
            "alert_ok");
  // A second tap while it is up opens nothing more.
  cell->GetSceneObject().GetComponent<CustomTileInputController>()->OnItemClick();
  // The tap handler was called directly because the popup now covers the cell. Two frames give a
  // second push time to reach the stack before the popups are counted.
  host.StepFrames(2);
  EXPECT_EQ(Stacked<VanityConfirmationPopupController>(), 1);

  popup->Confirm();
  EXPECT_EQ(wallet->Get("gold"), 500) << "nothing is paid before the popup has left the stack";
  // Confirm only starts the popup's closing; the payment follows once the popup is off the stack,
  // so the wallet can be checked only after this wait.
  StepUntilSettled();
  EXPECT_EQ(Stacked<VanityConfirmationPopupController>(), 0);
  EXPECT_EQ(wallet->Get("gold"), 200);
  EXPECT_EQ(wallet->Get("tile_gold"), 1);
  // The comparison is exact: the reward is tracked before the activation, each once. ItemEvents
  // leaves out the event of opening the screen.
  EXPECT_EQ(ItemEvents(), (std::vector<std::string>{"vanity.reward_item", "vanity.active_item"}));
  EXPECT_EQ(StateOf(*cell), VanityItemVisualState::ACTIVE);
  EXPECT_EQ(StateOf(*Cell("tile_default")), VanityItemVisualState::UNLOCKED);
  EXPECT_EQ(Stacked<StorePopupController>(), 0);
}

// With 100 gold against a price of 300 the purchase cannot be paid. Both ways out of the
// confirmation are tried on the same cell, closing first and confirming second.
TEST_F(VanityCells, Uncovered) {
  OpenWith(100);
  auto cell = Cell("tile_gold");
  ASSERT_TRUE(cell);

  // Closed without confirming: nothing changes.
  TapCell(*cell);
  auto* popup = Top<VanityConfirmationPopupController>();
  ASSERT_TRUE(popup);
  // Close is the way out without a choice; the checks below show that it leads neither to a
  // payment nor to the store.
  popup->Close();
  StepUntilSettled();
  EXPECT_EQ(Stacked<VanityConfirmationPopupController>(), 0);
  EXPECT_EQ(Stacked<StorePopupController>(), 0);
  EXPECT_EQ(wallet->Get("gold"), 100);
  EXPECT_TRUE(ItemEvents().empty());

  // Confirmed without the gold: the store, once, after the popup has gone (without products
  // bound here it shows its error next, which is the store's own business).
  std::vector<StorePopupController::ShopOpeningSource> stores;
  // The store is caught at the moment it is pushed, because its own error popup may cover or
  // replace it before the test looks at the stack. The callback writes to `stores`, which is
  // declared first and therefore outlives the subscription.
  Engyn::Subscription pushes =
      stack->ActionEvent.Subscribe([&](Lanternfold::GUIControl::UIViewController& pushed,
                                       Lanternfold::GUIControl::UIStackController::ActionType action, int) {
        // Other controllers and other stack actions are ignored, so the confirmation's own push
        // and pop do not end up in the list.
        auto* store = dynamic_cast<StorePopupController*>(&pushed);
        if (store && action == Lanternfold::GUIControl::UIStackController::ActionType::Push &&
            store->OpeningSource())
          stores.push_back(*store->OpeningSource());
      });
  TapCell(*cell);
  // The popup is looked up again, as the earlier pointer belongs to the one that was closed.
  popup = Top<VanityConfirmationPopupController>();
  ASSERT_TRUE(popup);
  popup->Confirm();
  EXPECT_TRUE(stores.empty()) << "not while the confirmation is up";
  StepUntilSettled();
  // The extra frames would let a late second push show up, which the exact one-entry comparison
  // below would catch.
  host.StepFrames(10);
  EXPECT_EQ(Stacked<VanityConfirmationPopupController>(), 0);
  EXPECT_EQ(stores, (std::vector<StorePopupController::ShopOpeningSource>{
                        StorePopupController::ShopOpeningSource::VANITY_SCREEN}));
  EXPECT_EQ(wallet->Get("gold"), 100);
  // A refused purchase must leave neither a payment nor a tile behind.
  EXPECT_EQ(wallet->Get("tile_gold"), 0);
  EXPECT_TRUE(ItemEvents().empty());
  EXPECT_EQ(StateOf(*cell), VanityItemVisualState::LOCKED);
}

// The purchase must stick to the item that was tapped, even if its cell shows another one by the
// time the player confirms. With 1000 gold and a price of 300, 700 remain.
TEST_F(VanityCells, RecycledCell) {
  OpenWith(1000);
  auto cell = Cell("tile_gold");
  ASSERT_TRUE(cell);
  TapCell(*cell);
  auto* popup = Top<VanityConfirmationPopupController>();
  ASSERT_TRUE(popup);
  // The grid recycles the cell for another item while the confirmation is up.
  cell->UpdateData({manager->Config()->Find("tile_level")});
  popup->Confirm();
  StepUntilSettled();
  EXPECT_EQ(wallet->Get("tile_gold"), 1) << "the item shown when the confirmation opened";
  EXPECT_EQ(wallet->Get("tile_level"), 0);
  EXPECT_EQ(wallet->Get("gold"), 700);
  EXPECT_EQ(manager->ActiveTile()->Id, "tile_gold");
}

// Checks when a cell's drawer loads pictures again. No gold is needed since nothing is bought.
TEST_F(VanityCells, Rebinding) {
  OpenWith(0);
  auto cell = Cell("tile_gold");
  ASSERT_TRUE(cell);
  auto drawer = Part<CustomTileDataHandlerDerivedType>(*cell);
  ASSERT_TRUE(drawer);
  ASSERT_EQ(drawer->Shown(), manager->Config()->FindTile("tile_gold"));
  // Opening the screen has already bound the cell, so loads are compared with this count and not
  // with zero.
  const int loads = drawer->Loads();
  cell->UpdateData(cell->Data());
  EXPECT_EQ(drawer->Loads(), loads) << "the same tile loads nothing again";
  cell->UpdateData({manager->Config()->Find("tile_level")});
  EXPECT_EQ(drawer->Loads(), loads + 1);

  // A cell given an item of another kind logs it; its tile parts keep what they had.
  const size_t errors = ItemErrors().size();
  // The default background is part of every table that Table builds, so it can be found here
  // without a row of its own.
  cell->UpdateData({manager->Config()->Find("background_default")});
  ASSERT_EQ(ItemErrors().size(), errors + 1);
  EXPECT_EQ(ItemErrors().back(), "Error: Vanity item visuals expecting CustomTile, got CustomBackground");
  EXPECT_EQ(drawer->Shown(), manager->Config()->FindTile("tile_level"));
}

namespace {

// Starts with an empty tutorial history, so the first opening of the screen brings up the tutorial
// popup.
struct VanityScreen : Fixture {
  VanityScreen() : Fixture(false) {}
};

}  // namespace

TEST_F(VanityScreen, Table) {
  // The fixture's start time lies 100 seconds inside each end of this window, and close + 1 is
  // just past it.
  const int64_t open = kStart - 100, close = kStart + 100;
  const std::string window =
      R"("start_timestamp": )" + std::to_string(open) + R"(, "end_timestamp": )" + std::to_string(close);
  // The rows are deliberately out of order, display orders 3, 1, 2, 4, 5, 6, so the expected lists
  // show that the screen sorts them. The default tile has no order and still comes first.
  const std::string tiles =
      TileRow("tile_c", "unlock_by_purchase", R"({"gold": 5})", R"("display_order": 3)") + ", " +
      TileRow("tile_a", "unlock_by_level", "20", R"("display_order": 1)") + ", " +
      TileRow("tile_b", "unlock_by_level", R"("vanity_hint_b")", R"("display_order": 2)") + ", " +
      TileRow("tile_club", "unlock_by_subscription", R"("")", R"("display_order": 4)") + ", " +
      TileRow("tile_window", "unlock_by_purchase", R"({"gold": 5})", R"("display_order": 5, )" + window) +
      ", " +
      TileRow("tile_window_owned", "unlock_by_purchase", R"({"gold": 5})",
              R"("display_order": 6, )" + window);
  struct Row {
    const char* name;
    int64_t at;
    std::vector<std::string> owned;
    std::vector<std::string> listed;
  };
  // Past the window tile_window disappears while the owned tile beside it stays. The club tile
  // appears only in the last row, where the wallet holds it.
  const Row rows[] = {
      {"inside the window",
       kStart,
       {},
       {"tile_default", "tile_a", "tile_b", "tile_c", "tile_window", "tile_window_owned"}},
      {"after it, owned kept",
       close + 1,
       {"tile_window_owned"},
       {"tile_default", "tile_a", "tile_b", "tile_c", "tile_window_owned"}},
      {"a subscription tile once owned",
       kStart,
       {"tile_club"},
       {"tile_default", "tile_a", "tile_b", "tile_c", "tile_club", "tile_window", "tile_window_owned"}},
  };
  bool first = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CloseAll();
    // The clock is moved before the table is read and the screen opened, so the list is built for
    // the row's time.
    At(row.at);
    // The wallet is shared by the rows, so ownership from the row before is cleared first.
    wallet->Set("tile_club", 0);
    wallet->Set("tile_window_owned", 0);
    for (const auto& id : row.owned) wallet->Set(id, 1);
    Start(Table(tiles));
    auto screen = Open();
    ASSERT_TRUE(screen);
    // The first opening shows the tutorial, over the screen; later ones do not.
    EXPECT_EQ(Stacked<VanityTutorialPopupController>(), first ? 1 : 0);
    // The visit is recorded while the popup is still open, which is why the later rows open
    // without it.
    EXPECT_TRUE(history->HasAlreadyVisitedPopup(VanityTutorialPopupController::HistoryId));
    if (first) {
      EXPECT_TRUE(Top<VanityTutorialPopupController>());
      Top<VanityTutorialPopupController>()->Close();
      // The popup must be gone before the rows go on, and the code after the loop expects the
      // screen itself on top.
      StepUntilSettled();
      first = false;
    }
    EXPECT_EQ(Listed(*screen), row.listed);
    EXPECT_FALSE(screen->DiscountBadge()->ActiveSelf()) << "no discount while the perks are off";
    EXPECT_EQ(screen->ScrollTitle()->GetLocalizedTextKey()->Key(), "vanity_title_tiles");
  }

  // A level item shows its unlock value as the hint key and no price; a gold one its price.
  auto* screen = Top<VanityScreenController>();
  ASSERT_TRUE(screen);
  struct Hint {
    const char* id;
    const char* key;  // none: the price shows
  };
  for (const Hint& hint : {Hint{"tile_a", "20"}, Hint{"tile_b", "vanity_hint_b"}, Hint{"tile_c", nullptr}}) {
    SCOPED_TRACE(hint.id);
    auto cell = CellOf(*screen, hint.id);
    ASSERT_TRUE(cell);
    auto text = cell->GetSceneObject().GetTransform().Find("Locked/Hint");
    auto price = cell->GetSceneObject().GetTransform().Find("Locked/Price");
    ASSERT_TRUE(text && price);
    auto hintText = text->GetSceneObject().GetComponent<Lanternfold::Locale::LocalizedTextMesh>();
    auto cost = Part<VanityItemResourceCostController>(*cell);
    // The price is visible exactly when the row names no hint key, so hint and price are never
    // both expected.
    EXPECT_EQ(price->GetSceneObject().ActiveSelf(), hint.key == nullptr);
    if (hint.key) {
      EXPECT_TRUE(text->GetSceneObject().ActiveSelf());
      EXPECT_EQ(hintText->GetLocalizedTextKey()->Key(), hint.key);
      EXPECT_TRUE(cost->Cost().IsEmpty());
    } else {
      EXPECT_EQ(cost->Cost().Get("gold"), 5);
    }
  }

  // The info button opens the tutorial every time.
  for (int i = 0; i < 2; ++i) {
    Tap(*screen, "Header/Info");
    StepUntilSettled();
    auto* tutorial = Top<VanityTutorialPopupController>();
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->State(), Lanternfold::GUIControl::UIViewController::ViewState::Shown);
    tutorial->Close();
    StepUntilSettled();
  }
}

TEST_F(VanityScreen, EveryRebuildStartsAtTheTopAndOpeningsLeaveTheirTraces) {
  // This fixture starts with the tutorial unseen; marking it seen keeps the popup off the screen.
  history->VisitPopup(VanityTutorialPopupController::HistoryId);
  std::string tiles;
  for (int i = 0; i < 30; ++i)
    tiles += (i ? ", " : "") + TileRow("tile_" + std::to_string(i), "unlock_by_purchase", R"({"gold": 5})",
                                       R"("display_order": )" + std::to_string(i));
  Start(Table(tiles));
  auto screen = Open();
  ASSERT_TRUE(screen);
  auto list = screen->List();
  // With too few rows to scroll, the zero expected after the rebuild would prove nothing, and the
  // same holds if ScrollTo had not moved the list.
  ASSERT_GT(list->MaxScrollPosition(), 0.f);
  list->ScrollTo(30);
  host.StepFrames(2);
  ASSERT_GT(list->ScrollPosition(), 0.f);
  screen->DisplayTiles();
  host.StepFrames(2);
  EXPECT_EQ(list->ScrollPosition(), 0.f);
  // The 30 rows and the default tile.
  EXPECT_EQ(list->Cells().size(), 31u);

  // DisplayTiles rebuilt the list in between, yet the opening is counted once.
  EXPECT_EQ(Tracked("vanity.screen_open"), 1);
  CloseAll();
  // OnDisappeared is logged as the screen leaves, so the lines are compared after CloseAll.
  EXPECT_EQ(breadcrumbs->Lines, (std::vector<std::string>{"[VanityScreenController] Init",
                                                          "[VanityScreenController] OnDisappeared"}));
}
