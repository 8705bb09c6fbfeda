/*
 * Keeps the application's state: folders, focus and pause flags, quit status and opened links. One
 * instance is current at a time, made on demand or swapped in with SetCurrent. Focus, pause and
 * quit arrive as Notify calls on the main thread, which raise events, and the latter two also
 * write the preferences. Quit only records the request and calls a hook; NotifyQuitting later
 * reports whether the saves succeeded.
 */
#include "platform/engyn/app/App.hpp"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Assert.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"

extern char** environ;

namespace Engyn {

namespace fs = std::filesystem;

namespace {

// The slot is never deleted, so it stays usable while other statics are being destroyed at exit.
std::shared_ptr<App>& CurrentSlot() {
  static auto* slot = new std::shared_ptr<App>();
  return *slot;
}

std::string LowerScheme(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos) return {};
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return scheme;
}

void LaunchOpener(const std::string& url) {
  // argv, not a shell line: the URL cannot become a command.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  // Returns the error number instead of setting errno.
  int err = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (err != 0) {
    Debug::LogWarning(std::string("OpenURL: cannot start xdg-open: ") + std::strerror(err));
    return;
  }
  // Reaps the child so that it does not linger as a zombie, without making the caller wait for it.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

App::App() : App(ApplicationPaths::Desktop()) {}
App::App(ApplicationPaths paths) : _paths(std::move(paths)) {}

std::shared_ptr<App> App::Desktop(std::span<const char* const> args) {
  ApplicationPaths paths = ApplicationPaths::Desktop();
  // Applied before the folder is created, since the arguments may move it.
  paths.ApplyCommandLine(args);
  // The player's data holds the login identity: the folders made here are the user's alone.
  if (auto ec = AtomicFile::CreateFolders(paths.persistentDataPath))
    throw IOError("Cannot create the data folder '" + paths.persistentDataPath + "': " + ec.message());
  auto app = std::make_shared<App>(std::move(paths));
  app->SetOpenUrlAllowed(true);
  return app;
}

std::shared_ptr<App> App::Headless(const fs::path& persistent, const fs::path& content) {
  auto app = std::make_shared<App>(ApplicationPaths::ForFolders(
      persistent, content.empty() ? fs::path(ApplicationPaths::FindContentPath()) : content));
  app->SetPhysicalMemoryBytes(DefaultHeadlessMemoryBytes);
  return app;
}

uint64_t App::PhysicalMemoryBytes() const {
  if (_physicalMemoryBytes) return *_physicalMemoryBytes;
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Both factors are widened first, so the product cannot overflow a 32-bit long.
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

App& App::Current() {
  auto& slot = CurrentSlot();
  if (!slot) slot = std::make_shared<App>();
  return *slot;
}

// Hands back the previous app so a caller can restore it. After a null, Current builds a default
// one.
std::shared_ptr<App> App::SetCurrent(std::shared_ptr<App> app) {
  return std::exchange(CurrentSlot(), std::move(app));
}

void App::NotifyFocus(bool focused) {
  ENGYN_ASSERT_MAIN_THREAD();
  _focused = focused;
  _focusChanged.Raise(focused);
}

void App::NotifyPause(bool paused) {
  ENGYN_ASSERT_MAIN_THREAD();
  _paused = paused;
  // A paused app may be ended without another frame: what was saved is written first.
  if (paused) Prefs::Current().FlushSaves();
  _pauseChanged.Raise(paused);
}

bool App::NotifyQuitting() {
  ENGYN_ASSERT_MAIN_THREAD();
  // The event is raised once however often this is called, while the preferences are saved again
  // each time. Saving second includes what the handlers changed.
  if (!std::exchange(_quittingRaised, true)) _quitting.Raise();
  _prefsSaveFailure.reset();
  try {
    Prefs::Current().SaveNow();
  } catch (const std::exception& e) {
    _prefsSaveFailure = ExceptionText(e);
  }
  // Reported failures are not cleared here, so one of them keeps the result false on later calls
  // too.
  return !_prefsSaveFailure && _quitSaveFailures.empty();
}

void App::ReportQuitSaveFailed(std::string what) {
  _quitSaveFailures.push_back(std::move(what));
}

std::vector<std::string> App::QuitSaveFailures() const {
  std::vector<std::string> failures = _quitSaveFailures;
  if (_prefsSaveFailure)
    failures.push_back("the preferences could not be written to '" + Prefs::Current().FilePath().string() +
                       "' (" + *_prefsSaveFailure + ")");
  return failures;
}

void App::Quit(int exitCode) {
  _quitRequested = true;
  _exitCode = exitCode;
  if (_quitHook) _quitHook(exitCode);
}

void App::OpenURL(const std::string& url) {
  // Recorded before the checks, so refused links are listed as well.
  _openedUrls.push_back(url);
  if (!_openUrlAllowed) return;
  const std::string scheme = LowerScheme(url);
  bool control = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  if (control || (scheme != "http" && scheme != "https" && scheme != "mailto")) {
    // Other schemes could start any handler the desktop has registered.
    Debug::LogWarning("OpenURL: only http, https and mailto links are opened here; not opening a '" +
                      (control ? std::string("malformed") : scheme) + "' link");
    return;
  }
  LaunchOpener(url);
}

}  // namespace Engyn
