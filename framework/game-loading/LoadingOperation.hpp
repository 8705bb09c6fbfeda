#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "framework/game-loading/ILoadingOperation.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::GameLoading {

// A step whose owner reports progress and finishes it; with an expected duration the progress
// follows the time spent instead.
class LoadingOperation : public ILoadingOperation {
 public:
  using StartCallback = std::function<void(LoadingOperation&)>;

  LoadingOperation(float expectedDuration, StartCallback start)
      : _expectedDuration(expectedDuration), _start(std::move(start)) {}
  LoadingOperation(float expectedDuration, std::function<void()> start)
      : _expectedDuration(expectedDuration) {
    if (start) _start = [start = std::move(start)](LoadingOperation&) { start(); };
  }

  float Progress() override {
    if (_hasFinished) _progress = 1.f;
    if (_expectedDuration > 0) {
      _progress = std::min(_currentTimeProgress / _expectedDuration, 1.f);
    }
    return _progress;
  }
  void SetProgress(float progress) { _progress = progress; }
  std::string Message() const override { return _message; }
  void SetMessage(std::string message) { _message = std::move(message); }
  float ExpectedDuration() const { return _expectedDuration; }

  // Without a callback the step is finished at once.
  void Start() override {
    if (_start)
      _start(*this);
    else
      _hasFinished = true;
  }
  // A failed step throws its reason at the next update: the sequence stops there, with the error.
  void Update(float elapsed) override {
    if (_failure) throw Engyn::InvalidOperationError(*_failure);
    _currentTimeProgress += elapsed;
  }
  bool HasFinished() const override { return _hasFinished; }
  void SetHasFinished(bool finished) { _hasFinished = finished; }
  void Finish() { _hasFinished = true; }
  // Ends the step as failed: the loading does not go on.
  void Fail(std::string reason) { _failure = std::move(reason); }
  const std::optional<std::string>& Failure() const { return _failure; }

 private:
  float _progress = 0.f;
  std::string _message;
  float _expectedDuration = 0.f;
  StartCallback _start;
  float _currentTimeProgress = 0.f;
  bool _hasFinished = false;
  std::optional<std::string> _failure;
};

// A step that only waits for its duration.
class WaitLoadingOperation : public ILoadingOperation {
 public:
  WaitLoadingOperation(float duration, std::string message)
      : Duration(duration), _message(std::move(message)) {}

  float Duration = 0.f;
  float Elapsed = 0.f;

  float Progress() override { return _progress; }
  std::string Message() const override { return _message; }
  void Start() override {
    _progress = 0.f;
    Elapsed = 0.f;
  }
  void Update(float elapsed) override {
    Elapsed += elapsed;
    _progress = Elapsed / Duration;
  }
  bool HasFinished() const override { return _progress >= 1.f; }

 private:
  std::string _message;
  float _progress = 0.f;
};

}  // namespace Lanternfold::GameLoading
