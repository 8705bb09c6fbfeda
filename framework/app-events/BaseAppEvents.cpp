#include "framework/app-events/BaseAppEvents.hpp"

namespace Lanternfold::AppEvents {

// Forwards to the component while it lives; the component cuts it when destroyed, so the list
// it gave this to does not keep the component alive.
class BaseAppEvents::Runner final : public Utils::ICoroutineRunner {
 public:
  explicit Runner(BaseAppEvents* owner) : Owner(owner) {}
  Engyn::Routine StartCoroutine(Engyn::Routine routine) override {
    return Owner ? Owner->StartCoroutine(std::move(routine)) : nullptr;
  }
  void StopCoroutine(const Engyn::Routine& routine) override {
    if (Owner) Owner->StopCoroutine(routine);
  }
  BaseAppEvents* Owner;
};

BaseAppEvents::BaseAppEvents() : _runner(std::make_shared<Runner>(this)), _moments(_runner) {}

BaseAppEvents::~BaseAppEvents() {
  _runner->Owner = nullptr;
}

void BaseAppEvents::TriggerGameWasLoaded() {
  _moments.RunGameWasLoaded();
}

void BaseAppEvents::Dispose() {
  _moments.Clear();
}

Engyn::Routine BaseAppEvents::StartCoroutine(Engyn::Routine routine) {
  if (!routine) return nullptr;
  return Behaviour::StartCoroutine(std::move(routine));
}

void BaseAppEvents::StopCoroutine(const Engyn::Routine& routine) {
  Behaviour::StopCoroutine(routine);
}

void BaseAppEvents::OnDestroy() {
  _runner->Owner = nullptr;
}

}  // namespace Lanternfold::AppEvents
