#pragma once
#include "framework/dependency/SubInstaller.hpp"
#include "platform/engyn/assets/AssetRef.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::Login {

struct UserAgreementServiceSettings {
  bool Enable = false;
  // Read when the popup is first made: only a run with a back end shows it.
  Engyn::AssetRef<Engyn::SceneObject> PopupPrefab;

  template <class V>
  void Fields(V& v) {
    v("Enable", Enable);
    v("PopupPrefab", PopupPrefab);
  }
};

// Binds the agreement's service and its popup, only when enabled; the login hands the service
// its data at every login. It stands with the popup, above the login, as it makes the popup.
class UserAgreementServiceInstaller : public Dependency::SubInstaller {
 public:
  using SettingsData = UserAgreementServiceSettings;
  SettingsData Settings;

  UserAgreementServiceInstaller() = default;
  explicit UserAgreementServiceInstaller(SettingsData settings) : Settings(std::move(settings)) {}

  void InstallBindings(Dependency::IBindingContainer& container) override;
};

}  // namespace Lanternfold::Login
