#pragma once
#include <string>
#include <vector>

namespace Engyn {
class App;
class Engine;
}  // namespace Engyn

namespace Mossglyphs {

// How the run ended on its way out: what failed, as lines for the terminal; none when clean.
struct QuitOutcome {
  std::vector<std::string> failures;
  bool Failed() const { return !failures.empty(); }
};

// The one way out, whatever asked for it (the close-app confirmation, the window, a signal, the
// frame limit, the game itself): the quitting notice while every service lives (the player's and
// the preferences' saves run there), then the scene and its components, then the services root.
// The host goes after this. An exception logged on the way is a failure of the run.
QuitOutcome QuitInOrder(Engyn::App& app, Engyn::Engine& engine);

}  // namespace Mossglyphs
