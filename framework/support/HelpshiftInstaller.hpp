#pragma once
#include <memory>

#include "framework/attributes/Attr.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "framework/support/HelpshiftSettings.hpp"
#include "framework/support/ISupportSdk.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Login {
class IUserService;
}

namespace Lanternfold::Support {

class EngynHelpshift;

struct HelpshiftInstallerSettings {
  bool UseEmpty = false;
  InstallData InstallSettings;
  APIData APISettings;
  // The desktop answers the support button with the "not available offline" popup instead of
  // doing nothing.
  bool DesktopDevelopmentPopup = false;

  template <class V>
  void Fields(V& v) {
    v("UseEmpty", UseEmpty);
    v("InstallSettings", InstallSettings);
    v("APISettings", APISettings);
    v("DesktopDevelopmentPopup", DesktopDevelopmentPopup);
  }
};

// Binds the support desk: the empty one when asked to or where the client is missing, else the
// wrapper, which follows every login's generic data. Enabled at initialisation.
class HelpshiftInstaller : public Dependency::InstallerBase<HelpshiftInstallerSettings,
                                                            Dependency::InstallerExtensionCategoryAttribute>,
                           public Dependency::IInitializable {
  ENGYN_TYPE(HelpshiftInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;

  // The client's getInstance on the phones; none is linked on this machine.
  static void SetPlatformSdk(SupportSdkFactory factory);
  // On Android or iPhone, outside the engine's editor.
  static bool SdkSupported();
  // A login's generic data: a new customer with the user's id and the importance tag (one
  // empty tag when the data has none).
  static void OnNewGenericData(EngynHelpshift& helpshift, Login::IUserService& users,
                               const Attributes::AttrPtr<Attributes::Attr>& raw);
};

void RegisterSupportTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Support
