#pragma once
#include <functional>
#include <string>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"

namespace Lanternfold::GUIControl::Tests {

// An installer whose bindings a test writes as a function.
class TestBindings final : public Dependency::Installer {
  ENGYN_TYPE(TestBindings, (Dependency::Installer))
 public:
  std::function<void(Dependency::IBindingContainer&)> Bindings;
  void InstallBindings(Dependency::IBindingContainer& c) override {
    if (Bindings) Bindings(c);
  }
};

// Installs the bindings on the services root (made on first use, with no global installers
// when the resources have none).
inline void InstallServices(std::function<void(Dependency::IBindingContainer&)> bindings) {
  auto installer = Engyn::ScriptableObject::Create<TestBindings>();
  installer->Bindings = std::move(bindings);
  Dependency::Services::Instance()->Install(Engyn::Ref<Dependency::Installer>(installer));
}

}  // namespace Lanternfold::GUIControl::Tests
