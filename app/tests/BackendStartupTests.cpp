// The real start-up against a back end on this machine (as `--backend` gives it): the login on
// loopback, the identity kept in the data folder and brought again by the next start, the game
// data and the server's clock taken from the answer, and the word definitions asked after it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/OfflineServicesInstaller.hpp"
#include "app/tests/BackendGame.hpp"
#include "framework/asset-bundles/AssetBundle.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/login/ConnectivityService.hpp"
#include "framework/login/ILoginService.hpp"
#include "framework/login/IUserAgreementService.hpp"
#include "framework/login/UserService.hpp"
#include "framework/network/EnvironmentSettings.hpp"
#include "framework/network/OfflineSessionWatcher.hpp"
#include "framework/network/tests/backend/BundleFilesRoute.hpp"
#include "framework/network/tests/backend/DictionaryRoute.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/LoginRoute.hpp"
#include "framework/network/tests/backend/PacketRoute.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/DictionaryQueryManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/assets/BundlePack.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Lanternfold::Network::Testing::BackendRequest;
using Lanternfold::Network::Testing::BundleFilesRoute;
using Lanternfold::Network::Testing::DictionaryRoute;
using Lanternfold::Network::Testing::LocalBackend;
using Lanternfold::Network::Testing::LoginRoute;
using Lanternfold::Network::Testing::LoginRouteOptions;
using Mossglyphs::Testing::kServerAhead;
using Mossglyphs::Testing::ShippedGameDocument;

class BackendStartup : public Mossglyphs::Testing::BackendGame {};

TEST_F(BackendStartup, TheFirstStartRegistersAndTheNextBringsTheSameIdentity) {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  EXPECT_NE(terminal.find("logging in..."), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("The game was loaded."), std::string::npos) << terminal;

  std::vector<BackendRequest> first = Logins();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].method, "POST");
  EXPECT_FALSE(first[0].queryParams.contains(LocalBackend::SessionIdParam)) << "the login has no session yet";
  const std::string id = first[0].userId;
  const std::string token = first[0].form["security_token"];
  EXPECT_NE(id, "0");
  EXPECT_FALSE(token.empty());
  auto locale = Services::Resolve<Lanternfold::Locale::ILocalizationManager>();
  ASSERT_TRUE(locale);
  EXPECT_FALSE(locale->CurrentLanguage().empty());
  EXPECT_EQ(first[0].form["client_language"], locale->CurrentLanguage());

  // The answer's identity, session, clock and game data were taken.
  auto users = Services::Resolve<Lanternfold::Login::UserService>();
  ASSERT_TRUE(users);
  EXPECT_EQ(std::to_string(users->UserId()), id);
  EXPECT_EQ(users->SecurityToken(), token);
  EXPECT_TRUE(users->SessionId().value_or("").starts_with("local-"));
  auto loginService = Services::Resolve<Lanternfold::Login::ILoginService>();
  ASSERT_TRUE(loginService && loginService->BaseUrl());
  EXPECT_EQ(*loginService->BaseUrl(), server->BaseUrl() + "/");
  auto session = Services::Resolve<Lanternfold::Connectivity::ISessionWatcher>();
  EXPECT_TRUE(std::dynamic_pointer_cast<Lanternfold::Login::ConnectivityService>(session));
  EXPECT_EQ(session->Session(), Lanternfold::Connectivity::SessionMode::Online);
  // The shipped settings: offline sessions and the user agreement both off.
  EXPECT_FALSE(
      std::dynamic_pointer_cast<Lanternfold::Login::ConnectivityService>(session)->AllowOfflineSession);
  EXPECT_FALSE(Services::Resolve<Lanternfold::Login::IUserAgreementService>());
  // The game's clock is the server's: this machine's time and the server's lead (the headless
  // host's own clock runs elsewhere; the offset bridges both, and a few frames passed since).
  const int64_t machine =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  EXPECT_NEAR(static_cast<double>(Lanternfold::Utils::TimeUtils::Timestamp()),
              static_cast<double>(machine + kServerAhead), 30);
  auto model = Services::Resolve<GameModel>();
  ASSERT_TRUE(model && model->Player() && model->Config());
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "local_config.json"))
      << "only a configuration from the back end is kept on the device";
  // A later request carries the session in its query and no token in its body.
  bool sawSessionRequest = false;
  for (const auto& r : server->Log()) {
    if (r.path == LocalBackend::LoginPath) continue;
    sawSessionRequest = true;
    EXPECT_EQ(r.queryParams.at(LocalBackend::SessionIdParam), users->SessionId().value_or("")) << r.path;
    EXPECT_FALSE(r.form.contains("security_token")) << r.path;
  }
  EXPECT_TRUE(sawSessionRequest) << "the game asks the back end for more than the login";

  EndGame();
  server->ClearLog();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  std::vector<BackendRequest> second = Logins();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].userId, id) << "the stored identity is brought again";
  EXPECT_EQ(second[0].form["security_token"], token);
  EXPECT_EQ(login->Accounts().Count(), 1);
}

// With a back end the command queue is bound (also as the session's connectivity checker): a send
// carries the player's state, and a start without the device's save resumes from the back end's.
TEST_F(BackendStartup, ThePlayersStateReachesTheBackEndAndSurvivesALostLocalSave) {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  auto queue = Services::Resolve<Lanternfold::ServerSync::ICommandQueue>();
  ASSERT_TRUE(std::dynamic_pointer_cast<Lanternfold::ServerSync::CommandQueue>(queue));
  EXPECT_EQ(std::dynamic_pointer_cast<Lanternfold::ServerSync::CommandQueue>(
                Services::Resolve<Lanternfold::Connectivity::IConnectivityChecker>()),
            std::dynamic_pointer_cast<Lanternfold::ServerSync::CommandQueue>(queue));
  bool sent = false;
  queue->Send([&sent] { sent = true; });
  ASSERT_TRUE(StepUntil([&sent] { return sent; }));
  const std::string id = Logins().at(0).userId;
  const auto saved = login->Accounts().StoredValue(id, "data");
  ASSERT_TRUE(saved) << "the state was not stored";
  EXPECT_EQ(saved->front(), '{');
  // The send, and the store's own request of its pending purchases once the title loaded.
  EXPECT_GE(packets->Applied().size(), 1u);
  EXPECT_LE(packets->Applied().size(), 2u);

  EndGame();
  std::filesystem::remove(data.Path() / "local_user.json");
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  EXPECT_EQ(Logins().back().userId, id);
  auto model = Services::Resolve<GameModel>();
  ASSERT_TRUE(model && model->Player());
}

TEST_F(BackendStartup, TheDefinitionsAreAskedOfTheBackEndAfterTheLogin) {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  auto queries = Services::Resolve<DictionaryQueryManager>();
  ASSERT_TRUE(queries);
  server->ClearLog();
  bool finished = false;
  auto query = queries->StartQuery({"CAT", "R&B", "ZZZ"}, [&] { finished = true; });
  ASSERT_TRUE(StepUntil([&] { return finished; }));
  std::map<std::string, std::string> found;
  for (const auto& word : query->SuccessfulWords) found[word.Word()] = word.Definition();
  EXPECT_EQ(found, (std::map<std::string, std::string>{
                       {"CAT", "a small furry animal"}, {"R&B", "a kind of music"}, {"ZZZ", ""}}));
  EXPECT_TRUE(query->FailedWords.empty());

  std::vector<BackendRequest> asked;
  for (const auto& r : server->Log())
    if (r.path == DictionaryRoute::Path) asked.push_back(r);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].method, "GET");
  EXPECT_EQ(DictionaryRoute::Words(asked[0]), (std::vector<std::string>{"CAT", "R&B", "ZZZ"}))
      << "a word holding '&' is one value: " << asked[0].query;
  query->Dispose();
}

TEST_F(BackendStartup, ANewerBundleOfTheGameDataComesFromTheBackEndOnceThenFromTheCache) {
  // Version 2 of the word values, packed on the back end, and a game data naming it.
  constexpr const char* kWordValues = "wordvalues_en_bytes";
  Engyn::Testing::TempFolder served{"mg_bundles"};
  const std::filesystem::path version = served.Path() / "basegame" / "ios" / "2";
  std::filesystem::create_directories(version);
  const std::vector<uint8_t> pack = Engyn::BundlePack::Write(
      Engyn::BundlePack::FilesOf(Mossglyphs::Testing::ShippedContent() / "Bundles" / kWordValues));
  std::ofstream(version / kWordValues, std::ios::binary)
      .write(reinterpret_cast<const char*>(pack.data()), static_cast<std::streamsize>(pack.size()));
  BundleFilesRoute files(*server, served.Path());
  std::string document = ShippedGameDocument();
  const size_t config = document.find('{', document.find("\"config\""));
  ASSERT_NE(config, std::string::npos);
  document.insert(config + 1,
                  R"("bundle_data": {"bundle_data": [{"name": "wordvalues_en_bytes", "version": 2}]},)");
  Serve(document);
  using Lanternfold::AssetBundlesClient::AssetBundleManager;
  const auto cached = [&] {
    std::string error;
    auto bundle = AssetBundleManager::GetLoadedAssetBundle(kWordValues, error);
    return bundle && std::filesystem::path(bundle->Folder()) == data.Path() / "bundles" / kWordValues / "2";
  };

  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  ASSERT_TRUE(StepUntil(cached)) << "the word values are not the downloaded version";
  EXPECT_EQ(files.Served(), 1);
  EndGame();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  ASSERT_TRUE(StepUntil(cached));
  EXPECT_EQ(files.Served(), 1) << "the second start takes them from the cache";
}

// The game's tracking reaches the back end: a level's start, a word, a reward and the level's end
// go out as "event" commands in the queue's packets, in that order, each with its level data.
TEST_F(BackendStartup, TheGamesTrackingReachesTheBackEndInItsPackets) {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  auto tracking = Services::Resolve<TrackingManager>();
  auto model = Services::Resolve<GameModel>();
  ASSERT_TRUE(tracking && model && model->Player());
  server->ClearLog();
  tracking->Levels.LevelStart({.LevelType = "campaign", .FirstTime = true, .Level = 1});
  tracking->Levels.WordFound({.LevelType = "campaign", .FirstTime = true, .Level = 1, .Word = "WAS"});
  QPResourcesUtils::ModifyResourceTracked(*model->Player(), QPResourcesUtils::ResourceType::GOLD, 25,
                                          EconomyTracking::FromRoot(), "level_complete_reward", "", "");
  tracking->Levels.LevelEnd({.LevelType = "campaign",
                             .FirstTime = true,
                             .Level = 1,
                             .LevelPoints = 40,
                             .TotalPoints = 40,
                             .Result = BoardResult::Success,
                             .TimePlayed = 30});
  bool sent = false;
  Services::Resolve<Lanternfold::ServerSync::ICommandQueue>()->Send([&sent] { sent = true; });
  ASSERT_TRUE(StepUntil([&sent] { return sent; }));
  const std::string packets = Packets();
  const size_t start = packets.find(R"("game.level_start")");
  const size_t word = packets.find(R"("game.word_found")");
  const size_t reward = packets.find(R"("economy.cash_earning")");
  const size_t end = packets.find(R"("game.level_end")");
  ASSERT_NE(start, std::string::npos) << packets;
  ASSERT_NE(word, std::string::npos) << packets;
  ASSERT_NE(reward, std::string::npos) << packets;
  ASSERT_NE(end, std::string::npos) << packets;
  EXPECT_LT(start, word);
  EXPECT_LT(word, reward);
  EXPECT_LT(reward, end);
  const size_t fields = packets.find(R"("game":{"max_level":)", start);
  ASSERT_NE(fields, std::string::npos) << packets;
  EXPECT_LT(fields, word) << "the start's level data";
  EXPECT_NE(packets.find(R"("level_type":"campaign","level":1,)", fields), std::string::npos) << packets;
  EXPECT_NE(packets.find(R"("word":"WAS")", word), std::string::npos) << packets;
  EXPECT_NE(packets.find(R"("amount":25,)", reward), std::string::npos) << packets;
  EXPECT_NE(packets.find(R"("level_result":"win")", end), std::string::npos) << packets;
}

// Started while the back end is down, the start stops at the connection dialog; once the back
// end is back on the same port, the dialog's Retry logs in again and the loading goes on.
TEST_F(BackendStartup, RetryAfterTheBackEndCameBackLogsInAndLoads) {
  const std::string url = server->BaseUrl();
  const int port = server->Port();
  dictionary.reset();
  storeRoute.reset();
  packets.reset();
  login.reset();
  server.reset();

  testing::internal::CaptureStdout();
  Mossglyphs::BootOptions options;
  options.app = app;
  options.terminal = {true, std::nullopt, false};
  options.headless = Engyn::HeadlessOptions{};
  options.backend = url;
  game = Mossglyphs::Boot(std::move(options));
  const bool loaded = game->Host().StepUntil(
      [&] {
        transport->PollFor(std::chrono::milliseconds(5));
        if (!server && Mossglyphs::Terminal::Result().failure) {
          // The dialog is up: the back end comes back before its Retry is pressed.
          server = std::make_unique<LocalBackend>(nullptr, port);
          Serve(ShippedGameDocument());
        }
        Mossglyphs::Terminal::AfterFrame();
        return Mossglyphs::Terminal::Result().loaded;
      },
      3000);
  Mossglyphs::Terminal::Finish();
  terminal = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(server) << "the start never failed: " << terminal;
  ASSERT_TRUE(loaded) << terminal;
  EXPECT_NE(terminal.find("+-- Connection Error"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("+-> 0 Retry"), std::string::npos) << terminal;
  EXPECT_EQ(Logins().size(), 1u) << "the Retry posted a new login";
  auto users = Services::Resolve<Lanternfold::Login::UserService>();
  ASSERT_TRUE(users);
  EXPECT_TRUE(users->SessionId().value_or("").starts_with("local-")) << "logged in";
  EXPECT_EQ(Services::Resolve<Lanternfold::Connectivity::ISessionWatcher>()->Session(),
            Lanternfold::Connectivity::SessionMode::Online);
}

// A launch link's privileged token reaches the login, and nothing of the run keeps it: no file
// of the data folder and no line of the terminal or the log holds it afterwards.
TEST_F(BackendStartup, ALaunchLinksPrivilegedTokenIsNeverWrittenDown) {
  const std::string secret = "Zq8PrivilegedSecret";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Mossglyphs::BootOptions options;
  options.app = app;
  options.terminal = {true, std::nullopt, false};
  options.headless = Engyn::HeadlessOptions{};
  options.backend = server->BaseUrl();
  options.launch = "mossglyphs://load-external-user/?lf_origin=support&privilegedToken=" + secret;
  game = Mossglyphs::Boot(std::move(options));
  const bool loaded = StepUntil([] { return Mossglyphs::Terminal::Result().loaded; });
  if (loaded) StepUntil([] { return false; }, 120);  // periodic saves and sends
  Engyn::Prefs::Current().SaveNow();                 // as the quit does
  EndGame();
  Mossglyphs::Terminal::Finish();
  terminal = testing::internal::GetCapturedStdout();
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(loaded) << terminal;
  ASSERT_FALSE(Logins().empty());
  EXPECT_EQ(Logins().front().form["privileged_session_token"], secret) << "the token still works";

  EXPECT_EQ(terminal.find(secret), std::string::npos) << terminal;
  EXPECT_EQ(log.find(secret), std::string::npos) << log;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(secret), std::string::npos) << entry.path();
  }
  EXPECT_TRUE(std::filesystem::exists(data.Path() / Engyn::Prefs::FileName));
  EXPECT_GT(files, 1);
}

TEST_F(BackendStartup, WithoutABackEndTheStartStaysOfflineAndAsksNothing) {
  EXPECT_TRUE(BootHeadlessUntilLoaded());
  EXPECT_FALSE(Mossglyphs::OfflineServicesInstaller::HasForcedBackend());
  auto loginService = Services::Resolve<Lanternfold::Login::ILoginService>();
  ASSERT_TRUE(loginService);
  EXPECT_FALSE(loginService->BaseUrl().has_value());
  EXPECT_TRUE(std::dynamic_pointer_cast<Lanternfold::Connectivity::OfflineSessionWatcher>(
      Services::Resolve<Lanternfold::Connectivity::ISessionWatcher>()));
  EXPECT_TRUE(server->Log().empty());
}

}  // namespace
