#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Lanternfold::DevTools {

// A result that completes later with a value or an error; handlers given before it completes run
// when it does, in order, those given after at once. Copies share the result. Main thread only.
template <class T>
class Pending {
 public:
  using ValueHandler = std::function<void(const T&)>;
  using ErrorHandler = std::function<void(const std::exception_ptr&)>;

  Pending() : _state(std::make_shared<State>()) {}

  static Pending Resolved(T value) {
    Pending p;
    p.Resolve(std::move(value));
    return p;
  }
  static Pending Failed(std::exception_ptr error) {
    Pending p;
    p.Reject(std::move(error));
    return p;
  }

  // The first completion counts; later ones are ignored.
  void Resolve(T value) const {
    if (IsDone()) return;
    _state->value = std::move(value);
    Notify();
  }
  void Reject(std::exception_ptr error) const {
    if (IsDone()) return;
    _state->error = std::move(error);
    Notify();
  }

  bool IsDone() const { return _state->value.has_value() || _state->error; }
  bool IsFailed() const { return static_cast<bool>(_state->error); }
  // Rethrows the error of a failed result; a result still running is a logic error.
  const T& Value() const {
    if (_state->error) std::rethrow_exception(_state->error);
    return _state->value.value();
  }
  const std::exception_ptr& Error() const { return _state->error; }

  void Then(ValueHandler onValue, ErrorHandler onError) const {
    _state->waiters.emplace_back(std::move(onValue), std::move(onError));
    if (IsDone()) Notify();
  }
  // Completes `other` as this one completes.
  void Forward(const Pending& other) const {
    Then([other](const T& v) { other.Resolve(v); },
         [other](const std::exception_ptr& e) { other.Reject(e); });
  }

 private:
  struct State {
    std::optional<T> value;
    std::exception_ptr error;
    std::vector<std::pair<ValueHandler, ErrorHandler>> waiters;
  };
  void Notify() const {
    auto waiters = std::exchange(_state->waiters, {});
    for (auto& [onValue, onError] : waiters) {
      if (_state->error) {
        if (onError) onError(_state->error);
      } else if (onValue) {
        onValue(*_state->value);
      }
    }
  }
  std::shared_ptr<State> _state;
};

}  // namespace Lanternfold::DevTools
