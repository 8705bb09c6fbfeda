/*
 * Checks ranking data on its way from the server's answer to the screen's callback. The plain
 * tests call the parser, the sort order, the request and the tracking directly, without a scene.
 * The loader tests run the whole path over a real screen stack: Load tracks the opening and, when
 * online, sends the request through the fake HTTP client, then either parses, tracks and hands on
 * the answer or deals with the error in a popup. Globals and bindings must be set before the root
 * starts, and a loader is made only after that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/RankingDataParser.hpp"
#include "game/social/RankingRequest.hpp"
#include "game/social/RankingTrackingManager.hpp"
#include "game/social/tests/SocialTestSupport.hpp"
#include "game/social/ui/RankingsDataLoader.hpp"

namespace {

using Lanternfold::Connectivity::SessionMode;
using Lanternfold::Network::FakeHttpClient;
using SocialTest::Json;
using SocialTest::Text;

// The loader test registers its answers under this address without the query, while the request
// itself asks for it with "?limit=50" at the end.
constexpr const char* kLocalUrl = "https://backend.test/query/leaderboard.local";

// Writes each row as position:name=points/level with the country code attached, separated by
// spaces, so one string checks order and contents. The first row of the first case gives
// "1:A=30/4es".
std::string Rows(const RankingData& data) {
  std::string out;
  for (const auto& cell : data.GeneralRankingData) {
    const RankingUserData& e = *cell.RankingUserData;
    out += (out.empty() ? "" : " ") + std::to_string(e.Position) + ":" + e.Name + "=" +
           std::to_string(e.Points) + "/" + std::to_string(e.Level) + e.CountryCode;
  }
  return out;
}

TEST(RankingsData, TheAnswerIsReadInOrderWithThePlayersPosition) {
  struct Case {
    const char* why;
    const char* answer;
    const char* rows;
    int32_t position;
  };
  // Positions come from the order of the entries, not from their keys or points. In the fourth
  // case the text and the null are dropped, so A and B become 1 and 2 rather than 2 and 4; a user
  // that is not an object gives position 0, and missing points read as 0.
  const Case cases[] = {
      {"members in order, names unused",
       R"({"ranking": {"z": {"name": "A", "points": 30, "level": 4, "cc": "es"}, "a": {"name": "B", "points": 20},
           "m": {"name": "C", "points": 10}}, "user": {"position": 57}})",
       "1:A=30/4es 2:B=20/0 3:C=10/0", 57},
      {"a list reads the same", R"({"ranking": [{"name": "A", "points": 5}, {"name": "B"}]})",
       "1:A=5/0 2:B=0/0", 0},
      {"points above 32 bits are kept", R"({"ranking": [{"name": "Big", "points": 9000000000}]})",
       "1:Big=9000000000/0", 0},
      {"bad entries are skipped and numbering stays dense",
       R"({"ranking": {"1": "nobody", "2": {"name": "A"}, "3": null, "4": {"name": "B"}}, "user": 7})",
       "1:A=0/0 2:B=0/0", 0},
      {"no ranking", R"({"user": {"position": 3}})", "", 3},
  };
  for (const Case& c : cases) {
    const RankingData data = RankingDataParser::Deserialize(*Json(c.answer)->AsDic());
    EXPECT_EQ(Rows(data), c.rows) << c.why;
    EXPECT_EQ(data.PlayerPosition, c.position) << c.why;
  }
}

TEST(RankingsData, EntriesSortByPointsAndKnowTheirPlace) {
  const BaseRankingUserData ten("a", 10, "", ""), twenty("b", 20, "", ""), fifteen("c", 15, "", ""),
      fifteenToo("d", 15, "", ""), huge("e", INT64_MAX, "", ""), low("f", INT64_MIN, "", "");
  // The sign runs against the points: ten compared with twenty is positive, so twenty comes first.
  EXPECT_GT(ten.CompareTo(twenty), 0) << "more points sort first";
  EXPECT_LT(twenty.CompareTo(ten), 0);
  EXPECT_EQ(fifteen.CompareTo(fifteenToo), 0);
  // The difference between the two extremes does not fit into 64 bits, let alone the 32-bit
  // result; a wrapped value could flip the sign and put the lowest score on top.
  EXPECT_EQ(low.CompareTo(huge), INT32_MAX) << "clamped, never wrapped";
  EXPECT_EQ(huge.CompareTo(low), INT32_MIN);

  BaseRankingUserData entry;
  // Values on both sides of each limit: 0 and 1 for a valid position, 3 and 4 for the top three.
  for (int32_t position : {-1, 0, 1, 3, 4}) {
    entry.Position = position;
    EXPECT_EQ(entry.IsValidPosition(), position > 0) << position;
    EXPECT_EQ(entry.IsTopPosition(), position >= 1 && position <= 3) << position;
  }
}

TEST(RankingsData, TheLocalRequestAndTheTrackingEvents) {
  SocialTest::TestEndpoint endpoint;
  RankingRequest local(RankingType::Local, 50, endpoint);
  EXPECT_EQ(local.Request()->Url(), std::string(kLocalUrl) + "?limit=50");
  EXPECT_EQ(local.Request()->Method(), Lanternfold::Network::HttpRequest::MethodType::GET);
  EXPECT_EQ(Text(local.Request()->QueryParams()), R"({"limit":50})");
  // The friends ranking has no address of its own here, so its url stays empty even with the same
  // endpoint and limit.
  EXPECT_TRUE(RankingRequest(RankingType::Friends, 50, endpoint).Request()->Url().empty());

  auto tracker = std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  RankingTrackingManager tracking(tracker);
  tracking.TrackRankingOpen(RankingType::Friends);
  tracking.TrackRankingLoadSuccess(RankingType::Local, 57);
  tracking.TrackRankingLoadError(RankingType::Empty, 475);
  ASSERT_EQ(tracker->Events.size(), 3u);
  EXPECT_EQ(tracker->Events[0].Name, "ranking.open");
  EXPECT_EQ(Text(tracker->Events[0].Data), R"({"ranking":{"type":"friends"}})");
  EXPECT_EQ(tracker->Events[1].Name, "ranking.type_open");
  EXPECT_EQ(Text(tracker->Events[1].Data), R"({"ranking":{"type":"local","player_position":57}})");
  EXPECT_EQ(tracker->Events[2].Name, "ranking.load_error");
  EXPECT_EQ(Text(tracker->Events[2].Data), R"({"ranking":{"type":"empty","error_code":475}})");
}

// The loader on a real stack: its error popup is the shipped confirmation popup.
struct LoaderFixture : ScreenTest::ScreenFixture {
  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> session =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::vector<RankingData> loaded;

  void SetUp() override {
    SocialTest::SetGlobals(*game, R"("ranking_limit": 50)");
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            // An aliasing shared pointer: it points at the stack but shares ownership with
            // stack.Owner(), so releasing it does not delete the stack separately.
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
      c.Bind<Lanternfold::Network::IHttpClient>().ToInstance(http);
      c.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(session);
      c.Bind<Lanternfold::Login::ILoginEndpoint>().ToInstance(std::make_shared<SocialTest::TestEndpoint>());
      c.Bind<IRankingTrackingManager>().ToInstance(std::make_shared<RankingTrackingManager>(tracker));
      c.Bind<GameModel>().ToInstance(game);
    };
    StartRoot();
  }
  // The data is copied, so it outlives the call; an empty `loaded` afterwards means the success
  // callback was not run.
  RankingsDataLoader::SuccessCallback Keep() {
    return [this](const auto&, const RankingData& data) { loaded.push_back(data); };
  }
  int Popups() const {
    int n = 0;
    for (const auto& node : stack->Stack())
      if (node && node->Controller && dynamic_cast<ConfirmationPopupController*>(node->Controller.Get())) ++n;
    return n;
  }
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const auto& e : tracker->Events) names.push_back(e.Name + " " + Text(e.Data));
    return names;
  }
};

TEST_F(LoaderFixture, OfflineShowsOneErrorPopupAndSendsNothing) {
  session->SetSession(SessionMode::Offline);
  RankingsDataLoader loader;
  EXPECT_EQ(loader.RankingLimit(), 50);
  loader.Load(RankingType::Local, Keep());
  Settle();
  EXPECT_TRUE(http->Requests().empty());
  EXPECT_TRUE(loaded.empty());
  EXPECT_EQ(Popups(), 1);
  // The opening is tracked before the failure, and with no answer from a server the error code is
  // 0.
  EXPECT_EQ(Events(),
            (std::vector<std::string>{R"(ranking.open {"ranking":{"type":"local"}})",
                                      R"(ranking.load_error {"ranking":{"type":"local","error_code":0}})"}));
  // A second failure while it shows is silent.
  loader.Load(RankingType::Local, Keep());
  Settle();
  EXPECT_EQ(Popups(), 1);
  // Two events came from the first load and one opening from the second: while the popup shows, a
  // failure is neither shown again nor tracked.
  EXPECT_EQ(tracker->Events.size(), 3u) << "only the open";

  Engyn::Ref<ConfirmationPopupController> popup;
  ASSERT_TRUE(UIStackControllerExtension::TryGetStackedController(*stack, popup));
  popup->Confirm();
  // Gives the popup time to hide. The loader has to notice that it is gone, or later failures
  // would stay silent.
  host.StepFrames(120);
  EXPECT_EQ(Popups(), 0);
  EXPECT_FALSE(loader.ShowingErrorPopup());
  loader.Load(RankingType::Local, Keep());
  Settle();
  EXPECT_EQ(Popups(), 1) << "the next failure shows it again";
}

TEST_F(LoaderFixture, AnAnswerIsParsedTrackedAndHandedOnAndErrorsAreNot) {
  http->On(kLocalUrl, 200, R"({"ranking": {"a": {"name": "A", "points": 3}, "b": {"name": "B", "points": 2},
                               "c": {"name": "C", "points": 1}}, "user": {"position": 57}})");
  RankingsDataLoader loader;
  loader.Load(RankingType::Local, Keep());
  // There is no Settle before these checks: the fake client answers within Load.
  ASSERT_EQ(http->Requests().size(), 1u);
  EXPECT_EQ(http->Requests()[0]->QueryParams()->GetValue("limit")->ToInt(), 50);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(Rows(loaded[0]), "1:A=3/0 2:B=2/0 3:C=1/0");
  EXPECT_EQ(Events().back(), R"(ranking.type_open {"ranking":{"type":"local","player_position":57}})");

  // Registering the same address again replaces the 200 answer, so the next load gets the 503 and
  // `loaded` keeps only the first answer.
  http->On(kLocalUrl, 503, "{}");
  loader.Load(RankingType::Local, Keep());
  Settle();
  EXPECT_EQ(loaded.size(), 1u) << "no success on an error";
  EXPECT_EQ(Popups(), 1);
  EXPECT_EQ(tracker->Events.back().Name, "ranking.load_error");
}

}  // namespace
