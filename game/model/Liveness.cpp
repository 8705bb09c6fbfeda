#include "game/model/Liveness.hpp"

#include "platform/engyn/scene/IEnumerator.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace {

class GuardedEnumerator final : public Engyn::IEnumerator {
 public:
  GuardedEnumerator(LifeGuard guard, Engyn::Routine body)
      : _guard(std::move(guard)), _body(std::move(body)) {}

  bool MoveNext() override {
    if (!_guard.Alive()) {
      // The body never resumes again: its frame goes now rather than with the last handle.
      _body = nullptr;
      return false;
    }
    return _body.MoveNext();
  }
  const Engyn::YieldValue& Current() const override { return _body.Current(); }

 private:
  LifeGuard _guard;
  Engyn::Routine _body;
};

}  // namespace

Engyn::Routine WhileAlive(LifeGuard guard, Engyn::Routine body) {
  return Engyn::Routine(std::make_shared<GuardedEnumerator>(std::move(guard), std::move(body)));
}
