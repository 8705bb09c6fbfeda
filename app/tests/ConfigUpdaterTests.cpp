/*
 * Runs the configuration updater against canned web answers and compares the files it leaves
 * behind, byte for byte, with what those answers should give. A fixture sets up good answers for a
 * whole run, a log that keeps its lines and a temporary folder with an older game.json in it. A
 * test replaces the answer at one address, runs the updater, then looks at the folder, the
 * reported paths, the requests or the exception's text. The command line is driven through its
 * exit codes and its two output streams. The round trip uses a local HTTP server in place of the
 * canned answers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/tools/config-updater/ConfigUpdaterCommand.hpp"
#include "app/tools/config-updater/LocalConfigUpdater.hpp"
#include "framework/base/Log.hpp"
#include "framework/network/tests/backend/ConfigEnvironmentRoute.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/PartialConfigRoute.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequest.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace fs = std::filesystem;
using QPBuildUtils::LocalConfigUpdater;

namespace {

// Must equal the address the updater builds from BaseUrl and Project in Settings(), since the
// canned answers are registered by full address.
constexpr const char* kEnv = "https://cfg.test/products/gy/envs/dyndev01/download";
// A request adds the content id and then "&nodes[levels]=0", with one tab to a request. The 0
// stands where a caller that holds a copy sends that copy's hash.
constexpr const char* kLevels = "https://dev.test/api/v3/0/0/query/partial_config?session_id=0&id=";

// Binary mode keeps line endings as they are on disk, so comparisons are exact. A file that cannot
// be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file under the folder, relative, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& root) {
  // Keyed by relative path, so two snapshots are equal only when the same files hold the same
  // bytes. Empty folders do not show up in it.
  std::map<std::string, std::string> files;
  // The recursive iterator throws on a folder that does not exist, so that case gives an empty
  // map.
  if (!fs::exists(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = ReadFile(entry.path());
  return files;
}

// Messages, warnings, errors and exceptions share one list without their level, so the size of the
// list counts whatever was logged.
class LogLines : public Lanternfold::Base::Log::ILogger {
 public:
  std::vector<std::string> lines;
  void Log(std::string_view m, const Engyn::Object*) override { lines.emplace_back(m); }
  void LogWarning(std::string_view m, const Engyn::Object*) override { lines.emplace_back(m); }
  void LogError(std::string_view m, const Engyn::Object*) override { lines.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { lines.emplace_back(e.what()); }
};

// Two builds of 1.0.0 (the first wins), one document named but not published, a language without
// level content; each tab's content answers with its own hash.
const std::string kEnvironment = R"({
  "builds": {"versions": [
    {"version": "0.9", "login_config_documents": ["other"], "initial_state": {"old": true}},
    {"version": "1.0.0", "login_config_documents": ["languages", "missing", "globals"], "initial_state": {"gold": 5}},
    {"version": "1.0.0", "login_config_documents": ["other"], "initial_state": {}}]},
  "globals": {"globals": [{"key": "music", "value": 1}]},
  "languages": {"languages": [{"id": "en", "config": "en"}, {"id": "fr", "config": ""}, {"id": "es", "config": "es_v2"}]},
  "other": {"x": 1}
})";

// Wraps the content as the server does, hash and content each under the tab's name: "levels" gives
// the hash "h-levels". The daily puzzles are a list and the other tabs an object, so both shapes
// pass through the updater.
std::string TabAnswer(const std::string& tab) {
  const std::string content = tab == "daily_puzzles" ? "[{\"day\":1}]" : "{\"1\":{\"level_id\":1}}";
  return "{\"hashes\":{\"" + tab + "\":\"h-" + tab + "\"},\"content\":{\"" + tab + "\":" + content + "}}";
}

// The order of the members matters: scoped is initialised from transport, so transport has to be
// declared before it.
struct Fixture {
  std::shared_ptr<Engyn::FakeWebTransport> transport = std::make_shared<Engyn::FakeWebTransport>();
  Engyn::ScopedWebTransport scoped{transport};
  Engyn::Testing::TempFolder folder{"config-updater"};
  std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
  std::vector<std::string> files;

  Fixture() {
    Lanternfold::Base::Log::SetLogger(log);
    // Registering an address again replaces its answer. The tests rely on this to spoil one step
    // and keep the others good.
    transport->On(kEnv, Engyn::FakeWebResponse{200, {}, kEnvironment});
    // Two ids with three tabs give six answers. "fr" has an empty config, so no request is
    // expected for it.
    for (const std::string id : {"en", "es_v2"})
      for (const std::string tab : {"levels", "daily_puzzles", "multiplayer"})
        transport->On(kLevels + id + "&nodes[" + tab + "]=0",
                      Engyn::FakeWebResponse{200, {}, TabAnswer(tab)});
    // What the folder held before: a failed run leaves it so.
    fs::create_directories(folder / "Resources");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // run starts. A successful run overwrites this very file, which makes it a good witness for a
    // failed one.
    std::ofstream(folder / "Resources" / "game.json") << "{\"old\":1}";
  }
  // The logger is global, so it is taken out here and does not carry over into the next test.
  ~Fixture() { Lanternfold::Base::Log::SetLogger(nullptr); }

  LocalConfigUpdater::Settings Settings() {
    LocalConfigUpdater::Settings s;
    s.BaseUrl = "https://cfg.test";
    s.LevelsBaseUrl = "https://dev.test";
    s.Project = "gy";
    s.DataPath = folder.Path().string();
    s.AppVersion = "1.0.0";
    // Keeps the paths in the order they are reported, relative to the folder so that they can be
    // compared. The callback captures this, so the settings must not outlive the fixture.
    s.OnFile = [this](const std::string& path) {
      files.push_back(fs::relative(path, folder.Path()).string());
    };
    return s;
  }
  // Gives the exception's text, or an empty string when the run succeeds, so a case that wrongly
  // succeeds fails its comparison with the expected text.
  std::string Failure() {
    try {
      LocalConfigUpdater::UpdateConfig(Settings());
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
};

}  // namespace

TEST(ConfigUpdater, WritesTheFirstMatchingBuildAndEachLanguagesTabsInOrder) {
  Fixture f;
  LocalConfigUpdater::UpdateConfig(f.Settings());
  // Two general files, then a hash and a data file for each tab: 2 + 2 languages x 3 tabs x 2
  // files = 14.
  const std::vector<std::string> order = {"Resources/config_version.json",
                                          "Resources/game.json",
                                          "Resources/en_levels_bundle_hash.txt",
                                          "Resources/en_levels_bundle_data.json",
                                          "Resources/en_daily_puzzles_bundle_hash.txt",
                                          "Resources/en_daily_puzzles_bundle_data.json",
                                          "Resources/en_multiplayer_bundle_hash.txt",
                                          "Resources/en_multiplayer_bundle_data.json",
                                          "Resources/es_v2_levels_bundle_hash.txt",
                                          "Resources/es_v2_levels_bundle_data.json",
                                          "Resources/es_v2_daily_puzzles_bundle_hash.txt",
                                          "Resources/es_v2_daily_puzzles_bundle_data.json",
                                          "Resources/es_v2_multiplayer_bundle_hash.txt",
                                          "Resources/es_v2_multiplayer_bundle_data.json"};
  EXPECT_EQ(f.files, order);
  const auto tree = Tree(f.folder.Path());
  EXPECT_EQ(tree.size(), order.size());  // no staging folder left, nothing for "fr"
  EXPECT_EQ(tree.at("Resources/config_version.json"), "{\"config_version\":0}");
  // The documents follow the order of login_config_documents, and "missing", which has no body, is
  // left out. The 5 gold proves that the first 1.0.0 build was taken, because the second has an
  // empty initial state.
  EXPECT_EQ(tree.at("Resources/game.json"),
            "{\"config\":{\"languages\":{\"languages\":[{\"id\":\"en\",\"config\":\"en\"},{\"id\":\"fr\","
            "\"config\":"
            "\"\"},{\"id\":\"es\",\"config\":\"es_v2\"}]},\"globals\":{\"globals\":[{\"key\":\"music\","
            "\"value\":1}]}},"
            "\"user\":{\"gold\":5}}");
  // The hash is written bare, without quotes or a line end, so the file's text can go straight
  // into a request.
  EXPECT_EQ(tree.at("Resources/en_daily_puzzles_bundle_hash.txt"), "h-daily_puzzles");
  EXPECT_EQ(tree.at("Resources/en_daily_puzzles_bundle_data.json"), "[{\"day\":1}]");
  EXPECT_EQ(tree.at("Resources/es_v2_levels_bundle_data.json"), "{\"1\":{\"level_id\":1}}");

  const auto sent = f.transport->Requests();
  // One environment download and 2 x 3 tab requests.
  ASSERT_EQ(sent.size(), 7u);
  EXPECT_EQ(sent[0].url, kEnv);
  EXPECT_TRUE(sent[0].headers.empty() || sent[0].headers.size() < 3);
  EXPECT_EQ(sent[1].url, std::string(kLevels) + "en&nodes[levels]=0");
  EXPECT_EQ(sent[2].url, std::string(kLevels) + "en&nodes[daily_puzzles]=0");
  EXPECT_EQ(sent[3].url, std::string(kLevels) + "en&nodes[multiplayer]=0");

  // A version global is written as the game reads it.
  Fixture versioned;
  // This build names no languages document, so the run needs no level content.
  versioned.transport->On(kEnv, Engyn::FakeWebResponse{200, {}, R"({"builds":{"versions":[{"version":"1.0.0",
      "login_config_documents":["globals"],"initial_state":{}}]},
      "globals":{"globals":[{"key":"config_version","value":42}]}})"});
  LocalConfigUpdater::UpdateConfig(versioned.Settings());
  EXPECT_EQ(ReadFile(versioned.folder / "Resources" / "config_version.json"), "{\"config_version\":42}");
}

TEST(ConfigUpdater, AFailureLeavesTheFolderAsItWas) {
  struct Case {
    const char* what;
    std::string url;
    Engyn::FakeWebResponse answer;
    std::string failure;
  };
  const std::string envUrl = kEnv;
  const auto env = [](std::string body) { return Engyn::FakeWebResponse{200, {}, std::move(body)}; };
  // Each row spoils one address and leaves the rest of the fixture's answers good, so the run gets
  // as far as that step. The refused long id has 33 characters.
  const std::vector<Case> cases = {
      {"status", envUrl, Engyn::FakeWebResponse{404, {}, "{\"session_id\":\"abc\"}"},
       "Could not download the JSONs from config manager"},
      {"network", envUrl, Engyn::FakeWebResponse{0, {}, "", 0, "Cannot connect"}, "Cannot connect"},
      {"not json", envUrl, env("<html>"), "Error reading data: '<html>"},
      {"not an object", envUrl, env("[1]"), "The configuration download is not a JSON object"},
      {"no builds", envUrl, env("{\"globals\":{}}"), "The configuration download has no \"builds\" object"},
      {"no versions", envUrl, env("{\"builds\":{\"versions\":3}}"),
       "The configuration download has no \"versions\" list in \"builds\""},
      {"no version", envUrl, env("{\"builds\":{\"versions\":[{\"version\":\"2.0\"}]}}"),
       "Config Version 1.0.0 NOT FOUND"},
      {"bad id", envUrl,
       env(R"({"builds":{"versions":[{"version":"1.0.0","login_config_documents":["languages"]}]},
               "languages":{"languages":[{"id":"en","config":"en"},{"id":"xx","config":"../../etc"}]}})"),
       "The level-content id of language xx is not a plain name: ../../etc"},
      {"long id", envUrl,
       env(R"({"builds":{"versions":[{"version":"1.0.0","login_config_documents":["languages"]}]},
               "languages":{"languages":[{"id":"en","config":"abcdefghijklmnopqrstuvwxyz0123456"}]}})"),
       "The level-content id of language en is not a plain name: abcdefghijklmnopqrstuvwxyz0123456"},
      // Two level files are written, then the next tab fails.
      {"after two files", std::string(kLevels) + "en&nodes[daily_puzzles]=0",
       Engyn::FakeWebResponse{500, {}, "{}"}, "Could not download the JSONs from config manager"},
      {"missing tab", std::string(kLevels) + "es_v2&nodes[multiplayer]=0",
       env("{\"hashes\":{},\"content\":{\"levels\":{}}}"),
       "The level content of es_v2 has no tab multiplayer"},
      {"tab not an object", std::string(kLevels) + "en&nodes[levels]=0", env("\"x\""),
       "The level content of en is not a JSON object"},
  };
  // A new fixture for each row keeps one row's bad answer and files away from the next.
  for (const auto& c : cases) {
    Fixture f;
    const auto before = Tree(f.folder.Path());
    f.transport->On(c.url, c.answer);
    EXPECT_EQ(f.Failure(), c.failure) << c.what;
    EXPECT_EQ(Tree(f.folder.Path()), before) << c.what;
    // Only Resources may remain at the top. This count also catches an empty staging folder, which
    // Tree does not see.
    EXPECT_EQ(std::distance(fs::directory_iterator(f.folder.Path()), fs::directory_iterator()), 1) << c.what;
    // No path is reported for a run that fails, even when it fails after some level files were
    // written.
    EXPECT_TRUE(f.files.empty()) << c.what;
  }

  // The status line: the status's name and the body's start, secrets masked.
  Fixture logged;
  // The body is not valid JSON, so the masking has to work on text that does not parse. Its 300
  // x's alone exceed the 260 characters allowed below, which proves the cut.
  logged.transport->On(
      kEnv, Engyn::FakeWebResponse{404, {}, "{\"session_id\":\"abc\"," + std::string(300, 'x') + "}"});
  logged.Failure();
  ASSERT_EQ(logged.log->lines.size(), 1u);
  const std::string& line = logged.log->lines[0];
  // rfind with position 0 matches only at the start, so this is a prefix test.
  EXPECT_EQ(line.rfind("Download of config FAILED! error [NotFound:{\"session_id\":\"***\",xxx", 0), 0u)
      << line;
  EXPECT_EQ(line.find("abc"), std::string::npos);
  EXPECT_LT(line.size(), 260u);
}

TEST(ConfigUpdater, CommandLine) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string errStart;
  };
  const std::string usage = "Usage: config-updater [update] --base URL";
  // Both --base and --out are needed, and the word update may be left out. An unknown command gets
  // its own message before the usage.
  const std::vector<Case> cases = {
      {{}, 2, usage},
      {{"--out", "x"}, 2, usage},
      {{"--base", "https://cfg.test"}, 2, usage},
      {{"update", "--project="}, 2, usage},
      {{"pull"}, 2, "config-updater: Could not find any valid command\n" + usage},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    // The label avoids args[0] for the row without arguments, where reading it would be undefined.
    EXPECT_EQ(RunConfigUpdater(c.args, "1.0.0", out, err), c.code) << (c.args.empty() ? "" : c.args[0]);
    EXPECT_EQ(err.str().rfind(c.errStart, 0), 0u) << err.str();
  }
  std::ostringstream out, err;
  EXPECT_EQ(RunConfigUpdater({"help"}, "1.0.0", out, err), 0);
  EXPECT_NE(out.str().find("\nupdate: downloads the configuration"), std::string::npos) << out.str();

  // An unknown option is ignored; a failure exits 1 with its text.
  Fixture f;
  // An empty versions list passes the checks on shape, so the failure comes from the search for
  // the version.
  f.transport->On(kEnv, Engyn::FakeWebResponse{200, {}, "{\"builds\":{\"versions\":[]}}"});
  std::ostringstream out2, err2;
  // No --project is given, yet the answer at kEnv is reached, so the project defaults to "gy".
  EXPECT_EQ(
      RunConfigUpdater({"--base", "https://cfg.test", "--colour=red", "--out", f.folder.Path().string()},
                       "1.0.0", out2, err2),
      1);
  EXPECT_EQ(err2.str(), "config-updater: Config Version 1.0.0 NOT FOUND\n");
}

// The local back end serves the shipped configuration and level content; the updater run against it
// writes the committed content/Resources files byte for byte.
TEST(ConfigUpdater, ARoundTripOverTheLocalBackEndGivesTheShippedFiles) {
  const fs::path source = MG_SOURCE_DIR;
  Lanternfold::Network::Testing::LocalBackend backend;
  // The version served here must match the one passed to RunConfigUpdater, or no build would be
  // found.
  Lanternfold::Network::Testing::ConfigEnvironmentRoute environment(
      backend, source / "content" / "Resources" / "game.json", "1.0.0");
  Lanternfold::Network::Testing::PartialConfigRoute levels(backend, source / "content" / "Resources");
  Engyn::Testing::TempFolder folder("config-updater-round-trip");
  std::ostringstream out, err;
  const std::string base = "http://127.0.0.1:" + std::to_string(backend.Port());
  ASSERT_EQ(RunConfigUpdater({"--base", base, "--out", folder.Path().string()}, "1.0.0", out, err), 0)
      << err.str();
  const auto written = Tree(folder.Path());
  // Two general files and three tabs with two files each for the one language with level content.
  // Stopping here also keeps the loop below from passing on an empty folder.
  ASSERT_EQ(written.size(), 8u) << out.str();
  for (const auto& [relative, bytes] : written)
    EXPECT_TRUE(bytes == ReadFile(source / "content" / relative)) << relative;
  EXPECT_NE(out.str().find("Resources/en_multiplayer_bundle_data.json\n"), std::string::npos) << out.str();

  // The game asks with its copy's hash: that tab is left out, so its copy stays.
  const std::string hash = ReadFile(source / "content" / "Resources" / "en_levels_bundle_hash.txt");
  // The levels tab is asked for with the current hash and the multiplayer tab with 0, so one
  // answer shows both outcomes.
  auto asked = Engyn::WebRequest::Get(
      base + "/api/v3/0/0/query/partial_config?session_id=0&id=en&nodes[levels]=" + hash +
      "&nodes[multiplayer]=0");
  asked->SendAndWait(10);
  EXPECT_EQ(asked->ResponseCode(), 200);
  // The whole text is searched, so the tab must be absent from the hashes as well as from the
  // content.
  EXPECT_EQ(asked->Text().find("\"levels\""), std::string::npos);
  EXPECT_NE(asked->Text().find("\"multiplayer\""), std::string::npos);
}
