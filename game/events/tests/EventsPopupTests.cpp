// The events popup over the wall clock: the event it shows turns by itself at each boundary, the
// banner fades in, and the trophies won fill its list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/tests/EventsButtonTestSupport.hpp"
#include "game/events/ui/EventsPopupController.hpp"
#include "game/events/ui/TrophyListCell.hpp"
#include "game/shell/ui/CounterComponent.hpp"

namespace {

using namespace EventsButtonTest;

class EventsPopup : public EventsButtonWorld {
 protected:
  // Pushes the popup from its prefab and runs frames until the trophies list has a row or the
  // popup is gone. The condition tests the reference first, so a popup destroyed on the way ends
  // the wait instead of being dereferenced, and each test then asserts the returned reference. The
  // wait has to end early: the banner test still needs an alpha under 0.5 afterwards.
  Engyn::Ref<EventsPopupController> Open() {
    auto popup =
        UIStackControllerExtension::InstantiateAndPushView(*stack, EventsPopupController::LoadPrefab());
    // Started within short frames, its fades barely begun.
    host.StepUntil([&] { return !popup || !popup->GetParts().TrophiesList->Rows().empty(); }, 200, 0.01f);
    return popup;
  }
  void StepFrame() { host.StepFrames(1, 0.05f); }
  // The clock moved past a boundary and one frame run.
  void PassAndFrame(int64_t seconds) {
    // The wall clock and the inherited elapsed count move by the same amount before the frame
    // runs, so that single frame already sees the time past the boundary.
    clock->AdvanceWall(static_cast<double>(seconds));
    elapsed += seconds;
    StepFrame();
  }
};

TEST_F(EventsPopup, TurnsFromNextToRunningAtTheStartAndToNoneAtTheEnd) {
  // The tournament starts 120 seconds ahead and runs for 600, so the first refresh is due at kNow
  // + 120 and the next at kNow + 120 + 600 = kNow + 720.
  StartTournament(120, 600);
  auto popup = Open();
  ASSERT_TRUE(popup);
  const auto& parts = popup->GetParts();
  EXPECT_EQ(KeyOf(parts.StatusText), "event_next");
  EXPECT_EQ(KeyOf(parts.TimeText), "event_next_in");
  EXPECT_FALSE(Shown(parts.PlayButton));
  EXPECT_EQ(popup->RefreshTime(), kNow + 120);

  PassAndFrame(120);
  EXPECT_EQ(KeyOf(parts.StatusText), "event_available") << "within a frame of the start";
  EXPECT_EQ(KeyOf(parts.TimeText), "event_time_left");
  EXPECT_TRUE(Shown(parts.PlayButton));
  EXPECT_TRUE(parts.TimeCounter->IsCounting());
  EXPECT_EQ(popup->RefreshTime(), kNow + 720);

  PassAndFrame(600);
  EXPECT_TRUE(Shown(parts.ComingSoonText)) << "within a frame of the end";
  for (bool shown : {Shown(parts.PlayButton), Shown(parts.BannerText), Shown(parts.EventImage),
                     Shown(parts.DescriptionText), Shown(parts.TimeCounter)})
    EXPECT_FALSE(shown);
  EXPECT_EQ(KeyOf(parts.StatusText), "event_next");
  // With no event left there is no boundary to wait for, so the refresh time holds no value.
  EXPECT_FALSE(popup->RefreshTime());
}

TEST_F(EventsPopup, ARunningLevelEventShowsAsAvailableWithItsPlayButton) {
  StartLevelEvent();
  auto popup = Open();
  ASSERT_TRUE(popup);
  EXPECT_EQ(KeyOf(popup->GetParts().StatusText), "event_available");
  EXPECT_TRUE(Shown(popup->GetParts().PlayButton));
}

TEST_F(EventsPopup, TheBannerFadesInOverHalfASecondAndThenTheDefaultGoes) {
  StartTournament();
  auto popup = Open();
  ASSERT_TRUE(popup);
  const auto& image = popup->GetParts().EventImage;
  ASSERT_TRUE(image->Enabled());
  EXPECT_LT(image->GetColor().a, 0.5f);
  EXPECT_TRUE(popup->GetParts().DefaultImage->Enabled());
  // Twelve frames of 0.05 make 0.6 seconds, just past the half second of the fade; the default
  // image stays enabled beneath until then.
  host.StepFrames(12, 0.05f);
  EXPECT_FLOAT_EQ(image->GetColor().a, 1.f);
  EXPECT_FALSE(popup->GetParts().DefaultImage->Enabled());
}

TEST_F(EventsPopup, TheTrophiesWonFillRowsOfThreeAndEachFadesIn) {
  // Four trophies split as 3 + 1, which gives a full row and a second one with a single trophy.
  for (int i = 0; i < 4; ++i) records->AddTrophy("Events/event_trophy");
  auto popup = Open();
  ASSERT_TRUE(popup);
  const auto& list = popup->GetParts().TrophiesList;
  ASSERT_EQ(list->Rows().size(), 2u);
  EXPECT_EQ(list->Rows()[0].Trophies.size(), 3u);
  EXPECT_EQ(list->Rows()[1].Trophies.size(), 1u);
  // The second row's cell still has three images; the ones without a trophy are disabled, not
  // removed, so the index checks below hold.
  auto* second = list->HolderOf(1);
  ASSERT_TRUE(second && second->Cell);
  const auto& images = second->Cell->Images();
  ASSERT_EQ(images.size(), 3u);
  EXPECT_TRUE(images[0]->Enabled());
  EXPECT_LT(images[0]->GetColor().a, 1.f);
  EXPECT_FALSE(images[1]->Enabled()) << "beyond the row's trophies";
  // Eight frames of 0.05 give the trophy 0.4 seconds, enough for its fade to finish.
  host.StepFrames(8, 0.05f);
  EXPECT_FLOAT_EQ(images[0]->GetColor().a, 1.f);
}

}  // namespace
