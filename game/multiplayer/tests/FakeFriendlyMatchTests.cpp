// The friendly requests' back end simulated on the device: its answers come 3 seconds of game
// time later through the engine's routines, and a notification reads as a busy opponent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/EngynComponentBinding.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/multiplayer/FakeFriendlyMatchConnectionManager.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/tests/DuelTestSupport.hpp"
#include "game/social/SocialData.hpp"

namespace {

using Event = FriendlyMatchConnectionManager::Event;

// Fixture that drives the fake transport by frames and records what it raises, in order. The
// transport asks the services for a coroutine runner, so the root has to be started before it is
// built.
struct FakeFriendly : ScreenTest::ScreenFixture {
  DuelTest::DuelWorld world;
  std::unique_ptr<FakeFriendlyMatchConnectionManager> transport;
  struct Raised {
    Event event;
    std::shared_ptr<MatchInfo> match;
  };
  std::vector<Raised> raised;

  FakeFriendly() {
    // Set before StartRoot, so that the interface lookup leads to the bound runner by the time
    // Services::Find asks for it.
    extraBindings = [](Lanternfold::Dependency::IBindingContainer& c) {
      Lanternfold::Dependency::EngynDependencyContainerExtensions::BindEngynComponent<
          Lanternfold::Utils::EngynUpdateRunner>(c);
      c.Bind<Lanternfold::Utils::ICoroutineRunner>().ToLookup<Lanternfold::Utils::EngynUpdateRunner>();
    };
    StartRoot();
    transport = std::make_unique<FakeFriendlyMatchConnectionManager>(
        world.player, std::make_shared<Lanternfold::Login::FakeUserService>(4242),
        Lanternfold::Dependency::Services::Find<Lanternfold::Utils::ICoroutineRunner>());
    transport->OnEvent = [this](Event event, std::shared_ptr<MatchInfo> match, bool) {
      raised.push_back({event, std::move(match)});
    };
  }
  // The added half rounds to the nearest whole frame, so a product like 2.8 * 60 landing just
  // under 168 still gives 168 frames.
  void Seconds(double s) { host.StepFrames(static_cast<int>(s * 60 + 0.5), 1.0 / 60); }
};

TEST_F(FakeFriendly, ARequestIsABotMatchAcceptedThreeSecondsLater) {
  SocialData ada;
  ada.ID = "77";
  const auto first = transport->SendMatchRequest(ada);
  const auto second = transport->SendMatchRequest(ada);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->RequestId, "0");
  EXPECT_EQ(second->RequestId, "1");
  EXPECT_EQ(first->RequestPlayerId, "4242");
  EXPECT_EQ(first->OpponentUserId(), -1) << "a forced bot";
  ASSERT_EQ(transport->PendingMatches().size(), 2u);
  // 168 frames, just short of the 3 seconds. The next 0.4 seconds add 24 and pass it, and since no
  // frame ran between the two sends, both answers fall due in that window.
  Seconds(2.8);
  EXPECT_TRUE(raised.empty());
  Seconds(0.4);
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[0].event, Event::MATCH_ACCEPTED);
  EXPECT_EQ(raised[0].match, first);
  EXPECT_EQ(raised[1].match, second);
  // Acceptance leaves a match in the pending list, so it takes this call to remove "0", and "1"
  // has to stay.
  transport->ClearMatchId("0");
  ASSERT_EQ(transport->PendingMatches().size(), 1u);
  EXPECT_EQ(transport->PendingMatches()[0].first, "1");
}

TEST_F(FakeFriendly, CancelAndDeclineComeBackLaterAcceptAndBusyDoNothingANotificationIsBusy) {
  transport->AcceptMatchRequest("0");
  transport->BusyMatchRequest("0");
  transport->CancelMatchRequest("0");
  transport->DeclineMatchRequest("0");
  // The body is empty, yet the event is raised at once and without a match. It is also the only
  // one so far, which shows that cancel and decline are still waiting and not raised directly.
  transport->OnEventReceived(700, DuelTest::Json("{}"));
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].event, Event::OPPONENT_BUSY);
  EXPECT_FALSE(raised[0].match);
  Seconds(3.2);
  ASSERT_EQ(raised.size(), 3u);
  EXPECT_EQ(raised[1].event, Event::MATCH_CANCELED);
  EXPECT_EQ(raised[2].event, Event::MATCH_DECLINED);
  EXPECT_FALSE(raised[1].match);
  // Gone before its answer: nothing is raised after it.
  transport->CancelMatchRequest("0");
  // The cancel's answer is still due when its transport goes. The count of 3 below shows that the
  // waiting routine does not reach OnEvent afterwards.
  transport.reset();
  Seconds(3.2);
  EXPECT_EQ(raised.size(), 3u);
}

}  // namespace
