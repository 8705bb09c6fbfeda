#pragma once
#include <optional>
#include <string>

#include "framework/hardware/IAppInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The app facts of Android, read through the engine's Java bridge at first use and kept: the
// package name (for the class) serves as seed id, id and store id; the package info gives the
// build number and version name; the default locale the language and country. A failing read
// reaches the caller and keeps nothing; a null answer is not kept either.
class AndroidAppInfo : public Engyn::Object, public IAppInfo {
 public:
  static constexpr const char* LocaleClass = "java.util.Locale";

  // Fails with "Only android platform supported." elsewhere.
  AndroidAppInfo();

  std::string SeedId() override { return PackageName(); }
  std::string Id() override { return PackageName(); }
  std::string StoreId() override { return PackageName(); }
  std::string Version() override;
  std::string ShortVersion() override;
  std::string Language() override;
  std::string Country() override;
  std::string ToString() const override;

  // Forgets the class-wide package name (tests).
  static void ResetForTests();

 private:
  static std::string PackageName();
  std::optional<std::string> LocaleText(const char* method);

  std::optional<std::string> _version, _shortVersion, _language, _country;
};

}  // namespace Lanternfold::Hardware
