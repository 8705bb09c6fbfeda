/*
 * Downloads a bundle over real HTTP from a back end on the loopback address and checks which copy
 * the manager ends up using. The fixture packs the shipped word values as version 2 and serves
 * them from a temporary folder. Start plays one launch of the game with a chosen remote version,
 * and Load pumps the transport and the manager until the bundle is there or has failed. The cache
 * folder outlives a launch within a test, so a second Start can find what the first one
 * downloaded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundle.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/network/tests/backend/BundleFilesRoute.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "platform/engyn/assets/BundleCache.hpp"
#include "platform/engyn/assets/BundlePack.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Lanternfold::AssetBundlesClient;
using Lanternfold::Network::Testing::BundleFilesRoute;
using Lanternfold::Network::Testing::LocalBackend;
namespace fs = std::filesystem;

// Names the shipped folder, the served pack and the bundle alike. The JSON texts in Start spell it
// out again, so a change here has to be made there too.
constexpr const char* kWordValues = "wordvalues_en_bytes";

class Errors : public Lanternfold::Base::Log::ILogger {
 public:
  void Log(std::string_view, const Engyn::Object*) override {}
  void LogWarning(std::string_view, const Engyn::Object*) override {}
  void LogError(std::string_view m, const Engyn::Object*) override { Lines.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { Lines.emplace_back(e.what()); }
  std::vector<std::string> Lines;
};

// The shipped word values, and a version 2 of them packed on the local back end.
class BundleDownloadLoopback : public ::testing::Test {
 protected:
  BundleDownloadLoopback() {
    Lanternfold::Base::Log::SetLogger(log);
    // These folders mirror the path of the download address: game folder, platform, version, then
    // the bundle's name. Only version 2 is written, so a request for version 3 finds nothing.
    const fs::path served = fixtures / "basegame" / "ios" / "2";
    fs::create_directories(served);
    // The pack is made from the shipped files, so versions 1 and 2 hold the same bytes. The tests
    // tell them apart by the bundle's folder, not by its content.
    const std::vector<uint8_t> pack =
        Engyn::BundlePack::Write(Engyn::BundlePack::FilesOf(shipped / kWordValues));
    std::ofstream(served / kWordValues, std::ios::binary)
        .write(reinterpret_cast<const char*>(pack.data()), static_cast<std::streamsize>(pack.size()));
  }
  ~BundleDownloadLoopback() override { Lanternfold::Base::Log::SetLogger(nullptr); }

  // One start of the game: a manager set up for the back end, the cache under the persistent
  // folder, the game data naming `remoteVersion` of the word values.
  std::shared_ptr<AssetBundleManager> Start(int remoteVersion) {
    auto manager = std::make_shared<AssetBundleManager>();
    // Clears the catalogue and loaded bundles of an earlier start, which are shared by the
    // process. What remains from that start is the cache on disk.
    manager->Dispose();
    manager->SetBundlesFolder(shipped.string());
    // Production uses the EnvironmentProdAndroid entry on every platform, so this is the address
    // to replace, and it must be in place before Setup.
    manager->Data.EnvironmentProdAndroid.Url = "http://127.0.0.1:" + std::to_string(backend.Port());
    manager->Setup(Lanternfold::Network::EnvironmentType::Production);
    AssetBundleManager::SetBundleCache(std::make_shared<Engyn::BundleCache>(persistent / "bundles"));
    // The shipped bundle is version 1, so a remote version of 2 or 3 is newer and makes the
    // manager try a download.
    EXPECT_TRUE(AssetBundleManager::ReadLocalCatalogue(
        R"({"local_bundle_data": [{"name": "wordvalues_en_bytes", "version": 1}]})"));
    manager->Init(Lanternfold::Attributes::JsonAttrParser().ParseString(
        R"({"config": {"bundle_data": {"bundle_data": [{"name": "wordvalues_en_bytes", "version": )" +
        std::to_string(remoteVersion) + "}]}}}"));
    return manager;
  }
  // Loads the word values, framing until they are there or failed.
  std::shared_ptr<AssetBundle> Load(AssetBundleManager& manager) {
    manager.LoadAssetBundle(kWordValues);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::string error;
    std::shared_ptr<AssetBundle> bundle;
    // Each round lets the transport move the request along and then lets the manager act on it;
    // without either, the load would not finish. The 20-second deadline turns a stuck download
    // into a failed expectation instead of a hang.
    while (AssetBundleManager::NumberOfInProgressOperations() > 0 &&
           std::chrono::steady_clock::now() < deadline) {
      transport->PollFor(std::chrono::milliseconds(20));
      manager.Update();
    }
    bundle = AssetBundleManager::GetLoadedAssetBundle(kWordValues, error);
    EXPECT_TRUE(bundle) << error;
    return bundle;
  }

  // Members are built in this order and destroyed in reverse: `scoped` needs the transport, and
  // `files` needs both the back end and the fixtures path, so each comes after what it uses.
  Engyn::HeadlessHost host;
  std::shared_ptr<Errors> log = std::make_shared<Errors>();
  std::shared_ptr<Engyn::CurlTransport> transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::ScopedWebTransport scoped{transport};
  const fs::path shipped = fs::path(MG_SOURCE_DIR) / "content" / "Bundles";
  Engyn::Testing::TempFolder fixtureFolder{"bundle-fixtures"};
  const fs::path fixtures = fixtureFolder.Path();
  Engyn::Testing::TempFolder persistent{"bundle-persistent"};
  LocalBackend backend;
  BundleFilesRoute files{backend, fixtures};
};

TEST_F(BundleDownloadLoopback, ANewerVersionIsDownloadedOnceThenTakenFromTheCache) {
  {
    // The inner block ends the first launch: its manager, bundle and asset are released before the
    // second one starts.
    auto manager = Start(2);
    std::shared_ptr<AssetBundle> bundle = Load(*manager);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(fs::path(bundle->Folder()), persistent / "bundles" / kWordValues / "2");
    auto words = bundle->LoadAsset<Engyn::TextAsset>("wordvalues_en");
    ASSERT_TRUE(words);
    std::ifstream in(shipped / kWordValues / "wordvalues_en.bytes", std::ios::binary);
    EXPECT_EQ(std::string(words->Text()),
              std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    EXPECT_EQ(files.Served(), 1);
  }
  auto again = Start(2);
  std::shared_ptr<AssetBundle> bundle = Load(*again);
  ASSERT_TRUE(bundle);
  // The same cache folder as before, now reached with the served count still at 1, so the files
  // came from the disk.
  EXPECT_EQ(fs::path(bundle->Folder()), persistent / "bundles" / kWordValues / "2");
  EXPECT_EQ(files.Served(), 1) << "the second start sends no request";
  EXPECT_EQ(backend.Log().size(), 1u);
  EXPECT_TRUE(log->Lines.empty()) << log->Lines.front();
}

// The game data names version 3, which the back end does not have, so the load must fall back to
// version 1 on the device.
TEST_F(BundleDownloadLoopback, AMissingVersionKeepsTheShippedBundleAndSaysSoOnce) {
  auto manager = Start(3);
  std::shared_ptr<AssetBundle> bundle = Load(*manager);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(fs::path(bundle->Folder()), shipped / kWordValues);
  EXPECT_EQ(files.Served(), 0);
  ASSERT_EQ(log->Lines.size(), 1u);
  EXPECT_EQ(log->Lines[0].rfind("Failed downloading bundle wordvalues_en_bytes from http://127.0.0.1:", 0),
            0u)
      << "[" << log->Lines[0] << "]";
  EXPECT_NE(log->Lines[0].find("/basegame/ios/3/wordvalues_en_bytes: "), std::string::npos) << log->Lines[0];
  // Unloading makes the next Load go through the choice of version again, so the single log line
  // is not just the effect of a bundle still in memory.
  AssetBundleManager::UnloadAssetBundle(kWordValues);
  EXPECT_TRUE(Load(*manager));
  EXPECT_EQ(log->Lines.size(), 1u) << "logged once";
  // A failed download must leave no version folder, which a later start could take for a cached
  // bundle.
  EXPECT_FALSE(fs::exists(persistent / "bundles" / kWordValues / "3"));
}

}  // namespace

namespace {

// Only "/{game folder}/{platform}/{version}/{name}" of plain parts and a numeric version reads a
// file, and only under the route's folder.
TEST_F(BundleDownloadLoopback, TheBundleFilesRouteAnswersPlainPathsOnly) {
  // A real file just above the game folder, so that a path climbing out would find something to
  // return.
  std::ofstream(fixtures / "secret") << "not a bundle";
  struct Case {
    const char* method;
    const char* target;
    bool answered;
  };
  // Both climbing paths resolve to that file: from basegame/ios/2, three steps up reach the
  // fixtures folder. The others break one rule each, such as the method, a non-numeric "x2", an
  // empty game folder, or one part too few or too many.
  const Case cases[] = {{"GET", "/basegame/ios/2/wordvalues_en_bytes", true},
                        {"POST", "/basegame/ios/2/wordvalues_en_bytes", false},
                        {"GET", "/basegame/ios/2/missing", false},
                        {"GET", "/basegame/ios/x2/wordvalues_en_bytes", false},
                        {"GET", "/basegame/ios/2/../../../secret", false},
                        {"GET", "/basegame/ios/../../secret", false},
                        {"GET", "/basegame/ios/2", false},
                        {"GET", "/basegame/ios/2/wordvalues_en_bytes/", false},
                        {"GET", "//ios/2/wordvalues_en_bytes", false},
                        {"GET", "/basegame/ios/2/wordvalues_en_bytes/x", false},
                        {"GET", "/secret", false}};
  for (const Case& c : cases) EXPECT_EQ(files.Answer(c.method, c.target).has_value(), c.answered) << c.target;
}

}  // namespace
