#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "framework/sign-in/facebook/FacebookLink.hpp"
#include "platform/sign-in/FacebookClient.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Facebook {

struct FacebookInstallerSettings {
  bool UseEmpty = false;
  bool LoginLink = true;
  bool LoginWithUi = false;
  template <class V>
  void Fields(V& v) {
    v("UseEmpty", UseEmpty);
    v("LoginLink", LoginLink);
    v("LoginWithUi", LoginWithUi);
  }
};

// Binds the Facebook service, and the "fb" link for the linking service. The real service needs
// the platform's client, given in code (`Client`); without one the empty service is bound.
class FacebookInstaller : public Dependency::InstallerBase<FacebookInstallerSettings>,
                          public Dependency::IInitializable {
  ENGYN_TYPE(FacebookInstaller, (InstallerBase))
 public:
  std::shared_ptr<Engyn::SignIn::IFacebookClient> Client;

  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
  std::shared_ptr<FacebookLink> CreateLoginLink(Dependency::IResolutionContainer& container) const;
};

void RegisterFacebookTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Facebook
