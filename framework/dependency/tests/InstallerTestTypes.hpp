#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/DependencyTypes.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Installers and components the start-up tests name in their data files. Everything they do
// goes to one journal.
namespace DiTest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Binds its label under its letter and itself as an initializable. It notes whether the root's
// own bindings were there when it installed: not yet in phase Override, already in phase Global.
class LetterInstaller : public Lanternfold::Dependency::Installer,
                        public Lanternfold::Dependency::IInitializable {
  ENGYN_TYPE(LetterInstaller, (Lanternfold::Dependency::Installer))
 public:
  std::string Label;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Label", Label);
  }

  void InstallBindings(Lanternfold::Dependency::IBindingContainer& c) override {
    bool rootBound = c.HasBinding<Engyn::Ref<Engyn::SceneObject>>();
    Journal().push_back("install " + Letter() + (rootBound ? " after root" : " before root"));
    c.Bind<std::string>(Letter()).ToInstance(Label);
    c.Bind<Lanternfold::Dependency::IInitializable>().ToInstance(
        AsService<Lanternfold::Dependency::IInitializable>());
  }
  void Initialize(Lanternfold::Dependency::IResolutionContainer&) override {
    Journal().push_back("init " + Letter());
  }

 protected:
  virtual std::string Letter() const = 0;
};

#define DI_LETTER_INSTALLER(N)                         \
  class N##Installer final : public LetterInstaller {  \
    ENGYN_TYPE(N##Installer, (LetterInstaller))        \
   protected:                                          \
    std::string Letter() const override { return #N; } \
  };
DI_LETTER_INSTALLER(A)
DI_LETTER_INSTALLER(B)
DI_LETTER_INSTALLER(C)
DI_LETTER_INSTALLER(D)
DI_LETTER_INSTALLER(E)
#undef DI_LETTER_INSTALLER

// Binds one value, then fails.
class FailingInstaller final : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(FailingInstaller, (Lanternfold::Dependency::Installer))
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& c) override {
    Journal().push_back("install failing");
    c.Bind<std::string>("failing").ToInstance(std::string("bound before the failure"));
    throw Engyn::InvalidOperationError("the failing installer failed");
  }
};

// Resolves A's label when its scene comes in: it works only once the configurer has run.
class ResolvingProbe final : public Engyn::Behaviour {
  ENGYN_TYPE(ResolvingProbe, (Engyn::Behaviour))
 protected:
  void Awake() override {
    Journal().push_back("probe sees " + Lanternfold::Dependency::Services::Resolve<std::string>("A"));
  }
};

inline void RegisterTestTypes() {
  static Engyn::TypeRegistry registry;
  Lanternfold::Dependency::RegisterDependencyTypes(registry);
  Engyn::RegisterType<AInstaller>(registry, "Orlath.Dependency.Tests");
  Engyn::RegisterType<BInstaller>(registry, "Orlath.Dependency.Tests");
  Engyn::RegisterType<CInstaller>(registry, "Orlath.Dependency.Tests");
  Engyn::RegisterType<DInstaller>(registry, "Orlath.Dependency.Tests");
  Engyn::RegisterType<EInstaller>(registry, "Orlath.Dependency.Tests");
  Engyn::RegisterType<FailingInstaller>(registry, "Orlath.Dependency.Tests");
  Engyn::RegisterComponent<ResolvingProbe>(registry, 0, "Orlath.Dependency.Tests");
}

inline std::filesystem::path TestData(const std::string& folder) {
  return std::filesystem::path(MG_TEST_DATA_DIR) / folder;
}

}  // namespace DiTest
