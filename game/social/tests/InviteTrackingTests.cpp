/*
 * Runs each tracking call of the invite manager against a recording tracker and compares the whole
 * event, name and payload, with an expected string. TrackingWorld ties a fresh tracker, a fixed
 * player and the manager together, so every case starts with no events. The manager reads the
 * player when it builds the referrer part, while attribution takes both ids from its arguments. A
 * second group of cases feeds in ids that are not valid and expects the event to go out all the
 * same, with a zero and a logged error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/IPlayerData.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/board/IBoardTrackingInfoHelper.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/social/InboxMessageKinds.hpp"
#include "game/social/InviteTrackingManager.hpp"
#include "game/social/tests/SocialTestSupport.hpp"

namespace {

using namespace Lanternfold::Attributes;
using SocialTest::Text;
using Texts = std::vector<std::string>;

// The id is text here but a number in the payload, so the manager has to convert it. It can be
// changed, so that a test can make that conversion fail.
class TrackedPlayer : public Engyn::Object, public Lanternfold::Base::IPlayerData {
 public:
  std::string Id() const override { return PlayerId; }
  std::string Name() const override { return "Moss"; }
  int32_t Level() const override { return 12; }
  double LevelProgress() const override { return 0; }
  std::string PlayerId = "4242";
};

class Board : public IBoardTrackingInfoHelper {
 public:
  void FillGameTrackingInformation(AttrDic& gameData) override { gameData.SetValue("level_id", 31); }
};

// The members are built in the order they are declared, so the tracker and the player have to
// stand before the manager that is made from them.
struct TrackingWorld {
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<TrackedPlayer> player = std::make_shared<TrackedPlayer>();
  InviteTrackingManager tracking{tracker, player};
  Texts Events() const {
    Texts events;
    for (const auto& e : tracker->Events) events.push_back(e.Name + " " + Text(e.Data));
    return events;
  }
};

TEST(InviteTracking, EachEventCarriesItsPayload) {
  // The part that describes the current player. Attribution is the exception: its referrer is the
  // id passed in, without a level.
  const std::string own = R"("referrer_player":{"user_id":4242,"max_level":12})";
  struct Case {
    const char* name;
    std::function<void(InviteTrackingManager&)> track;
    std::string event;
  };
  // Declared before the cases because one of the lambdas holds a reference to it.
  Board board;
  // Without a board the game part is still sent, only empty. The attribution case uses the largest
  // signed 64-bit number, so an id at the upper limit must arrive unchanged.
  const Case cases[] = {
      {"start whatsapp", [](auto& t) { t.TrackInviteStart(ShareType::WHATSAPP); },
       R"(invite.start {"invite":{"choice":"whatsapp"},)" + own + R"(,"game":{}})"},
      {"start messenger", [](auto& t) { t.TrackInviteStart(ShareType::FB_MESSENGER); },
       R"(invite.start {"invite":{"choice":"fb__messenger"},)" + own + R"(,"game":{}})"},
      {"screenshot with a board", [&board](auto& t) { t.TrackInviteScreenShot(ShareType::ALL, &board); },
       R"(invite.screenshot {"invite":{"choice":"all"},)" + own + R"(,"game":{"level_id":31}})"},
      {"screenshot without", [](auto& t) { t.TrackInviteScreenShot(ShareType::SMS, nullptr); },
       R"(invite.screenshot {"invite":{"choice":"sms"},)" + own + R"(,"game":{}})"},
      {"attribution", [](auto& t) { t.TrackInviteAttribution("17", "9223372036854775807"); },
       R"(invite.attribution {"referrer_player":{"user_id":17},"invited_player":{"user_id":9223372036854775807}})"},
      {"reward", [](auto& t) { t.TrackInviteClaimedReward(InviteInboxMessage("2001")); },
       R"(invite.reward_claimed {)" + own + R"(,"invited_player":{"user_id":2001}})"},
      {"milestone", [](auto& t) { t.TrackInviteClaimedMilestone(5); },
       R"(invite.milestone_claimed {)" + own + R"(,"milestone":{"invited_players":5}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TrackingWorld w;
    c.track(w.tracking);
    EXPECT_EQ(w.Events(), Texts{c.event});
  }
  EXPECT_EQ(InviteTrackingManager::ChoiceText(ShareType::MAIL), "mail");
}

TEST(InviteTracking, AnIdThatIsNoUserIdGoesOutAsZero) {
  // Zero, a negative number, letters, empty text, a leading blank, trailing letters, a plus sign
  // and one more than the largest signed 64-bit number: the whole text has to be a positive id in
  // range.
  for (const char* id : {"0", "-5", "abc", "", " 12", "12x", "+12", "9223372036854775808"}) {
    SCOPED_TRACE(id);
    ModelTest::ScopedLogCapture logs;
    TrackingWorld w;
    w.tracking.TrackInviteAttribution(id, "88");
    EXPECT_EQ(
        w.Events(),
        Texts{R"(invite.attribution {"referrer_player":{"user_id":0},"invited_player":{"user_id":88}})"});
    // Exactly one error, since the other id, 88, is valid and passes through untouched.
    EXPECT_EQ(logs.log->Errors, Texts{"Error: Invalid user id for invite tracking"});
  }
  ModelTest::ScopedLogCapture logs;
  TrackingWorld w;
  // The same rule holds for the player's own id: it becomes 0, while the level beside it is still
  // reported.
  w.player->PlayerId = "me";
  w.tracking.TrackInviteClaimedMilestone(3);
  EXPECT_EQ(
      w.Events(),
      Texts{
          R"(invite.milestone_claimed {"referrer_player":{"user_id":0,"max_level":12},"milestone":{"invited_players":3}})"});
  EXPECT_EQ(logs.log->Errors.size(), 1u);
}

}  // namespace
