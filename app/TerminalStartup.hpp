#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "framework/dependency/Installer.hpp"

namespace Engyn {
class TypeRegistry;
}

// The terminal face of the start-up until the game has a window: the loading progress as a
// one-line bar, the popups as dialogs answered from the command line, and the outcome.
namespace Mossglyphs::Terminal {

struct Options {
  bool untilLoaded = false;
  std::optional<int32_t> alertAnswer;  // the button index every dialog is answered with
  bool tty = false;                    // redraw the bar in place
};

struct Outcome {
  bool loaded = false;
  std::optional<std::string> failure;  // set once the loading cannot succeed
};

void Configure(const Options& options);
// After Configure, before the first scene: a window is open, so the dialogs are the in-game
// alert (unless an answer was given on the command line).
void SetWindow(bool window);
// The player answers in the window: a window is open and the command line gave no answer.
bool PlayerAnswersInWindow();
const Outcome& Result();
// Answers the dialogs shown during the frame (never inside the call that showed them).
void AfterFrame();
// Ends the bar's line.
void Finish();

// Put first in the loading scene's configurer: its alert view (without a window) replaces the
// platform's, and it
// listens to the loading manager, the app events and the login service.
class TerminalInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(TerminalInstaller, (Lanternfold::Dependency::Installer))
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};

void RegisterTerminalTypes(Engyn::TypeRegistry& registry);

}  // namespace Mossglyphs::Terminal
