// The tutorial condition that introduces a new tournament.
#include <gtest/gtest.h>

#include <memory>

#include "game/events/IsEventIntroductionScheduledTutorialComponent.hpp"
#include "game/events/tests/EventsButtonTestSupport.hpp"

namespace {

using namespace EventsButtonTest;

class EventIntroduction : public EventsButtonWorld {};

TEST_F(EventIntroduction, CompletesOnATournamentsRequestOnlyWhileItsRecordIsUndiscovered) {
  for (bool discovered : {false, true}) {
    SCOPED_TRACE(discovered ? "discovered" : "undiscovered");
    IsEventIntroductionScheduledTutorialComponent component(game->EventsModel(), records);
    component.Start();
    // A tournament added after the start is followed.
    auto tournament = discovered ? FindEvent("weekly-1") : StartTournament();
    ASSERT_TRUE(tournament);
    RecordOf(*tournament)->Discovered = discovered;
    if (discovered) game->EventsModel()->OnEventAdded().Raise();
    EXPECT_FALSE(component.Completed());
    tournament->TryTriggerTutorial();
    EXPECT_EQ(component.Completed(), !discovered);
    // Once done it follows nothing more.
    component.SetCompleted(false);
    tournament->TryTriggerTutorial();
    EXPECT_FALSE(component.Completed());
  }
}

}  // namespace
