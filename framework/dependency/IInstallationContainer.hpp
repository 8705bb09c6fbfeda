#pragma once
#include <memory>
#include <typeinfo>

#include "framework/dependency/IInstaller.hpp"
#include "framework/dependency/InstallationPhase.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Dependency {

class IInstallationContainer {
 public:
  virtual ~IInstallationContainer() = default;
  // Installs once per runtime type of installer; a failing installer is not recorded.
  virtual void Install(std::shared_ptr<IInstaller> installer) = 0;
  // Whether an installed installer's runtime type is exactly `type`.
  virtual bool HasInstalled(const Engyn::TypeInfo& type) const = 0;
  virtual void OnPhaseStart(InstallationPhase phase) = 0;
  virtual void OnPhaseEnd() = 0;

  template <class T>
  bool HasInstalled() const {
    return HasInstalled(Engyn::TypeOf<T>());
  }
};

}  // namespace Lanternfold::Dependency
