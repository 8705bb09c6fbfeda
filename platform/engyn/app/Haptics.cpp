/*
 * Passes impacts to one process-wide backend, gated by a flag kept apart from it, so swapping the
 * backend leaves the setting as it was.
 */
#include "platform/engyn/app/Haptics.hpp"

#include <utility>

namespace Engyn {

namespace {
struct State {
  std::shared_ptr<HapticsBackend> backend;
  bool enabled = true;
};
State& Current() {
  static State state;
  return state;
}
}  // namespace

void Haptics::Impact(HapticStrength strength) {
  State& s = Current();
  if (s.enabled && s.backend) s.backend->Impact(strength);
}

bool Haptics::IsEnabled() {
  return Current().enabled;
}

void Haptics::SetEnabled(bool enabled) {
  Current().enabled = enabled;
}

std::shared_ptr<HapticsBackend> Haptics::SetBackend(std::shared_ptr<HapticsBackend> backend) {
  // The caller takes over the old backend and can put it back later.
  return std::exchange(Current().backend, std::move(backend));
}

std::shared_ptr<HapticsBackend> Haptics::Backend() {
  return Current().backend;
}

std::vector<NullHapticsBackend::Record> Haptics::Recorded() {
  // With no backend the cast gives null too, so the result is empty.
  if (auto* null = dynamic_cast<NullHapticsBackend*>(Current().backend.get())) return null->Records();
  return {};
}

}  // namespace Engyn
