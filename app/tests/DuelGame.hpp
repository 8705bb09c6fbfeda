#pragma once
// Duels of the real start-up over the realtime connection: the lobby reached past the forced bot
// games, frames on the wall clock (the back end's timers run on it), the peer's frames read back,
// and the game started again as a child process that plays one side of a two-sided run.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/connection/ConnectionManager.hpp"
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/map/ui/MultiplayerButtonController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/multiplayer/ui/FriendlyMatchPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "game/multiplayer/ui/MultiplayerTutorialPopupController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"

extern char** environ;

namespace Mossglyphs::Testing {

inline std::string ShippedDuelLevels() {
  std::ifstream in(ShippedContent() / "Resources" / "en_multiplayer_bundle_data.json", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The frames the back end received and sent, read back from the peer's log.
struct PeerFrames {
  std::vector<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>> in, out;
  explicit PeerFrames(const ConnectionTests::ScriptedWampPeer& peer) {
    using Lanternfold::Attributes::JsonAttrParser;
    for (const std::string& line : peer.Log()) {
      const auto entry = JsonAttrParser().ParseString(line)->AsDic();
      for (const char* side : {"in", "out"})
        if (entry->ContainsKey(side)) {
          const auto frame = JsonAttrParser().ParseString(entry->GetValue(side)->ToString());
          if (frame && frame->IsList()) (side[0] == 'i' ? in : out).push_back(frame->AsList());
        }
    }
  }
  // The EVENTs of one notification type.
  std::vector<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>> Events(int type) const {
    std::vector<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>> events;
    for (const auto& frame : out)
      if (frame->Get(0)->AsValue()->ToInt() == 36 && frame->Count() > 5 && frame->Get(5)->IsDic() &&
          frame->Get(5)->AsDic()->GetValue("type")->ToInt() == type)
        events.push_back(frame->Get(5)->AsDic());
    return events;
  }
};

class DuelGame : public BackendGame {
 protected:
  ~DuelGame() override { game.reset(); }

  template <class T>
  Engyn::Ref<T> Top() {
    auto stack = Lanternfold::Dependency::Services::Resolve<Lanternfold::GUIControl::UIStackController>();
    auto top = stack ? stack->Top() : nullptr;
    return top ? Engyn::RefCast<T>(top->Controller) : Engyn::Ref<T>();
  }

  // Frames until `done`, at most `seconds` of wall time, the open duel tutorial closed on the way.
  bool Until(const std::function<bool()>& done, int seconds = 20) {
    using Lanternfold::GUIControl::UIViewController;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    StepUntil(
        [&] {
          // Once each, once shown: a close while it appears is lost, a second one while it disappears
          // would wait on itself.
          if (auto tutorial = Top<MultiplayerTutorialPopupController>();
              tutorial && tutorial != closedTutorial &&
              tutorial->State() == UIViewController::ViewState::Shown) {
            closedTutorial = tutorial;
            tutorial->Close();
          }
          return done() || std::chrono::steady_clock::now() > deadline;
        },
        std::numeric_limits<int>::max());
    return done();
  }

  // Joined to the realtime session, a player past the forced bot games whose duel explanation
  // was seen; whether it came to that.
  bool ReadyForDuels() {
    using Lanternfold::Dependency::Services;
    auto connection = Services::Resolve<Lanternfold::Connection::ConnectionManager>();
    if (!connection || !StepUntil([&] { return connection->IsConnected(); })) return false;
    player = Services::Resolve<PlayerModel>();
    duels = Services::Resolve<PlayerMultiplayerModel>();
    if (!player || !duels) return false;
    player->SetHighestLevelNotCompleted(10);
    player->SetName("Moss");
    duels->SetGameCount(3);
    // Seen before: the lobby's explanation stays away.
    if (const auto& history = player->TutorialPopupsHistory())
      history->VisitPopup(MultiplayerTutorialPopupController::HistoryId);
    return true;
  }

  // From the title to the lobby with its buttons, a player past the forced bot games. (The booted
  // game's models are reached through its container, as in every app test: nothing else holds them.)
  Engyn::Ref<MultiplayerLobbyController> OpenLobby(FirstLevelDriver& driver) {
    if (!ReadyForDuels()) return {};
    auto title = driver.WaitForTitle();
    if (!title) return {};
    auto button = title->GetTransform().Find("Middle/MultiplayerButton");
    if (!button) return {};
    button->GetSceneObject().GetComponent<MultiplayerButtonController>()->OnClick();
    Engyn::Ref<MultiplayerLobbyController> lobby;
    Until([&] {
      return static_cast<bool>(lobby = Top<MultiplayerLobbyController>()) && lobby->ButtonsActive();
    });
    return lobby && lobby->ButtonsActive() ? lobby : Engyn::Ref<MultiplayerLobbyController>();
  }

  std::string TopName() {
    auto stack = Lanternfold::Dependency::Services::Resolve<Lanternfold::GUIControl::UIStackController>();
    auto top = stack ? stack->Top() : nullptr;
    return top && top->Controller ? top->Controller->GetSceneObject().Name() : "none";
  }

  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<PlayerMultiplayerModel> duels;
  Engyn::Ref<MultiplayerTutorialPopupController> closedTutorial;
};

inline constexpr uint64_t kVirtualOpponent = 1;

// A duel game against the back end's realtime end with the duel service in this process.
class DuelServer : public DuelGame {
 protected:
  ~DuelServer() override {
    game.reset();
    realtime.reset();
  }

  // With `virtualOpponent` a lone player plays the scripted opponent soon; without it, two
  // players wait long enough for each other.
  void StartPeer(bool virtualOpponent) {
    using namespace std::chrono_literals;
    realtime.reset();
    ConnectionTests::ScriptedWampPeerOptions options;
    options.AcceptToken = [this](uint64_t userId, const std::string& token) {
      auto account = login->Accounts().Find(std::to_string(userId));
      return account && account->token == token;
    };
    options.Duels = ConnectionTests::DuelServiceOptions{};
    options.Duels->Levels = {{"en", ShippedDuelLevels()}};
    options.Duels->VirtualOpponent = virtualOpponent;
    options.Duels->VirtualOpponentId = kVirtualOpponent;
    options.Duels->PairingTimeout = virtualOpponent ? 300ms : 45s;
    options.Duels->StartAfter = 1s;
    options.Duels->VirtualClaimEvery = 1500ms;
    peer = std::make_shared<ConnectionTests::ScriptedWampPeer>(options);
    realtime = std::make_unique<ConnectionTests::WebSocketTestServer>(peer);
    Serve(ShippedGameDocument(), realtime->Url());
  }

  // The peer's last frames, for a failure's message.
  std::string Tail() const {
    const auto log = peer->Log();
    std::string out;
    for (size_t i = log.size() > 12 ? log.size() - 12 : 0; i < log.size(); ++i)
      out += "\n" + log[i].substr(0, 300);
    return out;
  }

  std::shared_ptr<ConnectionTests::ScriptedWampPeer> peer;
  std::unique_ptr<ConnectionTests::WebSocketTestServer> realtime;
};

// What a child side is given: its data folder, the back end's base URL and what it plays.
inline constexpr const char* kSideDirVariable = "MG_DUEL_SIDE_DIR";
inline constexpr const char* kSideBackendVariable = "MG_DUEL_SIDE_BACKEND";
inline constexpr const char* kSideRoleVariable = "MG_DUEL_SIDE_ROLE";
inline constexpr const char* kSideTest = "DuelPeer.PlaysItsSide";
// The child's own lines on standard output start with this; the parent answers on its stdin.
inline constexpr const char* kSideMark = "@@ ";
// The trace a side leaves in its data folder.
inline constexpr const char* kSideTraceFile = "duel-trace.json";

// A child side's game on the folder the environment names (none when not run as a child).
struct SideWorld {
  explicit SideWorld(const std::filesystem::path& dir)
      : app(Engyn::App::Headless(dir, ShippedContent())), scopedApp(app), prefs(Engyn::Prefs::Open(dir)) {}
  std::shared_ptr<Engyn::App> app;
  Engyn::Testing::ScopedApp scopedApp;
  Engyn::Testing::ScopedPrefs prefs;
};

// One side run as a child of this program: its marked lines read without blocking the other side.
class SideProcess {
 public:
  SideProcess(const std::filesystem::path& dir, const std::string& backendUrl, const std::string& role)
      : _role(role) {
    int out[2], in[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    if (pipe(in) != 0) {
      close(out[0]);
      close(out[1]);
      throw std::runtime_error("pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    for (const int fd : {out[0], out[1], in[0], in[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> args{"/proc/self/exe", std::string("--gtest_filter=") + kSideTest};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry(*e);
      if (entry.rfind("MG_DUEL_SIDE_", 0) != 0 && entry.rfind("GTEST_", 0) != 0) env.push_back(entry);
    }
    env.push_back(std::string(kSideDirVariable) + "=" + dir.string());
    env.push_back(std::string(kSideBackendVariable) + "=" + backendUrl);
    env.push_back(std::string(kSideRoleVariable) + "=" + role);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const int rc = posix_spawn(&_pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(in[0]);
    _out = out[0];
    _in = in[1];
    if (rc != 0) {
      _pid = -1;
      throw std::runtime_error("posix_spawn");
    }
  }
  ~SideProcess() {
    if (_pid > 0) {
      ::kill(_pid, SIGKILL);
      Wait();
    }
    if (_out >= 0) close(_out);
    if (_in >= 0) close(_in);
  }
  SideProcess(const SideProcess&) = delete;
  SideProcess& operator=(const SideProcess&) = delete;

  // Reads what the sides wrote until `done` or the deadline; whether `done` came. `done` is asked
  // again after each read, and at least every 50 ms for what this process's back end holds.
  static bool PumpUntil(const std::vector<SideProcess*>& sides, const std::function<bool()>& done,
                        std::chrono::steady_clock::time_point deadline) {
    while (!done()) {
      const auto now = std::chrono::steady_clock::now();
      if (now >= deadline) return false;
      std::vector<pollfd> fds;
      std::vector<SideProcess*> owners;
      for (SideProcess* side : sides)
        if (side->_out >= 0) {
          fds.push_back(pollfd{side->_out, POLLIN, 0});
          owners.push_back(side);
        }
      if (fds.empty()) return done();
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
      if (poll(fds.data(), fds.size(), static_cast<int>(std::clamp<int64_t>(left, 1, 50))) < 0) return done();
      for (size_t i = 0; i < fds.size(); ++i)
        if (fds[i].revents) owners[i]->ReadSome();
    }
    return true;
  }

  // Whether the side said `line` (without the mark).
  bool Said(const std::string& line) const {
    for (const std::string& said : _said)
      if (said == line) return true;
    return false;
  }
  // The value after "<tag> " of the side's first line so tagged.
  std::optional<std::string> Value(const std::string& tag) const {
    for (const std::string& said : _said)
      if (said.rfind(tag + " ", 0) == 0) return said.substr(tag.size() + 1);
    return std::nullopt;
  }
  void Tell(const std::string& line) {
    const std::string text = line + "\n";
    if (_in >= 0 && write(_in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      close(_in);
      _in = -1;
    }
  }
  bool Ended() const { return _out < 0; }
  // The exit code once ended (after its output closed), -1 for a signal.
  int Wait() {
    if (_pid <= 0) return _status;
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return _status;
  }
  // For a failure's message: the role and the end of what the child wrote.
  std::string Describe() const {
    const size_t keep = 6000;
    return "--- side " + _role + " ---\n" + (_all.size() > keep ? _all.substr(_all.size() - keep) : _all);
  }

 private:
  void ReadSome() {
    char chunk[8192];
    const ssize_t n = read(_out, chunk, sizeof chunk);
    if (n <= 0) {
      close(_out);
      _out = -1;
      return;
    }
    _all.append(chunk, static_cast<size_t>(n));
    _buffer.append(chunk, static_cast<size_t>(n));
    for (size_t end; (end = _buffer.find('\n')) != std::string::npos;) {
      const std::string line = _buffer.substr(0, end);
      _buffer.erase(0, end + 1);
      if (const size_t mark = line.find(kSideMark); mark != std::string::npos)
        _said.push_back(line.substr(mark + std::string(kSideMark).size()));
    }
  }

  std::string _role;
  pid_t _pid = -1;
  int _out = -1, _in = -1;
  int _status = -1;
  std::string _buffer, _all;
  std::vector<std::string> _said;
};

// The child's side of the exchange: its lines to the parent and the parent's on its stdin.
struct SideChannel {
  static void Say(const std::string& line) {
    std::fputs((std::string("\n") + kSideMark + line + "\n").c_str(), stdout);
    std::fflush(stdout);
  }
  // The value after "<tag> " of the parent's first line so tagged, if written yet.
  std::optional<std::string> Line(const std::string& tag) {
    Heard("");
    const std::string whole = "\n" + _buffer;
    const size_t at = whole.find("\n" + tag + " ");
    if (at == std::string::npos) return std::nullopt;
    const size_t start = at + tag.size() + 2;
    const size_t end = whole.find('\n', start);
    if (end == std::string::npos) return std::nullopt;
    return whole.substr(start, end - start);
  }
  // Whether the parent has written `line`; reads what is there without waiting.
  bool Heard(const std::string& line) {
    for (;;) {
      pollfd p{STDIN_FILENO, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN)) break;
      char chunk[256];
      const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
      if (n <= 0) break;
      _buffer.append(chunk, static_cast<size_t>(n));
    }
    const std::string whole = "\n" + _buffer;
    return whole.find("\n" + line + "\n") != std::string::npos;
  }
  std::string _buffer;
};

// One side of a two-sided run, played only as a child of one: the environment names its data
// folder, the back end and its role. Each role tells the parent its steps on standard output
// ("USER <id>" once joined, then its own) and leaves its trace in its folder ("DONE").
class DuelPeer : public DuelGame {
 protected:
  DuelPeer() {
    const char* dir = std::getenv(kSideDirVariable);
    const char* url = std::getenv(kSideBackendVariable);
    const char* name = std::getenv(kSideRoleVariable);
    if (!dir || !url || !name) return;
    folder = dir;
    side = std::make_unique<SideWorld>(folder);
    app = side->app;
    backendUrl = url;
    role = name;
  }
  // The game goes before the side's app does.
  ~DuelPeer() override { game.reset(); }

  static std::string Quoted(const std::string& text) { return Backend::LocalBackend::JsonQuoted(text); }

  void PlayRandomMatch();
  void PlayFriendlySender();
  void PlayFriendlyReceiver();
  void SignInAndQuit();
  // The friendly popup on top once it is in `state`, within `seconds`.
  bool PopupIn(FriendlyMatchPopupController::PopupState state, int seconds);
  // The board after the countdown: "BOARD <match id>".
  void SayTheBoard();

  std::filesystem::path folder;
  std::string role;
  std::unique_ptr<SideWorld> side;
  SideChannel channel;
};

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace Mossglyphs::Testing
