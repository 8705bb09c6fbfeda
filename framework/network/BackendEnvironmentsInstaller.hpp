#pragma once
#include <string>
#include <vector>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "framework/network/Environment.hpp"
#include "platform/engyn/app/App.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Network {

// No back end of ours exists yet: the built-in environments name none, so nothing is contacted.
struct BackendEnvironmentsSettings {
  static constexpr const char* DefaultProductionName = "Production";
  static constexpr const char* DefaultDevelopmentName = "Development";
  static constexpr const char* DefaultProductionUrl = "";
  static constexpr const char* DefaultDevelopmentUrl = "";
  static constexpr const char* DefaultDynamicEnvironmentEndpointPattern = "http://{0}/api/v3";

  bool PersistsSelection = false;
  // Carried for the environment list, which builds nothing from them.
  std::vector<std::string> DynamicEnvironmentUrls;
  std::string DynamicEnvironmentEndpointPattern = DefaultDynamicEnvironmentEndpointPattern;
  std::vector<Environment> Environments = {
      {DefaultDevelopmentName, DefaultDevelopmentUrl, EnvironmentType::Development},
      {DefaultProductionName, DefaultProductionUrl, EnvironmentType::Production}};

  template <class V>
  void Fields(V& v) {
    v("PersistsSelection", PersistsSelection);
    v("DynamicEnvironmentUrls", DynamicEnvironmentUrls);
    v("DynamicEnvironmentEndpointPattern", DynamicEnvironmentEndpointPattern);
    v("Environments", Environments);
  }
};

struct DefaultEnvironmentsData {
  std::string IosProductionEnvironment = BackendEnvironmentsSettings::DefaultProductionName;
  std::string AndroidProductionEnvironment = BackendEnvironmentsSettings::DefaultProductionName;
  std::string CommonProductionEnvironment = BackendEnvironmentsSettings::DefaultDevelopmentName;
  std::string DefaultEnvironment = BackendEnvironmentsSettings::DefaultDevelopmentName;

  // The production environment of the platform the app runs on.
  const std::string& CurrentProductionEnvironment(Engyn::RuntimePlatform platform) const;

  template <class V>
  void Fields(V& v) {
    v("IosProductionEnvironment", IosProductionEnvironment);
    v("AndroidProductionEnvironment", AndroidProductionEnvironment);
    v("CommonProductionEnvironment", CommonProductionEnvironment);
    v("DefaultEnvironment", DefaultEnvironment);
  }
};

// Binds the back-end environments of its settings, their storage (the preferences when the
// selection persists) and IBackendEnvironment; the list is made at initialisation.
class BackendEnvironmentsInstaller
    : public Dependency::InstallerBase<BackendEnvironmentsSettings,
                                       Dependency::InstallerCoreCategoryAttribute>,
      public Dependency::IInitializable {
  ENGYN_TYPE(BackendEnvironmentsInstaller, (InstallerBase))
 public:
  DefaultEnvironmentsData Defaults;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Defaults", Defaults);
  }

  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
};

// Registers the module's types for data files.
void RegisterNetworkTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Network
