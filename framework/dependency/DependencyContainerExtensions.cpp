#include "framework/dependency/DependencyContainerExtensions.hpp"

#include <exception>
#include <typeinfo>

#include "framework/base/Log.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Dependency {

namespace {
std::string InstallerText(const IInstaller& installer) {
  if (auto* obj = dynamic_cast<const Engyn::Object*>(&installer)) return obj->ToString();
  return Engyn::TypeOf(typeid(installer)).FullName();
}
}  // namespace

void DependencyContainerExtensions::Install(IInstallationContainer& container,
                                            std::span<const std::shared_ptr<IInstaller>> installers) {
  for (const auto& installer : installers) {
    try {
      container.Install(installer);
    } catch (const std::exception& e) {
      Base::Log::e([&] { return "There was an error while installing " + InstallerText(*installer); });
      Base::Log::x(e);
    } catch (...) {
      Base::Log::e([&] { return "There was an error while installing " + InstallerText(*installer); });
    }
  }
}

}  // namespace Lanternfold::Dependency
