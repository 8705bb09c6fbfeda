/*
 * Ties a routine to a liveness check: both functions wrap the body in one enumerator that asks the
 * check before each resumption.
 */
#include "framework/base/Liveness.hpp"

#include "platform/engyn/scene/IEnumerator.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace {

class GuardedEnumerator final : public Engyn::IEnumerator {
 public:
  GuardedEnumerator(std::function<bool()> alive, Engyn::Routine body)
      : _alive(std::move(alive)), _body(std::move(body)) {}

  bool MoveNext() override {
    // A missing or already dropped body ends the routine without calling the check again.
    if (!_body || !_alive()) {
      // The body never resumes again: its frame goes now rather than with the last handle.
      _body = nullptr;
      return false;
    }
    return _body.MoveNext();
  }
  const Engyn::YieldValue& Current() const override { return _body.Current(); }

 private:
  std::function<bool()> _alive;
  Engyn::Routine _body;
};

}  // namespace

Engyn::Routine WhileAliveIf(std::function<bool()> alive, Engyn::Routine body) {
  return Engyn::Routine(std::make_shared<GuardedEnumerator>(std::move(alive), std::move(body)));
}

Engyn::Routine WhileAlive(LifeGuard guard, Engyn::Routine body) {
  // The closure owns the guard, whose weak reference does not keep the owner's flag alive.
  return WhileAliveIf([guard = std::move(guard)] { return guard.Alive(); }, std::move(body));
}
