// The "tournaments" entry, the registration query and the wait for the start, against the local
// back end on loopback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "game/events/tests/TournamentLoopback.hpp"

namespace {

using EventsTest::Json;
using Lanternfold::Network::Testing::BackendReply;
using Lanternfold::Network::Testing::LocalBackend;

// Adds two shortcuts to the loopback fixture: a registration query that waits for its answer, and
// a saved record that lets a tournament join without a query.
class TournamentParserTest : public EventsTest::TournamentLoopback {
 protected:
  // The registration answer for `id`, once it has come.
  std::optional<bool> Ask(const std::string& id) {
    // Stays empty when no answer comes in time, so a comparison with true or false fails instead
    // of passing by chance.
    std::optional<bool> answer;
    int calls = 0;
    parser->CheckPlayerRegisteredInTournament(id, [&](bool registered) {
      answer = registered;
      ++calls;
    });
    EXPECT_TRUE(Until([&] { return calls > 0; }));
    // A few frames more, to catch a callback that is called a second time.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(calls, 1);
    return answer;
  }
  // The player's saved record of that tournament (and one of a level event before it).
  void GiveRecord(const std::string& id) {
    // The LEVELS record comes first under the same identifier, so a lookup by identifier alone
    // would stop at the wrong type. The last entry is the one that should be found.
    records->Read(*Json(R"({"events": {"trophies": [], "player_events": [
        {"event_id": ")" +
                        id + R"(", "rewarded": false, "type": "LEVELS"},
        {"event_id": "other", "rewarded": false, "type": "TOURNAMENT", "end_timestamp": 5},
        {"event_id": ")" +
                        id + R"(", "rewarded": false, "type": "TOURNAMENT", "end_timestamp": 5}]}})")
                       ->AsDic());
    // A failed assertion leaves this helper only; the calling test goes on.
    ASSERT_EQ(records->SavedEvents().size(), 3u);
  }
};

// Three outcomes are kept apart: a readable entry, a faulty one that is refused with one logged
// error, and no entry at all, which is refused in silence.
TEST(TournamentEntry, ReadsTheEntryWithItsDefaultsAndRefusesBadOnes) {
  auto log = std::make_shared<EventsTest::LogCapture>();
  Lanternfold::Base::Log::SetLogger(log);
  auto entry = TournamentEntry::Read(
      Json(R"({"tournaments": {"id": "t1", "start": 10, "end": 20, "status": "open", "preview_time": 5}})")
          .get());
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Id, "t1");
  EXPECT_EQ(entry->Start, 10);
  EXPECT_EQ(entry->End, 20);
  EXPECT_EQ(entry->PreviewTime, 5);
  // The entry names neither configuration, so both fall back to "default".
  EXPECT_EQ(entry->UiConfig, "default");
  EXPECT_EQ(entry->RewardsConfig, "default");
  entry = TournamentEntry::Read(Json(R"({"tournaments": {"id": "t1", "start": 9000000000, "end": 9000003600,
      "status": "open", "preview_time": 0, "ui_config_id": "gold", "rewards_config_id": "weekly"}})")
                                    .get());
  ASSERT_TRUE(entry);
  // 9000000000 is above 4294967295, the largest unsigned 32-bit number, so a narrower type on the
  // way would change it.
  EXPECT_EQ(entry->Start, 9000000000) << "64-bit times";
  EXPECT_EQ(entry->UiConfig, "gold");
  EXPECT_EQ(entry->RewardsConfig, "weekly");
  EXPECT_TRUE(log->Errors.empty());

  // In order: a list and a string in place of the object, a missing identifier, a start given as
  // text, a fractional end, a missing preview time, and a start too large for 64 bits.
  const char* bad[] = {
      R"({"tournaments": []})",
      R"({"tournaments": "t1"})",
      R"({"tournaments": {"start": 1, "end": 2, "preview_time": 0}})",
      R"({"tournaments": {"id": "t1", "start": "soon", "end": 2, "preview_time": 0}})",
      R"({"tournaments": {"id": "t1", "start": 1, "end": 2.5, "preview_time": 0}})",
      R"({"tournaments": {"id": "t1", "start": 1, "end": 2}})",
      R"({"tournaments": {"id": "t1", "start": 1e300, "end": 2, "preview_time": 0}})",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Emptied for each text, so that the count of one belongs to this case.
    log->Errors.clear();
    EXPECT_FALSE(TournamentEntry::Read(Json(text).get()));
    EXPECT_EQ(log->Errors.size(), 1u);
  }
  log->Errors.clear();
  EXPECT_FALSE(TournamentEntry::Read(nullptr));
  EXPECT_FALSE(TournamentEntry::Read(Json("{}").get()));
  EXPECT_FALSE(TournamentEntry::Read(Json("[1]").get()));
  EXPECT_TRUE(log->Errors.empty()) << "no entry is not a fault";
  // The logger is shared by the whole program, so the capture is taken out again before other
  // tests run.
  Lanternfold::Base::Log::SetLogger(nullptr);
}

TEST_F(TournamentParserTest, OnlyTwoHundredTwoHundredOneAndTwoHundredFourCountAsAnAnswer) {
  struct Case {
    int status;
    std::string body;
    bool registered;
  };
  const Case cases[] = {
      {200, R"({"registered": true})", true},
      {201, R"({"registered": true})", true},
      // No content: HTTP carries no body with it, so the answer does not say registered.
      {204, R"({"registered": true})", false},
      {202, R"({"registered": true})", false},
      {500, R"({"registered": true})", false},
      {404, "", false},
      {200, R"({"registered": false})", false},
      {200, R"({})", false},
      {200, "<html>not json</html>", false},
      {200, "[true]", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
    // The log belongs to the fixture and would otherwise carry errors from one case to the next.
    log->Errors.clear();
    BackendReply reply = LocalBackend::JsonReply(c.status, c.body);
    // The scripted reply takes the place of the route's own answer for the query that follows.
    backend->Script(kRegistered, reply);
    EXPECT_EQ(Ask("t-any"), c.registered);
    // A failure or an unreadable answer leaves one line; a readable answer none.
    const bool readable = (c.status == 200 || c.status == 201) && c.body.starts_with("{");
    // A 204 arrives without its body and so counts as unreadable, while "{}" is readable: the
    // missing field means not registered, with no error. A 202 logs a line although its body is
    // well formed, because the status is refused first.
    EXPECT_EQ(log->Errors.size(), readable ? 0u : 1u);
  }
  // The fixture's route: registered for its listed identifier only.
  EXPECT_EQ(Ask("t-reg"), true);
  EXPECT_EQ(Ask("t-other"), false);
}

TEST_F(TournamentParserTest, ATwoHundredFourWithABodyIsReadLikeTheOtherAnswers) {
  // A transport that hands a body with a 204 (the loopback one drops it, as HTTP says).
  auto fake = std::make_shared<Lanternfold::Network::FakeHttpClient>();
  // A separate container and parser, so the query goes to the fake client while the fixture's
  // parser keeps the real one.
  Lanternfold::Dependency::DependencyContainer other;
  other.Bind<Lanternfold::Network::IHttpClient>().ToInstance(fake);
  other.Bind<Lanternfold::Login::ILoginEndpoint>().ToInstance(endpoint);
  TournamentParser own;
  Lanternfold::Dependency::ServiceDependency::Process(other, own);
  for (const int status : {200, 201, 204, 202}) {
    SCOPED_TRACE(status);
    fake->On(backend->BaseUrl(), status, R"({"registered": true})");
    std::optional<bool> answer;
    own.CheckPlayerRegisteredInTournament("t1", [&](bool registered) { answer = registered; });
    // Checked with no frames in between: the fake client answers within the call.
    ASSERT_TRUE(answer);
    // Of the four statuses 202 alone is refused, so its answer is false although the body says
    // true.
    EXPECT_EQ(*answer, status != 202);
  }
}

TEST_F(TournamentParserTest, TheIdentifierIsSentEncodedAsOneParameter) {
  // Each special character would do harm if sent as it is: "&" and "=" would start a second
  // parameter, "#" would cut the address short, and "%" would begin an escape.
  const std::string id = "t&registered=1 ?#%x";
  EXPECT_EQ(Ask(id), false);
  const auto requests = backend->Log();
  ASSERT_FALSE(requests.empty());
  const auto& sent = requests.back();
  EXPECT_EQ(sent.path, kRegistered);
  // The endpoint prepares requests as POST, so the query has to set GET itself.
  EXPECT_EQ(sent.method, "GET");
  ASSERT_TRUE(sent.queryParams.count("tournament_id"));
  // The back end has decoded the parameter, so equality shows that the identifier survived the
  // round trip. The missing "registered" parameter shows that "&" did not split it.
  EXPECT_EQ(sent.queryParams.at("tournament_id"), id);
  EXPECT_FALSE(sent.queryParams.count("registered"));
  EXPECT_EQ(sent.query.find('#'), std::string::npos);
}

// The comparison with the start is strict: at kNow + 100 nothing happens and no query is sent, and
// at kNow + 101 the registration is asked for.
TEST_F(TournamentParserTest, AComingTournamentIsPreviewedThenJoinsTheCalendarOnceItsStartHasPassed) {
  parser->Parse(Json(Entry("t-open", kNow + 100)));
  ASSERT_EQ(previews->Previews().size(), 1u);
  EXPECT_EQ(previews->Previews()[0].TournamentId, "t-open");
  EXPECT_EQ(previews->Previews()[0].PreviewTime, 600);
  EXPECT_EQ(previews->Previews()[0].UiConfig, "default");
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(EventIds().empty());
  SetNow(kNow + 100);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(EventIds().empty()) << "the start must have passed";
  EXPECT_EQ(Requests(kRegistered), 0u);
  SetNow(kNow + 101);
  // No record of it: the registration decides, and the fixture does not list it.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(kRegistered), 1u);
  EXPECT_TRUE(EventIds().empty());

  parser->Parse(Json(Entry("t-reg", kNow + 200)));
  SetNow(kNow + 201);
  ASSERT_TRUE(Settle());
  // "t-open" is absent, because its registration was refused above.
  EXPECT_EQ(EventIds(), std::vector<std::string>{"t-reg"});
  auto added = std::dynamic_pointer_cast<TournamentEventModel>(game->EventsModel()->Events()[0]);
  ASSERT_TRUE(added);
  // The start comes from the entry and not from the blueprint, whose own timestamp is 0.
  EXPECT_EQ(added->StartTimestamp, kNow + 200);
  EXPECT_EQ(added->Status, "open");
  EXPECT_EQ(added->EventBigIcon, "big") << "the blueprint's look";
}

TEST_F(TournamentParserTest, AStartedTournamentWithARecordJoinsAtTheRoutinesFirstStepWithoutAQuery) {
  // With a record the parser has no need to ask, so the test involves no network answer.
  GiveRecord("t-mine");
  parser->Parse(Json(Entry("t-mine", kNow - 50)));
  EXPECT_TRUE(previews->Previews().empty()) << "a started tournament needs no preview";
  // The runner takes a routine's first step as it starts it, as the engine's does.
  EXPECT_EQ(EventIds(), std::vector<std::string>{"t-mine"});
  // The join already happened inside Parse. One more frame shows that the routine does not add the
  // event again.
  Frame();
  EXPECT_EQ(EventIds(), std::vector<std::string>{"t-mine"});
  EXPECT_EQ(Requests(kRegistered), 0u);
  EXPECT_TRUE(parser->InHand().empty());
}

// The edge between coming and started: a start equal to now still counts as coming, so it gets a
// preview and joins one second later.
TEST_F(TournamentParserTest, AStartAtNowIsPreviewedAndWaitsForTheClock) {
  GiveRecord("t-now");
  parser->Parse(Json(Entry("t-now", kNow)));
  EXPECT_EQ(previews->Previews().size(), 1u);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(EventIds().empty());
  SetNow(kNow + 1);
  Frame();
  EXPECT_EQ(EventIds(), std::vector<std::string>{"t-now"});
}

TEST_F(TournamentParserTest, TheSameEntryReadAgainLeavesOnePreviewOneRoutineAndOneEvent) {
  const std::string text = Entry("t-reg", kNow + 30);
  parser->Parse(Json(text));
  // Counted after the first reading, as the number that the repeated ones must leave unchanged.
  const size_t routines = runner->Running();
  parser->Parse(Json(text));
  parser->Parse(Json(text));
  EXPECT_EQ(runner->Running(), routines) << "one routine waits for one tournament";
  EXPECT_EQ(previews->Previews().size(), 1u);
  SetNow(kNow + 31);
  ASSERT_TRUE(Settle());
  // Read once more after the tournament has joined: there must be no second event and no second
  // query.
  parser->Parse(Json(text));
  EXPECT_EQ(EventIds(), std::vector<std::string>{"t-reg"});
  EXPECT_EQ(Requests(kRegistered), 1u);
  // Listed now: even a changed entry is not read again.
  parser->Parse(Json(Entry("t-reg", kNow + 500, "balancing")));
  EXPECT_TRUE(parser->InHand().empty());
  EXPECT_EQ(previews->Previews().size(), 1u);
  EXPECT_EQ(Requests(kRegistered), 1u);
}

// With the status "balancing" the registration is asked for before the preview, not after the
// start. A refusal is not remembered, so reading the entry later sends a new query.
TEST_F(TournamentParserTest, BalancingAsksFirstAndANotTakenTournamentIsAskedAgainNextTime) {
  parser->Parse(Json(Entry("t-other", kNow + 100, "balancing")));
  EXPECT_TRUE(previews->Previews().empty()) << "not enqueued before the answer";
  // Read while the first query is still open, so it must not send another.
  parser->Parse(Json(Entry("t-other", kNow + 100, "balancing")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(kRegistered), 1u) << "one query in flight per tournament";
  EXPECT_TRUE(previews->Previews().empty());
  parser->Parse(Json(Entry("t-other", kNow + 100, "balancing")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(kRegistered), 2u);

  parser->Parse(Json(Entry("t-reg", kNow + 100, "balancing")));
  // Waits for the preview and not with Settle: "t-reg" starts 100 s ahead and the clock stays put,
  // so it remains in hand and Settle would run to its deadline.
  ASSERT_TRUE(Until([&] { return !previews->Previews().empty(); }));
  EXPECT_EQ(previews->Previews()[0].TournamentId, "t-reg");
  // Letter case matters: "Balancing" is not the balancing status.
  parser->Parse(Json(Entry("t-case", kNow + 100, "Balancing")));
  // "t-reg" and "t-case", the latter previewed at once without a query.
  EXPECT_EQ(previews->Previews().size(), 2u);
  // Two queries for "t-other" and one for "t-reg".
  EXPECT_EQ(Requests(kRegistered), 3u);
}

TEST_F(TournamentParserTest, AGoneParserEndsItsRoutinesAndIgnoresItsAnswers) {
  // A parser of the test's own, which it can destroy while the fixture's parser and the shared
  // runner live on.
  auto own = std::make_shared<TournamentParser>();
  Lanternfold::Dependency::ServiceDependency::Process(container, *own);
  own->Parse(Json(Entry("t-reg", kNow + 10)));
  EXPECT_EQ(runner->Running(), 1u);
  // With a record the tournament would join without a query, so the parser's absence is what keeps
  // it out of the calendar.
  GiveRecord("t-reg");
  own.reset();
  SetNow(kNow + 11);
  Frame();
  EXPECT_TRUE(runner->Idle()) << "the routine ends with its parser";
  EXPECT_TRUE(EventIds().empty());
  // An answer that comes after its parser has gone changes nothing.
  const size_t listed = previews->Previews().size();
  own = std::make_shared<TournamentParser>();
  Lanternfold::Dependency::ServiceDependency::Process(container, *own);
  own->Parse(Json(Entry("t-reg", kNow + 100, "balancing")));
  // The parser goes while its registration query is still open.
  own.reset();
  ASSERT_TRUE(Until([&] { return client->PendingCount() == 0; }));
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(previews->Previews().size(), listed);
  // The query did reach the server, so there was an answer for the destroyed parser to ignore.
  EXPECT_EQ(Requests(kRegistered), 1u);
}

TEST_F(TournamentParserTest, ARunningTournamentReadBeforeTheSessionIsAskedForOnceTheLoginHasOne) {
  // The login's game data is read before the login has its session: a query then is refused.
  users->Session.reset();
  // Two ways to the same query: the started "open" entry asks from its routine, the "balancing"
  // one before anything else. Both have to wait for a session.
  parser->Parse(Json(Entry("t-reg", kNow - 50)));
  parser->Parse(Json(Entry("t-late", kNow - 50, "balancing")));
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Requests(kRegistered), 0u);
  EXPECT_TRUE(EventIds().empty());
  users->Session = "";
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(Requests(kRegistered), 0u) << "an empty session is none";

  users->Session = "s-42";
  // Neither entry is parsed again; both stayed in hand and send their queries once the session is
  // there.
  ASSERT_TRUE(Settle());
  // One query for each tournament, so the frames spent waiting did not pile up requests.
  EXPECT_EQ(Requests(kRegistered), 2u);
  EXPECT_EQ(EventIds(), std::vector<std::string>{"t-reg"}) << "the registered one joins in this run";
}

}  // namespace
