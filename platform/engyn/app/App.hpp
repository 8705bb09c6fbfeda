#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engyn/app/ApplicationPaths.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Engyn {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

// Facts about the running app, its folders, and the notices the host sends (focus, pause,
// quit). The host (desktop window or headless runner) calls the Notify methods; the scene
// world forwards the events to Behaviours. Main thread only.
class App {
 public:
  static constexpr const char* DefaultVersion = "1.0.0";
  static constexpr const char* DefaultIdentifier = "es.lanternfold.mossglyphs";

  // Desktop facts with the desktop default folders; nothing is made on disk.
  App();
  explicit App(ApplicationPaths paths);

  // The game's app: the desktop folders with the command line applied ("--data-dir DIR"),
  // the persistent folder made when missing (0700), and links opened in the desktop browser.
  // `args` excludes the program name.
  static std::shared_ptr<App> Desktop(std::span<const char* const> args);
  // For tests and headless runs: the given persistent folder, links only recorded.
  // An empty `content` finds the content folder as the desktop does.
  [[nodiscard]] static std::shared_ptr<App> Headless(const std::filesystem::path& persistent,
                                                     const std::filesystem::path& content = {});

  // The app the engine runs; a desktop App until one is set. nullptr restores that default.
  static App& Current();
  static std::shared_ptr<App> SetCurrent(std::shared_ptr<App> app);

  const ApplicationPaths& Paths() const { return _paths; }
  void SetPaths(ApplicationPaths paths) { _paths = std::move(paths); }

  RuntimePlatform Platform() const { return _platform; }
  void SetPlatform(RuntimePlatform platform) { _platform = platform; }
  bool IsMobilePlatform() const { return _platform != RuntimePlatform::LinuxPlayer; }
  bool IsEditor() const { return false; }
  const std::string& Version() const { return _version; }
  void SetVersion(std::string version) { _version = std::move(version); }
  const std::string& Identifier() const { return _identifier; }
  void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }
  bool IsPlaying() const { return _isPlaying; }
  void SetIsPlaying(bool playing) { _isPlaying = playing; }

  // The device's total physical memory in bytes, 0 when unknown. The desktop asks the system;
  // a headless app answers its settable figure (4 GiB unless set).
  uint64_t PhysicalMemoryBytes() const;
  void SetPhysicalMemoryBytes(uint64_t bytes) { _physicalMemoryBytes = bytes; }
  static constexpr uint64_t DefaultHeadlessMemoryBytes = uint64_t{4} << 30;

  // The frames a second the host's loop aims at; 0 or less: the host's default (60).
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int frameRate) { _targetFrameRate = frameRate; }

  // Notices from the host. Each raises its event, even when the state does not change.
  bool IsFocused() const { return _focused; }
  bool IsPaused() const { return _paused; }
  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  // The app is ending: raises Quitting (once per app, though the host and a kill may both
  // call this), where the game saves what it keeps, then saves the current preferences. False
  // when a save failed: the player's last changes are lost, and QuitSaveFailures says which
  // and why (the preferences' failure is not logged besides, so the quit reports it once).
  bool NotifyQuitting();
  // A Quitting handler whose save failed says what was not written ("the player's save could
  // not be written to '...'"); the quit's result includes it.
  void ReportQuitSaveFailed(std::string what);
  // What the saves at quit could not write, in order, the preferences last; empty when all were.
  std::vector<std::string> QuitSaveFailures() const;
  Event<bool>& FocusChanged() { return _focusChanged; }
  Event<bool>& PauseChanged() { return _pauseChanged; }
  Event<>& Quitting() { return _quitting; }

  // Asks the app to end. Nothing here ends the process: the host loop stops when it sees
  // QuitRequested(), and the hook (tests) sees the call.
  void Quit(int exitCode = 0);
  bool QuitRequested() const { return _quitRequested; }
  int ExitCode() const { return _exitCode; }
  void SetQuitHook(std::function<void(int exitCode)> hook) { _quitHook = std::move(hook); }

  // Every URL is recorded. When opening is allowed, http, https and mailto links go to the
  // desktop's opener (no shell); other schemes are only recorded.
  void OpenURL(const std::string& url);
  const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
  void SetOpenUrlAllowed(bool allowed) { _openUrlAllowed = allowed; }
  bool OpenUrlAllowed() const { return _openUrlAllowed; }

 private:
  ApplicationPaths _paths;
  RuntimePlatform _platform = RuntimePlatform::LinuxPlayer;
  std::string _version = DefaultVersion;
  std::string _identifier = DefaultIdentifier;
  bool _isPlaying = true;
  int _targetFrameRate = -1;
  std::optional<uint64_t> _physicalMemoryBytes;  // none: the system's
  bool _focused = true;
  bool _paused = false;
  bool _quitRequested = false;
  bool _quittingRaised = false;
  std::optional<std::string> _prefsSaveFailure;  // why the preferences' save at quit failed
  std::vector<std::string> _quitSaveFailures;
  int _exitCode = 0;
  bool _openUrlAllowed = false;
  std::function<void(int)> _quitHook;
  std::vector<std::string> _openedUrls;
  Event<bool> _focusChanged;
  Event<bool> _pauseChanged;
  Event<> _quitting;
};

}  // namespace Engyn
