/*
 * Shared helpers for the editor tests: two recorders that keep log lines in vectors, a scoped
 * installer for each, and functions that find fixture folders and load a dictionary from them. One
 * recorder stands in as the framework's logger, the other listens to the engine's console.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Log.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace LevelEditorTests {

// Warning and error lines logged while it is installed.
class LogCapture : public Lanternfold::Base::Log::ILogger {
 public:
  void Log(std::string_view m, const Engyn::Object*) override { Infos.emplace_back(m); }
  void LogWarning(std::string_view m, const Engyn::Object*) override { Warnings.emplace_back(m); }
  void LogError(std::string_view m, const Engyn::Object*) override { Errors.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { Errors.emplace_back(e.what()); }
  std::vector<std::string> Infos, Warnings, Errors;
};

// The destructor sets the logger to null, not to the one before, so an inner capture also ends an
// outer one.
struct ScopedLogCapture {
  std::shared_ptr<LogCapture> log = std::make_shared<LogCapture>();
  ScopedLogCapture() { Lanternfold::Base::Log::SetLogger(log); }
  ~ScopedLogCapture() { Lanternfold::Base::Log::SetLogger(nullptr); }
};

// The engine's console entries while it is installed.
class ConsoleCapture : public Engyn::ILogSink {
 public:
  // Only warnings are told apart; errors are stored in Infos with everything else.
  void Write(const Engyn::LogEntry& entry) override {
    (entry.type == Engyn::LogType::Warning ? Warnings : Infos).push_back(entry.message);
  }
  std::vector<std::string> Infos, Warnings;
};

struct ScopedConsoleCapture {
  // Must stay above sink, which is built from it.
  std::shared_ptr<ConsoleCapture> log = std::make_shared<ConsoleCapture>();
  Engyn::Testing::ScopedLogSink sink{log};
};

inline std::string DataDir(const std::string& name) {
  return std::string(MG_TEST_DATA_DIR) + "/" + name;
}

// A dictionary of the given words (frequency 5), in memory through a fixture folder.
inline void LoadFixture(WordFreqDictionary& dictionary, const std::string& name, int32_t languageId = 0) {
  // The folder has to be set first, because changing the language reads the files.
  dictionary.SetWorkingDirectory(DataDir(name));
  dictionary.OnLanguageChanged(languageId);
}

}  // namespace LevelEditorTests
