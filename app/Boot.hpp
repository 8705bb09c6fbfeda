#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/TerminalStartup.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace Engyn {
class App;
class AppLink;
class Engine;
}  // namespace Engyn

namespace Mossglyphs {

struct BootOptions {
  std::shared_ptr<Engyn::App> app;  // made current; its folders give the content and the preferences
  Terminal::Options terminal;
  // Set: the engine runs on a headless host (its fake clock, collected log and scripted input);
  // none: on the real clock, linked to the app.
  std::optional<Engyn::HeadlessOptions> headless;
  // Called once scene 0's build list is registered, just before it loads (the window opens here).
  std::function<void(Engyn::Engine&)> beforeFirstScene;
  // The launch data the app is opened with (`--launch`: a link, or query text as a phone's
  // notification hands over), written to the preference the app events read at their first frame;
  // none: an ordinary start, and a launch text an earlier run left there is cleared.
  std::optional<std::string> launch = std::nullopt;
  // The back end to log in to (`--backend`: its API's URL, ".../api/v3"), forced as the current
  // environment for this run; none: the game's own environments (offline unless one names a URL).
  std::optional<std::string> backend = std::nullopt;
  // A Facebook profile file for a desktop sign-in (`--dev-sign-in`): with a back end only, the
  // Facebook service answers from it; none, or without a back end: the empty service.
  std::optional<std::string> devSignIn = std::nullopt;
};

// The game as booted: the app and its preferences current, the data files' types registered, the
// content's resources and scenes set, and scene 0 loading on the engine.
class BootedGame {
 public:
  ~BootedGame();
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;

  Engyn::Engine& GetEngine() { return _host ? _host->GetEngine() : *_engine; }
  // The headless host; throws when the game runs on the real clock.
  Engyn::HeadlessHost& Host();

 private:
  friend std::unique_ptr<BootedGame> Boot(BootOptions options);
  BootedGame() = default;

  std::unique_ptr<Engyn::HeadlessHost> _host;
  std::unique_ptr<Engyn::Engine> _engine;
  std::unique_ptr<Engyn::AppLink> _link;
  bool _forcedBackend = false;  // this game set the forced environment, and clears it
};

// The start-up of `main` and of every test that runs the real game: from making the app current to
// loading scene 0. Throws when the content names no scene.
[[nodiscard]] std::unique_ptr<BootedGame> Boot(BootOptions options);

}  // namespace Mossglyphs
