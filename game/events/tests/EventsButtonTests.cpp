// The events side button and its tournament setter: when it shows, the text under it, the
// player's position and what a press opens.
#include <gtest/gtest.h>

#include <string>

#include "game/events/tests/EventsButtonTestSupport.hpp"
#include "game/events/ui/EventPopup.hpp"
#include "game/model/ButtonHudCollectionModel.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/MainMenuController.hpp"

namespace {

using namespace EventsButtonTest;
using Lanternfold::Connectivity::SessionMode;

// Brings three of the world's helpers into the public part, because the show cases call them from
// lambdas outside the class. An arrange step that needs another helper the base doesn't expose
// needs a using line here too.
class EventsButton : public EventsButtonWorld {
 public:
  // The ranking screen is on the stack (its own first load may have put an error over it).
  bool RankingPushed() const {
    for (const auto& node : stack->Stack())
      if (node && Engyn::RefCast<EventsRankingController>(node->Controller)) return true;
    return false;
  }
  using EventsButtonWorld::EndedRecord;
  using EventsButtonWorld::StartLevelEvent;
  using EventsButtonWorld::StartTournament;
};

struct ShowCase {
  const char* name;
  // A plain function pointer, so a case's lambda can't capture anything. Whatever it sets up must
  // go through the fixture it is handed.
  void (*arrange)(EventsButton&);
  bool shown, notification;
};

class EventsButtonShows : public EventsButton, public testing::WithParamInterface<ShowCase> {};

TEST_P(EventsButtonShows, ForATournamentOrARecordToSettleAndForNothingElse) {
  // The calendar and records are set up before the button exists, so these cases test what it
  // decides as it is made. Events arriving later have their own tests below.
  GetParam().arrange(*this);
  auto button = MakeButton();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->IsDisplaying(), GetParam().shown);
  // The button's own answer and the scene object's active state must agree, or a press could be
  // judged by one and the screen by the other.
  EXPECT_EQ(button->GetSceneObject().ActiveSelf(), GetParam().shown);
  EXPECT_EQ(button->HasNotification(), GetParam().notification);
  // A press while hidden opens nothing.
  button->OnClick();
  // A popup reaches the stack some frames after a press, so checking at once could pass too early.
  host.StepFrames(2);
  if (!GetParam().shown) {
    EXPECT_FALSE(stack->Top());
  }
}

// A running event isn't enough, since the level event leaves the button hidden. An unsettled
// record is enough with no event running, and it is also the one case with a notification.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventsButtonShows,
    testing::Values(ShowCase{"AnUnsettledOldRecord", [](EventsButton& w) { w.EndedRecord(); }, true, true},
                    ShowCase{"ARunningTournament", [](EventsButton& w) { w.StartTournament(); }, true, false},
                    ShowCase{"ARunningLevelEvent", [](EventsButton& w) { w.StartLevelEvent(); }, false,
                             false},
                    ShowCase{"Nothing", [](EventsButton&) {}, false, false}),
    [](const testing::TestParamInfo<ShowCase>& info) { return info.param.name; });

TEST_F(EventsButton, AnEventStartingIn90SecondsShowsTheButtonWhenItStarts) {
  StartTournament(90);
  auto button = MakeButton();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->IsDisplaying());
  // The start is 90 seconds away and 60 are gone when the button appears again. The wait must then
  // cover the remaining 30: nothing at 60 + 29 = 89, shown at 90. Counting the full 90 again from
  // the second appearance would miss the last check.
  Pass(60);
  EXPECT_FALSE(button->IsDisplaying());
  // A second appearance re-arms the wait rather than adding one.
  button->OnAppeared();
  Pass(29);
  EXPECT_FALSE(button->IsDisplaying());
  Pass(1);
  EXPECT_TRUE(button->IsDisplaying());
  EXPECT_EQ(KeyOf(button->GetParts().Setter.TimerText), "event_new") << "dressed for the running tournament";
}

TEST_F(EventsButton, ATournamentAddedLaysItsColumnOutAgain) {
  // The shipped column, laid out while it had nothing to show.
  auto object = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("Shell/ButtonContainer"));
  ASSERT_TRUE(object);
  auto column = object->GetComponent<ButtonContainerController>();
  const ButtonHudCollectionModel hud(EventsTest::Json(R"([{"id": "events", "position": "TopRight",
      "type": "Button", "offset_x": -130, "position_y": 760, "buttonIds": ["tournaments"]}])")
                                         ->AsList());
  column->Init(hud.ButtonHudModels().at("events"), {});
  auto button = object->GetComponentInChildren<EventsButtonController>(true);
  ASSERT_TRUE(button);
  // Set before the tournament starts, so that the position load a running tournament causes goes
  // to the test's loader.
  button->SetLoaderFactory([this] { return loader; });
  EXPECT_FALSE(button->GetParts().Button->ActiveInHierarchy());
  StartTournament();
  host.StepFrames(2);
  ASSERT_TRUE(button->IsDisplaying());
  // Looks at the parents as well as the object itself. A button switched on inside a list that is
  // still off would pass IsDisplaying and fail here.
  EXPECT_TRUE(button->GetParts().Button->ActiveInHierarchy()) << "out of sight in a list left off";
  Engyn::Destroy(object.Get());
  host.StepFrames(2);
}

// Most of the test is that nothing crashes. The 120 seconds run past the 90-second wait, and the
// tournament added afterwards is already running, so both paths that would wake the button are
// tried after it is destroyed.
TEST_F(EventsButton, ADestroyedButtonIsReachedByNeitherItsWaitNorANewEvent) {
  StartTournament(90);
  auto button = MakeButton();
  ASSERT_TRUE(button);
  Engyn::Destroy(&button->GetSceneObject());
  host.StepFrames(2);
  Pass(120);
  StartTournament(-10);
  host.StepFrames(2);
  // The reference reads as empty once its object is destroyed, though the variable was not
  // cleared.
  EXPECT_FALSE(button);
}

struct TimerCase {
  const char* name;
  bool online, finished, discovered;
  const char* key;  // empty: the countdown shows
};

class EventsButtonTimer : public EventsButton, public testing::WithParamInterface<TimerCase> {};

TEST_P(EventsButtonTimer, FollowsTheSessionTheTournamentAndTheRecord) {
  const TimerCase& c = GetParam();
  // The session, the tournament and the record's flag are all set before the button is made,
  // because it picks its text then.
  session->SetSession(c.online ? SessionMode::Online : SessionMode::Offline);
  auto record = c.finished ? EndedRecord() : RecordOf(*StartTournament());
  record->Discovered = c.discovered;
  auto button = MakeButton();
  ASSERT_TRUE(button && button->IsDisplaying());
  const auto& parts = button->GetParts().Setter;
  if (std::string(c.key).empty()) {
    // The text and the countdown share one place under the button, so each branch checks that one
    // shows and the other is hidden.
    EXPECT_FALSE(Shown(parts.TimerText));
    EXPECT_TRUE(Shown(parts.TimeLeftCounter));
    EXPECT_TRUE(parts.TimeLeftCounter->IsCounting());
  } else {
    EXPECT_TRUE(Shown(parts.TimerText));
    EXPECT_EQ(KeyOf(parts.TimerText), c.key);
    EXPECT_FALSE(Shown(parts.TimeLeftCounter));
  }
  EXPECT_EQ(KeyOf(parts.RibbonText), c.finished ? "" : "event_ribbon_tournament");
  // The position shows for a running tournament that shows positions; it is asked for online only.
  EXPECT_EQ(Shown(parts.PositionText), !c.finished);
  // A tournament not opened yet still loads its position. Being offline or finished stops the
  // load, although offline the position text itself stays visible.
  const bool loads = c.online && !c.finished;
  EXPECT_EQ(loader->Loads, loads ? 1 : 0);
  if (loads) {
    // The answer's second number is the player's position, so Answer(9, 7) is written as "#7".
    ASSERT_TRUE(loader->Answer(Answer(9, 7)));
    EXPECT_EQ(parts.PositionText->Text(), "#7");
  }
}

// The rows also fix which text wins. Offline beats the countdown an opened record would show, and
// a finished tournament gives the results even if its record was never opened, where a running one
// would say "new".
INSTANTIATE_TEST_SUITE_P(Cases, EventsButtonTimer,
                         testing::Values(TimerCase{"Offline", false, false, true, "event_offline"},
                                         TimerCase{"Finished", true, true, false, "event_results"},
                                         TimerCase{"NotOpenedYet", true, false, false, "event_new"},
                                         TimerCase{"Opened", true, false, true, ""}),
                         [](const testing::TestParamInfo<TimerCase>& info) { return info.param.name; });

TEST_F(EventsButton, ARankingAnswerAfterTheButtonWentWritesNothing) {
  RecordOf(*StartTournament())->Discovered = true;
  auto button = MakeButton();
  ASSERT_TRUE(button);
  // Making the button has already started a load, which is the one left pending when the button is
  // destroyed.
  ASSERT_EQ(loader->Loads, 1);
  Engyn::Destroy(&button->GetSceneObject());
  host.StepFrames(2);
  EXPECT_GE(loader->Stops, 1) << "the load stops with the button";
  // A refused answer means no callback is left that could write to the destroyed text.
  EXPECT_FALSE(loader->Answer(Answer(9, 7)));
}

TEST_F(EventsButton, TheEndOfTheCountdownTurnsTheTextToTheResults) {
  // Started 600 seconds ago and lasting 630, so 30 seconds remain and passing 31 crosses the end.
  RecordOf(*StartTournament(-600, 630))->Discovered = true;
  auto button = MakeButton();
  ASSERT_TRUE(button);
  // Uses up the load made with the button. The answer accepted further down must then belong to a
  // load begun later, around the end of the countdown.
  loader->Answer(Answer(9, 7));
  Pass(31);
  // Another 1.5 seconds of frames, giving the running countdown time to notice its end.
  host.StepFrames(15, 0.1f);
  ASSERT_TRUE(loader->Answer(Answer(9, 4)));
  EXPECT_EQ(KeyOf(button->GetParts().Setter.TimerText), "event_results");
  EXPECT_TRUE(Shown(button->GetParts().Setter.TimerText));
}

// A screen holding the title, for the ranking's "title only" rule.
Engyn::Ref<UIViewController> PushScreen(UIStackController& stack, bool title) {
  auto object = Engyn::SceneObject::Create(title ? "Title" : "Map");
  Engyn::Ref<UIViewController> screen;
  // The controller's type is what separates the title from any other screen; the object's name
  // differs too but the test doesn't rely on it.
  if (title)
    screen = Engyn::Ref<UIViewController>(object->AddComponent<MainMenuController>());
  else
    screen = Engyn::Ref<UIViewController>(object->AddComponent<UIViewController>());
  stack.PushImmediate(screen);
  return screen;
}

TEST_F(EventsButton, OfflineAPressOpensOnlyTheNotice) {
  // An opened record on a running tournament would lead to the ranking if online, so the notice
  // here is due to the session alone.
  RecordOf(*StartTournament())->Discovered = true;
  session->SetSession(SessionMode::Offline);
  auto button = MakeButton();
  button->OnClick();
  Settle();
  auto notice = Top<ConfirmationPopupController>();
  ASSERT_TRUE(notice);
  EXPECT_EQ(loader->Loads, 0);
}

TEST_F(EventsButton, AShortNameOpensTheEditorAndLoadsTheRankingBehind) {
  RecordOf(*StartTournament())->Discovered = true;
  // Two letters are too few for a valid name, while the four of "Fern" pass in the last test.
  game->Player()->SetName("Fe");
  auto button = MakeButton();
  // Making the button already loaded once for the position. Zeroing the count leaves just the load
  // caused by the press.
  loader->Loads = 0;
  button->OnClick();
  Settle();
  auto editor = Top<EditProfilePopupController>();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->EditionSource(), PlayerNameEditionSource::FromEvent);
  EXPECT_EQ(loader->Loads, 1);
}

TEST_F(EventsButton, ARunningTournamentsRankingOpensAFrameAfterItsAnswerOnTheTitleOnly) {
  RecordOf(*StartTournament())->Discovered = true;
  for (bool title : {true, false}) {
    SCOPED_TRACE(title ? "on the title" : "on the map");
    PushScreen(*stack, title);
    auto button = MakeButton();
    // Answers the button's own position load first, so that the answer below goes to the load the
    // press began.
    loader->Answer(Answer(9, 7));
    button->OnClick();
    // Sounds add up over both passes, hence one and then two. The press sounds on the map as well,
    // where no ranking follows.
    EXPECT_EQ(Played("btn_main"), title ? 1 : 2);
    EXPECT_FALSE(RankingPushed()) << "not before the answer";
    ASSERT_TRUE(loader->Answer(Answer(9, 7)));
    EXPECT_FALSE(RankingPushed()) << "one frame later";
    host.StepFrames(3);
    EXPECT_EQ(RankingPushed(), title);
    while (stack->Top()) stack->PopImmediate();
    // Without this the first pass's button would still be alive in the second and could take part
    // in its loads.
    Engyn::Destroy(&button->GetSceneObject());
    host.StepFrames(2);
  }
}

TEST_F(EventsButton, AFirstPressOpensTheTournamentPopupAndMarksItOpened) {
  auto tournament = StartTournament();
  auto record = RecordOf(*tournament);
  auto button = MakeButton();
  EXPECT_EQ(KeyOf(button->GetParts().Setter.TimerText), "event_new");
  button->OnClick();
  // A single short frame brings the popup up while its banner is still below half opacity. A
  // longer step could finish the fade before it is checked; the 0.8 seconds further down complete
  // it.
  host.StepFrames(1, 0.05f);
  EXPECT_TRUE(record->Discovered);
  auto popup = Top<EventPopup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(KeyOf(popup->TitleText()), "tid_tournament_title");
  ASSERT_TRUE(popup->ButtonText() && popup->ButtonText()->GetLocalizedTextKey());
  const auto& params = popup->ButtonText()->GetLocalizedTextKey()->Params();
  ASSERT_EQ(params.size(), 1u);
  EXPECT_EQ(params[0].Key(), std::to_string(game->Player()->HighestLevelNotCompleted()))
      << "the campaign's next level";
  EXPECT_TRUE(popup->TimeLeftCounter()->IsCounting());
  int starts = 0;
  // Adds one for each event of that name, so a start reported twice fails as well as one not
  // reported.
  for (const auto& e : tracker->Events) starts += e.Name == "events.start";
  EXPECT_EQ(starts, 1);
  // The banner is faded in.
  ASSERT_TRUE(popup->BannerImage()->Enabled());
  EXPECT_LT(popup->BannerImage()->GetColor().a, 0.5f);
  host.StepFrames(8, 0.1f);
  EXPECT_FLOAT_EQ(popup->BannerImage()->GetColor().a, 1.f);
  // The countdown has replaced "new" under the button.
  EXPECT_FALSE(Shown(button->GetParts().Setter.TimerText));
  EXPECT_TRUE(Shown(button->GetParts().Setter.TimeLeftCounter));
}

TEST_F(EventsButton, ASettledOldRecordsPressHidesTheButtonOnceTheNameIsValid) {
  EndedRecord();
  // The order matters. Pressing with "Fe" leaves the record unsettled, so the second button still
  // shows; had "Fern" come first, the record would be settled and the next button would have
  // nothing to show.
  for (const char* name : {"Fe", "Fern"}) {
    SCOPED_TRACE(name);
    game->Player()->SetName(name);
    auto button = MakeButton();
    ASSERT_TRUE(button->IsDisplaying());
    button->OnClick();
    EXPECT_EQ(button->IsDisplaying(), std::string(name) == "Fe");
    while (stack->Top()) stack->PopImmediate();
    Engyn::Destroy(&button->GetSceneObject());
    host.StepFrames(2);
  }
}

}  // namespace
