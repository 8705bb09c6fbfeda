// The game executable: starts the engine headless (there is no window backend yet), boots scene 0
// from the content folder and runs the frame loop from the real clock.
#include <unistd.h>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "app/OfflineServicesInstaller.hpp"
#include "app/TerminalStartup.hpp"

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/DataFolderLock.hpp"
#include "platform/engyn/app/FramePacer.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/SceneFiles.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/AppLink.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneManager.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: mossglyphs [--frames N] [--data-dir DIR] [--until-loaded] [--alert-answer N] [--help]\n"
    "Runs the game headless at about 60 frames a second until stopped.\n"
    "  --frames N       stop after N frames\n"
    "  --data-dir DIR   keep the player's data in DIR (made when missing)\n"
    "  --until-loaded   stop once the game was loaded (exit 0), or with the error when loading fails\n"
    "                   (within a minute unless --frames says otherwise)\n"
    "  --alert-answer N answer every dialog with button N (0 is the first, the default)\n"
    "  --help           show this text\n";

std::atomic<bool> g_stop{false};
void OnSignal(int) {
  g_stop = true;
}

struct Options {
  long long frames = -1;  // no limit
  bool untilLoaded = false;
  std::optional<int32_t> alertAnswer;
  bool help = false;
};

// False (with a message) for arguments it does not know.
bool Parse(int argc, char** argv, Options& out) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--frames") {
      if (i + 1 >= argc) {
        std::fputs("mossglyphs: --frames needs a number\n", stderr);
        return false;
      }
      std::string_view n = argv[++i];
      auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), out.frames);
      if (ec != std::errc() || end != n.data() + n.size() || out.frames < 0) {
        std::fprintf(stderr, "mossglyphs: --frames takes a whole number of 0 or more, not \"%s\"\n", argv[i]);
        return false;
      }
    } else if (arg == "--until-loaded") {
      out.untilLoaded = true;
    } else if (arg == "--alert-answer") {
      int32_t answer = -1;
      std::string_view n = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
      auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), answer);
      if (n.empty() || ec != std::errc() || end != n.data() + n.size() || answer < 0) {
        std::fputs("mossglyphs: --alert-answer takes a button index of 0 or more\n", stderr);
        return false;
      }
      out.alertAnswer = answer;
      ++i;
    } else if (arg == "--data-dir" || arg.starts_with("--data-dir=")) {
      // Read by the app's paths; only its presence is checked here.
      const bool joined = arg != "--data-dir";
      if ((!joined && (i + 1 >= argc || !*argv[i + 1])) || arg == "--data-dir=") {
        std::fputs("mossglyphs: --data-dir needs a folder\n", stderr);
        return false;
      }
      if (!joined) ++i;
    } else {
      std::fprintf(stderr, "mossglyphs: unknown argument \"%s\"\n", argv[i]);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // The data folder first: one running game per folder, and it must take the saves.
  std::shared_ptr<Engyn::App> app;
  std::unique_ptr<Engyn::DataFolderLock> lock;
  try {
    app = Engyn::App::Desktop(std::span<const char* const>(argv + 1, static_cast<size_t>(argc - 1)));
    const std::string& folder = app->Paths().persistentDataPath;
    lock = Engyn::DataFolderLock::TryAcquire(folder);
    if (!lock) {
      std::fprintf(stderr,
                   "mossglyphs: the data folder '%s' is in use by another running mossglyphs; stop it or "
                   "give another folder with --data-dir\n",
                   folder.c_str());
      return 2;
    }
    lock->CheckWritable();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mossglyphs: %s\n", e.what());
    return 2;
  }

  int exitCode = 0;
  try {
    using namespace Engyn;
    App::SetCurrent(app);
    Prefs::SetCurrent(Prefs::Open(app->Paths().persistentDataPath));

    Engine engine;
    AppLink link(engine, *app);
    // The types data files name, framework first, then the game.
    TypeRegistry registry;
    Mossglyphs::RegisterAppTypes(registry);
    Mossglyphs::Terminal::Configure({options.untilLoaded, options.alertAnswer, isatty(fileno(stdout)) == 1});
    const std::filesystem::path content = app->Paths().dataPath;
    Resources::SetRoot(content / Resources::FolderName);
    if (SceneFiles::RegisterBuildList(content / SceneFiles::FolderName) == 0)
      throw InvalidOperationError("The build list in '" + (content / SceneFiles::FolderName).string() +
                                  "' names no scene.");
    SceneManager::LoadScene(0);

    // Waiting for the game has an end: a minute unless --frames says otherwise.
    const double untilLoadedBound = Engyn::Clock::MonotonicSeconds() + 60.0;
    Engyn::FramePacer pacer;
    double last = Engyn::Clock::MonotonicSeconds();
    for (long long frame = 0;
         !g_stop && !app->QuitRequested() && (options.frames < 0 || frame < options.frames); ++frame) {
      double now = Engyn::Clock::MonotonicSeconds();
      engine.Step(now - last);
      last = now;
      Mossglyphs::Terminal::AfterFrame();
      const auto& outcome = Mossglyphs::Terminal::Result();
      if (options.untilLoaded && (outcome.loaded || outcome.failure)) break;
      if (options.frames >= 0 && frame + 1 >= options.frames) break;
      now = Engyn::Clock::MonotonicSeconds();
      if (options.untilLoaded && options.frames < 0 && now >= untilLoadedBound) break;
      std::this_thread::sleep_for(std::chrono::duration<double>(pacer.WaitAfterFrame(now, app->TargetFrameRate())));
    }
    if (app->QuitRequested()) exitCode = app->ExitCode();
    Mossglyphs::Terminal::Finish();
    if (options.untilLoaded) {
      const auto& outcome = Mossglyphs::Terminal::Result();
      if (outcome.failure) {
        std::fprintf(stderr, "mossglyphs: loading failed: %s\n", outcome.failure->c_str());
        exitCode = 1;
      } else if (!outcome.loaded) {
        std::fputs("mossglyphs: loading failed: the game was not loaded before the run ended\n", stderr);
        exitCode = 1;
      }
    }
    // OnApplicationQuit, then the preferences are saved
    if (!app->NotifyQuitting()) {
      std::fprintf(stderr, "mossglyphs: the last save failed: the preferences could not be written to '%s'\n",
                   Prefs::Current().FilePath().c_str());
      if (exitCode == 0) exitCode = 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mossglyphs: %s\n", Engyn::ExceptionText(e).c_str());
    return 1;
  }
  return exitCode;
}
