/*
 * Runs the real parser and HTTP client against a server in the same process, so that requests
 * cross an actual socket. The constructor loads a calendar blueprint, binds the services and
 * resolves the parser. A test then parses an entry, moves the fake clock with SetNow, and steps
 * frames until the outcome it waits for. Each frame first advances the routines and then polls the
 * transport. Results are read from the calendar, the previews and the server's request log.
 */
#pragma once
// The tournament queries against the local back end on loopback: a real HTTP client stepped by a
// frame runner (which also runs the tournaments' routines), the fake clock of EventsWorld.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/TournamentRoute.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "game/events/TournamentParser.hpp"
#include "game/events/TournamentPreviewController.hpp"
#include "game/events/tests/EventsTestSupport.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

namespace EventsTest {

// Addresses every request to the local back end as player "42" with a session.
class LoopbackEndpoint : public Engyn::Object, public Lanternfold::Login::ILoginEndpoint {
 public:
  // Keeps a reference to the back end, which therefore has to outlive the endpoint.
  explicit LoopbackEndpoint(const Lanternfold::Network::Testing::LocalBackend& backend)
      : _backend(backend), _base(backend.BaseUrl() + "/") {}
  const std::optional<std::string>& BaseUrl() const override { return _base; }
  // Changes what BaseUrl returns and nothing else: SetupHttpRequest builds its address from the
  // back end itself.
  void SetBaseUrl(std::optional<std::string> url) override { _base = std::move(url); }
  void SetupHttpRequest(Lanternfold::Network::HttpRequest& req, const std::string& uri) override {
    req.SetUrl(_backend.Url("42", "dev", uri));
    req.SetMethod(Lanternfold::Network::HttpRequest::MethodType::POST);
    req.AddQueryParam("session_id", "s-42");
  }

 private:
  const Lanternfold::Network::Testing::LocalBackend& _backend;
  std::optional<std::string> _base;
};

class TournamentLoopback : public EventsWorld {
 public:
  // Paths as the back end's log holds them, without a leading slash or the query string. Requests
  // compares them whole.
  static constexpr const char* kRegistered = "query/tournament.player_is_registered";
  static constexpr const char* kRanking = "query/tournament.ranking";

 protected:
  TournamentLoopback() {
    // The calendar with the "default" blueprint and one reward table.
    game->Parse(
        Json(R"({"events": {"events": [{"type": "TOURNAMENT", "id": "default", "config_name": "default",
        "blue_print": true, "starting_timestamp": 0, "duration": 0}],
      "tournament_events": [{"config_name": "default", "button_ranking_color": "#FFD54A",
        "event_big_icon": "big"}],
      "rewards_events": [{"config_name": "default", "rewards_segments": [1], "rewards_visuals": ["gold"],
        "rewards": [{"gold": 10}]}]}})"));
    // The services are bound before the parser is resolved below, since its dependencies come from
    // this container. They are the fixture's own instances, so a test can change the session or
    // read the previews that the parser uses.
    container.Bind<GameModel>().ToInstance(game);
    container.Bind<Lanternfold::Network::IHttpClient>().ToInstance(client);
    container.Bind<Lanternfold::Login::ILoginEndpoint>().ToInstance(endpoint);
    container.Bind<Lanternfold::Utils::ICoroutineRunner>().ToInstance(runner);
    container.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(session);
    // Signed in from the start. A test that needs the time before the login clears this before it
    // parses.
    users->Session = "s-42";
    container.Bind<Lanternfold::Login::IUserService>().ToInstance(users);
    container.Bind<TournamentPreviewController>().ToInstance(previews);
    container.Bind<TournamentParser>().ToSingle<TournamentParser>();
    parser = container.Resolve<TournamentParser>();
  }
  ~TournamentLoopback() override {
    // The client goes first, so that no request is left open towards a server that has stopped.
    client->Dispose();
    backend->Stop();
  }

  // Frames (each waiting a moment for the network) until `done`; whether it came.
  bool Until(const std::function<bool()>& done) {
    // Real time, because the fake clock moves only when a test sets it and could never end the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) Frame();
    // Asked once more after the loop, so a condition met by the last frame counts even when the
    // deadline has passed.
    return done();
  }
  void Frame() {
    // Routines run before the poll, so a request they start can go out in the same frame. The poll
    // waits up to 5 ms, which keeps Until from spinning.
    runner->Frame();
    transport->PollFor(std::chrono::milliseconds(5));
  }
  // Frames until nothing is waited for: no request unanswered, no tournament in hand.
  bool Settle() {
    // Both parts are needed: a tournament waiting for its start or for a session has no request
    // open but is still in hand. Move the clock past the start first, or this runs to the deadline
    // and returns false.
    return Until([this] { return client->PendingCount() == 0 && parser->InHand().empty(); });
  }
  size_t Requests(const std::string& path) const {
    size_t n = 0;
    for (const auto& r : backend->Log()) n += r.path == path ? 1 : 0;
    return n;
  }
  // Moves the clock alone. A waiting routine notices at the next Frame.
  void SetNow(int64_t seconds) {
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + seconds * Engyn::Clock::TicksPerSecond);
  }
  // A "tournaments" entry in a document.
  static std::string Entry(const std::string& id, int64_t start, const std::string& status = "open",
                           const std::string& extra = "") {
    // The end is an hour after the start and the preview time is 600 s. `extra` goes inside the
    // inner object after the last field, so it must begin with a comma.
    return R"({"tournaments": {"id": ")" + id + R"(", "start": )" + std::to_string(start) + R"(, "end": )" +
           std::to_string(start + 3600) + R"(, "status": ")" + status + R"(", "preview_time": 600)" + extra +
           "}}";
  }
  std::vector<std::string> EventIds() const {
    std::vector<std::string> ids;
    for (const auto& e : game->EventsModel()->Events()) ids.push_back(e->EventId);
    return ids;
  }

  // Declared ahead of the route and the endpoint, which are built from it; members are destroyed
  // in reverse, so it outlives them.
  std::unique_ptr<Lanternfold::Network::Testing::LocalBackend> backend =
      std::make_unique<Lanternfold::Network::Testing::LocalBackend>();
  // The default answers: "t-reg" is the one registered tournament, so another identifier is
  // answered as not registered unless a test scripts a reply.
  Lanternfold::Network::Testing::TournamentRoute route{*backend, R"({"registered": ["t-reg"],
      "ranking": {"7": {"name": "A", "points": 30}, "8": {"name": "B", "points": 20},
                  "9": {"name": "C", "points": 10}},
      "user": {"position": 2}})"};
  std::shared_ptr<Engyn::CurlTransport> transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::ScopedWebTransport scopedTransport{transport};
  std::shared_ptr<Lanternfold::Utils::FrameCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>();
  // Built from the runner above, the same one that is bound for the parser, so a single Frame
  // drives the client and the tournament routines.
  std::shared_ptr<Lanternfold::Network::EngynWebRequestHttpClient> client =
      std::make_shared<Lanternfold::Network::EngynWebRequestHttpClient>(runner);
  std::shared_ptr<LoopbackEndpoint> endpoint = std::make_shared<LoopbackEndpoint>(*backend);
  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> session =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>();
  std::shared_ptr<Lanternfold::Login::FakeUserService> users =
      std::make_shared<Lanternfold::Login::FakeUserService>();
  std::shared_ptr<TournamentPreviewController> previews = std::make_shared<TournamentPreviewController>();
  Lanternfold::Dependency::DependencyContainer container;
  // Null until the constructor resolves it, after the bindings are complete.
  std::shared_ptr<TournamentParser> parser;
};

}  // namespace EventsTest
