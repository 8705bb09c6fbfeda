#pragma once
#include "framework/dependency/InstallerBase.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class TypeRegistry;
}
class AccountMergePopupController;

// The account-merge popup's template, named by the asset.
struct LinkingInstallerSettings {
  Engyn::Ref<AccountMergePopupController> AccountPopup;

  template <class V>
  void Fields(V& v) {
    v("AccountPopup", AccountPopup);
  }
};

// The game's side of the account linking: the linking manager (enabled by the configuration's
// "google_play_enabled") and the rule that holds back every link but "fb" until it releases them.
class LinkingInstaller
    : public Lanternfold::Dependency::InstallerBase<LinkingInstallerSettings,
                                                    Lanternfold::Dependency::InstallerGameCategoryAttribute> {
  ENGYN_TYPE(LinkingInstaller, (InstallerBase))
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};

void RegisterLinkingInstallerTypes(Engyn::TypeRegistry& registry);
