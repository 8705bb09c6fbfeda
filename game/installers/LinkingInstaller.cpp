/*
 * Binds the account linking: a manager that owns the presenter of the merge popup, and the rule
 * that decides on links. The popup template comes from the installer's settings, and the enabled
 * flag is read from the configuration when the manager is made.
 */
#include "game/installers/LinkingInstaller.hpp"

#include <memory>

#include "framework/attributes/AttrValue.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/login/ILink.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/social/GYDynamicLinkingRule.hpp"
#include "game/social/LinkingManager.hpp"
#include "game/social/ui/AccountMergePopupController.hpp"
#include "game/social/ui/AccountMergePopupPresenter.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace {

// Without a game model or a configuration the answer is false, so linking starts disabled.
bool GooglePlayEnabled(Lanternfold::Dependency::IResolutionContainer& c) {
  auto game = c.Resolve<GameModel>();
  const auto& config = game ? game->Config() : nullptr;
  return config && config->GetGlobal(LinkingManager::kEnabledKey)->AsValue()->ToBool();
}

}  // namespace

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void LinkingInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  Engyn::Ref<AccountMergePopupController> popup = Settings.AccountPopup;
  container.Bind<LinkingManager>().ToMethod([popup](Lanternfold::Dependency::IResolutionContainer& c) {
    // The flag is passed as a plain bool, so a configuration that changes later does not reach a
    // manager already made.
    return std::make_shared<LinkingManager>(std::make_shared<AccountMergePopupPresenter>(popup),
                                            GooglePlayEnabled(c));
  });
  container.Bind<GYDynamicLinkingRule>().ToSingle<GYDynamicLinkingRule>();
  // The login code asks for ILinkingRule and the game for the concrete rule; the lookup leads both
  // to one binding, so a release made through one is seen by the other.
  container.Bind<Lanternfold::Login::ILinkingRule>().ToLookup<GYDynamicLinkingRule>();
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void RegisterLinkingInstallerTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<LinkingInstaller>(registry, "game");
}
