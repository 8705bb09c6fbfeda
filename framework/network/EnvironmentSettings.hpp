#pragma once
#include <string>

#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Network {

// The build's forced back-end URL: while it is not empty, it is the current environment.
class EnvironmentSettings : public Engyn::ScriptableObject {
  ENGYN_TYPE(EnvironmentSettings, (Engyn::ScriptableObject))
 public:
  static constexpr const char* ResourcePath = "Environment/Environment";
  static constexpr const char* AssetPath = "content/Resources/Environment/Environment.asset.json";
  static constexpr const char* EnvironmentUrlEnvironmentKey = "LF_DEFAULT_ENVIRONMENT";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_environmentUrl", _environmentUrl);
  }

  // Loaded from the resources on first use and kept while the engine keeps it; none while no
  // engine runs or when the build has no such asset (then nothing is forced).
  static Engyn::Ref<EnvironmentSettings> Instance();
  // Test seam: these settings until none is set; then the asset again.
  static void SetInstance(Engyn::Ref<EnvironmentSettings> settings);

  const std::string& EnvironmentUrl() const { return _environmentUrl; }
  void SetEnvironmentUrl(std::string url) { _environmentUrl = std::move(url); }
  // Takes the URL from the process environment's LF_DEFAULT_ENVIRONMENT (empty when unset).
  void UpdateEnvironmentUrl();

 private:
  std::string _environmentUrl;
};

}  // namespace Lanternfold::Network
