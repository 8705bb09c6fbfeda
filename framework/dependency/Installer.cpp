/*
 * Works out an installer's forced-global flag and display name, and converts an asset reference to
 * the pointer type containers install.
 */
#include "framework/dependency/Installer.hpp"

namespace Lanternfold::Dependency {

bool Installer::IsForcedGlobal() const {
  const InstallerUsageAttribute* usage = UsageAttribute();
  return usage && HasOption(usage->Options, InstallerOptions::ForceGlobal);
}

std::string Installer::PrettyName() const {
  std::string_view name = Name();
  if (name.ends_with(nameEnding)) name.remove_suffix(nameEnding.size());
  return std::string(name);
}

std::shared_ptr<IInstaller> Installer::Share(const Engyn::Ref<Installer>& installer) {
  if (!installer) return nullptr;
  // Shares the asset's ownership while pointing at its IInstaller part, so no second owner is
  // created.
  return std::shared_ptr<IInstaller>(installer.Owner(), static_cast<IInstaller*>(installer.Get()));
}

}  // namespace Lanternfold::Dependency
