// A back end on this machine for the desktop game:
// `local-backend [--port P] [--fixtures DIR] [--data DIR]`. The accounts live in DIR of --data
// (a temporary folder without it, removed at the end); "game_data.json" of the fixtures is every
// login's game data (the shipped "game" document without one), "definitions.json" the words the
// dictionary knows, "tournament.json" the tournament every login announces, its times in seconds after the
// back end's start, and the players ranked beside the real ones (without it, one tournament runs for
// 7 days from the start), "events.json" the level events it adds to the game data, their starts in seconds
// after the back end's start too; the scores the game sends are kept with the accounts. Prints "READY <port>"
// first, once it listens, then one line per request (method, path, status; never the query, which carries the
// session). It also takes the game's "exceptions" and "crash" reports. Ends at the end of standard input, on
// SIGTERM or on SIGINT, or after --idle-seconds (600 by default, 0 for never) without a request or a join.
// The login's realtime endpoint is the scripted peer on --realtime-port (ephemeral by default), its frames
// logged as JSON lines to --realtime-log; it prints "REALTIME ..." for each join.
// --realtime-script FILE gives the peer a social script: services for its WELCOME, pending notifications
// and answers to the social framework's procedures. --config-store DIR serves the level editor's
// configuration store from DIR, the English levels on "master" seeded from the shipped ones. With a
// "xpromo" folder in the fixtures, every login carries the demo cross-promotion campaign and
// "/xpromo/{name}" answers its pictures from that folder. The peer pairs the players who join a duel
// table (each shipped "<table>_multiplayer_bundle_data.json" is one) and resolves their matches; a
// player alone for --pairing-seconds (20 by default) plays the bot, or with --virtual-opponent a
// scripted opponent over the realtime connection.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "framework/connection/tests/peer/LocalRealtimePeer.hpp"
#include "framework/hardware/AppBuildInfo.hpp"
#include "framework/network/tests/backend/BundleFilesRoute.hpp"
#include "framework/network/tests/backend/ConfigEnvironmentRoute.hpp"
#include "framework/network/tests/backend/ConfigStoreRoutes.hpp"
#include "framework/network/tests/backend/CrashRoutes.hpp"
#include "framework/network/tests/backend/CrossPromotionDemoRoute.hpp"
#include "framework/network/tests/backend/DictionaryRoute.hpp"
#include "framework/network/tests/backend/IdleWatch.hpp"
#include "framework/network/tests/backend/LegalAgreementRoute.hpp"
#include "framework/network/tests/backend/LevelEventFixture.hpp"
#include "framework/network/tests/backend/LinkRoutes.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/LoginRoute.hpp"
#include "framework/network/tests/backend/MessagesRoute.hpp"
#include "framework/network/tests/backend/PacketRoute.hpp"
#include "framework/network/tests/backend/PartialConfigRoute.hpp"
#include "framework/network/tests/backend/SocialDataRoute.hpp"
#include "framework/network/tests/backend/SocialFriendsRoute.hpp"
#include "framework/network/tests/backend/StoreRoute.hpp"
#include "framework/network/tests/backend/TournamentService.hpp"
#include "framework/network/tests/backend/TrackRoute.hpp"

namespace {

namespace fs = std::filesystem;
using Lanternfold::Network::Testing::BackendReply;
using Lanternfold::Network::Testing::BackendRequest;
using Lanternfold::Network::Testing::BundleFilesRoute;
using Lanternfold::Network::Testing::ConfigStoreRoutes;
using Lanternfold::Network::Testing::CrashRoutes;
using Lanternfold::Network::Testing::CrossPromotionDemoRoute;
using Lanternfold::Network::Testing::DictionaryRoute;
using Lanternfold::Network::Testing::IdleWatch;
using Lanternfold::Network::Testing::LegalAgreementRoute;
using Lanternfold::Network::Testing::LevelEventFixture;
using Lanternfold::Network::Testing::LinkRoutes;
using Lanternfold::Network::Testing::LocalBackend;
using Lanternfold::Network::Testing::LoginRoute;
using Lanternfold::Network::Testing::LoginRouteOptions;
using Lanternfold::Network::Testing::PacketRoute;
using Lanternfold::Network::Testing::TournamentFixture;
using Lanternfold::Network::Testing::TournamentService;
using Lanternfold::Network::Testing::TrackRoute;

// A fixture path from a request path: plain segments only, so a request cannot read outside.
std::optional<fs::path> FixturePath(const fs::path& folder, std::string_view path) {
  fs::path out = folder;
  size_t start = 0;
  if (path.empty()) return std::nullopt;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    std::string_view segment =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (segment.empty() || segment == "." || segment == ".." ||
        segment.find('\\') != std::string_view::npos || segment.find('\0') != std::string_view::npos)
      return std::nullopt;
    out /= std::string(segment);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  out += ".json";
  return out;
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The duel levels by table: each "<table>_multiplayer_bundle_data.json" of the folder.
std::map<std::string, std::string> DuelLevels(const fs::path& folder) {
  constexpr std::string_view suffix = "_multiplayer_bundle_data.json";
  std::map<std::string, std::string> levels;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) continue;
    if (auto text = ReadFile(entry.path()))
      levels.emplace(name.substr(0, name.size() - suffix.size()), *text);
  }
  return levels;
}

// Standard output: "READY <port>" comes first, so the lines of requests or joins that arrive
// before it wait for it.
class Output {
 public:
  void Line(const std::string& line) {
    std::lock_guard lock(_mutex);
    if (!_ready) {
      _held.push_back(line);
      return;
    }
    Print(line);
  }
  void Ready(int port) {
    std::lock_guard lock(_mutex);
    Print("READY " + std::to_string(port));
    _ready = true;
    for (const std::string& line : _held) Print(line);
    _held.clear();
  }

 private:
  static void Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  std::mutex _mutex;
  bool _ready = false;
  std::vector<std::string> _held;
};

int Usage() {
  std::cerr << "usage: local-backend [--port P] [--fixtures DIR] [--data DIR] [--realtime-port P] "
               "[--realtime-log FILE] [--realtime-script FILE] [--config-store DIR] [--virtual-opponent] "
               "[--pairing-seconds S] [--idle-seconds S]\n";
  return 2;
}

}  // namespace

static int Run(int argc, char** argv) {
  int port = 0;
  std::string fixtures;
  std::string data;
  int realtimePort = 0;
  std::string realtimeLog;
  std::string realtimeScript;
  std::string configStore;
  ConnectionTests::DuelServiceOptions duels;
  std::chrono::seconds idleLimit = IdleWatch::DefaultLimit;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
      if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) return Usage();
    } else if (arg == "--fixtures" && i + 1 < argc) {
      fixtures = argv[++i];
    } else if (arg == "--data" && i + 1 < argc) {
      data = argv[++i];
    } else if (arg == "--realtime-port" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), realtimePort);
      if (ec != std::errc() || end != value.data() + value.size() || realtimePort < 0 || realtimePort > 65535)
        return Usage();
    } else if (arg == "--realtime-log" && i + 1 < argc) {
      realtimeLog = argv[++i];
    } else if (arg == "--realtime-script" && i + 1 < argc) {
      realtimeScript = argv[++i];
    } else if (arg == "--config-store" && i + 1 < argc) {
      configStore = argv[++i];
    } else if (arg == "--virtual-opponent") {
      duels.VirtualOpponent = true;
    } else if (arg == "--pairing-seconds" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      int seconds = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
      if (ec != std::errc() || end != value.data() + value.size() || seconds < 1 || seconds > 3600)
        return Usage();
      duels.PairingTimeout = std::chrono::seconds(seconds);
    } else if (arg == "--idle-seconds" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      int seconds = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
      if (ec != std::errc() || end != value.data() + value.size() || seconds < 0) return Usage();
      idleLimit = std::chrono::seconds(seconds);
    } else {
      return Usage();
    }
  }
  // The server's threads inherit the block, so the main thread alone takes the signals.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  Output output;
  // The back end outlives every route (declared first, it goes last); it stops serving before any
  // route goes.
  LocalBackend backend(nullptr, port);
  backend.SetLogDetail(false);
  LoginRouteOptions options;
  options.dataFolder = data;
  std::optional<std::string> gameData;
  if (!fixtures.empty()) gameData = ReadFile(fs::path(fixtures) / "game_data.json");
  if (!gameData) gameData = ReadFile(MG_SHIPPED_GAME_DATA);
  if (gameData) options.gameData = std::move(*gameData);
  const int64_t startedAt =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::optional<TournamentFixture> tournament;
  try {
    tournament = TournamentFixture::Parse(
        fixtures.empty() ? std::string(TournamentFixture::Default)
                         : TournamentFixture::Read(fs::path(fixtures) / TournamentFixture::FileName),
        startedAt);
  } catch (const std::exception& e) {
    std::cerr << "local-backend: " << TournamentFixture::FileName << ": " << e.what() << "\n";
    return 1;
  }
  options.gameData = tournament->WithEntry(options.gameData);
  if (!fixtures.empty()) {
    const fs::path file = fs::path(fixtures) / LevelEventFixture::FileName;
    if (const std::optional<std::string> text = LevelEventFixture::Read(file)) {
      try {
        options.gameData = LevelEventFixture::Parse(*text, startedAt).WithEvents(options.gameData);
      } catch (const std::exception& e) {
        std::cerr << "local-backend: " << LevelEventFixture::FileName << ": " << e.what() << "\n";
        return 1;
      }
    }
  }
  IdleWatch idle(idleLimit);
  // The demo cross-promotion campaign in every login, its pictures from "<fixtures>/xpromo".
  std::unique_ptr<CrossPromotionDemoRoute> xpromo;
  if (!fixtures.empty() && fs::is_directory(fs::path(fixtures) / CrossPromotionDemoRoute::FolderName)) {
    xpromo = std::make_unique<CrossPromotionDemoRoute>(
        backend, fs::path(fixtures) / CrossPromotionDemoRoute::FolderName);
    options.genericDataFields = xpromo->GenericDataFields();
  }
  duels.Levels = DuelLevels(MG_SHIPPED_RESOURCES);
  duels.Seed = static_cast<uint32_t>(::getpid());
  std::unique_ptr<LoginRoute> login;
  std::unique_ptr<DictionaryRoute> dictionary;
  // Takes the tokens the login gave; the peer's thread sees the login once it is made.
  std::atomic<LoginRoute*> tokens{nullptr};
  // The block lists and matches go with the accounts, so a restart on the same --data keeps them.
  duels.Store = [&tokens]() -> Lanternfold::Network::Testing::AccountStore* {
    LoginRoute* route = tokens.load();
    return route ? &route->Accounts() : nullptr;
  };
  auto realtime = std::make_unique<ConnectionTests::LocalRealtimePeer>(
      static_cast<uint16_t>(realtimePort), realtimeLog,
      [&tokens](uint64_t userId, const std::string& token) {
        LoginRoute* route = tokens.load();
        auto account = route ? route->Accounts().Find(std::to_string(userId)) : std::nullopt;
        return account && account->token == token;
      },
      [&output, &idle](const std::string& line) {
        idle.Touch();
        output.Line("REALTIME " + line);
      },
      realtimeScript, std::move(duels));
  options.websocketEndpoint = realtime->Url();
  try {
    login = std::make_unique<LoginRoute>(backend, options);
    tokens = login.get();
    std::map<std::string, std::string> definitions;
    if (!fixtures.empty() && fs::exists(fs::path(fixtures) / DictionaryRoute::FileName))
      definitions = DictionaryRoute::ReadDefinitions(fs::path(fixtures) / DictionaryRoute::FileName);
    dictionary = std::make_unique<DictionaryRoute>(backend, std::move(definitions));
  } catch (const std::exception& e) {
    std::cerr << "local-backend: " << e.what() << "\n";
    realtime.reset();
    backend.Stop();
    return 1;
  }
  CrashRoutes crashes(backend);
  PacketRoute packets(backend, login->Accounts());
  TournamentService tournaments(backend, packets, login->Accounts(), std::move(*tournament));
  Lanternfold::Network::Testing::SocialDataRoute socialData(backend, login->Accounts());
  Lanternfold::Network::Testing::SocialFriendsRoute socialFriends(
      backend, fixtures.empty()
                   ? std::string(Lanternfold::Network::Testing::SocialFriendsRoute::EmptyFixture)
                   : Lanternfold::Network::Testing::SocialFriendsRoute::ReadFixture(
                         fs::path(fixtures) / Lanternfold::Network::Testing::SocialFriendsRoute::FileName));
  // "messages.get" answers a fixture list.
  Lanternfold::Network::Testing::MessagesRoute messages(packets);
  // The test store: its transactions in the accounts' file, for the shipped products only.
  Lanternfold::Network::Testing::StoreRoute store(
      packets, login->Accounts(),
      Lanternfold::Network::Testing::StoreRoute::ReadProductIds(MG_SHIPPED_STORE_PRODUCTS));
  // Accepts the agreement; no player is asked to (the login data says it need not be shown).
  LegalAgreementRoute agreement(backend);
  LinkRoutes links(backend);
  // The tracking batches: each prints its path and the events it brought.
  TrackRoute tracking(backend);
  tracking.SetObserver([&output](const std::string& path, const std::vector<std::string>& types) {
    std::string line = path + ":";
    for (const auto& type : types) line += " " + type;
    output.Line(line);
  });
  login->SetLoginDataFields([&agreement, &links](const std::string& userId) {
    return agreement.LoginDataFields(userId) + "," + links.LoginDataFields(userId);
  });
  // Bundle packs from "<fixtures>/bundles/{game folder}/{platform}/{version}/{name}".
  std::unique_ptr<BundleFilesRoute> bundleFiles;
  if (!fixtures.empty())
    bundleFiles =
        std::make_unique<BundleFilesRoute>(backend, fs::path(fixtures) / BundleFilesRoute::FolderName);
  if (xpromo)
    backend.SetStaticFiles([&xpromo, &bundleFiles](std::string_view method, std::string_view target) {
      if (auto picture = xpromo->Answer(method, target)) return picture;
      return bundleFiles ? bundleFiles->Answer(method, target) : std::nullopt;
    });
  if (!fixtures.empty()) {
    const fs::path folder = fixtures;
    backend.SetFallback([folder](const BackendRequest& request) -> std::optional<BackendReply> {
      auto file = FixturePath(folder, request.path);
      if (!file || !fs::is_regular_file(*file)) return std::nullopt;
      std::ifstream in(*file, std::ios::binary);
      BackendReply reply;
      reply.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      reply.headers = {{"Content-Type", "application/json"}};
      return reply;
    });
  }
  // The level editor's configuration store, its English table on "master" from the shipped levels.
  std::unique_ptr<ConfigStoreRoutes> configSections;
  if (!configStore.empty()) {
    configSections = std::make_unique<ConfigStoreRoutes>(backend, configStore);
    if (auto levels = ReadFile(MG_SHIPPED_EN_LEVELS))
      configSections->SeedLevels("gy", "master", "language_english_v2", "levels", *levels);
  }
  // The build-time config updater's two downloads: this version's environment and the level content.
  Lanternfold::Network::Testing::ConfigEnvironmentRoute environment(
      backend, MG_SHIPPED_GAME_SOURCE, std::string(Lanternfold::Hardware::AppBuildInfo::Version()));
  Lanternfold::Network::Testing::PartialConfigRoute levelContent(backend, MG_SHIPPED_RESOURCES);
  backend.SetErrorLog([&output](const std::string& line) { output.Line(line); });
  backend.SetObserver([&output, &idle](const BackendRequest& request, int status) {
    idle.Touch();
    if (request.path.starts_with('/')) {
      output.Line(request.method + " " + request.path + " " + std::to_string(status));
      return;
    }
    output.Line(request.method + " /api/v3/" + request.userId + "/" + request.deviceId + "/" + request.path +
                " " + std::to_string(status));
  });
  output.Ready(backend.Port());

  std::thread input([] {
    char buffer[256];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    ::kill(::getpid(), SIGTERM);
  });
  input.detach();
  // A second at a time, so an idle back end ends within a second of its limit.
  const timespec second{1, 0};
  while (sigtimedwait(&signals, nullptr, &second) < 0) {
    if (idle.Expired()) {
      std::cerr << "local-backend: nothing came for " << idleLimit.count() << " s, ending\n";
      break;
    }
  }
  // Nothing is served from here on: then the routes go, the accounts close, and last their folder.
  realtime.reset();
  backend.Stop();
  backend.SetSessionCheck(nullptr);  // it holds the accounts too
  const fs::path made = data.empty() ? login->DataFolder() : fs::path();
  bundleFiles.reset();
  dictionary.reset();
  login.reset();
  if (!made.empty()) {
    std::error_code ignored;
    fs::remove_all(made, ignored);
  }
  return 0;
}

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "local-backend: " << e.what() << "\n";
    return 1;
  }
}
