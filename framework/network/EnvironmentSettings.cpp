#include "framework/network/EnvironmentSettings.hpp"

#include <cstdlib>
#include <memory>

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Lanternfold::Network {

namespace {
// The engine owns the loaded asset (it caches its resources): keeping it here past the engine's
// end would hold a destroyed object. A test's settings are held until the test puts none.
struct Slot {
  Engyn::Ref<EnvironmentSettings> set;
  std::weak_ptr<EnvironmentSettings> loaded;
};
Slot& TheSlot() {
  static Slot slot;
  return slot;
}
}  // namespace

Engyn::Ref<EnvironmentSettings> EnvironmentSettings::Instance() {
  Slot& slot = TheSlot();
  if (slot.set) return slot.set;
  if (auto kept = slot.loaded.lock()) {
    if (Engyn::Ref<EnvironmentSettings> ref(kept); ref) return ref;
  }
  // Without an engine there are no resources to read it from.
  if (!Engyn::Engine::CurrentOrNull()) return nullptr;
  Engyn::Ref<EnvironmentSettings> loaded = Engyn::Resources::Load<EnvironmentSettings>(ResourcePath);
  if (loaded)
    slot.loaded = std::static_pointer_cast<EnvironmentSettings>(
        std::const_pointer_cast<Engyn::EngineObject>(loaded.Get()->shared_from_this()));
  return loaded;
}

void EnvironmentSettings::SetInstance(Engyn::Ref<EnvironmentSettings> settings) {
  TheSlot().set = std::move(settings);
}

void EnvironmentSettings::UpdateEnvironmentUrl() {
  const char* value = std::getenv(EnvironmentUrlEnvironmentKey);
  _environmentUrl = value ? value : "";
}

}  // namespace Lanternfold::Network
