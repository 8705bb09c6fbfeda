#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "framework/sign-in/apple-sign-in/AppleSignInLink.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::AppleSignIn {

struct AppleSignInInstallerSettings {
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

// Binds the Sign in with Apple service. This build has only the empty one, whatever the
// settings say, and binds no link.
class AppleSignInInstaller : public Dependency::InstallerBase<AppleSignInInstallerSettings>,
                             public Dependency::IInitializable {
  ENGYN_TYPE(AppleSignInInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
  // A link over the bound service; no binding of this build uses it.
  std::shared_ptr<AppleSignInLink> CreateLoginLink(Dependency::IResolutionContainer& container) const;
};

void RegisterSignInTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::AppleSignIn
