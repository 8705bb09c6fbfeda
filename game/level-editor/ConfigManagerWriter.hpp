#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/Liveness.hpp"
#include "game/level-editor/SectionData.hpp"

namespace Lanternfold::Utils {
class IWorkExecutor;
}
namespace Engyn {
class WebRequest;
}

// The level editor's client of the configuration store: downloads one section of one
// configuration file (the levels of a language) on a worker, holds it while levels change and
// uploads it whole. The token goes only to the store's own origin: a redirect to another host,
// port or scheme is followed without it, and plain http is refused outside loopback.
class ConfigManagerWriter {
 public:
  // Runs an action on the main thread at a later frame; callable from any thread.
  using MainThreadPost = std::function<void(std::function<void()>)>;
  struct Settings {
    // Scheme and host of the store, no trailing slash; no address is built in.
    std::string configManagerUrl;
    double connectSeconds = 30;
    double downloadSeconds = 120;
    double uploadSeconds = 120;
  };
  static constexpr const char* kUrlFormat = "{0}/products/{1}/branches/{2}/files/{3}/sections/{4}";
  static constexpr int32_t kMaxRedirects = 5;

  ConfigManagerWriter(Settings settings, std::shared_ptr<Lanternfold::Utils::IWorkExecutor> worker,
                      MainThreadPost toMainThread);
  ~ConfigManagerWriter();
  ConfigManagerWriter(const ConfigManagerWriter&) = delete;
  ConfigManagerWriter& operator=(const ConfigManagerWriter&) = delete;

  std::string Branch = "v0.3.3-coins";
  std::optional<LevelEditor::SectionData> SectionData;

  // Memory only.
  void SetToken(std::string currentToken) { _bearerToken = std::move(currentToken); }
  bool HasToken() const { return !_bearerToken.empty(); }
  // "language_{0}_v2" of the lower-cased name; forgets the loaded table.
  void SetTable(const std::string& language);
  std::string Url() const;
  const std::string& File() const { return _file; }

  // Downloads the section on the worker; onFinish runs on the main thread in every case, after
  // Result or ErrorMessage is set. Not while one runs (Downloading()).
  void GetAllLevelsJsonAsync(std::function<void()> onFinish);
  bool Downloading() const { return _downloading; }
  // The layout into level levelIndex (from 1), appending a new record one past the end; false,
  // changing nothing, out of range or without a table.
  bool UpdateLevel(int32_t levelIndex, const LevelLayoutData& levelLayoutData);
  // Blocking PUT of the whole table; true on 204, else false with ErrorMessage set.
  bool SaveLevels();

  const std::string& ErrorMessage() const { return _errorMessage; }
  const std::optional<std::string>& Result() const { return _result; }

  // "OK", "Created", "NoContent", ...: the status written as one word.
  static std::string StatusName(long code);

 private:
  struct Answer;
  // A request and the redirects after it, the token sent only to the first origin.
  static Answer Send(const std::string& method, std::string url, const std::string& token,
                     const std::string& body, const Settings& settings, bool followRedirects);
  void SaveWebException(const Answer& answer);

  Settings _settings;
  std::shared_ptr<Lanternfold::Utils::IWorkExecutor> _worker;
  MainThreadPost _toMainThread;
  std::string _bearerToken;
  std::string _file = "language_english";
  std::string _product = "gy";
  std::string _section = "levels";
  std::string _errorMessage;
  std::optional<std::string> _result;
  bool _downloading = false;
  // A download's continuation that comes after the writer is gone does nothing.
  Liveness _life;
};
