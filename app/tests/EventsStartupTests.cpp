// A tournament the login's game data announces, through the real start-up against the local back
// end: previewed at the load, and in the events calendar once the clock has passed its start and
// the back end says the player takes part.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BackendGame.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/network/tests/backend/TournamentRoute.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/TournamentPreviewController.hpp"
#include "game/model/GameModel.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Lanternfold::Utils::TimeUtils;

class EventsStartup : public Mossglyphs::Testing::BackendGame {};

TEST_F(EventsStartup, AnAnnouncedTournamentJoinsTheCalendarOnceTheClockPassesItsStart) {
  // The tournament has to be served before the boot, because the login reads the game data; the
  // returned start is the reference for every time check below.
  const int64_t start = ServeWeeklyTournament();
  Lanternfold::Network::Testing::TournamentRoute tournaments(*server, R"({"registered": ["weekly-1"]})");

  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  auto model = Services::Resolve<GameModel>();
  ASSERT_TRUE(model && model->EventsModel());
  // An empty calendar here means that the event read at index 0 later can only be the announced
  // tournament.
  EXPECT_TRUE(model->EventsModel()->Events().empty()) << "no dated event ships";
  ASSERT_TRUE(model->EventsModel()->GetEventModelFromType("default")) << "the shipped blueprint";
  auto previews = Services::Resolve<TournamentPreviewController>();
  ASSERT_TRUE(previews);
  ASSERT_EQ(previews->Previews().size(), 1u);
  EXPECT_EQ(previews->Previews()[0].TournamentId, "weekly-1");

  const int64_t ahead = start - TimeUtils::Timestamp();
  // Stops the test if the start has already passed, since the check that nothing is stored yet
  // would then prove nothing.
  ASSERT_GT(ahead, 0) << "the load took longer than the wait";
  ASSERT_TRUE(StepUntil([] { return true; }));
  EXPECT_FALSE(model->EventsModel()->HasEventStored("weekly-1")) << "not before its start";
  // One more than the gap puts the clock past the start: with 60 left it moves 61, without a real
  // wait.
  game->Host().Clock().AdvanceWall(static_cast<double>(ahead + 1));
  ASSERT_TRUE(StepUntil([&] { return model->EventsModel()->HasEventStored("weekly-1"); }));
  auto event = model->EventsModel()->Events().at(0);
  EXPECT_EQ(event->EventId, "weekly-1");
  EXPECT_EQ(event->StartTimestamp, start);
  const int64_t now = TimeUtils::Timestamp();
  // The start counts as running, the end does not.
  EXPECT_TRUE(event->StartTimestamp <= now && now < event->EndTimestamp) << "it runs";
  // The log is read from the boot on, so a request sent before the start, or repeated on later
  // frames, would push the count above one.
  size_t asked = 0;
  for (const auto& r : server->Log())
    if (r.path == Lanternfold::Network::Testing::TournamentRoute::RegisteredPath) {
      ++asked;
      EXPECT_EQ(r.queryParams.at("tournament_id"), "weekly-1");
    }
  EXPECT_EQ(asked, 1u);
}

}  // namespace
