// The tournament ranking: the answer's reader, and the loader against the local back end on
// loopback (offline answers, one pending callback, one error shown, the stored answer).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "game/events/EventsRankingData.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/tests/TournamentLoopback.hpp"
#include "game/events/ui/EventsRankingDataLoader.hpp"

namespace {

using namespace Lanternfold::Attributes;
using EventsTest::Json;
using Lanternfold::Connectivity::SessionMode;
using Lanternfold::Network::Testing::BackendReply;
using Lanternfold::Network::Testing::LocalBackend;

// Writes each row as position:name=points with spaces between, as in "1:A=30 2:B=20", so order,
// numbering and points are checked in one string. An empty list gives an empty string.
std::string Names(const EventsRankingData& data) {
  std::string out;
  for (const auto& e : data.GeneralRankingData)
    out +=
        (out.empty() ? "" : " ") + std::to_string(e.Position) + ":" + e.Name + "=" + std::to_string(e.Points);
  return out;
}

TEST(EventsRankingData, PositionsFollowTheAnswersOrderAndThePlayerIsFoundByPosition) {
  // The logger is set for the whole process, which is why the end of this test takes it out again.
  auto log = std::make_shared<EventsTest::LogCapture>();
  Lanternfold::Base::Log::SetLogger(log);
  // The keys z, a, m are deliberately out of order: sorted by key, B would come first, but the
  // rows keep the order of the answer.
  auto data = EventsRankingData::Deserialize(
      Json(R"({"ranking": {"z": {"name": "A", "points": 30, "pic_url": "http://p/a", "avatar": "av1"},
                           "a": {"name": "B", "points": 20}, "m": {"name": "C", "points": 10}},
               "user": {"position": 2}})")
          ->AsDic(),
      nullptr);
  ASSERT_TRUE(data);
  EXPECT_EQ(Names(*data), "1:A=30 2:B=20 3:C=10") << "the keys are not read";
  EXPECT_EQ(data->PlayerPosition, 2);
  // Positions count from 1, so position 2 is the row at index 1, B.
  ASSERT_TRUE(data->GetPlayerRankingUserData());
  EXPECT_EQ(data->GetPlayerRankingUserData()->Name, "B");
  EXPECT_EQ(data->GeneralRankingData[0].PictureUrl, "http://p/a");
  EXPECT_EQ(data->GeneralRankingData[0].AvatarId, "av1");
  EXPECT_TRUE(data->GeneralRankingData[2].IsTopPosition());
  EXPECT_TRUE(log->Errors.empty());

  // Entries of the wrong kind are skipped (one line), points are read whole (64 bits), no "user" is 0.
  data = EventsRankingData::Deserialize(
      Json(R"({"ranking": {"1": "nobody", "2": {"name": "Big", "points": 9000000000}, "3": [1],
                           "4": {"name": "Low", "points": -9000000000}, "5": null}})")
          ->AsDic(),
      nullptr);
  // Numbers are given after the skipping: "Big" is 1 and "Low" is 2, although their keys are 2 and
  // 4. Nine thousand million is beyond 32 bits, so a narrower type would change the points.
  ASSERT_TRUE(data);
  EXPECT_EQ(Names(*data), "1:Big=9000000000 2:Low=-9000000000");
  EXPECT_EQ(data->PlayerPosition, 0);
  // Position 0 stands for no place in the list, and then there is no row to return.
  EXPECT_FALSE(data->GetPlayerRankingUserData());
  // Three entries were skipped, yet they share a single line.
  EXPECT_EQ(log->Errors.size(), 1u);
  // Other kinds of "ranking" and "user" read as nothing.
  data = EventsRankingData::Deserialize(Json(R"({"ranking": [1, 2], "user": 5})")->AsDic(), nullptr);
  // A dictionary with unusable contents still gives an object, an empty one; a null dictionary
  // gives null.
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->GeneralRankingData.empty());
  EXPECT_EQ(data->PlayerPosition, 0);
  EXPECT_FALSE(EventsRankingData::Deserialize(nullptr, nullptr));
  Lanternfold::Base::Log::SetLogger(nullptr);
}

// Joins a loader to the loopback back end and to a ranking section of the player, so a test can
// follow an answer from the request to the stored copy.
class RankingLoaderTest : public EventsTest::TournamentLoopback {
 protected:
  RankingLoaderTest() {
    // The loader gets nothing but the container, so the section has to be registered with the
    // player for answers to be stored in it. The fixture keeps its own pointer to look inside.
    ranking = std::make_shared<PlayerEventRankingSection>();
    ranking->SetGame(game);
    game->Player()->Sections.Register(ranking);
  }
  // Loaders of one test share the popups list, so its size counts the errors of all of them
  // together.
  std::unique_ptr<EventsRankingDataLoader> MakeLoader() {
    auto loader = std::make_unique<EventsRankingDataLoader>(container);
    // The popup callback holds a pointer to the fixture; the loaders are locals of the test body
    // and are gone before it.
    loader->SetErrorPopup([this](const Lanternfold::Base::Error& e) { popups.push_back(e.ToString()); });
    return loader;
  }
  std::string Stored() const { return JsonAttrSerializer().SerializeString(ranking->StoredEventRanking()); }
  // Counts the lines with this prefix alone, so that other errors logged during a failed request
  // do not disturb the number.
  size_t RankingErrors() const {
    size_t n = 0;
    for (const auto& e : log->Errors) n += e.starts_with("Events Ranking Response Error [") ? 1 : 0;
    return n;
  }

  std::shared_ptr<PlayerEventRankingSection> ranking;
  std::vector<std::string> popups;
};

TEST_F(RankingLoaderTest, ALoadShowsTheBackEndsRowsAndStoresTheAnswer) {
  auto loader = MakeLoader();
  std::vector<std::string> got;
  loader->Load([&](const EventsRankingData& data) {
    got.push_back(Names(data));
    // Inside the lambda a failed ASSERT leaves the lambda and not the test, so the row is added
    // before it and the wait below can still end.
    ASSERT_TRUE(data.GetPlayerRankingUserData());
    EXPECT_EQ(data.GetPlayerRankingUserData()->Name, "B");
  });
  ASSERT_TRUE(Until([&] { return !got.empty(); }));
  EXPECT_EQ(got, std::vector<std::string>{"1:A=30 2:B=20 3:C=10"});
  const auto sent = backend->Log();
  // One Load makes one request.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].path, kRanking);
  EXPECT_EQ(sent[0].method, "GET");
  EXPECT_FALSE(loader->Loading());
  // Stored whole: the next save carries it under "event_ranking".
  auto save = MakeAttr<AttrDic>();
  ranking->Write(*save);
  auto stored = save->Get("event_ranking");
  ASSERT_TRUE(stored && stored->IsDic());
  // The "user" part is stored along with the rows, so a later read of the stored answer can find
  // the player again.
  EXPECT_EQ(stored->AsDic()->Get("user")->AsDic()->GetValue("position")->ToInt(), 2);
  EXPECT_EQ(stored->AsDic()->Get("ranking")->AsDic()->Count(), 3);
  EXPECT_TRUE(popups.empty());
}

TEST_F(RankingLoaderTest, TwoLoadsBeforeTheAnswerCallOnlyTheSecondOnce) {
  auto loader = MakeLoader();
  int first = 0, second = 0;
  loader->Load([&](const EventsRankingData&) { ++first; });
  // The second Load takes the place of the first callback, but both requests still go out, which
  // is why two answers are awaited.
  loader->Load([&](const EventsRankingData&) { ++second; });
  // The back end counts an answer before it is sent: the client's pump must have ended too.
  ASSERT_TRUE(Until([&] { return backend->Answered() >= 2 && !client->Pumping(); }));
  // A few more frames give a late callback the chance to show itself before the counts are
  // checked.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(RankingLoaderTest, FailuresShowOnePopupAndOneLineAndKeepTheCallback) {
  // Written without spaces, just as the serialiser gives it, because Stored() is compared with it
  // as text.
  const std::string before = R"({"ranking":{},"user":{"position":9}})";
  // Three ways to fail: an error status with readable JSON, a good status with no JSON, and good
  // JSON that is a list where a dictionary is needed.
  const BackendReply failures[] = {
      LocalBackend::JsonReply(500, R"({"error": "down"})"),
      LocalBackend::JsonReply(200, "not json at all"),
      LocalBackend::JsonReply(200, "[1, 2]"),
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.body);
    // Each round has a new loader, which may show its own first error, so the counts start again
    // from nothing.
    popups.clear();
    log->Errors.clear();
    ranking->SetStoredEventRanking(Json(before)->AsDic());
    auto loader = MakeLoader();
    int calls = 0;
    // Each scripted reply serves one request. Two cover the two failing loads, and the third load
    // gets the back end's normal answer.
    backend->Script(kRanking, failure);
    backend->Script(kRanking, failure);
    loader->Load([&](const EventsRankingData&) { ++calls; });
    // A failure calls no callback, so the end of loading is the thing to wait for.
    ASSERT_TRUE(Until([&] { return !loader->Loading(); }));
    loader->Load([&](const EventsRankingData&) { ++calls; });
    ASSERT_TRUE(Until([&] { return !loader->Loading(); }));
    EXPECT_EQ(popups.size(), 1u) << "the first error of a loader only";
    EXPECT_EQ(RankingErrors(), 1u);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Stored(), before) << "an unreadable answer overwrites nothing";
    // The callback stays pending: the next good answer reaches it.
    loader->Load([&](const EventsRankingData&) { ++calls; });
    // The three callbacks raise the same counter. Replacing one another they give 1, whereas a
    // queue answered together would give 3 and the wait would fail.
    ASSERT_TRUE(Until([&] { return calls == 1; }));
    EXPECT_EQ(popups.size(), 1u);
  }
}

TEST_F(RankingLoaderTest, OfflineTheStoredAnswerComesAtOnceThenTheBackEndsAndARestartReadsIt) {
  // One row that the back end does not send, so the stored answer and the fresh one can be told
  // apart.
  ranking->SetStoredEventRanking(
      Json(R"({"ranking": {"x": {"name": "Old", "points": 1}}, "user": {"position": 1}})")->AsDic());
  session->SetSession(SessionMode::Offline);
  auto loader = MakeLoader();
  std::vector<std::string> got;
  loader->Load([&](const EventsRankingData& data) { got.push_back(Names(data)); });
  // No frame has run yet, so the callback was called from within Load itself. Whatever it uses
  // must be ready before Load is called.
  EXPECT_EQ(got, std::vector<std::string>{"1:Old=1"}) << "at once";
  // The request goes out in spite of the offline mode, and the same callback then runs a second
  // time; a callback must therefore bear being called twice.
  ASSERT_TRUE(Until([&] { return got.size() == 2; }));
  EXPECT_EQ(got[1], "1:A=30 2:B=20 3:C=10");

  // A restart offline: the save's section read back gives the new answer.
  auto save = MakeAttr<AttrDic>();
  // The good answer has replaced "Old" in the section by now, so this save carries the three new
  // rows.
  ranking->Write(*save);
  auto restarted = std::make_shared<PlayerEventRankingSection>();
  // A fresh section holds nothing but what the save gives it. Its answer is then handed to the
  // registered section, the one the loader reads.
  restarted->Read(*save);
  ranking->SetStoredEventRanking(restarted->StoredEventRanking());
  // With the request failing, rows that reach the second loader can come from the stored answer
  // alone.
  backend->Script(kRanking, LocalBackend::JsonReply(503, "{}"));
  auto again = MakeLoader();
  std::vector<std::string> offline;
  again->Load([&](const EventsRankingData& data) { offline.push_back(Names(data)); });
  EXPECT_EQ(offline, std::vector<std::string>{"1:A=30 2:B=20 3:C=10"});
  ASSERT_TRUE(Until([&] { return !again->Loading(); }));
  EXPECT_EQ(offline.size(), 1u) << "the failed request calls nothing";
  // The first loader had no error, so this one belongs to the second: having shown a stored answer
  // does not hold back the popup.
  EXPECT_EQ(popups.size(), 1u);
}

TEST_F(RankingLoaderTest, StopForgetsTheCallbackAndNoAnswerIsHandled) {
  auto loader = MakeLoader();
  int calls = 0;
  loader->Load([&](const EventsRankingData&) { ++calls; });
  // The request has just been made and no frame has run, so Stop meets it unanswered. Loading ends
  // at once, without waiting for a reply.
  loader->Stop();
  EXPECT_FALSE(loader->Loading());
  // There is no event to wait for when nothing should happen, so a fixed number of frames gives a
  // stray answer time to arrive.
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(popups.empty()) << "a cancelled request is not an error to show";
  // A loader gone with its request in flight is not called either.
  auto gone = MakeLoader();
  gone->Load([&](const EventsRankingData&) { ++calls; });
  // The counter outlives the loader, so a call made after this point would be seen as a count
  // above 0.
  gone.reset();
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(calls, 0);
}

TEST_F(RankingLoaderTest, TheAnswersTournamentIsReadOncePerIdentifier) {
  // An empty ranking with position 0 is still a good answer and calls the callback. The tournament
  // starts 300 after kNow and ends at 900, so it is still ahead while the answers are read.
  route.SetFixture(R"({"ranking": {}, "user": {"position": 0},
      "tournaments": {"id": "t-next", "start": )" +
                   std::to_string(kNow + 300) + R"(, "end": )" + std::to_string(kNow + 900) +
                   R"(, "status": "open", "preview_time": 60}})");
  auto loader = MakeLoader();
  int calls = 0;
  for (int i = 0; i < 3; ++i) {
    loader->Load([&](const EventsRankingData&) { ++calls; });
    // Waiting for each answer before the next Load matters: loads made together would replace each
    // other's callback, and the counter would not reach 3.
    ASSERT_TRUE(Until([&] { return calls == i + 1; }));
  }
  // Three answers brought the same identifier, and one preview came of them.
  ASSERT_EQ(previews->Previews().size(), 1u);
  EXPECT_EQ(previews->Previews()[0].TournamentId, "t-next");
  EXPECT_EQ(parser->InHand().size(), 1u) << "one routine waits, whatever the number of answers";
}

}  // namespace
