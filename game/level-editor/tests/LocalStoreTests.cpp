// The configuration writer against the local configuration store over a real loopback socket.
#include <gtest/gtest.h>

#include <unistd.h>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "framework/network/tests/backend/ConfigStoreRoutes.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/utils/IWorkExecutor.hpp"
#include "game/level-editor/ConfigManagerWriter.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using Engyn::Testing::HttpReply;
using Lanternfold::Network::Testing::BackendRequest;
using Lanternfold::Network::Testing::ConfigStoreRoutes;
using Lanternfold::Network::Testing::LocalBackend;
namespace fs = std::filesystem;

constexpr const char* kToken = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJkZXNpZ25lciJ9.c2lnbmF0dXJl";
constexpr const char* kPath = "/products/gy/branches/master/files/language_english_v2/sections/levels";

struct InlineWorker : Lanternfold::Utils::IWorkExecutor {
  void Post(std::function<void()> work) override { work(); }
};

HttpReply Reply(int status, std::string reason, std::string body = {},
                std::vector<std::pair<std::string, std::string>> headers = {}) {
  HttpReply reply;
  reply.status = status;
  reply.reason = std::move(reason);
  reply.body = std::move(body);
  reply.headers = std::move(headers);
  return reply;
}

struct LocalStore : ::testing::Test {
  std::shared_ptr<Engyn::IWebTransport> previous = Engyn::WebRequests::SetTransport(nullptr);
  fs::path folder = fs::temp_directory_path() / ("mg-config-store-" + std::to_string(::getpid()));
  LocalBackend backend;
  ConfigStoreRoutes store{backend, folder};
  std::vector<std::function<void()>> mainThread;
  ConfigManagerWriter writer{{"http://127.0.0.1:" + std::to_string(backend.Port())},
                             std::make_shared<InlineWorker>(),
                             [this](std::function<void()> f) { mainThread.push_back(std::move(f)); }};

  LocalStore() {
    writer.Branch = "master";
    writer.SetTable("English");
    writer.SetToken(kToken);
  }
  ~LocalStore() override {
    backend.Stop();
    Engyn::WebRequests::SetTransport(previous);
    std::error_code error;
    fs::remove_all(folder, error);
  }
  int Download() {
    int finished = 0;
    writer.GetAllLevelsJsonAsync([&] { ++finished; });
    auto pending = std::move(mainThread);
    for (auto& f : pending) f();
    return finished;
  }
  void Load(const std::string& text) {
    auto read = LevelEditor::ReadLevelTable(text);
    ASSERT_TRUE(read.table) << read.error;
    writer.SectionData = std::move(read.table);
  }
};

TEST_F(LocalStore, ScriptedDownloadsEndInTheWritersWords) {
  struct Case {
    HttpReply reply;
    std::optional<std::string> result;
    std::string error;
  };
  const std::vector<Case> cases = {
      {Reply(200, "OK", "\xEF\xBB\xBF{\"data\":[]}"), "{\"data\":[]}", ""},
      {Reply(200, "OK", "{\"data\":[1]}"), "{\"data\":[1]}", ""},
      {Reply(201, "Created", "new"), std::nullopt, "StatusCode: Created\nResponse: new"},
      {Reply(302, "Found", "", {{"Location", kPath}}), "{\"data\":[2]}", ""},
      {Reply(401, "Unauthorized", "{\"error\":\"token\"}"), std::nullopt,
       "Error: The remote server returned an error: (401) Unauthorized.\nResponse: {\"error\":\"token\"}"},
  };
  for (const auto& c : cases) {
    store.Script("GET", c.reply);
    if (c.reply.status == 302) store.Script("GET", Reply(200, "OK", "{\"data\":[2]}"));
    EXPECT_EQ(Download(), 1) << c.reply.status;
    EXPECT_EQ(writer.Result(), c.result) << c.reply.status;
    EXPECT_EQ(writer.ErrorMessage(), c.error) << c.reply.status;
  }
  for (const BackendRequest& request : backend.Log())
    EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + kToken)
        << "same origin: " << request.path;
}

TEST_F(LocalStore, ARedirectToAnotherPortLosesTheToken) {
  LocalBackend other;
  ConfigStoreRoutes otherStore{other, folder / "other"};
  otherStore.Script("GET", Reply(200, "OK", "{\"data\":[]}"));
  store.Script("GET", Reply(302, "Found", "",
                            {{"Location", "http://127.0.0.1:" + std::to_string(other.Port()) + kPath}}));
  auto log = std::make_shared<Engyn::CollectingLogSink>();
  {
    Engyn::Testing::ScopedLogSink logScope{log};
    EXPECT_EQ(Download(), 1);
    Load(R"({"data":[{"level_id":1,"data":{"letters":["A"],"board":[["A"]]}}]})");
    store.Script("PUT", Reply(204, "No Content"));
    EXPECT_TRUE(writer.SaveLevels()) << writer.ErrorMessage();
  }
  EXPECT_EQ(writer.Result(), "{\"data\":[]}");
  ASSERT_EQ(other.Log().size(), 1u);
  EXPECT_EQ(other.Log()[0].Header("Authorization"), "");
  EXPECT_EQ(log->Text().find(kToken), std::string::npos) << log->Text();
  other.Stop();
}

TEST_F(LocalStore, ScriptedUploadsAndTheBodyAsSent) {
  Load(R"({"data":[{"level_id":1,"data":{"letters":["\u00c9"],"board":[["\u00c9","\ud83d\ude00"]]}}]})");
  store.Script("PUT", Reply(204, "No Content"));
  store.Script("PUT", Reply(200, "OK", "kept"));
  store.Script("PUT", Reply(400, "Bad Request", "{\"error\":\"rows\"}"));
  EXPECT_TRUE(writer.SaveLevels()) << writer.ErrorMessage();
  EXPECT_FALSE(writer.SaveLevels());
  EXPECT_EQ(writer.ErrorMessage(), "StatusCode: OK\nResponse: kept");
  EXPECT_FALSE(writer.SaveLevels());
  EXPECT_EQ(
      writer.ErrorMessage(),
      "Message: The remote server returned an error: (400) Bad Request.\nResponse: {\"error\":\"rows\"}");
  const auto requests = backend.Log();
  ASSERT_EQ(requests.size(), 3u);
  const std::string body(requests[0].body.begin(), requests[0].body.end());
  EXPECT_EQ(body, LevelEditor::WriteLevelTable(*writer.SectionData));
  EXPECT_NE(body.find(R"(["\u00C9","\uD83D\uDE00"])"), std::string::npos) << body;
  EXPECT_EQ(requests[0].Header("Content-Length"), std::to_string(body.size()));
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json;charset=UTF-8");
}

TEST_F(LocalStore, TheStoreKeepsOneFilePerBranchFileAndSection) {
  store.SeedLevels("gy", "master", "language_english_v2", "levels",
                   R"({"2":{"level_id":2,"data":{"letters":["B"],"board":[["B"]]}},"1":{"level_id":1}})");
  ASSERT_EQ(Download(), 1);
  ASSERT_TRUE(writer.Result()) << writer.ErrorMessage();
  Load(*writer.Result());
  ASSERT_EQ(writer.SectionData->data.size(), 2u);
  EXPECT_EQ(writer.SectionData->data[1].level_id, 2);
  ASSERT_TRUE(writer.UpdateLevel(1, {{"C", "A", "T"}, {{"C", "A", "T"}}}));
  ASSERT_TRUE(writer.SaveLevels()) << writer.ErrorMessage();
  std::ifstream file(store.SectionFile("gy", "master", "language_english_v2", "levels"));
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), LevelEditor::WriteLevelTable(*writer.SectionData));

  // No token, a token of another shape, a name that would leave the folder.
  writer.SetToken("");
  EXPECT_FALSE(writer.SaveLevels());
  EXPECT_NE(writer.ErrorMessage().find("(401) Unauthorized"), std::string::npos);
  writer.SetToken(kToken);
  writer.Branch = "%2E%2E";
  EXPECT_FALSE(writer.SaveLevels());
  EXPECT_NE(writer.ErrorMessage().find("(400) Bad Request"), std::string::npos) << writer.ErrorMessage();
  EXPECT_FALSE(fs::exists(folder / "gy" / "language_english_v2"));
}

}  // namespace
