#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Crash {

// When a crash report may go out: before the login (a crash that keeps the app from reaching it)
// or once the game was loaded.
enum class ReportSendType : int32_t { BeforeLogin = 0, AfterLogin = 1 };

// A crash of an earlier run, waiting to be reported.
class Report : public Engyn::Object {
 public:
  // A new uuid (8-4-4-4-12).
  Report();

  const std::string& Uuid() const { return _uuid; }
  void SetUuid(std::string uuid) { _uuid = std::move(uuid); }
  bool OutOfMemory() const { return _outOfMemory; }

  // Forgets the report's own files.
  virtual void Remove() {}
  virtual int64_t Timestamp() const { return 0; }
  virtual std::string CrashVersion() const { return ""; }
  virtual std::string StackTrace() const { return ""; }
  virtual std::string Log() const { return ""; }

 protected:
  bool _outOfMemory = false;

 private:
  std::string _uuid;
};

// A kill for low memory in the previous run, inferred from what it left behind.
class OutOfMemoryReport : public Report {
 public:
  static constexpr std::string_view Message = "APP KILLED IN FOREGROUND BECAUSE OF LOW MEMORY.";
  static constexpr std::string_view WarningFormat = " RECEIVED MEMORY WARNING AT {0} ts: {1}";
  static constexpr std::string_view NoWarningText = " NO MEMORY WARNING TIMESTAMP";

  // `lastMemoryWarning` 0: no warning came; the time is then now.
  OutOfMemoryReport(int64_t lastMemoryWarning, std::string version);

  int64_t Timestamp() const override { return _timestamp; }
  std::string CrashVersion() const override { return _version; }
  std::string StackTrace() const override { return _message; }

  // "MM/dd/yyyy HH:mm:ss" in UTC.
  static std::string UtcText(int64_t timestamp);

 private:
  int64_t _timestamp = 0;
  std::string _version;
  std::string _message;
};

}  // namespace Lanternfold::Crash
