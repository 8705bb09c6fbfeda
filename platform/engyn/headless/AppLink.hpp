#pragma once
#include <utility>
#include <vector>

#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Engyn {

class App;
class Engine;

// Connects an engine to its host: in the frame's Input phase it hands the app's focus and
// pause notices to the Behaviours and polls the web transport; the quit notice goes out at
// once, as no frame follows it. While it lives the preferences' saves of a frame are one write,
// made at the frame's end and after the pause notices. Made by the hosts (headless and the game),
// after the engine and dropped before it.
class AppLink {
 public:
  AppLink(Engine& engine, App& app);
  AppLink(const AppLink&) = delete;
  AppLink& operator=(const AppLink&) = delete;

 private:
  enum class Notice { Focus, Pause };
  void OnInput();

  Engine& _engine;
  Prefs::SaveCoalescing _coalescing;
  std::vector<std::pair<Notice, bool>> _pending, _delivering;
  Subscription _input, _endOfFrame, _focus, _pause, _quit;
};

}  // namespace Engyn
