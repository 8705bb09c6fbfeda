#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/crash/EmptyCrashReporter.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Crash {

// For tests: the empty reporter that can hold the before-login send until the test answers it, and
// keeps what it was told.
//
//   reporter.AnswerAtOnce = false;
//   ... the loading step starts ...
//   reporter.FinishSendCrashes();   // runs the held callbacks
class FakeCrashReporter : public EmptyCrashReporter {
 public:
  bool AnswerAtOnce = true;
  int SendCrashesCalls = 0;
  // ExceptionText of every handled exception, in order.
  std::vector<std::string> HandledExceptions;

  void SendCrashesBeforeLogin(Callback callback) override {
    ++SendCrashesCalls;
    if (AnswerAtOnce) {
      if (callback) callback();
    } else {
      _pending.push_back(std::move(callback));
    }
  }
  void ReportHandledException(const std::exception& e) override {
    HandledExceptions.push_back(Engyn::ExceptionText(e));
  }

  size_t PendingSends() const { return _pending.size(); }
  // Runs the held callbacks in the order they came.
  void FinishSendCrashes() {
    std::vector<Callback> pending;
    pending.swap(_pending);
    for (auto& cb : pending)
      if (cb) cb();
  }

 private:
  std::vector<Callback> _pending;
};

}  // namespace Lanternfold::Crash
