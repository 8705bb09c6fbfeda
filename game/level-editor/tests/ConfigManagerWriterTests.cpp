/*
 * Drives the level table writer against a fake web transport, a worker run by hand and a list
 * standing for the main thread, so each step of a download happens when the test asks for it. A
 * download is posted to the worker, and its completion is then queued for the main thread. Uploads
 * run directly and return whether they succeeded. The transport is global state: the fixture swaps
 * it in and restores the old one afterwards.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/utils/IWorkExecutor.hpp"
#include "game/level-editor/ConfigManagerWriter.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using Engyn::FakeWebResponse;

constexpr const char* kBase = "https://store.test";
constexpr const char* kToken = "eyJhbGciOi.eyJzdWIiOi.c2lnbmF0dXJl";
// The names in file, local, project and section differ from the writer's own, so a test can see
// them overwritten on upload, while rev, etag and metadata must be carried through.
constexpr const char* kTable =
    R"({"data":[{"level_id":1,"collectibles":null,"data":{"letters":["A","B"],"board":[["A","B"]]},"rev":{"n":7}},)"
    R"({"level_id":2,"data":{"letters":[],"board":[]},"difficulty":"hard"}],"file":"f","local":"l","metadata":{"m":1},)"
    R"("project":"p","section":"s","etag":"x1"})";

// Runs posted work when asked, as a worker that has not got to it yet.
struct QueuedWorker : Lanternfold::Utils::IWorkExecutor {
  std::deque<std::function<void()>> queue;
  void Post(std::function<void()> work) override { queue.push_back(std::move(work)); }
  void RunAll() {
    while (!queue.empty()) {
      // Taken off the queue before it runs, so work that posts more work can change the queue, and
      // the added work still runs in the same call.
      auto work = std::move(queue.front());
      queue.pop_front();
      work();
    }
  }
};

// Member order matters here: the fake transport must exist before it is installed, and the worker
// and mainThread must exist before the writer that uses them, which is also destroyed before them.
struct Writer : ::testing::Test {
  std::shared_ptr<Engyn::FakeWebTransport> fake = std::make_shared<Engyn::FakeWebTransport>();
  std::shared_ptr<Engyn::IWebTransport> previous = Engyn::WebRequests::SetTransport(fake);
  std::shared_ptr<QueuedWorker> worker = std::make_shared<QueuedWorker>();
  std::vector<std::function<void()>> mainThread;
  ConfigManagerWriter writer{
      {kBase}, worker, [this](std::function<void()> f) { mainThread.push_back(std::move(f)); }};

  Writer() {
    writer.Branch = "master";
    writer.SetToken(kToken);
    writer.SetTable("English");
  }
  ~Writer() override { Engyn::WebRequests::SetTransport(previous); }

  std::string Url() const {
    return std::string(kBase) + "/products/gy/branches/master/files/language_english_v2/sections/levels";
  }
  // Downloads and returns how often onFinish ran.
  int Download() {
    int finished = 0;
    writer.GetAllLevelsJsonAsync([&] { ++finished; });
    EXPECT_EQ(finished, 0) << "onFinish waits for the main thread";
    worker->RunAll();
    // Moving the list out leaves mainThread empty for the next download, and a callback that posts
    // again cannot disturb the loop over pending.
    auto pending = std::move(mainThread);
    for (auto& f : pending) f();
    return finished;
  }
  void LoadTable(const std::string& text = kTable) {
    auto read = LevelEditor::ReadLevelTable(text);
    // A failed assertion returns from this helper alone; the calling test carries on with
    // SectionData unchanged.
    ASSERT_TRUE(read.table) << read.error;
    writer.SectionData = std::move(read.table);
  }
  // Compares names with exact case and returns the first match. The marker for an absent header
  // lets a test assert absence with a plain comparison.
  static std::string Header(const Engyn::FakeWebTransport::SentRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.headers)
      if (key == name) return value;
    return "<none>";
  }
};

TEST_F(Writer, TheAddressNamesProductBranchTableAndSection) {
  EXPECT_EQ(writer.Url(), Url());
  // An empty table is put in place first, since otherwise the check after SetTable would hold even
  // if nothing were forgotten.
  writer.SectionData.emplace();
  writer.SetTable("Spanish");
  EXPECT_FALSE(writer.SectionData) << "a new table forgets the loaded one";
  EXPECT_EQ(writer.File(), "language_spanish_v2");
}

TEST_F(Writer, ADownloadEndsOnTheMainThreadInEveryCase) {
  struct Case {
    const char* what;
    FakeWebResponse answer;
    std::optional<std::string> result;
    std::string error;
  };
  FakeWebResponse refused;
  refused.connectionError = "Connection refused";
  const std::vector<Case> cases = {
      {"200 with a byte-order mark", {200, {}, "\xEF\xBB\xBF{\"data\":[]}"}, "{\"data\":[]}", ""},
      {"201", {201, {}, "made"}, std::nullopt, "StatusCode: Created\nResponse: made"},
      {"401 with a body",
       {401, {}, "bad token"},
       std::nullopt,
       "Error: The remote server returned an error: (401) Unauthorized.\nResponse: bad token"},
      {"no answer", refused, std::nullopt, "Error: Connection refused\nResponse: "},
  };
  for (const auto& c : cases) {
    fake->On(kBase, c.answer);
    EXPECT_EQ(Download(), 1) << c.what;
    // The successful case runs first, so the empty results afterwards also show that a failed
    // download does not keep the earlier text.
    EXPECT_EQ(writer.Result(), c.result) << c.what;
    EXPECT_EQ(writer.ErrorMessage(), c.error) << c.what;
    EXPECT_FALSE(writer.Downloading()) << c.what;
  }
  for (const auto& request : fake->Requests()) {
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, Url());
    EXPECT_EQ(Header(request, "Authorization"), std::string("Bearer ") + kToken);
  }
}

TEST_F(Writer, AnUploadSucceedsOnlyOn204) {
  struct Case {
    FakeWebResponse answer;
    bool saved;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{204, {}, ""}, true, ""},
      {{200, {}, "fine"}, false, "StatusCode: OK\nResponse: fine"},
      {{400, {}, "no rows"},
       false,
       "Message: The remote server returned an error: (400) Bad Request.\nResponse: no rows"},
  };
  LoadTable();
  for (const auto& c : cases) {
    fake->On(kBase, c.answer);
    EXPECT_EQ(writer.SaveLevels(), c.saved) << c.answer.responseCode;
    if (!c.saved) {
      EXPECT_EQ(writer.ErrorMessage(), c.error);
    }
  }
  ASSERT_EQ(fake->Requests().size(), cases.size());
  EXPECT_EQ(fake->Requests()[0].method, "PUT");
  EXPECT_EQ(Header(fake->Requests()[0], "Content-Type"), "application/json;charset=UTF-8");

  // With no table loaded SaveLevels returns false with its own message before it reaches the
  // transport, so the request count stays at three.
  writer.SectionData.reset();
  EXPECT_FALSE(writer.SaveLevels());
  EXPECT_EQ(writer.ErrorMessage(), "Levels to save are empty");
  EXPECT_EQ(fake->Requests().size(), cases.size()) << "no request without a table";
}

TEST_F(Writer, TheBodyIsAsciiWithEscapesAndTheTableNamed) {
  LoadTable();
  // The first letter is U+00E9, inside the basic plane, and is written as one escape. The second
  // is U+1F600, which needs a surrogate pair: 0x1F600 - 0x10000 = 0xF600, giving D83D and DE00.
  writer.UpdateLevel(1, {{"\xC3\xA9", "\xF0\x9F\x98\x80"}, {{"\xC3\xA9", "A"}}});
  fake->On(kBase, FakeWebResponse{204});
  ASSERT_TRUE(writer.SaveLevels()) << writer.ErrorMessage();
  const auto body = fake->Requests().at(0).body;
  const std::string text(body.begin(), body.end());
  for (unsigned char c : body) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << int(c);
  EXPECT_NE(text.find(R"("letters":["\u00E9","\uD83D\uDE00"])"), std::string::npos) << text;
  // Writing the table again after the upload gives the same text as the body, so SaveLevels stores
  // the writer's file, branch, product and section names in SectionData itself.
  EXPECT_EQ(text, LevelEditor::WriteLevelTable(*writer.SectionData));
  EXPECT_NE(
      text.find(
          R"("file":"language_english_v2","local":"master","metadata":{"m":1},"project":"gy","section":"levels","etag":"x1")"),
      std::string::npos)
      << text;
}

TEST_F(Writer, TheTokenStaysWithTheStoresOwnOrigin) {
  auto log = std::make_shared<Engyn::CollectingLogSink>();
  Engyn::Testing::ScopedLogSink logScope{log};
  // Two redirects in a row: the first keeps scheme, host and port, the second moves from the
  // default https port to 8443. The same host on another port is another origin, so the
  // Authorization header must be dropped there while the redirect is still followed.
  fake->On(kBase, FakeWebResponse{302, {{"Location", "/moved"}}, ""});
  fake->On(std::string(kBase) + "/moved",
           FakeWebResponse{302, {{"Location", "https://store.test:8443/x"}}, ""});
  fake->On("https://store.test:8443/", FakeWebResponse{200, {}, "{\"data\":[]}"});
  EXPECT_EQ(Download(), 1);
  EXPECT_EQ(writer.Result(), "{\"data\":[]}");
  const auto requests = fake->Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1].url, std::string(kBase) + "/moved");
  EXPECT_EQ(Header(requests[1], "Authorization"), std::string("Bearer ") + kToken) << "same origin";
  EXPECT_EQ(Header(requests[2], "Authorization"), "<none>") << "another port";

  LoadTable();
  fake->On(kBase, FakeWebResponse{401, {}, "denied"});
  EXPECT_FALSE(writer.SaveLevels());
  // The token must not leak through the log or the error text after a refused upload either.
  EXPECT_EQ(log->Text().find(kToken), std::string::npos);
  EXPECT_EQ(writer.ErrorMessage().find(kToken), std::string::npos);
}

TEST_F(Writer, PlainHttpGoesOnlyToThisMachine) {
  ConfigManagerWriter remote{
      {"http://store.test"}, worker, [this](auto f) { mainThread.push_back(std::move(f)); }};
  // An empty table is enough to get past the check for missing levels, so the failure that follows
  // comes from the address.
  remote.SectionData.emplace();
  EXPECT_FALSE(remote.SaveLevels());
  EXPECT_NE(remote.ErrorMessage().find("Refused to send to http://store.test"), std::string::npos);
  EXPECT_TRUE(fake->Requests().empty());

  ConfigManagerWriter local{
      {"http://127.0.0.1:9000"}, worker, [this](auto f) { mainThread.push_back(std::move(f)); }};
  local.SectionData.emplace();
  fake->On("http://127.0.0.1:9000/", FakeWebResponse{204});
  EXPECT_TRUE(local.SaveLevels()) << local.ErrorMessage();
}

TEST_F(Writer, ANewLevelIsAppendedOnePastTheEndOnly) {
  LoadTable();
  const LevelLayoutData layout{{"C", "A", "T"}, {{"C", "A", "T"}}};
  // The table holds levels 1 and 2, so 3 is the one new id accepted. Id 4 would leave a gap and 0
  // lies before the first level; both leave the table at two records.
  EXPECT_FALSE(writer.UpdateLevel(4, layout));
  EXPECT_FALSE(writer.UpdateLevel(0, layout));
  ASSERT_EQ(writer.SectionData->data.size(), 2u);
  ASSERT_TRUE(writer.UpdateLevel(3, layout));
  ASSERT_EQ(writer.SectionData->data.size(), 3u);
  // The new record is copied into a table with default names, so the expected text shows the
  // defaults of a fresh record without the loaded table's other members.
  LevelEditor::SectionData one;
  one.data.push_back(writer.SectionData->data[2]);
  EXPECT_EQ(
      LevelEditor::WriteLevelTable(one),
      R"({"data":[{"level_id":3,"collectibles":null,"time":"","data":{"letters":["C","A","T"],)"
      R"("board":[["C","A","T"]]},"custom_data":"","keep_letters_order":false,"difficulty":"","reward":""}],)"
      R"("file":"","local":"","project":"","section":""})");
}

TEST_F(Writer, UnknownMembersAndOddRecordsSurviveALoadAndSave) {
  const std::string text =
      R"({"data":[{"level_id":1,"collectibles":null,"data":{"letters":["A","B"],"board":[["A","B"]]},"rev":{"n":7}},)"
      R"(null,{"level_id":"three"},{"data":7}],"file":"language_english_v2","local":"master","project":"gy","section":"levels","etag":"x1"})";
  auto read = LevelEditor::ReadLevelTable(text);
  ASSERT_TRUE(read.table);
  // The messages number records by position from 1, not by level_id. A skipped record keeps its
  // place and is written back as it was read, which the equality with the input below proves.
  EXPECT_EQ(read.skipped, (std::vector<std::string>{"Level 2 skipped: the record is missing",
                                                    "Level 3 skipped: \"level_id\" is not a number",
                                                    "Level 4 skipped: \"data\" is not an object"}));
  EXPECT_EQ(LevelEditor::WriteLevelTable(*read.table), text);

  // In turn: a root that is not an object, data that is not a list, a text cut short and no JSON
  // at all. Each must give an error and no table.
  for (const char* bad : {"[1,2]", "{\"data\":{}}", "{\"data\":[", "nonsense"}) {
    const auto failed = LevelEditor::ReadLevelTable(bad);
    EXPECT_FALSE(failed.table) << bad;
    EXPECT_FALSE(failed.error.empty()) << bad;
  }
}

TEST(ConfigManagerWriterStatus, StatusNamesAreOneWord) {
  EXPECT_EQ(ConfigManagerWriter::StatusName(200), "OK");
  EXPECT_EQ(ConfigManagerWriter::StatusName(202), "Accepted");
  EXPECT_EQ(ConfigManagerWriter::StatusName(204), "NoContent");
  EXPECT_EQ(ConfigManagerWriter::StatusName(302), "Found");
}

}  // namespace
