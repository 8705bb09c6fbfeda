#pragma once
#include <type_traits>

#include "framework/dependency/Installer.hpp"
#include "framework/dependency/InstallerCategoryAttribute.hpp"
#include "framework/dependency/InstallerOptions.hpp"
#include "framework/dependency/InstallerUsageAttribute.hpp"

namespace Lanternfold::Dependency {

// No usage mark: the class's UsageAttribute() gives none (InstallerOptions has no 0).
inline constexpr InstallerOptions NoUsageMark = static_cast<InstallerOptions>(0);

namespace detail {
// The stored "Settings" field, when the installer has settings.
template <class TSettings>
class InstallerSettingsPart : public Installer {
 public:
  using SettingsData = TSettings;
  SettingsData Settings;

  template <class V>
  void Fields(V& v) {
    Installer::Fields(v);
    v("Settings", Settings);
  }
};
template <>
class InstallerSettingsPart<void> : public Installer {};
}  // namespace detail

// What every installer asset repeats: its settings as the stored field "Settings" (none for
// void) and the marks the authors' tools read, the category (none for void) and the usage.
//   class GuiInstaller : public Dependency::InstallerBase<GuiSettings, InstallerCoreCategoryAttribute> {
//     ENGYN_TYPE(GuiInstaller, (InstallerBase))
//     ...
//   };
template <class TSettings, class TCategory = void, InstallerOptions Usage = NoUsageMark>
class InstallerBase : public detail::InstallerSettingsPart<TSettings> {
  ENGYN_TYPE(InstallerBase, (detail::InstallerSettingsPart<TSettings>))

 public:
  static const InstallerCategoryAttribute& CategoryAttribute() requires(!std::is_void_v<TCategory>) {
    static const TCategory category;
    return category;
  }
  const InstallerUsageAttribute* UsageAttribute() const override {
    if constexpr (Usage == NoUsageMark) {
      return nullptr;
    } else {
      static const InstallerUsageAttribute usage{Usage};
      return &usage;
    }
  }
};

}  // namespace Lanternfold::Dependency
