// The duel tracking's events as the tracker receives them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/multiplayer/MultiplayerTrackingManager.hpp"
#include "game/multiplayer/tests/DuelTestSupport.hpp"

namespace {

using Lanternfold::ServerSync::FakeEventTracker;

// Runs each tracking call against a fake tracker and compares the one event it produces with an
// expected name and payload. The payload is compared as serialized text, so the order of the keys
// matters as well as their values.
TEST(MultiplayerTrackingTest, EveryEventsNameAndPayload) {
  DuelTest::DuelWorld world;
  // The timestamps in the payloads come from the world's clock, which has to stand at this moment,
  // 1 January 2026 at 12:00 UTC. A change to the starting time of DuelWorld must be repeated here.
  const std::string now = std::to_string(DuelTest::Utc(2026, 1, 1, 12));
  auto tracker = std::make_shared<FakeEventTracker>();
  MultiplayerTrackingManager tracking(tracker, world.player);
  // The tail shared by the friend events. Its first closing brace ends the friend object and its
  // second the whole document, so "friend" lies beside "multiplayer", not inside it. The text
  // placed before it must already have closed the "multiplayer" object.
  const std::string f = R"(,"friend":{"friend_id":"f1","friend_online":true,"friend_type":"facebook"}})";
  struct Case {
    std::function<void()> track;
    std::string name, json;
  };
  // The three look-for-game events carry a timestamp and no friend, while the match events carry a
  // friend and no timestamp. "language" appears only in the request and in its acceptance. The
  // lambdas capture by reference and run later in the loop, so the manager must stay alive until
  // then.
  const Case cases[] = {
      {[&] { tracking.TrackLookForGame(true, 2, 5); }, "multiplayer.look_for_game",
       R"({"multiplayer":{"timestamp":)" + now +
           R"(,"is_chest_active":true,"victory_count":2,"objective":5}})"},
      {[&] { tracking.TrackCancelLookForGame(); }, "multiplayer.cancel_look_for_game",
       R"({"multiplayer":{"timestamp":)" + now + "}}"},
      {[&] { tracking.TrackTimeoutLookForGame(); }, "multiplayer.timeout_look_for_game",
       R"({"multiplayer":{"timestamp":)" + now + "}}"},
      {[&] { tracking.MatchRequest("lobby", "f1", true, "facebook", "m1"); }, "multiplayer.match_request",
       R"({"multiplayer":{"source":"lobby","match_id":"m1","language":"en"})" + f},
      {[&] { tracking.MatchRequestAccepted("popup", "r1", "f1", true, "facebook"); },
       "multiplayer.match_request_accepted",
       R"({"multiplayer":{"source":"popup","language":"en","request_id":"r1"})" + f},
      {[&] { tracking.MatchRequestReceived(true, "r1", "f1", true, "facebook"); },
       "multiplayer.match_request_received", R"({"multiplayer":{"request_id":"r1","on_login":true})" + f},
      {[&] { tracking.MatchCancelSent("s", "r1", "f1", true, "facebook"); }, "multiplayer.match_cancel_sent",
       R"({"multiplayer":{"source":"s","request_id":"r1"})" + f},
      {[&] { tracking.MatchCancelReceived("s", "r1", "f1", true, "facebook"); },
       "multiplayer.match_cancel_received", R"({"multiplayer":{"source":"s","request_id":"r1"})" + f},
      {[&] { tracking.MatchAcceptSent("s", "r1", "f1", true, "facebook"); }, "multiplayer.match_accept_sent",
       R"({"multiplayer":{"source":"s","request_id":"r1"})" + f},
      {[&] { tracking.MatchAcceptReceived("s", "r1", "f1", true, "facebook"); },
       "multiplayer.match_accept_received", R"({"multiplayer":{"source":"s","request_id":"r1"})" + f},
      {[&] { tracking.MatchDeclineSent("s", "r1", "f1", true, "facebook"); },
       "multiplayer.match_decline_sent", R"({"multiplayer":{"source":"s","request_id":"r1"})" + f},
      {[&] { tracking.MatchDeclineReceived("s", "r1", "f1", true, "facebook"); },
       "multiplayer.match_decline_received", R"({"multiplayer":{"source":"s","request_id":"r1"})" + f},
      {[&] { tracking.MatchTimeout("s", "r1", "f1", true, "facebook"); },
       "multiplayer.friendly_match_timeout", R"({"multiplayer":{"source":"s","request_id":"r1"})" + f},
  };
  for (const auto& c : cases) {
    // Emptying the list first makes index 0 the event of this case, and the size check then
    // catches a call that sends two events or none. That check is an ASSERT because the lines
    // after it read the first element.
    tracker->Events.clear();
    c.track();
    ASSERT_EQ(tracker->Events.size(), 1u) << c.name;
    EXPECT_EQ(tracker->Events[0].Name, c.name);
    // The events are sent plain, with no delegate attached, so nothing waits for an answer from
    // the tracker.
    EXPECT_FALSE(tracker->Events[0].HasDelegate) << c.name;
    EXPECT_EQ(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(tracker->Events[0].Data), c.json)
        << c.name;
  }
  MultiplayerTrackingManager untracked;
  untracked.TrackCancelLookForGame();  // nothing to send to, nothing fails
}

}  // namespace
