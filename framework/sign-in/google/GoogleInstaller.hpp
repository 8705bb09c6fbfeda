#pragma once
#include <memory>
#include <string>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "framework/sign-in/google/EngynGoogle.hpp"
#include "framework/sign-in/google/GooglePlayLink.hpp"
#include "platform/sign-in/PlayGamesPlatform.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Google {

struct GoogleInstallerSettings {
  bool UseEmpty = false;
  bool LoginLink = true;
  // The link may show the Play Games sign-in screen; without it the link signs in silently.
  bool LoginWithUi = true;
  bool DownloadAchievementsOnLogin = false;
  std::string WebClientId;
  template <class V>
  void Fields(V& v) {
    v("UseEmpty", UseEmpty);
    v("LoginLink", LoginLink);
    v("LoginWithUi", LoginWithUi);
    v("DownloadAchievementsOnLogin", DownloadAchievementsOnLogin);
    v("WebClientId", WebClientId);
  }
};

// Binds the Play Games service, and the "gp" link for the linking service. The real service
// needs the platform's client, given in code (`Platform`); without one the empty service is bound.
class GoogleInstaller : public Dependency::InstallerBase<GoogleInstallerSettings>,
                        public Dependency::IInitializable {
  ENGYN_TYPE(GoogleInstaller, (InstallerBase))
 public:
  std::shared_ptr<Engyn::SignIn::IPlayGamesPlatform> Platform;

  void InstallBindings(Dependency::IBindingContainer& container) override;
  // Resolves the service once, so that it starts with the app.
  void Initialize(Dependency::IResolutionContainer& container) override;
  std::shared_ptr<GooglePlayLink> CreateLoginLink(Dependency::IResolutionContainer& container) const;
};

void RegisterGoogleTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Google
