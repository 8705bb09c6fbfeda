// The preview button of an announced tournament, headless over the wall clock: when it shows,
// when it goes, and what keeps it away.
#include <gtest/gtest.h>

#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/EngynComponentBinding.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/events/TournamentPreviewController.hpp"
#include "game/events/tests/EventsTestSupport.hpp"
#include "game/events/ui/EventsButtonController.hpp"
#include "game/events/ui/TournamentPreviewButtonController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using EventsTest::Json;
constexpr int64_t kNow = EventsTest::EventsWorld::kNow;

// Sets up a player above the events' level, a calendar whose only tournament is a blueprint for
// looks, and a hidden events button, so that by default only the timing decides whether the
// preview shows. The wall clock is a fake that starts at kNow.
class PreviewButton : public ScreenTest::ScreenFixture {
 protected:
  explicit PreviewButton(int32_t playerLevel = 5) {
    using namespace Lanternfold::Attributes;
    game->Config()->Init(Json(R"({"event_player_minimum_level": 3})")->AsDic(), MakeAttr<AttrDic>(),
                         MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                         {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
    game->Player()->Init(playerLevel, std::make_shared<ResourcePool>());
    // The level is stored on the player and in the English progress data; both are set so that
    // they agree.
    game->Player()->GetLanguagesProgressionData().GetLanguageStoredData("en")->Level = playerLevel;
    game->Parse(Json(R"({"events": {"events": [{"type": "TOURNAMENT", "id": "default",
        "config_name": "default", "blue_print": true, "starting_timestamp": 0, "duration": 0}],
      "tournament_events": [{"config_name": "default", "button_ranking_color": "#FFD54A",
        "event_big_icon": "Events/tournament_small_icon"}]}})"));
    // Has to be set before StartRoot, so that the bindings are there when the button components
    // are created.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<TournamentPreviewController>().ToInstance(previews);
      Lanternfold::Dependency::EngynDependencyContainerExtensions::BindEngynComponent<
          Lanternfold::Utils::EngynUpdateRunner>(c);
      // Points the interface at the runner bound just above, so that both names lead to the same
      // one.
      c.Bind<Lanternfold::Utils::ICoroutineRunner>().ToLookup<Lanternfold::Utils::EngynUpdateRunner>();
    };
    StartRoot();
    auto column = Engyn::SceneObject::Create("Column");
    events = Engyn::SceneObject::Create("EventsButton")->AddComponent<EventsButtonController>();
    events->GetSceneObject().SetActive(false);
    button = Engyn::SceneObject::Create("PreviewButton")->AddComponent<TournamentPreviewButtonController>();
    button->SetEventsButton(events);
  }

  // The start is counted from the moved clock, not from kNow: after Pass(10), a startIn of 600
  // means kNow + 610.
  void Announce(int64_t startIn, int64_t previewTime, const char* look = "default") {
    previews->AddNewTournament({previewTime, kNow + elapsed + startIn, "weekly-9", look});
  }
  // Moves the wall clock and lets the button's polls run.
  void Pass(int64_t seconds) {
    // The wall clock jumps in one go, and the frames after it give the polling a chance to notice.
    // Without them Shown would still report the state from before the jump.
    clock->AdvanceWall(static_cast<double>(seconds));
    elapsed += seconds;
    host.StepFrames(4, 0.1f);
  }
  // Asks for both the button's own state and the active object, so a button that changes only one
  // of them does not count as shown.
  bool Shown() const { return button->IsDisplaying() && button->GetSceneObject().ActiveSelf(); }

  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<TournamentPreviewController> previews = std::make_shared<TournamentPreviewController>();
  // The clock counts ticks, so kNow is converted from seconds and added to the tick value of the
  // Unix epoch.
  std::shared_ptr<Engyn::FakeClock> clock =
      std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks + kNow * Engyn::Clock::TicksPerSecond);
  // Declared after clock because members are initialised in order, and in place before the
  // constructor body starts the root.
  Engyn::Testing::ScopedClock scopedClock{clock};
  Engyn::Ref<EventsButtonController> events;
  Engyn::Ref<TournamentPreviewButtonController> button;
  int64_t elapsed = 0;
};

TEST_F(PreviewButton, ShowsWhenItsPreviewTimeBeginsAndGoesTwoSecondsBeforeTheStart) {
  Announce(7200, 3600);
  button->OnAppeared();
  host.StepFrames(4, 0.1f);
  EXPECT_FALSE(Shown());
  // The preview begins 7200 - 3600 = 3600 seconds from now, so at 3599 the button must still be
  // hidden and one second later it must show.
  Pass(3599);
  EXPECT_FALSE(Shown());
  Pass(1);
  EXPECT_TRUE(Shown());
  ASSERT_TRUE(button->Blueprint());
  EXPECT_EQ(button->Blueprint()->EventBigIcon, "Events/tournament_small_icon");
  // Brings the time to 3600 + 3597 = 7197, three seconds before the start. The next second leaves
  // two, which is where the button goes.
  Pass(3597);
  EXPECT_TRUE(Shown());
  Pass(1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(button->GetSceneObject().ActiveSelf());
}

struct AnnouncedCase {
  const char* name;
  int64_t startIn, previewTime;
  bool shown;
};

class PreviewButtonAnnounced : public PreviewButton, public testing::WithParamInterface<AnnouncedCase> {};

// Covers announcements whose preview time has already begun. A start 600 seconds away with a
// preview of 3600 shows at once, while one with two seconds or less to go is too late to show.
TEST_P(PreviewButtonAnnounced, WhenItWasAnnouncedDecidesWhetherItShowsAtOnceOrNever) {
  Announce(GetParam().startIn, GetParam().previewTime);
  button->OnAppeared();
  host.StepFrames(4, 0.1f);
  EXPECT_EQ(Shown(), GetParam().shown);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, PreviewButtonAnnounced,
                         testing::Values(AnnouncedCase{"AfterItsPreviewBegan", 600, 3600, true},
                                         AnnouncedCase{"OneSecondAhead", 1, 3600, false},
                                         AnnouncedCase{"TwoSecondsAhead", 2, 3600, false},
                                         AnnouncedCase{"ThreeSecondsAhead", 3, 3600, true}),
                         [](const testing::TestParamInfo<AnnouncedCase>& info) { return info.param.name; });

TEST_F(PreviewButton, NeverShowsBesideTheEventsButton) {
  events->ShowButton(true);
  Announce(7200, 3600);
  button->OnAppeared();
  Pass(3600);
  EXPECT_FALSE(Shown());
  // Hiding the events button is enough for the preview to appear without another OnAppeared: the
  // wait goes on polling while it is blocked.
  events->ShowButton(false);
  host.StepFrames(4, 0.1f);
  EXPECT_TRUE(Shown());
}

TEST_F(PreviewButton, OnlyItsAppearanceLooksAtTheAnnouncedTournamentsAgain) {
  // Nothing is announced yet, so this appearance finds no tournament, and the one announced next
  // goes unnoticed although its preview time has already begun.
  button->OnAppeared();
  Announce(600, 3600);
  Pass(10);
  EXPECT_FALSE(Shown());
  button->OnAppeared();
  host.StepFrames(4, 0.1f);
  EXPECT_TRUE(Shown());
  // Appearing again while shown starts over, with one wait only.
  button->OnAppeared();
  host.StepFrames(4, 0.1f);
  EXPECT_TRUE(Shown());
  // 10 + 590 = 600 seconds is the start itself. A second wait left over from the repeated
  // appearance could keep the button up or show it again.
  Pass(590);
  EXPECT_FALSE(Shown());
}

TEST_F(PreviewButton, ALookMissingFromTheCalendarStillShowsTheButtonBare) {
  Announce(600, 3600, "no-such-look");
  button->OnAppeared();
  host.StepFrames(4, 0.1f);
  EXPECT_TRUE(Shown());
  // The missing look leaves the blueprint empty, so pressing the button has to cope with that, and
  // it plays no sound.
  EXPECT_FALSE(button->Blueprint());
  button->OnButtonPressed();
  EXPECT_EQ(Played("btn_main"), 0);
}

TEST_F(PreviewButton, ADestroyedButtonsWaitEndsWithIt) {
  Announce(7200, 3600);
  button->OnAppeared();
  Engyn::Destroy(&button->GetSceneObject());
  // Destruction is completed by a step of the host, so one runs before the clock moves on.
  host.Step();
  // The two passes reach the preview's begin at 3600 and the start at 7200, the moments when a
  // wait still alive would touch the destroyed button.
  Pass(3600);
  Pass(3600);
  // The reference turns false once its component has been destroyed.
  EXPECT_FALSE(button);
}

// Level 2 is one below the minimum of 3 in the fixture's configuration.
class LowLevelPreviewButton : public PreviewButton {
 protected:
  LowLevelPreviewButton() : PreviewButton(2) {}
};

TEST_F(LowLevelPreviewButton, APlayerBelowTheEventsLevelNeverSeesIt) {
  // The preview time has already begun for this announcement, so only the level can keep the
  // button away.
  Announce(600, 3600);
  button->OnAppeared();
  Pass(100);
  EXPECT_FALSE(Shown());
}

}  // namespace
