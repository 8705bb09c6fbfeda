/*
 * Tests two services that keep process-wide state: the runtime settings and the register of types
 * grouped by module. The settings test isolates itself with a ScopedRuntimeSettings. The type test
 * has no such scope, so it filters the walk down to its own types instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/BaseTypes.hpp"
#include "framework/base/OrlathAssemblies.hpp"
#include "framework/base/RuntimeSettings.hpp"
#include "framework/base/ScopedRuntimeSettings.hpp"

namespace {

using namespace Lanternfold::Base;

TEST(RuntimeSettings, OnlyRegisteredDefaultsAreReadBack) {
  // Must come first: it hides defaults registered elsewhere and drops the ones made below when the
  // test ends.
  ScopedRuntimeSettings scope;
  EXPECT_EQ(RuntimeSettings::GetInt("rs.lives", 3), 3);
  RuntimeSettings::SetDefaultInt("rs.lives", 5);
  // The 9 must vanish: the reads below still give the registered 5, not this value and not the
  // caller's 3.
  RuntimeSettings::SetInt("rs.lives", 9);
  EXPECT_EQ(RuntimeSettings::GetInt("rs.lives", 3), 5);
  EXPECT_EQ(RuntimeSettings::GetDefaultInt("rs.lives"), 5);

  EXPECT_EQ(RuntimeSettings::GetDefaultString("rs.name"), std::nullopt);
  EXPECT_EQ(RuntimeSettings::GetString("rs.name", "x"), "x");
  RuntimeSettings::SetDefaultString("rs.name", "");
  EXPECT_EQ(RuntimeSettings::GetDefaultString("rs.name"), std::optional<std::string>(""));
  EXPECT_EQ(RuntimeSettings::GetString("rs.name", "x"), "") << "a registered empty text is a default";

  RuntimeSettings::SetDefaultFloat("rs.speed", 1.5f);
  RuntimeSettings::SetDefaultFloat("rs.speed", 2.5f);
  EXPECT_EQ(RuntimeSettings::GetFloat("rs.speed"), 2.5f);
  EXPECT_FALSE(RuntimeSettings::GetDefaultBool("rs.flag"));
  RuntimeSettings::SetDefaultBool("rs.flag", true);
  RuntimeSettings::SetBool("rs.flag", false);
  EXPECT_TRUE(RuntimeSettings::GetBool("rs.flag"));
}

// Sample types for the register. Interface is abstract through its pure virtual F, Statics is
// added through AddStatic, and the others are plain types placed in different modules.
struct Concrete {};
struct Interface {
  virtual ~Interface() = default;
  virtual void F() = 0;
};
struct Statics {
  static int Count();
};
struct Filtered {};
struct InTests {};
struct Elsewhere {};
struct GameType {};

TEST(OrlathAssemblies, WalksFrameworkAndGameModulesAndSkipsAbstractTypes) {
  OrlathAssemblies::AddModule("Orlath.WalkA")
      .Add<Concrete>()
      .Add<Interface>()
      .AddStatic<Statics>()
      .Add<Filtered>();
  OrlathAssemblies::AddModule("Orlath.WalkA.Tests").Add<InTests>();
  OrlathAssemblies::AddModule("Other").Add<Elsewhere>();
  OrlathAssemblies::AddModule(OrlathAssemblies::GameAssembly).Add<GameType>();
  OrlathAssemblies::AddModule("Orlath.WalkA").Add<Concrete>();  // registering again adds nothing

  std::vector<std::string> walked;
  // Other registrations in the same process may also be walked, so the filter lets through just
  // this test's seven types.
  auto mine = [](const OrlathAssemblies::TypeEntry& t) {
    for (const auto* type : {&Engyn::TypeOf<Concrete>(), &Engyn::TypeOf<Interface>(),
                             &Engyn::TypeOf<Statics>(), &Engyn::TypeOf<Filtered>(), &Engyn::TypeOf<InTests>(),
                             &Engyn::TypeOf<Elsewhere>(), &Engyn::TypeOf<GameType>()})
      if (t.Type == type) return true;
    return false;
  };
  OrlathAssemblies::Select(mine).Do(
      [&](const OrlathAssemblies::TypeEntry& t) { walked.push_back(t.Type->Name()); });
  // Interface and Statics are left out by their kind, InTests and Elsewhere by their module.
  // Concrete appears once despite its second registration, and the order is that of registration.
  EXPECT_EQ(walked, (std::vector<std::string>{"Concrete", "Filtered", "GameType"}));

  walked.clear();
  OrlathAssemblies::Select([&](const OrlathAssemblies::TypeEntry& t) {
    return mine(t) && t.Type->Name() != "Filtered";
  }).Do([&](const OrlathAssemblies::TypeEntry& t) { walked.push_back(t.Type->Name()); });
  EXPECT_EQ(walked, (std::vector<std::string>{"Concrete", "GameType"}));

  // A null filter lets types through, since the callback has to be reached for its error to be
  // thrown. The error leaves Do unchanged.
  EXPECT_THROW(OrlathAssemblies::Select(nullptr).Do(
                   [](const OrlathAssemblies::TypeEntry&) { throw std::runtime_error("stop"); }),
               std::runtime_error);
}

}  // namespace
