/*
 * Drives the asset bundle manager through whole runs against a fake web server, temporary folders
 * and a cache of its own, and checks what it fetches, loads, caches and reports. A typical test
 * fills the local and remote catalogues, ships or serves small bundles holding one text, asks for
 * a bundle, then steps frames and reads the text back. The text tells which source won. The
 * catalogue, loaded bundles, errors and cache are reached through static calls, so the fixture
 * clears them before and after each of its tests. Catalogues have to be read before a load,
 * because the load picks its source from them. The later tests cover single operations, scenes,
 * platform names, printed forms and the set-up from real files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundle.hpp"
#include "framework/asset-bundles/AssetBundleDownloadOperation.hpp"
#include "framework/asset-bundles/AssetBundleLoadLevelOperation.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/Utility.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/utils/UpdateCoroutineRunner.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/BundleCache.hpp"
#include "platform/engyn/assets/BundlePack.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Lanternfold::AssetBundlesClient;
using Lanternfold::Utils::UpdateCoroutineRunner;

// Base address after a Production setup on the desktop. A download adds the version and then the
// name, so version 4 of cats is expected at kBase + "/4/cats".
constexpr const char* kBase = "http://127.0.0.1:8787/basegame/ios";

// Keeps log lines by level so that tests can count them. Exceptions go in with the errors, so a
// check that Errors is empty also rules out a logged exception.
class Lines : public Lanternfold::Base::Log::ILogger {
 public:
  void Log(std::string_view m, const Engyn::Object*) override { Infos.emplace_back(m); }
  void LogWarning(std::string_view m, const Engyn::Object*) override { Warnings.emplace_back(m); }
  void LogError(std::string_view m, const Engyn::Object*) override { Errors.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { Errors.emplace_back(e.what()); }
  std::vector<std::string> Infos, Warnings, Errors;
};

// Builds a downloadable bundle with the single file words.bytes, the same file Ship writes, so
// Text reads a served and a shipped bundle alike.
std::string Pack(const std::string& text) {
  std::vector<uint8_t> bytes = Engyn::BundlePack::Write({{"words.bytes", {text.begin(), text.end()}}});
  return {bytes.begin(), bytes.end()};
}

// An engine of its own (the bundle state is the engine's), shipped bundles in a temporary
// folder, downloads through a fake server and a cache of the test's own.
class BundleCatalogueTest : public ::testing::Test {
 protected:
  // The catalogue, the loaded bundles and the cache are the process's: each test starts and ends
  // without them.
  BundleCatalogueTest() {
    // The manager is new but the state behind its static calls may not be, so what an earlier test
    // left is dropped before anything is configured.
    manager->Dispose();
    Lanternfold::Base::Log::SetLogger(log);
    manager->SetBundlesFolder(shipped.Path().string());
    manager->SetCoroutineRunner(runner);
    manager->Setup(Lanternfold::Network::EnvironmentType::Production);
    // Comes after Setup, which installs a cache of its own under the persistent folder; set
    // earlier, this one would be replaced.
    AssetBundleManager::SetBundleCache(std::make_shared<Engyn::BundleCache>(persistent / "bundles"));
  }
  ~BundleCatalogueTest() override {
    // Runs while the fake server and the temporary folders still exist, since members are
    // destroyed after this body.
    manager->Dispose();
    AssetBundleManager::SetBundleCache(nullptr);
    Lanternfold::Base::Log::SetLogger(nullptr);
  }

  // Writes a shipped bundle as a plain folder with one loose file. Tests that mix sources pass a
  // different text here and to Pack.
  void Ship(const std::string& bundle, const std::string& text = "shipped") {
    std::filesystem::create_directories(shipped / bundle);
    std::ofstream(shipped / bundle / "words.bytes", std::ios::binary) << text;
  }
  // A failed ASSERT leaves just this helper, not the test that called it, so the test runs on and
  // its later checks may fail too.
  void Local(const char* json) { ASSERT_TRUE(AssetBundleManager::ReadLocalCatalogue(json)); }
  // Takes the bare JSON array of entries and wraps it in the nested objects Init looks through:
  // config, then bundle_data twice.
  void Remote(const std::string& list) {
    manager->Init(Lanternfold::Attributes::JsonAttrParser().ParseString(
        R"({"config": {"bundle_data": {"bundle_data": )" + list + "}}}"));
  }
  // One frame: the server answers, then the operations step.
  void Frame() {
    // Polling first lets an answer without delay be seen by the same frame's Update, so a bundle
    // requested before the call can be loaded when one Frame returns.
    web->Poll();
    manager->Update();
  }
  // Addresses in the order they were requested. The list belongs to the fake server, so disposing
  // of the manager does not empty it.
  std::vector<std::string> Urls() const {
    std::vector<std::string> urls;
    for (const auto& r : web->Requests()) urls.push_back(r.url);
    return urls;
  }
  std::vector<std::string> Dependencies(const char* name) const {
    auto entry = AssetBundleManager::GetAssetBundleParsedData(name);
    // The marker keeps a missing entry apart from an entry that has no dependencies, which gives
    // an empty list.
    return entry ? entry->Dependencies : std::vector<std::string>{"(no entry)"};
  }
  // Returns the reason as text instead of failing, so a mismatch in EXPECT_EQ prints why. A bundle
  // still waiting for a dependency has no error yet and reads "(none: )".
  std::string Text(const char* bundle) {
    std::string error;
    auto loaded = AssetBundleManager::GetLoadedAssetBundle(bundle, error);
    if (!loaded) return "(none: " + error + ")";
    auto text = loaded->LoadAsset<Engyn::TextAsset>("words");
    return text ? std::string(text->Text()) : "(no asset)";
  }

  // Members are built from the top down and destroyed from the bottom up: the engine comes first
  // and outlives the manager, and web has to exist before scopedWeb installs it.
  Engyn::HeadlessHost host;
  std::shared_ptr<Lines> log = std::make_shared<Lines>();
  std::shared_ptr<Engyn::FakeWebTransport> web = std::make_shared<Engyn::FakeWebTransport>();
  Engyn::ScopedWebTransport scopedWeb{web};
  Engyn::Testing::TempFolder shipped{"shipped"};
  Engyn::Testing::TempFolder persistent{"persistent"};
  std::shared_ptr<UpdateCoroutineRunner> runner = std::make_shared<UpdateCoroutineRunner>();
  std::shared_ptr<AssetBundleManager> manager = std::make_shared<AssetBundleManager>();
};

// The shipped version is 3 throughout. A remote 4 wins, as a number or as the string "4"; 3 is a
// tie and the shipped entry stays; 2, 0 and -5 lose. "four" is no number and "99999999999" does
// not fit in 32 bits, so both leave version 3 in place.
TEST_F(BundleCatalogueTest, TheRemoteEntryWinsOnlyWithAHigherPositiveVersion) {
  struct Case {
    const char* remote;
    int32_t version;
    bool downloaded;
  };
  const Case cases[] = {
      {R"([{"name": "cats", "version": 4}])", 4, true},
      {R"([{"name": "cats", "version": "4"}])", 4, true},
      {R"([{"name": "cats", "version": 3}])", 3, false},
      {R"([{"name": "cats", "version": 2}])", 3, false},
      {R"([{"name": "cats", "version": 0}])", 3, false},
      {R"([{"name": "cats", "version": "four"}])", 3, false},
      {R"([{"name": "cats", "version": "99999999999"}])", 3, false},
      {R"([{"name": "cats", "version": -5}])", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    // Without this the 4 won by an early case would still be in the catalogue for the next one,
    // and the expected 3 could not come back.
    manager->Dispose();
    Local(R"({"local_bundle_data": [{"name": "cats", "version": 3}]})");
    Remote(c.remote);
    auto entry = AssetBundleManager::GetAssetBundleParsedData("cats");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Version, c.version);
    EXPECT_EQ(entry->RemoteIsNewest, c.downloaded);
  }
  // The winner is fetched from its versioned address.
  manager->LoadAssetBundle("cats");
  // The last case left version 3 from the shipped list as the winner, so the load just above sends
  // no web request and the address list is still empty here.
  manager->Dispose();
  Local(R"({"local_bundle_data": [{"name": "cats", "version": 3}]})");
  Remote(R"([{"name": "cats", "version": 4}, {"name": "dogs", "version": 1}])");
  manager->LoadAssetBundle("cats");
  manager->LoadAssetBundle("dogs");
  EXPECT_EQ(Urls(),
            (std::vector<std::string>{std::string(kBase) + "/4/cats", std::string(kBase) + "/1/dogs"}));
  EXPECT_TRUE(AssetBundleManager::GetAssetBundleParsedData("dogs")->RemoteIsNewest) << "a new name is added";
}

// Names and versions from the server become URL parts and folders: what could leave them is
// skipped with a warning; a name twice fails the whole list.
TEST_F(BundleCatalogueTest, WhatTheCatalogueLeavesOut) {
  Local(R"({"local_bundle_data": [{"name": "cats", "version": 3}]})");
  // Slashes, spaces, a bare ".." and an empty name are refused, while dots and dashes inside a
  // name are fine, as "ok.v2-x" shows. One bad entry does not stop the good ones in the same list.
  Remote(R"([{"name": "../cats", "version": 9}, {"name": "a b", "version": 9}, {"name": "..", "version": 9},
             {"name": "ok.v2-x", "version": 9}, {"name": "", "version": 9}])");
  EXPECT_FALSE(AssetBundleManager::GetAssetBundleParsedData("../cats"));
  EXPECT_FALSE(AssetBundleManager::GetAssetBundleParsedData("a b"));
  EXPECT_FALSE(AssetBundleManager::GetAssetBundleParsedData(".."));
  EXPECT_TRUE(AssetBundleManager::GetAssetBundleParsedData("ok.v2-x"));
  EXPECT_TRUE(log->Errors.empty()) << "skipped with a warning";

  // Neither 8 nor 9 is taken, although either would beat 3: the whole list is refused, with one
  // error logged.
  Remote(R"([{"name": "cats", "version": 8}, {"name": "cats", "version": 9}])");
  EXPECT_EQ(manager->GetBundleVersion("cats"), 3) << "a list naming a bundle twice is not read";
  EXPECT_EQ(log->Errors.size(), 1u);
  // Text that does not parse and JSON without local_bundle_data both return false, and the
  // catalogue read before stays as it was.
  EXPECT_FALSE(AssetBundleManager::ReadLocalCatalogue("{not json"));
  EXPECT_FALSE(AssetBundleManager::ReadLocalCatalogue(R"({"bundles": []})"));
  EXPECT_EQ(manager->GetBundleVersion("cats"), 3);
}

TEST_F(BundleCatalogueTest, DependenciesAreExpandedAndACycleEnds) {
  Local(R"({"local_bundle_data": [
      {"name": "a", "version": 1, "dependencies": ["b", "unknown"]},
      {"name": "b", "version": 1, "dependencies": ["c"]},
      {"name": "c", "version": 1},
      {"name": "x", "version": 1, "dependencies": ["y"]},
      {"name": "y", "version": 1, "dependencies": ["x", "y"]}]})");
  // "a" names b itself and gets c through b. "unknown" has no entry in the catalogue and is left
  // out.
  EXPECT_EQ(Dependencies("a"), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(Dependencies("b"), (std::vector<std::string>{"c"}));
  EXPECT_EQ(Dependencies("x"), (std::vector<std::string>{"y"}));
  // "y" lists x and itself. Its own name is dropped, and following x back to y adds nothing, so
  // the expansion ends.
  EXPECT_EQ(Dependencies("y"), (std::vector<std::string>{"x"}));
  for (const char* name : {"a", "b", "c", "x", "y"}) Ship(name, name);
  manager->LoadAssetBundle("x");
  EXPECT_EQ(AssetBundleManager::NumberOfInProgressOperations(), 2u) << "each bundle of the cycle once";
  Frame();
  EXPECT_EQ(Text("x"), "x");
  EXPECT_EQ(AssetBundleManager::GetLoadedBundle("y")->ReferencedCount, 1);
}

// A diamond: top needs left and right, both need base. Each bundle is fetched and loaded once,
// the dependencies in the catalogue's order, each before what needs it is ready.
TEST_F(BundleCatalogueTest, ADiamondOfDependenciesLoadsEachBundleOnceInOrder) {
  Local(R"({"local_bundle_data": [
      {"name": "top", "version": 1, "dependencies": ["left", "right"]},
      {"name": "left", "version": 1, "dependencies": ["base"]},
      {"name": "right", "version": 1, "dependencies": ["base"]},
      {"name": "base", "version": 1}]})");
  // Version 2 beats the shipped 1 for all four, so they all come from the server and the address
  // list shows the full order.
  Remote(R"([{"name": "top", "version": 2, "dependencies": ["left", "right"]},
             {"name": "left", "version": 2, "dependencies": ["base"]},
             {"name": "right", "version": 2, "dependencies": ["base"]}, {"name": "base", "version": 2}])");
  // Dependencies are expanded depth first: left, then what left needs, then right. The base that
  // right needs is in the list already and is not added again.
  EXPECT_EQ(Dependencies("top"), (std::vector<std::string>{"left", "base", "right"}));
  for (const char* name : {"top", "left", "right", "base"})
    web->On(std::string(kBase) + "/2/" + name, Engyn::FakeWebResponse{.body = Pack(name)});
  manager->LoadAssetBundle("top");
  EXPECT_EQ(AssetBundleManager::NumberOfInProgressOperations(), 4u) << "one operation per bundle";
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(Urls(),
            (std::vector<std::string>{std::string(kBase) + "/2/top", std::string(kBase) + "/2/left",
                                      std::string(kBase) + "/2/base", std::string(kBase) + "/2/right"}));
  EXPECT_EQ(Text("top"), "top");
  for (const char* name : {"left", "right", "base"}) {
    ASSERT_TRUE(AssetBundleManager::GetLoadedBundle(name)) << name;
    // Both left and right need base, yet its count is 1: loading top takes one reference on each
    // name in its expanded list.
    EXPECT_EQ(AssetBundleManager::GetLoadedBundle(name)->ReferencedCount, 1) << name << " loaded once";
    EXPECT_EQ(Text(name), name);
  }
  EXPECT_EQ(AssetBundleManager::NumberOfInProgressOperations(), 0u);
}

// A is ready only once A, B and C are all loaded; C comes from the server a frame later.
TEST_F(BundleCatalogueTest, ABundleIsReadyWithAllItsDependencies) {
  Local(R"({"local_bundle_data": [
      {"name": "a", "version": 1, "dependencies": ["b"]},
      {"name": "b", "version": 1, "dependencies": ["c"]}, {"name": "c", "version": 1}]})");
  // Only c has a higher remote version, so a and b load from the shipped folder while c has to be
  // downloaded.
  Remote(R"([{"name": "c", "version": 2}])");
  Ship("a", "from a");
  Ship("b");
  web->On(std::string(kBase) + "/2/c", Engyn::FakeWebResponse{.body = Pack("from c"), .delayFrames = 1});
  manager->LoadAssetBundle("a");
  EXPECT_EQ(AssetBundleManager::NumberOfInProgressOperations(), 3u);
  std::string error;
  Frame();
  // GetLoadedBundle looks at the bundle alone and finds a; GetLoadedAssetBundle also wants its
  // dependencies and returns null until c is in.
  EXPECT_TRUE(AssetBundleManager::GetLoadedBundle("a"));
  EXPECT_FALSE(AssetBundleManager::GetLoadedAssetBundle("a", error)) << "c is still on its way";
  // Null with an empty error means "not yet"; null with a text means the load failed. Callers that
  // wait need both to tell the two apart.
  EXPECT_EQ(error, "");
  Frame();
  Frame();
  EXPECT_EQ(Text("a"), "from a");
  EXPECT_EQ(Text("c"), "from c");
  EXPECT_EQ(AssetBundleManager::NumberOfInProgressOperations(), 0u);
}

TEST_F(BundleCatalogueTest, ReferenceCountsAndUnloadKeepLoadedAssets) {
  Local(
      R"({"local_bundle_data": [{"name": "a", "version": 1, "dependencies": ["b"]}, {"name": "b", "version": 1}]})");
  Ship("a");
  Ship("b");
  manager->LoadAssetBundle("a");
  Frame();
  // Asking for a loaded bundle again raises its own count from 1 to 2 and does not touch b. Loads
  // and unloads of a have to be paired.
  manager->LoadAssetBundle("a");
  auto a = AssetBundleManager::GetLoadedBundle("a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->ReferencedCount, 2);
  EXPECT_EQ(AssetBundleManager::GetLoadedBundle("b")->ReferencedCount, 1)
      << "a loaded bundle leaves its dependencies";
  int unloads = 0;
  a->unload += Engyn::Action<>::Keyed("count", [&unloads] { ++unloads; });
  std::string error;
  Engyn::Ref<Engyn::TextAsset> asset =
      AssetBundleManager::GetLoadedAssetBundle("a", error)->LoadAsset<Engyn::TextAsset>("words");
  ASSERT_TRUE(asset);
  // The first unload takes the count from 2 to 1, so nothing is released and the unload event does
  // not fire. The second takes it to 0, fires the event once and removes the bundle.
  AssetBundleManager::UnloadAssetBundle("a");
  EXPECT_EQ(unloads, 0);
  EXPECT_TRUE(AssetBundleManager::GetLoadedBundle("a"));
  AssetBundleManager::UnloadAssetBundle("a");
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(AssetBundleManager::GetLoadedBundle("a"));
  EXPECT_TRUE(AssetBundleManager::GetLoadedBundle("b")) << "its dependencies stay";
  EXPECT_TRUE(asset) << "what was loaded from it lives on";
  EXPECT_EQ(std::string(asset->Text()), "shipped");
  // Unloading a name that is no longer loaded does nothing: the event is not raised a second time.
  AssetBundleManager::UnloadAssetBundle("a");
  EXPECT_EQ(unloads, 1);
}

// A failed bundle keeps its first error, for itself and for what depends on it, and is not
// fetched again.
TEST_F(BundleCatalogueTest, TheFirstErrorIsKept) {
  // No cats bundle is shipped here, so the failed download has nothing to fall back on and becomes
  // the bundle's error.
  Remote(R"([{"name": "a", "version": 1, "dependencies": ["cats"]}, {"name": "cats", "version": 5}])");
  web->On(std::string(kBase) + "/5/cats", Engyn::FakeWebResponse{.responseCode = 404});
  web->On(std::string(kBase) + "/1/a", Engyn::FakeWebResponse{.body = Pack("a")});
  manager->LoadAssetBundle("a");
  Frame();
  Frame();
  const std::string first =
      "Failed downloading bundle cats from " + std::string(kBase) + "/5/cats: HTTP/1.1 404";
  std::string error;
  EXPECT_FALSE(AssetBundleManager::GetLoadedAssetBundle("cats", error));
  EXPECT_EQ(error, first);
  // The download of a itself succeeds; the error it reports is the one of cats, which it needs.
  EXPECT_FALSE(AssetBundleManager::GetLoadedAssetBundle("a", error));
  EXPECT_EQ(error, first);
  // The server would now answer with a good bundle. The count of 2 requests below, one for a and
  // one for cats, shows it is not asked again.
  web->On(std::string(kBase) + "/5/cats", Engyn::FakeWebResponse{.body = Pack("cats")});
  manager->LoadAssetBundle("cats");
  Frame();
  EXPECT_EQ(web->Requests().size(), 2u) << "no retry";
  EXPECT_FALSE(AssetBundleManager::GetLoadedAssetBundle("cats", error));
  EXPECT_EQ(error, first);
  ASSERT_EQ(log->Errors.size(), 1u) << "logged once";
  // rfind with position 0 can match only at the start, so this checks the beginning of the line.
  EXPECT_EQ(log->Errors[0].rfind("Failed downloading bundle cats from ", 0), 0u) << log->Errors[0];
  // Disposing is what forgets a kept error.
  manager->Dispose();
  EXPECT_EQ(AssetBundleManager::GetError("cats"), "");
}

// A download that fails while the shipped folder has the bundle keeps the shipped one, and says
// so once.
TEST_F(BundleCatalogueTest, AFailedDownloadKeepsTheShippedBundle) {
  Local(R"({"local_bundle_data": [{"name": "cats", "version": 3}]})");
  Remote(R"([{"name": "cats", "version": 4}])");
  Ship("cats");
  web->On(std::string(kBase) + "/4/cats", Engyn::FakeWebResponse{.responseCode = 404});
  manager->LoadAssetBundle("cats");
  Frame();
  Frame();
  EXPECT_EQ(Text("cats"), "shipped");
  // The failure goes to the log, but the bundle's own error stays empty because the shipped copy
  // loaded.
  EXPECT_EQ(log->Errors.size(), 1u);
  EXPECT_EQ(AssetBundleManager::GetError("cats"), "");
}

TEST_F(BundleCatalogueTest, ADownloadedVersionIsCachedAndNotFetchedAgain) {
  Remote(R"([{"name": "cats", "version": 4}])");
  web->On(std::string(kBase) + "/4/cats", Engyn::FakeWebResponse{.body = Pack("downloaded")});
  manager->LoadAssetBundle("cats");
  Frame();
  EXPECT_EQ(Text("cats"), "downloaded");
  // The cache folder is laid out as name, then version, so another version of cats gets a folder
  // of its own.
  EXPECT_TRUE(std::filesystem::is_regular_file(persistent / "bundles/cats/4/words.bytes"));
  // A later run: the same catalogue, the version taken from the cache.
  manager->Dispose();
  Remote(R"([{"name": "cats", "version": 4}])");
  manager->LoadAssetBundle("cats");
  Frame();
  EXPECT_EQ(Text("cats"), "downloaded");
  // Still the single request of the first run: Dispose drops the catalogue and the loaded bundles
  // but leaves the files in the cache.
  EXPECT_EQ(web->Requests().size(), 1u);
}

TEST_F(BundleCatalogueTest, ADownloadThatIsNoBundleIsDroppedFromTheCache) {
  Remote(R"([{"name": "cats", "version": 4}])");
  // The request itself succeeds, so the fault shows only when the body is opened as a bundle. The
  // folder for version 4 must then be gone, or a later run would find it in the cache.
  web->On(std::string(kBase) + "/4/cats", Engyn::FakeWebResponse{.body = "<html>proxy page</html>"});
  manager->LoadAssetBundle("cats");
  Frame();
  EXPECT_EQ(AssetBundleManager::GetError("cats"), "Failed downloading bundle cats from " +
                                                      std::string(kBase) +
                                                      "/4/cats: cats is not a valid asset bundle.");
  EXPECT_FALSE(std::filesystem::exists(persistent / "bundles/cats/4"));
}

// While two bundles are being fetched a new request waits; it goes on once one ends.
// The runner steps its newest routine first, so the request for "a" is the third.
TEST_F(BundleCatalogueTest, TheGateHoldsAThirdRequest) {
  Remote(R"([{"name": "a", "version": 1}, {"name": "b", "version": 1}, {"name": "c", "version": 1}])");
  web->On(std::string(kBase) + "/1/a", Engyn::FakeWebResponse{.body = Pack("a")});
  web->On(std::string(kBase) + "/1/b", Engyn::FakeWebResponse{.body = Pack("b"), .delayFrames = 2});
  web->On(std::string(kBase) + "/1/c", Engyn::FakeWebResponse{.body = Pack("c"), .delayFrames = 8});
  std::vector<std::string> done;
  // Started as a, b, c but stepped newest first: c and b take the two places and a waits. The
  // delays make b end before c, so a gets its turn while c is still loading.
  for (const char* name : {"a", "b", "c"})
    runner->StartCoroutine(
        manager->LoadAssetAsyncRequest(name, "words", Engyn::TypeOf<Engyn::TextAsset>(),
                                       [&done](const std::shared_ptr<AssetBundleLoadAssetOperation>& op) {
                                         done.push_back(op->BundleName());
                                       }));
  // Unlike Frame, this steps the runner and not the manager, so the requests have to move forward
  // through their coroutines alone.
  auto frame = [&] {
    web->Poll();
    runner->Update();
  };
  frame();
  frame();
  EXPECT_EQ(Urls(), (std::vector<std::string>{std::string(kBase) + "/1/c", std::string(kBase) + "/1/b"}));
  // Counts through both loops, which stop at about 10 and 30 frames, so a request that never ends
  // fails a check instead of hanging the run.
  int frames = 0;
  for (; !AssetBundleManager::GetLoadedBundle("b") && frames < 10; ++frames) {
    EXPECT_EQ(Urls().size(), 2u) << "the third waits while two are fetched";
    frame();
  }
  // One more frame gives the waiting coroutine a chance to see the free place and send its
  // request.
  frame();
  EXPECT_EQ(Urls().size(), 3u) << "and goes on once one is in";
  while (done.size() < 3 && frames++ < 30) frame();
  // b ends first and lets a in; a is answered without delay and overtakes c, which is held back
  // for 8 frames.
  EXPECT_EQ(done, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(BundleCatalogueTest, ARequestForABundleNoOneHasEndsWithAnError) {
  std::shared_ptr<AssetBundleLoadAssetOperation> done;
  // The name is in no catalogue and no folder. The callback is still called, with the error in the
  // operation it receives, so a caller has to look at Error() and not take the call as success.
  runner->StartCoroutine(manager->LoadAssetAsyncRequest(
      "nowhere", "words", Engyn::TypeOf<Engyn::TextAsset>(),
      [&done](const std::shared_ptr<AssetBundleLoadAssetOperation>& op) { done = op; }));
  runner->Update();
  runner->Update();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->Error(), "Failed parsing bundle nowhere");
  EXPECT_TRUE(log->Errors.empty());
}

TEST_F(BundleCatalogueTest, TheAssetOperationsErrors) {
  Ship("words");
  auto text = manager->LoadAssetAsync("words", "words", Engyn::TypeOf<Engyn::TextAsset>());
  EXPECT_FALSE(text->GetAsset<Engyn::TextAsset>()) << "asked before the load";
  EXPECT_EQ(text->Error(), "Can not retrieve asset from AssetBundleRequest.");
  // A second operation is needed because asking the first too early has already left an error on
  // it.
  auto typed = manager->LoadAssetAsync("words", "words", Engyn::TypeOf<Engyn::TextAsset>());
  Frame();
  ASSERT_TRUE(typed->IsDone());
  EXPECT_TRUE(typed->GetAsset<Engyn::TextAsset>());
  // The asset is there, as the line above shows, but is asked for as another type: the result is
  // null and the error is set.
  EXPECT_FALSE(typed->GetAsset<Engyn::Texture2D>());
  EXPECT_EQ(typed->Error(), "Asset from request is not from the expected type.");
  EXPECT_FALSE(typed->GetAsset<Engyn::Texture2D>());
  EXPECT_EQ(typed->Error(), "Asset from request is not from the expected type.") << "kept";

  // Stepped by hand, without the manager. Update returns true while there is more to do and false
  // at the end, whether it worked or not, so Error() has to be read afterwards.
  AssetBundleLoadLocalOperation missing("gone", (shipped / "gone").string());
  EXPECT_FALSE(missing.Update());
  EXPECT_EQ(missing.Error(), "gone is not a valid asset bundle. FullPath: " + (shipped / "gone").string());
  EXPECT_FALSE(missing.AssetBundleLoaded);

  // The answer is set for the root of the host and also applies to /cats below it.
  web->On("http://down.test/", Engyn::FakeWebResponse{.connectionError = "Cannot resolve host"});
  AssetBundleDownloadFromEngynWebRequestOperation failed("cats", 1, "http://down.test/cats",
                                                         AssetBundleManager::BundleCache());
  EXPECT_TRUE(failed.Update()) << "still downloading";
  web->Poll();
  EXPECT_FALSE(failed.Update());
  // The operation gives the bare transport error. The longer "Failed downloading bundle" sentence,
  // with name and address, appears when the load goes through the manager.
  EXPECT_EQ(failed.Error(), "Cannot resolve host");
  EXPECT_FALSE(failed.AssetBundleLoaded);
  EXPECT_EQ(failed.GetSourceURL(), "http://down.test/cats");
}

TEST_F(BundleCatalogueTest, SceneOperations) {
  // Registers an empty scene under this name so that the scene manager has something to load.
  Engyn::SceneManager::AddToBuildList("bundled_level",
                                      [] { return std::vector<Engyn::Ref<Engyn::SceneObject>>{}; });
  Ship("levels");
  auto only = manager->LoadLevelAsync("levels", "bundled_level", LoadSceneBundleMode::OnlyDownload);
  auto additive = manager->LoadLevelAsync("levels", "bundled_level", LoadSceneBundleMode::Additive);
  Frame();
  EXPECT_TRUE(only->IsDone());
  // An operation that only downloads is done with this text as its error. The additive one over
  // the same bundle succeeds, so the text does not mean that the bundle failed to load.
  EXPECT_EQ(only->Error(), "LoadSceneAsync loading failed.");
  ASSERT_TRUE(additive->Request());
  // The scene load is moved on by the engine's own steps, not by the manager's Update, hence the
  // host here, with a limit of 10 steps.
  EXPECT_TRUE(host.StepUntil([&] { return additive->IsDone(); }, 10));
  EXPECT_EQ(additive->Error(), "");
  EXPECT_TRUE(Engyn::SceneManager::GetSceneByName("bundled_level"));
}

TEST(BundleUtilityTest, PlatformNames) {
  EXPECT_EQ(Utility::GetPlatformForAssetBundles(Engyn::RuntimePlatform::Android), "android_etc");
  EXPECT_EQ(Utility::GetPlatformForAssetBundles(Engyn::RuntimePlatform::IPhonePlayer), "ios");
  // Desktop platforms share the ios bundles, which is why the expected addresses in these tests
  // end in /ios.
  EXPECT_EQ(Utility::GetPlatformForAssetBundles(Engyn::RuntimePlatform::LinuxPlayer), "ios");
  EXPECT_EQ(Utility::GetPlatformName(), "ios") << "on the desktop";
}

TEST(BundleParsedDataTest, Texts) {
  AssetBundleParsedData entry("cats", 4);
  entry.AddDependency("dogs");
  // Added twice on purpose: the printed text lists dogs once, and the order of first adding is
  // kept.
  entry.AddDependency("dogs");
  entry.AddDependency("birds");
  EXPECT_EQ(entry.ToString(),
            "AssetBundleData: \n- name: cats\n- version: 4\n- dependencies: \n\tdogs\n\tbirds\n");
  AssetBundlesParsedData all;
  all.emplace("cats", entry);
  // In the list's text an entry is followed by one more line break.
  EXPECT_EQ(all.ToString(), entry.ToString() + "\n");
}

}  // namespace

namespace {

// The environment picks the bundle server; a configured list reads as a remote catalogue.
TEST_F(BundleCatalogueTest, SetupAndTheConfiguredList) {
  manager->Data.EnvironmentInt = {"devgame", "http://int.test",
                                  Lanternfold::Network::EnvironmentType::Development};
  // Only the address is replaced, so the game name in the expected path is still the default
  // basegame. The desktop uses this Production entry too.
  manager->Data.EnvironmentProdAndroid.Url = "https://prod.test";
  struct Case {
    Lanternfold::Network::EnvironmentType type;
    const char* base;
  };
  // QA shares the entry set for Development. The loop ends on QA, and the addresses expected at
  // the end of the test rely on that base.
  const Case cases[] = {{Lanternfold::Network::EnvironmentType::Production, "https://prod.test/basegame/ios"},
                        {Lanternfold::Network::EnvironmentType::Development, "http://int.test/devgame/ios"},
                        {Lanternfold::Network::EnvironmentType::QA, "http://int.test/devgame/ios"}};
  for (const Case& c : cases) {
    manager->Setup(c.type);
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), c.base);
  }
  Local(R"({"local_bundle_data": [{"name": "cats", "version": 3}]})");
  auto list = Engyn::ScriptableObject::Create<AssetBundleListConfig>();
  // Versions are strings in the configured list. "5" is read as 5 and beats the shipped 3, and
  // loading cats also fetches dogs at version 1.
  list->SetAssetBundleConfigs({AssetBundleConfig("cats", "5", {"dogs"}), AssetBundleConfig("dogs", "1", {})});
  manager->Init(*list);
  EXPECT_EQ(manager->GetBundleVersion("cats"), 5);
  EXPECT_EQ(Dependencies("cats"), std::vector<std::string>{"dogs"});
  manager->LoadAssetBundle("cats");
  EXPECT_EQ(Urls(), (std::vector<std::string>{"http://int.test/devgame/ios/5/cats",
                                              "http://int.test/devgame/ios/1/dogs"}));
}

}  // namespace

namespace {

// The set-up reads the local catalogue shipped in the streaming assets; downloads are cached
// under the persistent folder.
TEST(BundleSetupTest, TheLocalCatalogueFileAndTheCacheFolder) {
  Engyn::Testing::TempFolder persistent{"setup-persistent"};
  Engyn::Testing::TempFolder content{"setup-content"};
  std::filesystem::create_directories(content / "StreamingAssets");
  // Has to be on disk before Setup, which reads the catalogue from the content folder's
  // StreamingAssets.
  std::ofstream(content / "StreamingAssets" / AssetBundleManager::LocalCatalogueFile)
      << R"({"local_bundle_data": [{"name": "cats", "version": 3, "dependencies": ["dogs"]},
                                  {"name": "dogs", "version": 2}]})";
  Engyn::Testing::ScopedApp app(Engyn::App::Headless(persistent.Path(), content.Path()));
  // Paths set up for an earlier app are dropped, then worked out again for the folders of this
  // one. Both calls come after the app is in place and before Setup needs the paths.
  Lanternfold::IO::PathsManager::ResetForTests();
  Lanternfold::IO::PathsManager::Init();
  Engyn::HeadlessHost host;
  AssetBundleManager manager;
  manager.Setup(Lanternfold::Network::EnvironmentType::Production);
  EXPECT_EQ(manager.GetBundleVersion("cats"), 3);
  EXPECT_EQ(AssetBundleManager::GetAssetBundleParsedData("cats")->Dependencies,
            std::vector<std::string>{"dogs"});
  ASSERT_TRUE(AssetBundleManager::BundleCache());
  // No cache is handed in here: this is the one Setup makes by itself, which the fixture replaces
  // with its own.
  EXPECT_EQ(AssetBundleManager::BundleCache()->Root(), persistent / "bundles");
  EXPECT_TRUE(AssetBundleManager::BundleCache()->Ready());
  // The temporary folders go away with this test, so their paths must not stay behind for the next
  // one.
  Lanternfold::IO::PathsManager::ResetForTests();
}

}  // namespace
