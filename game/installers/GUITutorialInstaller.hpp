#pragma once
#include <memory>

#include "framework/dependency/InstallerBase.hpp"
#include "framework/tutorial/ITutorialConfig.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class TypeRegistry;
}

// The installer's settings: the configuration asset, read on first use and kept, so the
// server's overrides and the manager's starts see the same configuration objects.
struct GUITutorialInstallerSettings : public Lanternfold::Tutorial::ITutorialManagerConfigSource {
  Engyn::Ref<Engyn::TextAsset> _tutorials;

  template <class V>
  void Fields(V& v) {
    v("_tutorials", _tutorials);
  }
  // Throws SerializationError when the asset does not read.
  std::shared_ptr<Lanternfold::Tutorial::ITutorialManagerConfig> TutorialManagerConfig() const override;

 private:
  mutable std::shared_ptr<Lanternfold::Tutorial::ITutorialManagerConfig> _config;
};

// Gives the tutorial engine the game's configuration (a JSON text asset) and the player's record.
class GUITutorialInstaller
    : public Lanternfold::Dependency::InstallerBase<GUITutorialInstallerSettings,
                                                    Lanternfold::Dependency::InstallerGameCategoryAttribute> {
  ENGYN_TYPE(GUITutorialInstaller, (InstallerBase))
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};

void RegisterGUITutorialInstallerTypes(Engyn::TypeRegistry& registry);
