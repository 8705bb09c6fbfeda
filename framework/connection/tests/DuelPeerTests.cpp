// The scripted peer's duel service: pairing, claims, the ends of a match, the virtual opponent,
// friendly requests, blocks, the caps and the refusals of bad calls; and one pairing over real
// sockets, where the match reaches the connection that did not ask.
#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <unistd.h>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/connection/tests/peer/DuelService.hpp"
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"
#include "framework/network/tests/backend/AccountStore.hpp"

namespace ConnectionTests {
namespace {

using namespace Lanternfold::Attributes;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// CAT across, TOP down from its T: two words of three letters.
constexpr const char* kLevels = R"({"1": {"level_id": 1, "data": {"letters": ["C", "A", "T", "O", "P"],
    "board": [["C", "A", "T"], ["", "", "O"], ["", "", "P"]]}}})";

AttrPtr<AttrDic> Dic(const std::string& json) {
  return JsonAttrParser().ParseString(json)->AsDic();
}

// One outgoing frame in a form that tests can compare. An ERROR leaves kwargs null: type() then
// gives 0, but text() dereferences kwargs and may be used only on events and RESULTs that hold the
// key.
struct Frame {
  int connection;
  bool event;
  AttrPtr<AttrDic> kwargs;  // an event's, or a RESULT's
  std::string errorUri;     // an ERROR's
  int64_t errorCode = 0;
  int type() const { return kwargs && kwargs->Get("type") ? kwargs->GetValue("type")->ToInt() : 0; }
  std::string text(const char* key) const { return kwargs->GetValue(key)->ToString(); }
};

// Turns the service's output into Frames, keeping its order, which some tests index into.
std::vector<Frame> Read(const std::vector<DuelService::Outgoing>& out) {
  std::vector<Frame> frames;
  for (const auto& o : out) {
    Frame f{o.connection, o.event, nullptr, {}, 0};
    if (o.event) {
      // An event's text is just its keyword arguments; the service leaves the EVENT envelope to
      // its caller. An answer, by contrast, is a whole WAMP frame.
      f.kwargs = Dic(o.text);
    } else {
      const auto list = JsonAttrParser().ParseString(o.text)->AsList();
      // 8 is ERROR, laid out as [8, request type, request id, details, uri], so the code sits in
      // the details at 3 and the uri at 4. In a RESULT, [50, request id, details, args, kwargs],
      // index 4 holds the keyword arguments instead.
      if (list->Get(0)->AsValue()->ToInt() == 8) {
        f.errorUri = list->Get(4)->AsValue()->ToString();
        f.errorCode = list->Get(3)->AsDic()->GetValue("code")->ToLong();
      } else {
        f.kwargs = list->Get(4)->AsDic();
      }
    }
    frames.push_back(std::move(f));
  }
  return frames;
}

// A folder of the test's own for a back end's file, removed at the end.
struct Folder {
  // The process id in the name keeps test runs going on at the same time apart. A folder left by
  // an earlier process with the same id is removed first, so each test starts with no file.
  explicit Folder(const std::string& name)
      : path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Folder() {
    // The overload with an error code does not report a failed removal by throwing, which would
    // end the program if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path Path() const { return path; }
  std::filesystem::path path;
};

// Picks the events of one type in their order. Checking the event flag first keeps answers out,
// even one that has a type key of its own.
std::vector<Frame> EventsOf(const std::vector<Frame>& frames, int type) {
  std::vector<Frame> out;
  for (const Frame& f : frames)
    if (f.event && f.type() == type) out.push_back(f);
  return out;
}

// Two players (ids 11 and 22 on connections 1 and 2) and a third, 33, on 3.
struct Duels : testing::Test {
  // A test changes these before it calls Make, since the service is built from them there. The
  // search timeout of 1s is shorter than the countdown of 2s, and both are counted from times the
  // test passes in.
  DuelServiceOptions options = [] {
    DuelServiceOptions o;
    o.Levels = {{"en", kLevels}};
    o.PairingTimeout = 1s;
    o.StartAfter = 2s;
    return o;
  }();
  std::unique_ptr<DuelService> service;
  // The service takes the time as an argument, so tests move it by adding to this fixed point and
  // never sleep.
  Clock::time_point t0 = Clock::now();

  void Make() {
    service = std::make_unique<DuelService>(options);
    // Only the first entry names std::pair; that fixes the element type, and the braced entries
    // convert to it.
    for (auto [connection, user] : {std::pair{1, 11ull}, {2, 22ull}, {3, 33ull}})
      service->Joined(connection, user, t0);
  }
  std::vector<Frame> Call(int connection, const std::string& procedure, const std::string& kwargs,
                          Clock::time_point at = {}) {
    // A default time_point stands for "not given" and becomes t0. Every call uses the request id
    // 7, as no test here tells answers apart by it.
    return Read(service->Call(connection, "7", procedure, Dic(kwargs), at == Clock::time_point{} ? t0 : at));
  }
  // 11 and 22 paired; the match id.
  std::string Paired() {
    // 11 waits first, so both 500 events come out of the call by 22. Both must be free of a match,
    // and the pairing happens at t0, which puts the end of the countdown at t0 + 2s.
    Call(1, "pvp.matchmaking.join", R"({"table": "en"})");
    const auto found = EventsOf(Call(2, "pvp.matchmaking.join", R"({"table": "en"})"), 500);
    // An EXPECT, because a fatal assertion cannot be used in a function that returns a value; on
    // failure the caller gets an empty id, or the first one found.
    EXPECT_EQ(found.size(), 2u);
    return found.empty() ? std::string() : found[0].text("match_id");
  }
  std::vector<Frame> Claim(int connection, const std::string& match, const std::string& word, int extra = 0,
                           Clock::time_point at = {}) {
    // The word and the match id go into the JSON unescaped, so they must hold no quotes or
    // backslashes. Without a time the claim is made at t0, and tests rely on its being accepted
    // there.
    return Call(connection, "pvp.match.resolve_word",
                R"({"match_id": ")" + match + R"(", "word": ")" + word + R"(", "extra_points": )" +
                    std::to_string(extra) + "}",
                at);
  }
};

// The last case shows the width rule: the first row makes the board two wide, so the rows read A
// B, C and a blank, D E. Across that gives AB and DE, down the first column ACD; the second column
// is broken by the blank, and F is cut off. ÉTÉ shows that a letter of several bytes is still one
// letter.
TEST(DuelBoardWords, ReadsTheRunsOfTwoLettersOrMoreAsTheGameDoes) {
  struct Case {
    const char* board;
    std::vector<std::string> words;
  } cases[] = {
      {R"([["C","A","T"],["","","O"],["","","P"]])", {"CAT", "TOP"}},
      {R"([["A","","B"],["","",""]])", {}},
      // A repeated word counts once; a cell's text gives its first letter.
      {R"([["GO","O"],["","",""],["G","O",""]])", {"GO"}},
      {R"([["É","T","É"]])", {"ÉTÉ"}},
      // A short row is padded; a ragged long one is cut to the first row's width.
      {R"([["A","B"],["C"],["D","E","F"]])", {"AB", "ACD", "DE"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DuelService::BoardWords(*Dic(std::string(R"({"board": )") + c.board + "}")), c.words)
        << c.board;
  // A board that is not a list gives no words instead of an exception.
  EXPECT_TRUE(DuelService::BoardWords(*Dic(R"({"board": 5})")).empty());
}

TEST_F(Duels, TwoPlayersOfOneTableGetOneMatchWithTheSameSeedAndLevel) {
  Make();
  const auto first = Call(1, "pvp.matchmaking.join", R"({"table": "en"})");
  // A fatal check, since the next line indexes the first frame.
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FALSE(first[0].event) << "the join's RESULT alone while nobody else waits";
  const auto second = Call(2, "pvp.matchmaking.join", R"({"table": "en"})");
  const auto found = EventsOf(second, 500);
  ASSERT_EQ(found.size(), 2u);
  // Keyed by connection, so the test does not depend on which side's event comes first.
  std::map<int, Frame> byConnection = {{found[0].connection, found[0]}, {found[1].connection, found[1]}};
  ASSERT_TRUE(byConnection.count(1) && byConnection.count(2));
  EXPECT_EQ(byConnection.at(1).text("match_id"), byConnection.at(2).text("match_id"));
  // Both clients must get the same seed, or the two sides of one match could differ in whatever
  // they derive from it.
  EXPECT_EQ(byConnection.at(1).text("seed"), byConnection.at(2).text("seed"));
  EXPECT_EQ(byConnection.at(1).text("opponent_user_id"), "22");
  EXPECT_EQ(byConnection.at(2).text("opponent_user_id"), "11");
  EXPECT_EQ(byConnection.at(1).kwargs->Get("opponent_social_data")->AsDic()->GetValue("id")->ToString(),
            "22");
  const auto data = byConnection.at(2).kwargs->Get("data")->AsDic();
  EXPECT_EQ(DuelService::BoardWords(*data), (std::vector<std::string>{"CAT", "TOP"}));
  EXPECT_EQ(service->Matches(), 1u);
  EXPECT_EQ(service->Waiting(), 0u);
  // No search code after the pairing, however long.
  EXPECT_TRUE(EventsOf(Read(service->Advance(t0 + 10s)), 502).empty());
}

TEST_F(Duels, ALonePlayerGets502AfterTheTimeoutAndALeaveTakesItBack) {
  Make();
  Call(3, "pvp.matchmaking.join", R"({"table": "en"})");
  // Without this leave, 33 would still be waiting and the join of 11 would pair the two instead of
  // starting a lone search.
  Call(3, "pvp.matchmaking.leave", R"({"table": "en"})");
  Call(1, "pvp.matchmaking.join", R"({"table": "en"})");
  EXPECT_TRUE(Read(service->Advance(t0 + 500ms)).empty());
  // Fatal, because the optional is dereferenced next.
  ASSERT_TRUE(service->NextDue());
  // The search of 11 began at t0 and PairingTimeout is 1s. Only that search is left to set the due
  // time.
  EXPECT_EQ(*service->NextDue(), t0 + 1s);
  // The due moment itself counts as late: at exactly t0 + 1s the 502 is sent, where 500ms gave
  // nothing.
  const auto late = Read(service->Advance(t0 + 1s));
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late[0].connection, 1);
  EXPECT_EQ(late[0].type(), 502);
  EXPECT_TRUE(Read(service->Advance(t0 + 5s)).empty()) << "one 502 per search, none after a leave";
  // After its 502, the search of 11 stays open: the next player pairs with it.
  EXPECT_EQ(EventsOf(Call(2, "pvp.matchmaking.join", R"({"table": "en"})"), 500).size(), 2u);
}

TEST_F(Duels, TheFirstClaimOfAWordWinsAndTheEndNamesTheHigherScore) {
  Make();
  const std::string match = Paired();
  // CAT has three letters and the claim adds 3, so 22 stands at 6.
  const auto claimed = Claim(2, match, "CAT", 3);
  const auto resolved = EventsOf(claimed, 510);
  ASSERT_EQ(resolved.size(), 2u) << "to both sides";
  for (const Frame& f : resolved) {
    EXPECT_EQ(f.text("word"), "CAT");
    EXPECT_EQ(f.text("extra_points"), "3");
    EXPECT_EQ(f.text("resolver_user_id"), "22");
  }
  // A word already taken is not an error: its claimer gets a plain RESULT, and neither side gets
  // another 510.
  const auto again = Claim(1, match, "CAT");
  ASSERT_EQ(again.size(), 1u) << "a later claim is answered and ignored";
  EXPECT_FALSE(again[0].event);
  EXPECT_TRUE(again[0].errorUri.empty());

  // TOP is the last word of the board, so this one call yields the 510 pair and the 511 pair
  // together.
  const auto last = Claim(1, match, "TOP", 1);
  EXPECT_EQ(EventsOf(last, 510).size(), 2u);
  const auto end = EventsOf(last, 511);
  ASSERT_EQ(end.size(), 2u);
  // 22: 3 letters + 3; 11: 3 + 1.
  for (const Frame& f : end) {
    EXPECT_EQ(f.text("winner_user_id"), "22");
    // The key is absent after a match played to its end; it appears only when a side has left.
    EXPECT_FALSE(f.kwargs->ContainsKey("opponent_left"));
  }
  // The match is dropped as soon as it ends, so its id is unknown to any later call.
  EXPECT_EQ(service->Matches(), 0u);
  EXPECT_EQ(Claim(1, match, "TOP")[0].errorUri, "pvp.error.unknown_match") << "the match is over";
}

TEST_F(Duels, AnEvenScoreIsADraw) {
  Make();
  const std::string match = Paired();
  // CAT and TOP each give three points with no extra, so the score is 3 to 3 and the winner is
  // reported as user 0.
  Claim(1, match, "CAT");
  const auto end = EventsOf(Claim(2, match, "TOP"), 511);
  ASSERT_EQ(end.size(), 2u);
  EXPECT_EQ(end[0].text("winner_user_id"), "0");
}

TEST_F(Duels, ALeaverDuringTheCountdownCancelsAndLaterForfeits) {
  Make();
  std::string match = Paired();
  // t0 + 1s falls inside the 2s countdown, so the match is cancelled with a 501 to the side that
  // stayed, and nobody wins.
  auto early = Call(1, "pvp.match.leave", R"({"match_id": ")" + match + R"("})", t0 + 1s);
  auto cancelled = EventsOf(early, 501);
  ASSERT_EQ(cancelled.size(), 1u);
  EXPECT_EQ(cancelled[0].connection, 2);
  EXPECT_TRUE(EventsOf(early, 511).empty());
  EXPECT_EQ(service->Matches(), 0u);

  // The two can pair again at once, because the cancelled match is already gone. This pairing is
  // made at t0 too, so t0 + 3s lies one second past its countdown.
  match = Paired();
  const auto late = Call(1, "pvp.match.leave", R"({"match_id": ")" + match + R"("})", t0 + 3s);
  const auto forfeit = EventsOf(late, 511);
  ASSERT_EQ(forfeit.size(), 1u) << "to the other side only";
  EXPECT_EQ(forfeit[0].connection, 2);
  // No word had been claimed, so the score was even: 22 wins because 11 left.
  EXPECT_EQ(forfeit[0].text("winner_user_id"), "22");
  EXPECT_TRUE(forfeit[0].kwargs->GetValue("opponent_left")->ToBool());

  // A cut socket mid-match is a leave too.
  match = Paired();
  Claim(1, match, "CAT");
  // Gone takes the connection instead of a match id; the service finds the match itself and tells
  // only 11, as the other socket no longer exists.
  const auto cut = EventsOf(Read(service->Gone(2, t0 + 3s)), 511);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].connection, 1);
  EXPECT_EQ(cut[0].text("winner_user_id"), "11");
  EXPECT_EQ(service->Matches(), 0u);
}

TEST_F(Duels, TheVirtualOpponentPlaysALonePlayerToTheEnd) {
  // Set before Make, which hands the options to the service.
  options.VirtualOpponent = true;
  options.VirtualOpponentId = 5;
  options.VirtualClaimEvery = 1s;
  Make();
  Call(1, "pvp.matchmaking.join", R"({"table": "en"})");
  // The search times out at t0 + 1s as before, but now it yields a match against user 5. The
  // single frame shows that no 502 is sent beside the 500.
  const auto found = Read(service->Advance(t0 + 1s));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].type(), 500);
  EXPECT_EQ(found[0].text("opponent_user_id"), "5");
  const std::string match = found[0].text("match_id");
  // Nothing during the countdown; then one word a second, never one already claimed.
  EXPECT_TRUE(Read(service->Advance(t0 + 2s)).empty());
  Claim(1, match, "TOP", 0, t0 + 3s);
  // The virtual side's first claim is due one VirtualClaimEvery after the start: 3s + 1s = 4s. 11
  // took TOP at 3s, which leaves it only CAT.
  const auto virtualClaim = Read(service->Advance(t0 + 4s));
  const auto resolved = EventsOf(virtualClaim, 510);
  // One event and not two, since the virtual side has no connection to notify.
  ASSERT_EQ(resolved.size(), 1u);
  EXPECT_EQ(resolved[0].text("word"), "CAT");
  EXPECT_EQ(resolved[0].text("resolver_user_id"), "5");
  const auto end = EventsOf(virtualClaim, 511);
  ASSERT_EQ(end.size(), 1u);
  // Both sides hold one word of three letters, so the match ends as a draw.
  EXPECT_EQ(end[0].text("winner_user_id"), "0");
  EXPECT_EQ(service->Matches(), 0u);
}

TEST_F(Duels, BadCallsGetAnErrorWithACodeAndChangeNothing) {
  Make();
  const std::string match = Paired();
  // With 11 and 22 in a match and 33 searching, the cases can provoke both not_in_match and
  // in_match, and the checks at the end can see whether a refusal disturbed the match or the
  // search.
  Call(3, "pvp.matchmaking.join", R"({"table": "en"})");
  // Some cases differ by little. A missing match_id is an invalid argument, while the number 12 is
  // read as an id that no match has. Connection 9 was never joined to a user. The opponent_id 11
  // is the caller itself.
  struct Case {
    int connection;
    const char* procedure;
    std::string kwargs;
    const char* uri;
  } cases[] = {
      {1, "pvp.match.resolve_word", R"({"match_id": "nope", "word": "CAT"})", "pvp.error.unknown_match"},
      {3, "pvp.match.resolve_word", R"({"match_id": ")" + match + R"(", "word": "CAT"})",
       "pvp.error.not_in_match"},
      {1, "pvp.match.resolve_word", R"({"match_id": ")" + match + R"(", "word": "DOG"})",
       "pvp.error.unknown_word"},
      {1, "pvp.match.resolve_word", R"({"word": "CAT"})", "wamp.error.invalid_argument"},
      {1, "pvp.match.resolve_word", R"({"match_id": ")" + match + R"(", "word": "CAT", "extra_points": "x"})",
       "wamp.error.invalid_argument"},
      {1, "pvp.match.leave", R"({"match_id": 12})", "pvp.error.unknown_match"},
      {3, "pvp.match.leave", R"({"match_id": ")" + match + R"("})", "pvp.error.not_in_match"},
      {3, "pvp.matchmaking.join", R"({"table": "xx"})", "pvp.error.unknown_table"},
      {3, "pvp.matchmaking.join", R"({})", "wamp.error.invalid_argument"},
      {1, "pvp.matchmaking.join", R"({"table": "en"})", "pvp.error.in_match"},
      {9, "pvp.matchmaking.join", R"({"table": "en"})", "pvp.error.not_joined"},
      {1, "friendly_match.accept_request", R"({"request_id": "r404"})", "pvp.error.unknown_request"},
      {1, "friendly_match.send_request", R"({"opponent_id": "11", "lang": "en"})", "pvp.error.self_request"},
      {1, "friendly_match.send_request", R"({"lang": "en"})", "wamp.error.invalid_argument"},
      {1, "pvp.block_user", R"({"user_id": "x1"})", "wamp.error.invalid_argument"},
  };
  for (const Case& c : cases) {
    const auto frames = Call(c.connection, c.procedure, c.kwargs);
    // Exactly one frame: the caller gets its ERROR, and no event goes to anyone else.
    ASSERT_EQ(frames.size(), 1u) << c.procedure << " " << c.kwargs;
    EXPECT_EQ(frames[0].errorUri, c.uri) << c.procedure << " " << c.kwargs;
    EXPECT_GT(frames[0].errorCode, 0) << c.kwargs;
  }
  // Each refusal is recorded once. The equal count also shows that the setup calls above were not
  // refused.
  EXPECT_EQ(service->Refusals().size(), std::size(cases));
  EXPECT_EQ(service->Matches(), 1u);
  // 33 is still searching, although two of its joins were refused.
  EXPECT_EQ(service->Waiting(), 1u);
  // The match goes on as it was.
  EXPECT_EQ(EventsOf(Claim(2, match, "CAT"), 510).size(), 2u);
}

TEST_F(Duels, AFriendlyRequestReachesItsReceiverAndEachAnswerItsSide) {
  Make();
  // The receiver's id goes out as text here; other tests send a number, and the service takes
  // both.
  auto send = [&](int connection, const char* to) {
    return Call(connection, "friendly_match.send_request",
                std::string(R"({"opponent_id": ")") + to + R"(", "lang": "en"})");
  };
  const auto sent = send(1, "22");
  // Two frames in a fixed order: the sender's RESULT, then the 700 event for the receiver.
  ASSERT_EQ(sent.size(), 2u);
  const auto result = sent[0].kwargs->Get("result")->AsDic();
  EXPECT_EQ(result->GetValue("opponent_id")->ToString(), "22");
  // A number, as the game reads the answer's id (a text there left the sender's request unknown).
  EXPECT_NE(result->GetValue("opponent_id")->AttrValueType(), AttrValueType::STRING);
  const std::string id = result->GetValue("request_id")->ToString();
  EXPECT_EQ(sent[1].connection, 2);
  EXPECT_EQ(sent[1].type(), 700);
  EXPECT_EQ(sent[1].text("request_id"), id);
  // The receiver is shown the sender's data, so the id here is 11.
  EXPECT_EQ(sent[1].kwargs->Get("player_social_data")->AsDic()->GetValue("id")->ToString(), "11");

  // Accepting makes a match at once, with a 500 to each side just as a search would give, and uses
  // up the request.
  const auto accepted = Call(2, "friendly_match.accept_request", R"({"request_id": ")" + id + R"("})");
  const auto found = EventsOf(accepted, 500);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].text("match_id"), found[1].text("match_id"));
  EXPECT_EQ(Call(2, "friendly_match.accept_request", R"({"request_id": ")" + id + R"("})")[0].errorUri,
            "pvp.error.unknown_request")
      << "a request is answered once";

  // Each way of ending a request tells the other side: a decline or busy by the receiver goes to
  // the sender on 1, and a cancel by the sender goes to the receiver on 3.
  struct Case {
    int answerer;
    const char* procedure;
    int expectedType;
    int expectedConnection;
  } cases[] = {
      {3, "friendly_match.decline_request", 702, 1},
      {1, "friendly_match.cancel_request", 703, 3},
      {3, "friendly_match.busy", 704, 1},
  };
  for (const Case& c : cases) {
    // Every case needs a request of its own, since an answer ends it. 11 may send these although
    // it is in a match with 22 by now.
    const std::string request =
        send(1, "33")[0].kwargs->Get("result")->AsDic()->GetValue("request_id")->ToString();
    const auto frames = Call(c.answerer, c.procedure, R"({"request_id": ")" + request + R"("})");
    const auto ended = EventsOf(frames, c.expectedType);
    ASSERT_EQ(ended.size(), 1u) << c.procedure;
    EXPECT_EQ(ended[0].connection, c.expectedConnection) << c.procedure;
    EXPECT_EQ(ended[0].text("request_id"), request);
  }
  // The receiver cannot cancel, nor the sender accept.
  const std::string other =
      send(1, "33")[0].kwargs->Get("result")->AsDic()->GetValue("request_id")->ToString();
  // The wrong side gets the same error as for an id that does not exist. The refusal leaves the
  // request open, which the expiry below depends on.
  EXPECT_EQ(Call(3, "friendly_match.cancel_request", R"({"request_id": ")" + other + R"("})")[0].errorUri,
            "pvp.error.unknown_request");
  EXPECT_EQ(Call(1, "friendly_match.accept_request", R"({"request_id": ")" + other + R"("})")[0].errorUri,
            "pvp.error.unknown_request");
  // Unanswered, it expires on both sides.
  const auto expired = EventsOf(Read(service->Advance(t0 + options.FriendlyExpiry)), 705);
  ASSERT_EQ(expired.size(), 2u);
  EXPECT_EQ(expired[0].text("request_id"), other);
}

TEST_F(Duels, ARequestToAnAbsentPlayerWaitsForItsNextWelcome) {
  Make();
  const auto sent = Call(1, "friendly_match.send_request", R"({"opponent_id": 44, "lang": "en"})");
  // Only the RESULT for the sender: 44 has no connection, so no 700 is sent.
  ASSERT_EQ(sent.size(), 1u) << "nobody to notify";
  const std::string id = sent[0].kwargs->Get("result")->AsDic()->GetValue("request_id")->ToString();
  // The list is kept by receiver, so another user's is an empty array.
  EXPECT_EQ(service->PendingRequestsJson(22), "[]");
  const auto pending = JsonAttrParser().ParseString(service->PendingRequestsJson(44))->AsList();
  ASSERT_EQ(pending->Count(), 1);
  const auto entry = pending->Get(0)->AsDic();
  EXPECT_EQ(entry->GetValue("id")->ToString(), id);
  // The entry is written from the receiver's side: its opponent is 11, the one who asked.
  EXPECT_EQ(entry->GetValue("opponent_id")->ToString(), "11");
  EXPECT_NE(entry->GetValue("opponent_id")->AttrValueType(), AttrValueType::STRING);
  EXPECT_TRUE(entry->Get("player_social_data")->IsDic());
  // Joining does not use up the waiting request: 44 can accept it on its new connection, and both
  // sides get their 500.
  service->Joined(4, 44, t0);
  EXPECT_EQ(
      EventsOf(Call(4, "friendly_match.accept_request", R"({"request_id": ")" + id + R"("})"), 500).size(),
      2u);
}

TEST_F(Duels, BlockedPlayersAreNeverPairedNorAsked) {
  Make();
  EXPECT_TRUE(Call(1, "pvp.block_user", R"({"user_id": "22"})")[0].errorUri.empty());
  const auto listed = Call(1, "pvp.blocked_users", "{}");
  EXPECT_EQ(listed[0].kwargs->Get("blocked_users")->AsList()->Get(0)->AsValue()->ToString(), "22");
  // The blocked player waits first and the blocker asks second, so the block has to be looked up
  // against those already waiting.
  Call(2, "pvp.matchmaking.join", R"({"table": "en"})");
  EXPECT_TRUE(EventsOf(Call(1, "pvp.matchmaking.join", R"({"table": "en"})"), 500).empty());
  // Neither join is refused; both players stay in the search, just not with each other.
  EXPECT_EQ(service->Waiting(), 2u);
  // The block works both ways: 11 made it, yet it is 22 whose request is refused.
  EXPECT_EQ(Call(2, "friendly_match.send_request", R"({"opponent_id": "11", "lang": "en"})")[0].errorUri,
            "pvp.error.blocked");
  Call(1, "pvp.unblock_user", R"({"user_id": 22})");
  // 11 is already waiting, and its second join is accepted and looks for an opponent again. With
  // the block gone it finds 22.
  EXPECT_EQ(EventsOf(Call(1, "pvp.matchmaking.join", R"({"table": "en"})"), 500).size(), 2u);
}

TEST_F(Duels, TheTablesMatchesAndRequestsAreCapped) {
  // Small caps, so that a handful of players can reach each of them.
  options.MaxMatches = 1;
  options.MaxUsers = 3;
  options.MaxRequests = 1;
  Make();
  // Uses up the only match allowed.
  Paired();
  for (auto [connection, user] : {std::pair{4, 44ull}, {5, 55ull}, {6, 66ull}, {7, 77ull}})
    service->Joined(connection, user, t0);
  Call(3, "pvp.matchmaking.join", R"({"table": "en"})");
  // 33 and 44 could pair, but the match cap holds them back; both are left waiting and neither
  // gets an error.
  EXPECT_TRUE(EventsOf(Call(4, "pvp.matchmaking.join", R"({"table": "en"})"), 500).empty())
      << "no second match while one is the cap";
  Call(5, "pvp.matchmaking.join", R"({"table": "en"})");
  // 33, 44 and 55 fill the three places in the search, so 66 is refused. MaxUsers does not limit
  // who is online here, as seven users have joined.
  EXPECT_EQ(Call(6, "pvp.matchmaking.join", R"({"table": "en"})")[0].errorUri, "pvp.error.full");
  EXPECT_EQ(service->Waiting(), 3u);
  // Takes the only request slot, so the request going the other way is refused with the same error
  // as a full search.
  Call(6, "friendly_match.send_request", R"({"opponent_id": "77", "lang": "en"})");
  EXPECT_EQ(Call(7, "friendly_match.send_request", R"({"opponent_id": "66", "lang": "en"})")[0].errorUri,
            "pvp.error.full");
}

TEST_F(Duels, UsersPastTheOnlineCapAreRefusedUntilOneGoes) {
  options.MaxOnline = 3;
  Make();
  // 11, 22 and 33 already fill the three places. The refusal is noted at the join itself, and 44
  // learns of it from its first call.
  service->Joined(4, 44, t0);
  const auto refused = Call(4, "pvp.matchmaking.join", R"({"table": "en"})");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].errorUri, "pvp.error.full");
  ASSERT_FALSE(service->Refusals().empty());
  // The first entry, as the refusal at the join comes before the one for the call.
  EXPECT_NE(service->Refusals().front().find("44 is refused"), std::string::npos)
      << service->Refusals().front();
  // The one online again on another connection is no new user.
  service->Joined(5, 11, t0);
  EXPECT_TRUE(Call(5, "pvp.matchmaking.join", R"({"table": "en"})")[0].errorUri.empty());
  service->Gone(4, t0);
  // 33 goes with connection 3, so one of the three places is free when 44 joins again on 6.
  service->Gone(3, t0);
  service->Joined(6, 44, t0);
  // 11 has been searching since its join on connection 5, so 44 finds an opponent immediately.
  EXPECT_EQ(EventsOf(Call(6, "pvp.matchmaking.join", R"({"table": "en"})"), 500).size(), 2u)
      << "a place came free";
}

TEST_F(Duels, ALogLineKeepsACallersTextShort) {
  Make();
  const std::string match = Paired();
  // A word this long would make the refusal line as long if it were copied whole; the line has to
  // stay under 200 characters.
  const std::string word(100000, 'Q');
  EXPECT_EQ(Claim(1, match, word)[0].errorUri, "pvp.error.unknown_word");
  ASSERT_EQ(service->Refusals().size(), 1u);
  EXPECT_LT(service->Refusals()[0].size(), 200u) << "the word clipped";
  EXPECT_EQ(service->RefusalCount(), 1u);
}

TEST_F(Duels, BlocksAndMatchesAreKeptInTheBackEndsFileAcrossARestart) {
  // Declared first and so removed last, after the store at the end of the test has let go of the
  // file.
  Folder folder{"mg_duels_kept"};
  const auto file = folder.Path() / Lanternfold::Network::Testing::AccountStore::FileName;
  std::string won, cancelled;
  {
    Lanternfold::Network::Testing::AccountStore store(file);
    // The service reaches the store through this callback, which holds a reference. The store must
    // therefore stay alive as long as the service uses it.
    options.Store = [&store] { return &store; };
    Make();
    ASSERT_TRUE(Call(1, "pvp.block_user", R"({"user_id": "33"})")[0].errorUri.empty());
    // A user id past 63 bits keeps its bits.
    ASSERT_TRUE(Call(1, "pvp.block_user", R"({"user_id": "18446744073709551615"})")[0].errorUri.empty());
    ASSERT_TRUE(Call(2, "pvp.block_user", R"({"user_id": "33"})")[0].errorUri.empty());
    // A block made and taken back, to show that a removal reaches the file as well.
    ASSERT_TRUE(Call(2, "pvp.unblock_user", R"({"user_id": "33"})")[0].errorUri.empty());
    won = Paired();
    // 22 ends at 3 + 3 = 6 and 11, with TOP, at 3; these are the scores read back after the
    // restart.
    Claim(2, won, "CAT", 3);
    ASSERT_EQ(EventsOf(Claim(1, won, "TOP"), 511).size(), 2u);
    cancelled = Paired();
    // Left at t0 + 1s, inside the countdown, so this second match is recorded as cancelled.
    EXPECT_EQ(
        EventsOf(Call(1, "pvp.match.leave", R"({"match_id": ")" + cancelled + R"("})", t0 + 1s), 501).size(),
        1u);
    // A third match, left running, to show that the record is written at the pairing and not only
    // at the end.
    const std::string running = Paired();
    const auto kept = store.FindMatch(running);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->ended) << "kept from its pairing";
    EXPECT_EQ(kept->users[0], 11u);
    EXPECT_EQ(kept->users[1], 22u);
    EXPECT_EQ(kept->table, "en");
    // The service goes before the store that its callback refers to. The store then goes with this
    // block, so everything below can only come from the file.
    service.reset();
  }
  // The same file, a new back end: 11 still blocks 33, 22 does not; match ids go on.
  Lanternfold::Network::Testing::AccountStore store(file);
  options.Store = [&store] { return &store; };
  Make();
  const auto listed = Call(1, "pvp.blocked_users", "{}");
  const auto blocked = listed[0].kwargs->Get("blocked_users")->AsList();
  // 33 and the largest id, in the order in which they were blocked.
  ASSERT_EQ(blocked->Count(), 2);
  EXPECT_EQ(blocked->Get(0)->AsValue()->ToString(), "33");
  EXPECT_EQ(blocked->Get(1)->AsValue()->ToString(), "18446744073709551615");
  Call(3, "pvp.matchmaking.join", R"({"table": "en"})");
  EXPECT_TRUE(EventsOf(Call(1, "pvp.matchmaking.join", R"({"table": "en"})"), 500).empty())
      << "the kept block holds at pairing";
  // 22 took back its block of 33, so nothing stops it from pairing while both 33 and 11 wait.
  const auto paired = EventsOf(Call(2, "pvp.matchmaking.join", R"({"table": "en"})"), 500);
  ASSERT_EQ(paired.size(), 2u);
  // The file holds m1 to m3, and numbering goes on from there. Starting again at m1 would clash
  // with a kept match.
  EXPECT_EQ(paired[0].text("match_id"), "m4") << "after the three kept ones";

  const auto first = store.FindMatch(won);
  ASSERT_TRUE(first && first->ended);
  EXPECT_EQ(first->winner, 22u);
  // Scores stand in the order of users: 11 first with 3, then 22 with 6.
  EXPECT_EQ(first->scores[0], 3);
  EXPECT_EQ(first->scores[1], 6);
  EXPECT_FALSE(first->opponentLeft || first->cancelled);
  const auto second = store.FindMatch(cancelled);
  ASSERT_TRUE(second && second->ended);
  EXPECT_TRUE(second->cancelled);
  // A draw has the winner 0 as well, so the cancelled flag is what tells the two apart.
  EXPECT_EQ(second->winner, 0u);
}

TEST_F(Duels, ABlockTheFileRefusesIsAnErrorAndTheListStaysAsItWas) {
  Folder folder{"mg_duels_unkept"};
  const auto file = folder.Path() / Lanternfold::Network::Testing::AccountStore::FileName;
  Lanternfold::Network::Testing::AccountStore store(file);
  options.Store = [&store] { return &store; };
  Make();
  // This block is stored while the table still exists; it is the entry that must survive the
  // failures below.
  ASSERT_TRUE(Call(1, "pvp.block_user", R"({"user_id": "22"})")[0].errorUri.empty());
  {
    // The table goes from under the back end, as a full disk refuses a write.
    sqlite3* db = nullptr;
    // A second connection to the same file, so the table vanishes without the service or its store
    // being told.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE duel_blocks", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  for (const char* call : {"pvp.block_user", "pvp.unblock_user"}) {
    SCOPED_TRACE(call);
    // The fifth character is b in pvp.block_user and u in pvp.unblock_user. So 33 is to be added
    // and 22 removed, and each call would change the list if it took effect.
    const auto refused =
        Call(1, call, std::string(R"({"user_id": ")") + (call[4] == 'b' ? "33" : "22") + "\"}");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].errorUri, "pvp.error.not_kept");
    EXPECT_EQ(refused[0].errorCode, 500);
    // The newest refusal is the last one, so back() belongs to the call just made.
    EXPECT_NE(service->Refusals().back().find("not kept"), std::string::npos) << service->Refusals().back();
  }
  const auto listed = Call(1, "pvp.blocked_users", "{}")[0].kwargs->Get("blocked_users")->AsList();
  // The list in memory still matches what was last stored: 33 was not added and 22 was not
  // removed.
  ASSERT_EQ(listed->Count(), 1);
  EXPECT_EQ(listed->Get(0)->AsValue()->ToString(), "22");
  // A match the file does not take still plays: its failure is a log line.
  Call(3, "pvp.matchmaking.join", R"({"table": "en"})");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE duel_matches", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  const auto paired = EventsOf(Call(2, "pvp.matchmaking.join", R"({"table": "en"})"), 500);
  // Unlike a block, a match that cannot be stored is not refused: both players get their 500.
  ASSERT_EQ(paired.size(), 2u);
  EXPECT_NE(service->Refusals().back().find("not kept"), std::string::npos) << service->Refusals().back();
}

// A synchronous WAMP client of the test's own over a WebSocket.
class RawClient {
 public:
  // Connects and shakes hands before it returns, so a constructed client can send at once. A
  // failed connect or handshake throws and fails the test.
  explicit RawClient(uint16_t port) {
    namespace net = boost::asio;
    net::ip::tcp::resolver resolver(_io);
    net::connect(_ws.next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
    // The decorator has to be set before the handshake, because it adds the WAMP JSON subprotocol
    // to that request.
    _ws.set_option(
        boost::beast::websocket::stream_base::decorator([](boost::beast::websocket::request_type& req) {
          req.set(boost::beast::http::field::sec_websocket_protocol, "wamp.2.json");
        }));
    _ws.handshake("127.0.0.1", "/ws");
  }
  void Send(const std::string& frame) { _ws.write(boost::asio::buffer(frame)); }
  // Blocks until a whole message is there, so call it only when a frame is due.
  AttrPtr<AttrList> Next() {
    boost::beast::flat_buffer in;
    _ws.read(in);
    return JsonAttrParser().ParseString(boost::beast::buffers_to_string(in.data()))->AsList();
  }
  // The next EVENT's keyword arguments, skipping the other frames.
  AttrPtr<AttrDic> NextEvent() {
    for (;;) {
      const auto frame = Next();
      // 36 is EVENT, laid out as [36, subscription, publication, details, args, kwargs]. That puts
      // the keyword arguments at 5, one place later than in a RESULT. Frames skipped here are lost
      // to later reads.
      if (frame->Get(0)->AsValue()->ToInt() == 36) return frame->Get(5)->AsDic();
    }
  }
  // Must come before any call. It reads the WELCOME itself, so the next frame a test sees belongs
  // to its own requests.
  void Hello(uint64_t user) {
    Send(R"([1,"realm",{"user_id":)" + std::to_string(user) +
         R"(,"security_token":"t","device_uid":"d","country":"ES","platform":"linux","language":"en"}])");
    EXPECT_EQ(Next()->Get(0)->AsValue()->ToInt(), 2) << "WELCOME";
  }

 private:
  // Declared before the stream, which is built on it and has to be destroyed before it.
  boost::asio::io_context _io;
  boost::beast::websocket::stream<boost::asio::ip::tcp::socket> _ws{_io};
};

TEST(DuelPeer, APairingReachesTheConnectionThatWaitedAndAWordBothSides) {
  ScriptedWampPeerOptions options;
  // Gives the peer a duel service, with default timings since this test runs in real time.
  options.Duels = DuelServiceOptions{};
  options.Duels->Levels = {{"en", kLevels}};
  auto peer = std::make_shared<ScriptedWampPeer>(options);
  WebSocketTestServer server(peer);
  RawClient first(server.Port());
  RawClient second(server.Port());
  first.Hello(11);
  second.Hello(22);
  first.Send(R"([48,1,{},"pvp.matchmaking.join",[],{"table":"en"}])");
  // Waiting for this RESULT makes sure that 11 is in the search before 22 asks. Without it the
  // order of arrival on the two sockets would be open.
  EXPECT_EQ(first.Next()->Get(0)->AsValue()->ToInt(), 50);
  second.Send(R"([48,1,{},"pvp.matchmaking.join",[],{"table":"en"}])");
  // The first client has sent nothing since its join, so this event is pushed to it because of the
  // other's call.
  const auto waited = first.NextEvent();
  const auto asked = second.NextEvent();
  EXPECT_EQ(waited->GetValue("type")->ToInt(), 500);
  EXPECT_EQ(asked->GetValue("type")->ToInt(), 500);
  const std::string match = waited->GetValue("match_id")->ToString();
  EXPECT_EQ(asked->GetValue("match_id")->ToString(), match);
  second.Send(R"([48,2,{},"pvp.match.resolve_word",[],{"match_id":")" + match +
              R"(","word":"CAT","extra_points":0}])");
  EXPECT_EQ(first.NextEvent()->GetValue("resolver_user_id")->ToString(), "22");
  // The claimer gets a RESULT as well as its event; NextEvent skips whichever other frames come
  // before the event.
  EXPECT_EQ(second.NextEvent()->GetValue("word")->ToString(), "CAT");
}

TEST(DuelPeer, ARefusedCallIsAnErrorWithACodeAndALogLine) {
  ScriptedWampPeerOptions options;
  options.Duels = DuelServiceOptions{};
  options.Duels->Levels = {{"en", kLevels}};
  auto peer = std::make_shared<ScriptedWampPeer>(options);
  WebSocketTestServer server(peer);
  RawClient client(server.Port());
  client.Hello(11);
  // No match was ever made on this peer, so the id m9 cannot exist.
  client.Send(R"([48,3,{},"pvp.match.resolve_word",[],{"match_id":"m9","word":"CAT"}])");
  const auto error = client.Next();
  ASSERT_EQ(error->Get(0)->AsValue()->ToInt(), 8);
  EXPECT_EQ(error->Get(4)->AsValue()->ToString(), "pvp.error.unknown_match");
  // The numeric code travels in the details dictionary, beside the uri in its own place.
  EXPECT_EQ(error->Get(3)->AsDic()->GetValue("code")->ToInt(), 410);
  int refused = 0;
  for (const std::string& line : peer->Log())
    if (line.find(R"({"refused":"resolve_word: no match m9)") == 0) ++refused;
  EXPECT_EQ(refused, 1);
}

TEST(DuelPeer, AKeptBlockListComesBackAtTheNextJoinAndAWriteTheFileRefusesIsAnError) {
  Folder folder{"mg_duel_peer_kept"};
  const auto file = folder.Path() / Lanternfold::Network::Testing::AccountStore::FileName;
  // The peer's callback keeps a reference to the store, so the caller has to declare the store
  // before the peer and let it go after.
  auto start = [&file](Lanternfold::Network::Testing::AccountStore& store) {
    ScriptedWampPeerOptions options;
    options.Duels = DuelServiceOptions{};
    options.Duels->Levels = {{"en", kLevels}};
    options.Duels->Store = [&store] { return &store; };
    return std::make_shared<ScriptedWampPeer>(options);
  };
  // Takes the next frame as the answer. That holds here because the only client neither searches
  // nor plays, so no event comes between.
  auto answer = [](RawClient& client, const std::string& call) {
    client.Send(call);
    return client.Next();
  };
  {
    // Declared first, so at the end of the block it goes after the client, the server and the peer
    // that use it.
    Lanternfold::Network::Testing::AccountStore store(file);
    auto peer = start(store);
    WebSocketTestServer server(peer);
    RawClient client(server.Port());
    client.Hello(11);
    // The game's own keys, as the friends service reads them.
    EXPECT_EQ(
        answer(client, R"([48,1,{},"pvp.block_user",[],{"blocked_user_id":22}])")->Get(0)->AsValue()->ToInt(),
        50);
    EXPECT_EQ(
        answer(client, R"([48,2,{},"pvp.block_user",[],{"blocked_user_id":33}])")->Get(0)->AsValue()->ToInt(),
        50);
    // 33 is taken back again, so after the restart only 22 may be left.
    EXPECT_EQ(answer(client, R"([48,3,{},"pvp.unblock_user",[],{"unblocked_user_id":33}])")
                  ->Get(0)
                  ->AsValue()
                  ->ToInt(),
              50);
  }
  // A new store and a new peer on the same file stand for the restart; nothing of the first pair
  // is alive any more.
  Lanternfold::Network::Testing::AccountStore store(file);
  auto peer = start(store);
  WebSocketTestServer server(peer);
  RawClient client(server.Port());
  client.Hello(11);
  const auto listed = answer(client, R"([48,4,{},"pvp.blocked_users",[],{}])");
  const auto blocked = listed->Get(4)->AsDic()->Get("result")->AsDic()->Get("blocked_users")->AsList();
  ASSERT_EQ(blocked->Count(), 1) << "kept across the restart";
  // Each entry is a dictionary with a user_id here, not the plain value that the tests calling the
  // service directly read.
  EXPECT_EQ(blocked->Get(0)->AsDic()->GetValue("user_id")->ToString(), "22");

  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Dropped behind the running peer, so its next write to the table fails.
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE duel_blocks", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  const auto refused = answer(client, R"([48,5,{},"pvp.unblock_user",[],{"unblocked_user_id":22}])");
  ASSERT_EQ(refused->Get(0)->AsValue()->ToInt(), 8);
  // An ERROR carries the id of the failed request at index 2, which lets the caller match it to
  // its call.
  EXPECT_EQ(refused->Get(2)->AsValue()->ToInt(), 5) << "the caller's request";
  EXPECT_EQ(refused->Get(4)->AsValue()->ToString(), DuelService::NotKeptUri);
  // The refused unblock did not touch the list in memory either: 22 is still on it.
  const auto still = answer(client, R"([48,6,{},"pvp.blocked_users",[],{}])");
  EXPECT_EQ(still->Get(4)->AsDic()->Get("result")->AsDic()->Get("blocked_users")->AsList()->Count(), 1)
      << "the list as it was";
  int lines = 0;
  for (const std::string& line : peer->Log())
    if (line.starts_with(R"({"refused":"pvp.unblock_user: not kept)")) ++lines;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace ConnectionTests
