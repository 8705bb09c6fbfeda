// The game executable: boots scene 0 from the content folder and runs the frame loop, in a
// window when a display answers, off-screen for shots, or headless on the terminal.
#include <unistd.h>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "app/Boot.hpp"
#include "app/QuitOrder.hpp"
#include "app/TerminalStartup.hpp"

#include "framework/ads/IAdsManager.hpp"
#include "framework/ads/desktop/DesktopAdPreferences.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/marketing/MarketingInstallers.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/events/Input.hpp"

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/app/DataFolderLock.hpp"
#include "platform/engyn/app/FramePacer.hpp"
#include "platform/engyn/audio/AudioBackend.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlHostOptions.hpp"
#include "platform/plugins/DesktopPlugins.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: mossglyphs [--headless | --offscreen [--shot FILE]] [--screen WxH] [--dpi N] [--safe-area "
    "X,Y,W,H]\n"
    "                  [--frames N] [--frame-time S] [--data-dir DIR] [--until-loaded] [--alert-answer N]\n"
    "                  [--launch URI] [--backend URL [--dev-sign-in FILE]] [--ad-fill on|off]\n"
    "                  [--attribution-fixture FILE] [--help]\n"
    "Runs the game in a window (headless when no display answers) until stopped.\n"
    "  --headless       no window: the terminal only\n"
    "  --offscreen      draw without a display, at a fixed 1/60 s a frame\n"
    "  --shot FILE      with --offscreen: write the last frame to FILE as PNG\n"
    "  --screen WxH     the window's size in pixels, sides 64 to 8192 (default 540x960)\n"
    "  --dpi N          the screen's pixels per inch, 1 to 2000 (default: the display's)\n"
    "  --safe-area X,Y,W,H  the part free of notches, from the bottom left, inside the screen\n"
    "  --frames N       stop after N frames\n"
    "  --frame-time S   each frame steps S seconds (0 < S <= 10), frames back to back\n"
    "  --data-dir DIR   keep the player's data in DIR (made when missing)\n"
    "  --until-loaded   stop once the game was loaded (exit 0), or with the error when loading fails\n"
    "                   (within a minute unless --frames says otherwise)\n"
    "  --alert-answer N answer every dialog with button N (0 is the first, the default)\n"
    "  --launch URI     open the game as from this link, or from this launch query text\n"
    "                   (\"lf_origin=push_notification&...\"), as a phone hands it over\n"
    "  --backend URL    log in to the back end at URL (its API, \"http://127.0.0.1:PORT/api/v3\")\n"
    "                   instead of starting offline\n"
    "  --dev-sign-in FILE  with --backend: Facebook answers from this profile file (an account, its\n"
    "                   friends and their pictures beside it) instead of being unavailable\n"
    "  --ad-fill on|off whether the desktop's test ads fill (default: off headless, on in a window)\n"
    "  --attribution-fixture FILE  the attribution tracker's conversion data comes once from this\n"
    "                   JSON file when the service starts (nothing is sent anywhere)\n"
    "  --help           show this text\n";

std::atomic<bool> g_stop{false};
void OnSignal(int) {
  g_stop = true;
}

struct Options {
  Engyn::SdlHostOptions host;
  bool headless = false;
  long long frames = -1;            // no limit
  std::optional<double> frameTime;  // fixed seconds a frame, frames back to back
  bool untilLoaded = false;
  std::optional<int32_t> alertAnswer;
  std::optional<std::string> launch;
  std::optional<std::string> backend;
  std::optional<std::string> devSignIn;
  std::optional<bool> adFill;
  std::optional<std::string> attributionFixture;
  bool help = false;
};

// False (with a message) for arguments it does not know.
bool Parse(int argc, char** argv, Options& out) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string hostError;
    switch (out.host.Take(argc, argv, i, hostError)) {
      case Engyn::SdlHostOptions::Parsed::Taken:
        continue;
      case Engyn::SdlHostOptions::Parsed::Refused:
        std::fprintf(stderr, "mossglyphs: %s\n", hostError.c_str());
        return false;
      case Engyn::SdlHostOptions::Parsed::NotMine:
        break;
    }
    if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--headless") {
      out.headless = true;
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
    } else if (arg == "--frame-time") {
      double seconds = 0;
      std::string_view n = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
      auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), seconds);
      if (n.empty() || ec != std::errc() || end != n.data() + n.size() || !(seconds > 0) || seconds > 10) {
        std::fputs("mossglyphs: --frame-time takes a number of seconds above 0 and at most 10\n", stderr);
        return false;
      }
      out.frameTime = seconds;
      ++i;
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
    } else if (arg == "--launch") {
      if (i + 1 >= argc || !*argv[i + 1]) {
        std::fputs("mossglyphs: --launch needs a link or a launch text\n", stderr);
        return false;
      }
      out.launch = argv[++i];
    } else if (arg == "--backend") {
      if (i + 1 >= argc || !*argv[i + 1]) {
        std::fputs("mossglyphs: --backend needs the back end's URL\n", stderr);
        return false;
      }
      out.backend = argv[++i];
    } else if (arg == "--dev-sign-in") {
      if (i + 1 >= argc || !*argv[i + 1]) {
        std::fputs("mossglyphs: --dev-sign-in needs a profile file\n", stderr);
        return false;
      }
      out.devSignIn = argv[++i];
    } else if (arg == "--attribution-fixture") {
      if (i + 1 >= argc || !*argv[i + 1]) {
        std::fputs("mossglyphs: --attribution-fixture needs a JSON file\n", stderr);
        return false;
      }
      out.attributionFixture = argv[++i];
    } else if (arg == "--ad-fill") {
      const std::string_view value = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
      if (value != "on" && value != "off") {
        std::fputs("mossglyphs: --ad-fill takes on or off\n", stderr);
        return false;
      }
      out.adFill = value == "on";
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
  std::string error = out.host.Check();
  if (error.empty() && out.headless && out.host.offscreen)
    error = "--headless and --offscreen exclude each other";
  if (!error.empty()) {
    std::fprintf(stderr, "mossglyphs: %s\n", error.c_str());
    return false;
  }
  return true;
}

// Why no window can open before SDL is asked, or "" when a display may answer.
std::string DisplayMissing() {
  // A driver the user names (SDL's "dummy" on a machine without a display) is tried as it is.
  if (const char* asked = std::getenv("SDL_VIDEODRIVER"); asked && *asked) return {};
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  const bool hasX = x && *x, hasWayland = w && *w;
  if (!hasX && !hasWayland) return "DISPLAY and WAYLAND_DISPLAY are not set";
  // Only the display systems named are probed (the others print their own complaints).
  setenv("SDL_VIDEODRIVER", hasX && hasWayland ? "wayland,x11" : hasX ? "x11" : "wayland", 0);
  return {};
}

// The game's ads service starts the ads itself once it exists; until then the loaded game does.
void EnableAds() {
  // main holds no container: the services root is its only way to the ads.
  auto ads = Lanternfold::Dependency::Services::Resolve<Lanternfold::Ads::IAdsManager>();
  if (ads && !ads->IsEnabled()) ads->Enable();
}

// F9 in debug builds: a rewarded placeholder video, loaded first when none is ready.
class DevelopmentAdKey {
 public:
  void AfterFrame() {
#ifndef NDEBUG
    if (Engyn::Input::GetKeyDown(Engyn::KeyCode::F9)) _asked = true;
    if (!_asked) return;
    // As EnableAds: main holds no container.
    auto ads = Lanternfold::Dependency::Services::Resolve<Lanternfold::Ads::IAdsManager>();
    if (!ads) return;
    auto& videos = ads->RewardedVideos();
    if (videos.State() == Lanternfold::Ads::AdState::IDLE) {
      videos.Load(kPlacement);
    } else if (videos.State() == Lanternfold::Ads::AdState::AVAILABLE) {
      videos.Show(kPlacement);
      _asked = false;
    } else if (videos.State() == Lanternfold::Ads::AdState::UNINITIALIZED) {
      _asked = false;
    }
#endif
  }

 private:
  static constexpr const char* kPlacement = "development_key";
  bool _asked = false;
};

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
  // The game's own crashes leave their files for the next start's report (tests keep it off).
  Engyn::Plugins::SetDesktopCrashCatching(true);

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
    // The window when a display answers, else headless with one line saying why. Declared after
    // the game, so it closes before the engine goes.
    std::unique_ptr<Mossglyphs::BootedGame> game;
    std::unique_ptr<SdlHost> host;
    Mossglyphs::BootOptions boot;
    boot.app = app;
    boot.launch = options.launch;
    boot.backend = options.backend;
    if (options.devSignIn && !options.backend)
      std::fputs("mossglyphs: --dev-sign-in is used only with --backend\n", stderr);
    boot.devSignIn = options.devSignIn;
    if (options.attributionFixture)
      Lanternfold::Marketing::AppsFlyerInstaller::SetDesktopFixture(*options.attributionFixture);
    boot.terminal = {options.untilLoaded, options.alertAnswer, isatty(fileno(stdout)) == 1};
    boot.beforeFirstScene = [&](Engine& engine) {
      // The sound log is for tests: the game's own run would grow it for as long as it plays.
      engine.Module<Engyn::AudioBackend>().SetRecording(false);
      if (options.host.offscreen) {
        host = std::make_unique<SdlHost>(engine, *app, options.host);
      } else if (!options.headless) {
        std::string reason = DisplayMissing();
        if (reason.empty()) {
          try {
            host = std::make_unique<SdlHost>(engine, *app, options.host, true);
          } catch (const SdlHost::NoDisplay& e) {
            reason = e.what();
          }
        }
        if (!host) std::fprintf(stderr, "mossglyphs: no display (%s); running headless\n", reason.c_str());
      }
      Mossglyphs::Terminal::SetWindow(host != nullptr);
      // The desktop's test ads fill in a window unless told otherwise; never saved.
      const bool fill = options.adFill.value_or(host != nullptr);
      Engyn::Prefs::Current().SetUnsavedString(Lanternfold::Ads::DesktopAdPreferences::NoFillKey,
                                               fill ? "0" : "1");
    };
    game = Mossglyphs::Boot(std::move(boot));
    Engine& engine = game->GetEngine();

    // Waiting for the game has an end: a minute unless --frames says otherwise.
    const double untilLoadedBound = Engyn::Clock::MonotonicSeconds() + 60.0;
    Engyn::FramePacer pacer;
    DevelopmentAdKey adKey;
    bool adsEnabled = false;
    double last = Engyn::Clock::MonotonicSeconds();
    for (long long frame = 0;
         !g_stop && !app->QuitRequested() && (options.frames < 0 || frame < options.frames); ++frame) {
      double now = Engyn::Clock::MonotonicSeconds();
      if (host) host->BeginFrame();
      // Off-screen frames are a fixed 1/60 s, so shots do not depend on the machine's speed.
      engine.Step(options.frameTime ? *options.frameTime : options.host.offscreen ? 1.0 / 60.0 : now - last);
      last = now;
      if (host) host->EndFrame(!options.host.offscreen);
      Mossglyphs::Terminal::AfterFrame();
      const auto& outcome = Mossglyphs::Terminal::Result();
      if (outcome.loaded && !adsEnabled) {
        adsEnabled = true;
        EnableAds();
      }
      if (adsEnabled) adKey.AfterFrame();
      if (options.untilLoaded && (outcome.loaded || outcome.failure)) break;
      if (options.frames >= 0 && frame + 1 >= options.frames) break;
      now = Engyn::Clock::MonotonicSeconds();
      if (options.untilLoaded && options.frames < 0 && now >= untilLoadedBound) break;
      if (options.host.offscreen || options.frameTime) continue;
      std::this_thread::sleep_for(
          std::chrono::duration<double>(pacer.WaitAfterFrame(now, app->TargetFrameRate())));
    }
    if (app->QuitRequested()) exitCode = app->ExitCode();
    if (host && !options.host.shotPath.empty()) {
      std::string error;
      Ref<Texture2D> shot = host->Capture();
      std::vector<uint8_t> png = shot ? shot->EncodeToPNG(error) : std::vector<uint8_t>{};
      try {
        if (png.empty()) throw IOError(error.empty() ? "the frame could not be read" : error);
        AtomicFile::Write(options.host.shotPath,
                          std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                          std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                              std::filesystem::perms::group_read | std::filesystem::perms::others_read);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "mossglyphs: the shot could not be written to '%s': %s\n",
                     options.host.shotPath.c_str(), e.what());
        exitCode = 1;
      }
    }
    Mossglyphs::Terminal::Finish();
    // A start that failed (and was not retried into a loaded game) fails the run, whatever the mode.
    const auto& outcome = Mossglyphs::Terminal::Result();
    if (outcome.failure && !outcome.loaded) {
      std::fprintf(stderr, "mossglyphs: loading failed: %s\n", outcome.failure->c_str());
      exitCode = 1;
    } else if (options.untilLoaded && !outcome.loaded) {
      std::fputs("mossglyphs: loading failed: the game was not loaded before the run ended\n", stderr);
      exitCode = 1;
    }
    // The one quit order, whatever ended the loop (the saves, the scene, the services root); the
    // host closes after it.
    const Mossglyphs::QuitOutcome quit = Mossglyphs::QuitInOrder(*app, engine);
    for (const std::string& failure : quit.failures)
      std::fprintf(stderr, "mossglyphs: %s\n", failure.c_str());
    if (quit.Failed() && exitCode == 0) exitCode = 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mossglyphs: %s\n", Engyn::ExceptionText(e).c_str());
    return 1;
  }
  return exitCode;
}
