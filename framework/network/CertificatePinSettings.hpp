#pragma once
#include <string>
#include <vector>

#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Network {

// One certificate set: its name and its pin, "sha256//" + the Base64 SHA-256 of the server's
// public key, scrambled with the table's key and written in Base64.
struct CertificatePin {
  std::string Name;
  std::string Pin;

  template <class V>
  void Fields(V& v) {
    v("Name", Name);
    v("Pin", Pin);
  }
};

// The pin table and its scrambling key, a settings asset of the build. An empty table pins
// nothing: the standard chain and host-name checks alone decide.
class CertificatePinSettings : public Engyn::ScriptableObject {
  ENGYN_TYPE(CertificatePinSettings, (Engyn::ScriptableObject))
 public:
  static constexpr const char* ResourcePath = "Network/CertificatePins";
  static constexpr const char* DefaultKey = "MossPins";

  std::string Key = DefaultKey;
  std::vector<CertificatePin> Pins;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Key", Key);
    v("Pins", Pins);
  }

  // The scrambled pin bytes of `name`, or of "basegame" when the table has no `name`; empty
  // when neither is there (or the entry is not Base64).
  std::vector<uint8_t> ScrambledPin(const std::string& name) const;

  // Loaded from the resources on first use; none while no engine runs or when the build has no
  // such asset (then nothing is pinned).
  static Engyn::Ref<CertificatePinSettings> Instance();
  // Test seam: these settings until none is set; then the asset again.
  static void SetInstance(Engyn::Ref<CertificatePinSettings> settings);
};

}  // namespace Lanternfold::Network
