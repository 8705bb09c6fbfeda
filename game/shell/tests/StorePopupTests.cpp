// The store popup the queue and the screens open: its shipped templates, its opening sources and
// its close button.
#include <gtest/gtest.h>

#include "framework/utils/EnumUtils.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/tests/ListedProducts.hpp"
#include "game/store/ui/StorePopupController.hpp"

namespace {

using Source = StorePopupController::ShopOpeningSource;

struct StorePopupTest : ScreenTest::ScreenFixture {};

TEST_F(StorePopupTest, TheCloseButtonClosesOnceAndRaisesOnClose) {
  // Bound before StartRoot, so that the popup finds a product provider with one item when it is
  // created.
  extraBindings = [](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<IGameProductProvider>().ToInstance(StoreTest::ListedProducts::OneItem());
  };
  StartRoot();
  auto tpl = StorePopupController::LoadPrefab();
  ASSERT_TRUE(tpl);
  EXPECT_TRUE(StorePopupController::LoadOfferPrefab()) << "the offer variant";
  // Init runs in the set-up, so the opening source is known before the popup is on the stack.
  auto popup = UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
      *stack, tpl, [](StorePopupController& p) { p.Init(Source::PAY_OR_VIDEO); });
  ASSERT_TRUE(popup->OpeningSource());
  EXPECT_EQ(*popup->OpeningSource(), Source::PAY_OR_VIDEO);
  EXPECT_TRUE(popup->IsFullScreen);
  int closes = 0;
  popup->OnClose += [&] { ++closes; };
  // Frames on both sides of the tap: these let the popup open first, and the thirty further down
  // let it hide. OnClose is raised by the tap itself, but the view leaves the stack only later.
  host.StepFrames(5);
  Tap(*popup, "Close");
  EXPECT_EQ(closes, 1);
  host.StepFrames(30);
  EXPECT_EQ(stack->Count(), 0);

  // A second copy of the same template. Its empty source shows that Init on the first copy did not
  // write to the template.
  auto again = UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(*stack, tpl);
  EXPECT_FALSE(again->OpeningSource()) << "none until Init";
  again->OnClose += [&] { ++closes; };
  // The total goes from 1 to 2 and not to 3, since the popup is still hiding at the second call.
  again->Close();
  again->Close();
  EXPECT_EQ(closes, 2) << "a second close while it hides does nothing";

  // Pins the number of each source. Inserting or moving one in the enum would shift those after it
  // and fail here, so a new source belongs at the end.
  const std::pair<Source, int> values[] = {{Source::TOP_BAR, 0},        {Source::POWER_UP_BUTTON, 1},
                                           {Source::LIVES_POPUP, 2},    {Source::TIMED_OFFER_BUTTON, 3},
                                           {Source::ON_LEVEL_START, 4}, {Source::TIMED_OFFER_POPUP, 5},
                                           {Source::VANITY_SCREEN, 6},  {Source::PAY_OR_VIDEO, 7}};
  for (const auto& [source, value] : values) EXPECT_EQ(static_cast<int>(source), value);
  EXPECT_EQ(Lanternfold::Utils::EnumUtils<Source>::GetName(Source::TIMED_OFFER_POPUP), "TIMED_OFFER_POPUP");
}

}  // namespace
