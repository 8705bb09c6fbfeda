/*
 * Checks that InstallerBase turns its template arguments into a stored Settings field, a category
 * and a usage mark, and that void settings with no marks leave these out. A field walker shows
 * what each installer would store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/dependency/InstallerBase.hpp"

namespace {

using namespace Lanternfold::Dependency;

struct Speeds {
  int Walk = 1;
  template <class V>
  void Fields(V& v) {
    v("Walk", Walk);
  }
};

class MarkedInstaller
    : public InstallerBase<Speeds, InstallerGameCategoryAttribute, InstallerOptions::ForceGlobal> {
  ENGYN_TYPE(MarkedInstaller, (InstallerBase))
 public:
  void InstallBindings(IBindingContainer&) override {}
};

class PlainInstaller : public InstallerBase<void> {
  ENGYN_TYPE(PlainInstaller, (InstallerBase))
 public:
  void InstallBindings(IBindingContainer&) override {}
};

// Records the names a Fields walk visits, top level only.
struct FieldNames {
  std::vector<std::string> names;
  template <class T>
  void operator()(const char* name, T&) {
    // Does not descend into the value, so Settings is recorded as one name and its Walk is not
    // listed.
    names.push_back(name);
  }
};

TEST(InstallerBase, GivesTheStoredSettingsAndTheMarksOfItsArguments) {
  MarkedInstaller marked;
  FieldNames walked;
  marked.Fields(walked);
  // Order counts in this comparison: the inherited _isGlobal is visited before Settings.
  EXPECT_EQ(walked.names, (std::vector<std::string>{"_isGlobal", "Settings"}));
  EXPECT_EQ(marked.Settings.Walk, 1);
  EXPECT_EQ(MarkedInstaller::CategoryAttribute().Name(), "Game");
  ASSERT_NE(marked.UsageAttribute(), nullptr);
  EXPECT_EQ(marked.UsageAttribute()->Options, InstallerOptions::ForceGlobal);
  EXPECT_TRUE(marked.IsForcedGlobal());

  PlainInstaller plain;
  FieldNames plainWalked;
  plain.Fields(plainWalked);
  EXPECT_EQ(plainWalked.names, (std::vector<std::string>{"_isGlobal"})) << "no settings, no Settings field";
  // Without an option argument there is no mark at all, rather than an empty one.
  EXPECT_EQ(plain.UsageAttribute(), nullptr);
  EXPECT_FALSE(plain.IsForcedGlobal());
}

}  // namespace
