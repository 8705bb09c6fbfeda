#include "framework/sign-in/apple-sign-in/AppleSignInInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/sign-in/apple-sign-in/EmptyAppleSignIn.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::AppleSignIn {

void AppleSignInInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  container.Bind<IAppleSignIn>().ToSingle<EmptyAppleSignIn>();
}

void AppleSignInInstaller::Initialize(Dependency::IResolutionContainer& container) {
  (void)container.Resolve<IAppleSignIn>();
}

std::shared_ptr<AppleSignInLink> AppleSignInInstaller::CreateLoginLink(
    Dependency::IResolutionContainer& container) const {
  auto link = std::make_shared<AppleSignInLink>(Settings.LoginWithUi);
  link->SetAppleSignIn(container.Resolve<IAppleSignIn>());
  link->Init();
  return link;
}

void RegisterSignInTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<AppleSignInInstaller>(registry, "Orlath.SignIn");
}

}  // namespace Lanternfold::AppleSignIn
