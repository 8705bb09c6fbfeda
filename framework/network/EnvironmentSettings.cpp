#include "framework/network/EnvironmentSettings.hpp"

#include <cstdlib>

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Lanternfold::Network {

namespace {
Engyn::Ref<EnvironmentSettings>& Slot() {
  static Engyn::Ref<EnvironmentSettings> instance;
  return instance;
}
}  // namespace

Engyn::Ref<EnvironmentSettings> EnvironmentSettings::Instance() {
  Engyn::Ref<EnvironmentSettings>& slot = Slot();
  if (!slot) {
    // Without an engine there are no resources (and no assets) to read it from.
    if (!Engyn::Engine::CurrentOrNull()) return nullptr;
    slot = Engyn::Resources::Load<EnvironmentSettings>(ResourcePath);
    if (!slot) slot = Engyn::ScriptableObject::Create<EnvironmentSettings>();
  }
  return slot;
}

void EnvironmentSettings::SetInstance(Engyn::Ref<EnvironmentSettings> settings) {
  Slot() = std::move(settings);
}

void EnvironmentSettings::UpdateEnvironmentUrl() {
  const char* value = std::getenv(EnvironmentUrlEnvironmentKey);
  _environmentUrl = value ? value : "";
}

}  // namespace Lanternfold::Network
