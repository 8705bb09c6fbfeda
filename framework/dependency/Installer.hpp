#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "framework/dependency/IInstaller.hpp"
#include "framework/dependency/InstallerUsageAttribute.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Dependency {

// An installer stored as a configuration asset, with its settings as stored fields:
//   class GuiInstaller : public Installer, public IInitializable {
//     ENGYN_TYPE(GuiInstaller, (Installer))
//    public:
//     template <class V> void Fields(V& v) { Super::Fields(v); v("Settings", Settings); }
//     void InstallBindings(IBindingContainer& c) override {
//     c.Bind<IInitializable>().ToInstance(AsService<IInitializable>()); } void
//     Initialize(IResolutionContainer& c) override { /* eager work */ }
//   };
// registered with Engyn::RegisterType<GuiInstaller>(registry, module) and listed by a scene's
// DependencyConfigurer or by the global configurer ("res:Installers/GuiInstaller").
class Installer : public Engyn::ScriptableObject, public IInstaller {
  ENGYN_TYPE(Installer, (Engyn::ScriptableObject))
 public:
  static constexpr std::string_view nameEnding = "Installer";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_isGlobal", _isGlobal);
  }

  bool IsGlobal() const { return _isGlobal; }
  void SetIsGlobal(bool value) { _isGlobal = value; }
  // The class's usage mark includes ForceGlobal.
  bool IsForcedGlobal() const;
  // The asset's name without a trailing "Installer".
  std::string PrettyName() const;

  void InstallBindings(IBindingContainer& container) override = 0;

  // The class's usage mark, or none.
  virtual const InstallerUsageAttribute* UsageAttribute() const { return nullptr; }

  // The asset as the container holds installers (none for none).
  [[nodiscard]] static std::shared_ptr<IInstaller> Share(const Engyn::Ref<Installer>& installer);

 protected:
  // This asset seen as one of its interfaces, sharing its ownership (for ToInstance).
  template <class T>
  std::shared_ptr<T> AsService() {
    return std::shared_ptr<T>(shared_from_this(), dynamic_cast<T*>(this));
  }

  bool _isGlobal = false;
};

}  // namespace Lanternfold::Dependency
