/*
 * Checks the cross-promotion popup from its pure sizing arithmetic up to the installer that copies
 * it from a template. The tests that need objects create a headless host, set a 960 by 640 screen,
 * make a ReadyManager whose campaign is already loaded, and pass that manager to a popup's Init.
 * From then on they drive cells, scrolling and closing, and read the results from the fake tracker
 * and the recorded store openings. The host comes first because the popup's objects live in its
 * scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/gui/CrossPromoButtonController.hpp"
#include "framework/gui/CrossPromoPopupController.hpp"
#include "framework/gui/CrossPromotionInstaller.hpp"
#include "framework/gui/tests/CrossPromoTestSupport.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace Lanternfold::CrossPromotion::Tests {
namespace {

// The margins go by the screen's proportions, not its pixels: 960 x 640 and 1920 x 1280 are both
// 1.5 and get (47, 23), while 1920 x 1080 gets (135, 60) whichever way it is turned. A screen of
// zero size must also give the wide margins and not an undefined ratio.
TEST(CrossPromoPopup, MarginsAndSizesFollowTheScreen) {
  struct Case {
    Engyn::Vector2 screen;
    Engyn::Vector2 margins;
  };
  for (const Case& c : std::vector<Case>{{{960, 640}, {47, 23}},
                                         {{1920, 1280}, {47, 23}},
                                         {{1920, 1080}, {135, 60}},
                                         {{1080, 1920}, {135, 60}},
                                         {{0, 0}, {135, 60}}}) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
    const Engyn::Vector2 m = BaseCrossPromoPopupController::MarginsFor(c.screen);
    EXPECT_FLOAT_EQ(m.x, c.margins.x);
    EXPECT_FLOAT_EQ(m.y, c.margins.y);
  }
  // 960 x 640 less (47, 23) on each side leaves 866 x 594.
  const Engyn::Vector2 wide = CrossPromoPopupController::SizeToFit({960, 640}, {47, 23}, 2.f);
  // With an aspect of 2 the width is the limit: the full 866 needs a height of 866 / 2 = 433,
  // which fits in 594.
  EXPECT_FLOAT_EQ(wide.x, 866.f);
  EXPECT_FLOAT_EQ(wide.y, 433.f);
  // With an aspect of 1 the height is the limit: 866 wide would need 866 high, more than the 594
  // there is, so both sides become 594.
  const Engyn::Vector2 tall = CrossPromoPopupController::SizeToFit({960, 640}, {47, 23}, 1.f);
  EXPECT_FLOAT_EQ(tall.x, 594.f);
  EXPECT_FLOAT_EQ(tall.y, 594.f);
}

TEST(CrossPromoPopup, ThreeBannersMakeThreeCellsWithTwoSeparatorsAndSizeThePopup) {
  Engyn::HeadlessHost host;
  Engyn::Screen::SetResolution(960, 640);
  ReadyManager m(3);
  ASSERT_TRUE(m.manager->AreAssetsReady());
  auto popup = MakePopup<CrossPromoPopupController>();
  bool closed = false;
  // Init does the whole build in the call: the cells, the separators and the sizes are checked
  // below without a frame being stepped.
  popup->Init(m.manager, [&closed] { closed = true; });
  EXPECT_FLOAT_EQ(popup->Margins().x, 47.f);
  EXPECT_FLOAT_EQ(popup->Margins().y, 23.f);
  ASSERT_EQ(popup->Cells().size(), 3u);
  // Separators stand between cells only, so n banners give n - 1 of them.
  EXPECT_EQ(popup->Separators(), 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(popup->Cells()[i]->Position(), i);
    EXPECT_EQ(popup->Cells()[i]->BannerId(), static_cast<uint32_t>(i));
  }
  // ReadyManager sets "ribbon" to true for banner 0 alone, and the flag of each cell follows that
  // value.
  EXPECT_TRUE(popup->Cells()[0]->NewGameFlag()->ActiveSelf());
  EXPECT_FALSE(popup->Cells()[1]->NewGameFlag()->ActiveSelf());
  // The width equals that of the template's scroll rectangle, 760, and the campaign's aspect_ratio
  // of 2 makes the height 760 / 2 = 380.
  EXPECT_FLOAT_EQ(popup->CellWidth(), 760.f);
  EXPECT_FLOAT_EQ(popup->CellHeight(), 380.f);
  // Centred, within the virtual screen less its margins.
  const Engyn::Vector2 size = popup->GetPopupSize();
  // The limits are 960 - 94 = 866 and 640 - 46 = 594. The extra 0.01 allows for float rounding in
  // the fit.
  EXPECT_LE(size.x, 960.f - 2 * 47.f + 0.01f);
  EXPECT_LE(size.y, 640.f - 2 * 23.f + 0.01f);
  EXPECT_FLOAT_EQ(popup->MainContainer()->AnchorMin().x, 0.5f);
  EXPECT_EQ(m.tracker->Count("cross.popup_impressed"), 1);
  // MakePopup leaves the root inactive, so an active root shows that Init switched it on.
  EXPECT_TRUE(popup->GetSceneObject().ActiveSelf());
  popup->OnClose();
  popup->OnClose();
  EXPECT_TRUE(closed);
  EXPECT_EQ(m.tracker->Count("cross.popup_closed"), 1) << "a second close does nothing";
}

TEST(CrossPromoPopup, EachCellTracksOneImpressionWhileScrolling) {
  // Two banners and a half show at once out of 4: the first two are seen at the top, the last
  // only once scrolled down.
  const float f = 2.2f;
  const int n = 4;
  const float r = 0.05f;
  struct Case {
    int position;
    float topSeen;  // seen at p = 1
    float bottomSeen;
  };
  // Being seen is cumulative, not a matter of what is on screen now. Positions 0 and 1 still count
  // as seen at p = 0, when the list is at its bottom, because the scroll has already gone past
  // them.
  for (const Case& c : std::vector<Case>{{0, 1, 1}, {1, 1, 1}, {2, 0, 1}, {3, 0, 1}}) {
    SCOPED_TRACE(c.position);
    const float point = CrossPromoCellController::VisibilityPoint(n, r, c.position);
    EXPECT_EQ(CrossPromoCellController::IsSeen(f, n, 1.f, point), c.topSeen != 0);
    EXPECT_EQ(CrossPromoCellController::IsSeen(f, n, 0.f, point), c.bottomSeen != 0);
  }

  Engyn::HeadlessHost host;
  Engyn::Screen::SetResolution(960, 640);
  ReadyManager m(4);
  auto popup = MakePopup<CrossPromoPopupController>();
  popup->Init(m.manager, [] {});
  host.StepFrames(3);
  const int seenAtTop = m.tracker->Count("cross.banner_impressed");
  // A range is enough here: some cells must be tracked without any scrolling, but not all four, or
  // the scrolling below would prove nothing.
  EXPECT_GE(seenAtTop, 1);
  EXPECT_LT(seenAtTop, 4);
  // The position is 1 at the top and 0 at the bottom. The list goes down, back up and down again,
  // so a cell that tracked each time it came into view would push the count past 4.
  for (float p : {0.5f, 0.f, 1.f, 0.f}) {
    popup->ScrollArea()->SetVerticalNormalizedPosition(p);
    host.StepFrames(2);
  }
  EXPECT_EQ(m.tracker->Count("cross.banner_impressed"), 4) << "one impression per cell";
}

TEST(CrossPromoPopup, AClickWaitsForTrackingOrClosesAtOnceForThisGame) {
  Engyn::HeadlessHost host;
  Engyn::Screen::SetResolution(960, 640);
  ReadyManager m(3);
  auto popup = MakePopup<CrossPromoPopupController>();
  int closes = 0;
  popup->Init(m.manager, [&closes] { ++closes; });
  // Find looks among the root's children by name, so this relies on MakeTemplate putting
  // "Activity" directly under the root.
  Engyn::Ref<Engyn::Transform> activityRect = popup->GetSceneObject().GetTransform().Find("Activity");
  ASSERT_TRUE(activityRect);
  Engyn::Ref<Engyn::SceneObject> activity(&activityRect->GetSceneObject());
  ASSERT_TRUE(activity);
  // Another game: the activity view shows until the tracking answers.
  popup->Cells()[0]->GetParts().Buttons[0]->OnClick().Invoke();
  EXPECT_TRUE(activity->ActiveSelf());
  EXPECT_EQ(closes, 0);
  ASSERT_EQ(m.tracker->UrgentAnswers.size(), 1u);
  // An empty optional means the tracking ended without an error. Only this answer closes the popup
  // and opens the store; before it the close count was still 0.
  m.tracker->UrgentAnswers[0](std::nullopt);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(m.native->OpenedStores, std::vector<std::string>{"store.0"});

  // This game (the last banner): closes at once, opens nothing, no activity view.
  auto again = MakePopup<CrossPromoPopupController>();
  int againCloses = 0;
  again->Init(m.manager, [&againCloses] { ++againCloses; });
  // ReadyManager marks the last of several banners as the current game, so cell 2 of 3 takes the
  // other path. The counts of urgent events and opened stores stay at 1, left from the first
  // popup's click.
  again->Cells()[2]->OnClickBanner();
  EXPECT_EQ(againCloses, 1);
  EXPECT_EQ(m.tracker->UrgentAnswers.size(), 1u);
  EXPECT_EQ(m.native->OpenedStores.size(), 1u);
}

// Both templates stay inactive and serve only as sources for copies. The icon and the popup are
// then used as a game would: show, press, open, close, and the popup is gone.
TEST(CrossPromotionInstaller, MakesTheIconAndThePopupFromItsTemplates) {
  Engyn::HeadlessHost host;
  Engyn::Screen::SetResolution(960, 640);
  ReadyManager m(2);
  auto popupTemplate = MakePopup<CrossPromoPopupController>();
  Engyn::Ref<Engyn::SceneObject> buttonTemplate = Engyn::SceneObject::Create("CrossPromoButton");
  buttonTemplate->SetActive(false);
  buttonTemplate->AddComponent<Engyn::RectTransform>();
  buttonTemplate->AddComponent<CrossPromoButtonController>();

  auto made = CrossPromoButtonController::Create(m.manager, buttonTemplate);
  ASSERT_TRUE(made);
  EXPECT_EQ(m.tracker->Count("cross.icon_impressed"), 1);
  made->OnPressButton();
  EXPECT_EQ(m.tracker->Count("cross.icon_clicked"), 1);

  Engyn::Ref<Engyn::SceneObject> popup = CrossPromotionInstaller::CreatePopup(
      m.manager, Engyn::Ref<Engyn::SceneObject>(&popupTemplate->GetSceneObject()));
  ASSERT_TRUE(popup);
  auto controller = popup->GetComponent<CrossPromoPopupController>();
  ASSERT_TRUE(controller);
  // If the copy kept the template's references, its cells would be made under the template's
  // objects and the copy would be left without working parts.
  EXPECT_EQ(controller->Cells().size(), 2u) << "the copy's references point into the copy";
  EXPECT_TRUE(popup->ActiveSelf());
  controller->OnClose();
  // The popup is looked at a couple of frames after the close, which gives the destruction time to
  // take effect.
  host.StepFrames(2);
  EXPECT_FALSE(popup) << "the close callback destroys the popup";
  // Without a template there is nothing to copy, and the result is an empty Ref, not an exception.
  EXPECT_FALSE(CrossPromoButtonController::Create(m.manager, nullptr));
}

}  // namespace
}  // namespace Lanternfold::CrossPromotion::Tests
