#pragma once
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "framework/login/EmptyLoginService.hpp"

namespace Lanternfold::Login {

// For tests: the empty login with scripted failures and answers held until the test gives them.
//
//   login->FailNext(ErrorType::Connection, Base::Error(475, "no network"));
//   login->AnswerAtOnce = false;  ... login->Answer();
class FakeLoginService : public EmptyLoginService {
 public:
  struct Failure {
    ErrorType Type = ErrorType::Login;
    Base::Error Err;
    Attributes::AttrPtr<Attributes::Attr> Data;
  };

  bool AnswerAtOnce = true;
  int LoginCalls = 0;

  // The next Login fails so (the ones after it, unscripted, succeed).
  void FailNext(ErrorType type, Base::Error err, Attributes::AttrPtr<Attributes::Attr> data = nullptr) {
    _script.push_back(Failure{type, std::move(err), std::move(data)});
  }
  void SucceedNext() { _script.push_back(std::nullopt); }

  void Login(Base::ErrorDelegate cbk) override {
    ++LoginCalls;
    std::optional<Failure> outcome;
    if (!_script.empty()) {
      outcome = std::move(_script.front());
      _script.pop_front();
    }
    _held.push_back({std::move(outcome), std::move(cbk)});
    if (AnswerAtOnce) Answer();
  }

  size_t HeldCount() const { return _held.size(); }
  // Gives every held login its answer, in order.
  void Answer() {
    auto held = std::move(_held);
    _held.clear();
    for (auto& [outcome, cbk] : held) {
      if (outcome) {
        ErrorEvent().Raise(outcome->Type, outcome->Err, outcome->Data);
        if (cbk) cbk(outcome->Err);
      } else {
        EmptyLoginService::Login(std::move(cbk));
      }
    }
  }

 private:
  std::deque<std::optional<Failure>> _script;
  std::vector<std::pair<std::optional<Failure>, Base::ErrorDelegate>> _held;
};

}  // namespace Lanternfold::Login
