#pragma once
#include <exception>
#include <functional>

#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Crash {

// Records the app's crashes and handled exceptions and sends them to the back end.
class ICrashReporter : public virtual Engyn::IDisposable {
 public:
  using Callback = std::function<void()>;

  virtual void ForceCrash() = 0;
  virtual bool ErrorLogActive() const = 0;
  virtual void SetErrorLogActive(bool active) = 0;
  virtual bool ExceptionLogActive() const = 0;
  virtual void SetExceptionLogActive(bool active) = 0;
  // Marked enabled in an earlier run.
  virtual bool WasEnabled() const = 0;
  virtual bool IsEnabled() const = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  virtual void ClearUniqueExceptions() = 0;
  // Sends the reports due before login; `callback` runs once, when every send has ended.
  virtual void SendCrashesBeforeLogin(Callback callback) = 0;
  // An exception the caller caught, for the reports.
  virtual void ReportHandledException(const std::exception& e) = 0;
};

}  // namespace Lanternfold::Crash
