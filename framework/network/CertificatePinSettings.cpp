#include "framework/network/CertificatePinSettings.hpp"

#include <memory>

#include "framework/network/Certificates.hpp"
#include "framework/utils/Base64.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Lanternfold::Network {

namespace {
// As the environment settings: the engine owns a loaded asset; a test's settings are held until
// the test puts none.
struct Slot {
  Engyn::Ref<CertificatePinSettings> set;
  std::weak_ptr<CertificatePinSettings> loaded;
};
Slot& TheSlot() {
  static Slot slot;
  return slot;
}
}  // namespace

std::vector<uint8_t> CertificatePinSettings::ScrambledPin(const std::string& name) const {
  const CertificatePin* fallback = nullptr;
  for (const auto& pin : Pins) {
    if (pin.Name == name) return Utils::Base64::TryDecode(pin.Pin).value_or(std::vector<uint8_t>{});
    if (pin.Name == Certificates::DefaultSetName) fallback = &pin;
  }
  if (!fallback) return {};
  return Utils::Base64::TryDecode(fallback->Pin).value_or(std::vector<uint8_t>{});
}

Engyn::Ref<CertificatePinSettings> CertificatePinSettings::Instance() {
  Slot& slot = TheSlot();
  if (slot.set) return slot.set;
  if (auto kept = slot.loaded.lock()) {
    if (Engyn::Ref<CertificatePinSettings> ref(kept); ref) return ref;
  }
  if (!Engyn::Engine::CurrentOrNull()) return nullptr;
  Engyn::Ref<CertificatePinSettings> loaded = Engyn::Resources::Load<CertificatePinSettings>(ResourcePath);
  if (loaded)
    slot.loaded = std::static_pointer_cast<CertificatePinSettings>(
        std::const_pointer_cast<Engyn::EngineObject>(loaded.Get()->shared_from_this()));
  return loaded;
}

void CertificatePinSettings::SetInstance(Engyn::Ref<CertificatePinSettings> settings) {
  TheSlot().set = std::move(settings);
}

}  // namespace Lanternfold::Network
