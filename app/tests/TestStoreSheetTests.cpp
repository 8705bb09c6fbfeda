// The local test store's sheet in the off-screen window: marked as a test store, its review frames
// at 540 x 960 and 1080 x 2340 (frames/ under the test's build folder), and each of its buttons,
// clicked, finishing the purchase the way its name says, once.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/TerminalStartup.hpp"
#include "app/tests/OffscreenGame.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/gui/EngynAlertViewController.hpp"
#include "framework/purchase/LocalStoreService.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "game/store/ui/TestStoreSheet.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Mossglyphs::Testing {
namespace {

using Lanternfold::Purchase::LocalStoreService;
using Lanternfold::Purchase::PurchaseRecord;
using Lanternfold::Purchase::PurchaseResponse;
using Lanternfold::Purchase::PurchaseState;

// The game is booted for its window and frames, but the store under test is built here on a fake
// command queue. A purchase therefore stays open until the test calls the queued command's
// callback itself. The parameter is the window's width and height.
class TestStoreSheetInTheWindow : public OffscreenGame,
                                  public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // A failed ASSERT in here returns from this method only, not from the test that called it, so
  // the test checks `sheet` again before using it.
  void BootWindow() {
    width = GetParam().first;
    height = GetParam().second;
    // What the boot prints is held back until the matching GetCapturedStdout, which drops it.
    testing::internal::CaptureStdout();
    BootHeadless(Engyn::HeadlessOptions{.screen = {width, height}}, [this](Engyn::Engine& engine) {
      sdl = std::make_unique<Engyn::SdlHost>(engine, *app, Offscreen(width, height));
      Terminal::SetWindow(true);
    });
    Frames(5);
    testing::internal::GetCapturedStdout();
    // The product list is read through a callback; a missing asset comes back as nullopt, not as
    // an empty list.
    store = std::make_shared<LocalStoreService>(queue, nullptr, []() -> std::optional<std::string> {
      auto asset = Engyn::Resources::Load<Engyn::TextAsset>("store/products");
      if (!asset) return std::nullopt;
      return asset->Text();
    });
    sheet = TestStoreSheet::Shipped();
    ASSERT_TRUE(sheet) << "the sheet's template loads";
    TestStoreSheet::Bind(*store, sheet);
    // Both listeners are added before anything is bought, so `states` holds a purchase's start as
    // well as its answer.
    store->PurchaseUpdated().Add(
        [this](PurchaseState s, const std::string&, const std::optional<Lanternfold::Base::Error>&) {
          states.push_back(s);
        });
    store->PurchaseCompleted().Add(
        [this](const PurchaseRecord& r, PurchaseResponse) { completed.push_back(r); });
    // Checked with no frame stepped in between: the list has to be loaded by the time this call
    // returns.
    store->LoadProducts();
    ASSERT_TRUE(store->HasProductsLoaded());
  }
  // Null while no sheet is shown. The test asks again for each purchase, since an answered sheet
  // is gone.
  Engyn::Ref<Lanternfold::Alert::EngynAlertViewController> Controller() const {
    Engyn::SceneObject* shown = sheet->Shown();
    return shown ? shown->GetComponent<Lanternfold::Alert::EngynAlertViewController>() : nullptr;
  }
  // Press and release fall in different frames, and three more frames run before the caller looks
  // at the outcome.
  void Click(Engyn::Vector2 p) {
    Push(SDL_MOUSEMOTION, p);
    Push(SDL_MOUSEBUTTONDOWN, p);
    Frame();
    Push(SDL_MOUSEBUTTONUP, p);
    Frames(3);
  }
  // The commands named `name` the store has added so far.
  std::vector<Lanternfold::ServerSync::FakeCommandQueue::Added> Added(const std::string& name) const {
    // The entries are copied with their callbacks, so a caller can answer a command through the
    // copy.
    std::vector<Lanternfold::ServerSync::FakeCommandQueue::Added> out;
    for (const auto& a : queue->Commands)
      if (a.Cmd->Name() == name) out.push_back(a);
    return out;
  }

  // Shared with the store, so the test can read what the store queued and answer it.
  std::shared_ptr<Lanternfold::ServerSync::FakeCommandQueue> queue =
      std::make_shared<Lanternfold::ServerSync::FakeCommandQueue>();
  std::shared_ptr<LocalStoreService> store;
  std::shared_ptr<TestStoreSheet> sheet;
  std::vector<PurchaseState> states;
  std::vector<PurchaseRecord> completed;
};

TEST_P(TestStoreSheetInTheWindow, EachButtonFinishesThePurchaseAsItSays) {
  BootWindow();
  ASSERT_TRUE(sheet);
  struct Case {
    int button;
    const char* label;
    PurchaseState last;
  };
  // `button` is the child's place in the button row, not the order of the rounds. Buy comes last
  // because its purchase is still open when its round ends; Cancel and Fail are over within
  // theirs.
  const Case cases[] = {
      {1, TestStoreSheet::Cancel, PurchaseState::PurchaseCanceled},
      {2, TestStoreSheet::Fail, PurchaseState::PurchaseFailed},
      {0, TestStoreSheet::Buy, PurchaseState::PurchaseStarted},
  };
  bool shot = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Cleared for each round so the count below is of one purchase: 2 for Cancel and Fail, 1 for
    // Buy. `completed` is not cleared, so its final count covers all three rounds.
    states.clear();
    ASSERT_TRUE(store->Purchase("mg.gold.medium", {}));
    Frames(3);
    auto controller = Controller();
    ASSERT_TRUE(controller) << "a purchase shows the sheet";
    ASSERT_EQ(controller->Buttons->GetTransform().ChildCount(), 3);
    EXPECT_EQ(controller->TitleLabel->Text(), "Test store");
    EXPECT_NE(controller->MessageLabel->Text().find("$4.99"), std::string::npos)
        << "the product's price from the list: " << controller->MessageLabel->Text();
    // The picture and the colours are taken in the first round only, before the click takes the
    // sheet away.
    if (!shot) {
      std::filesystem::create_directories("frames");
      Shot("frames/test-store-sheet-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
      shot = true;
      // Marked as a test store: the amber badge above the title.
      auto badge = controller->GetSceneObject().GetTransform().Find("Panel/Badge");
      ASSERT_TRUE(badge);
      EXPECT_TRUE(Near(PixelAt(badge->GetSceneObject(), 0.45f, 0.f), Engyn::Color32{232, 176, 74, 255}))
          << Text(PixelAt(badge->GetSceneObject(), 0.45f, 0.f));
      // Buy in leaf green, Cancel and Fail in brick.
      auto& buttons = controller->Buttons->GetTransform();
      EXPECT_TRUE(
          Near(PixelAt(buttons.GetChild(0).GetSceneObject(), 0.f, 0.4f), Engyn::Color32{78, 154, 91, 255}));
      EXPECT_TRUE(
          Near(PixelAt(buttons.GetChild(2).GetSceneObject(), 0.f, 0.4f), Engyn::Color32{180, 78, 78, 255}))
          << Text(PixelAt(buttons.GetChild(2).GetSceneObject(), 0.f, 0.4f));
    }
    // Worked out while the sheet is up, because the second click needs the same point after the
    // button has gone.
    const Engyn::Vector2 button =
        FirstLevelDriver::PointOf(controller->Buttons->GetTransform().GetChild(c.button).GetSceneObject());
    Click(button);
    EXPECT_EQ(sheet->Shown(), nullptr) << "the sheet goes with its answer";
    Click(button);  // a second click finds no sheet
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), c.last);
    // Buy waits for the back end's answer; Cancel and Fail answer at once.
    EXPECT_EQ(states.size(), c.last == PurchaseState::PurchaseStarted ? 1u : 2u)
        << "started, then one answer";
  }
  // Buy asked the back end for the purchase; its answer completes it.
  auto purchases = Added("store.purchase");
  // The queue is never emptied between rounds, so three purchases leaving one command shows that
  // Cancel and Fail sent none.
  ASSERT_EQ(purchases.size(), 1u) << "only Buy buys";
  auto answer = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  answer->SetValue("transaction_id", "t-sheet");
  answer->SetValue("receipt", "0123456789abcdef0123456789abcdef");
  answer->SetValue("ts", 1);
  // The answer names no product, so the id checked below has to come from the store's own record
  // of the purchase.
  purchases[0].Callback(answer, std::nullopt);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0].ProductId, "mg.gold.medium");
  EXPECT_EQ(completed[0].TransactionId, "t-sheet");
}

INSTANTIATE_TEST_SUITE_P(Sizes, TestStoreSheetInTheWindow,
                         testing::Values(std::pair{kWidth, kHeight}, std::pair{1080, 2340}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, hence the
                           // "x": the second size becomes "1080x2340".
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace Mossglyphs::Testing
