/*
 * Answers the whole reporter interface from four in-memory flags, which start false and are lost
 * with the object.
 */
#pragma once
#include "framework/crash/ICrashReporter.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Crash {

// The reporter of builds without crash reporting: flags only, and the before-login send ends at once.
class EmptyCrashReporter : public Engyn::Object, public ICrashReporter {
 public:
  // Raises a null-reference error.
  void ForceCrash() override;
  bool ErrorLogActive() const override { return _errorLogActive; }
  void SetErrorLogActive(bool active) override { _errorLogActive = active; }
  bool ExceptionLogActive() const override { return _exceptionLogActive; }
  void SetExceptionLogActive(bool active) override { _exceptionLogActive = active; }
  bool WasEnabled() const override { return _wasEnabled; }
  bool IsEnabled() const override { return _isEnabled; }
  // Both flags move together, so WasEnabled tells here of the last Enable or Disable call, not of
  // an earlier run.
  void Enable() override { _wasEnabled = _isEnabled = true; }
  void Disable() override { _wasEnabled = _isEnabled = false; }
  void Dispose() override { Disable(); }
  void ClearUniqueExceptions() override {}
  void SendCrashesBeforeLogin(Callback callback) override {
    // Calling an empty std::function throws std::bad_function_call, so a null callback is skipped.
    // A given one has run before this method returns.
    if (callback) callback();
  }
  void ReportHandledException(const std::exception&) override {}

 private:
  bool _errorLogActive = false;
  bool _exceptionLogActive = false;
  bool _wasEnabled = false;
  bool _isEnabled = false;
};

}  // namespace Lanternfold::Crash
