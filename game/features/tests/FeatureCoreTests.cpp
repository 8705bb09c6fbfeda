/*
 * Tests the shared feature base through a small demo feature: how a table reaches the feature, its
 * model and its components, and when the feature counts as active and unlocked. FeatureFixture
 * builds a container with a fake app version, a player that counts level reads, and the demo
 * installer's bindings. Tests feed tables in through InitWithConfig or, in the last one, through
 * the configuration parser. Recording components show the order of the calls and where a failure
 * stops them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "game/features/tests/FeatureTestSupport.hpp"

using namespace Lanternfold;
using namespace Lanternfold::Attributes;
using namespace FeatureTest;

// Concrete types are bound as single instances and the interfaces look those up, so a test that
// resolves either one reaches the same object. The order matters too: the schedule component is
// bound here, ahead of the components that the fixture adds.
void FeatureTest::DemoFeatureInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // shared_from_this throws unless a shared_ptr already owns the installer, which is why the
  // fixture creates it with make_shared.
  container.Bind<Dependency::IInitializable>().ToInstance(
      std::static_pointer_cast<Dependency::IInitializable>(shared_from_this()));
  container.Bind<DemoFeature>().ToSingle<DemoFeature>();
  container.Bind<IFeature>().ToLookup<DemoFeature>();
  container.Bind<Feature<DemoFeature>>().ToLookup<DemoFeature>();
  container.Bind<DemoFeatureModel>().ToSingle<DemoFeatureModel>();
  container.Bind<FeatureModel<DemoFeature>>().ToLookup<DemoFeatureModel>();
  container.Bind<DemoFeatureComponentSchedule>().ToSingle<DemoFeatureComponentSchedule>();
  container.Bind<IFeatureComponent<DemoFeature>>().ToLookup<DemoFeatureComponentSchedule>();
  container.Bind<DemoFeatureScheduleModel>().ToSingle<DemoFeatureScheduleModel>();
  container.Bind<FeatureScheduleModel<DemoFeature>>().ToLookup<DemoFeatureScheduleModel>();
  container.Bind<FeatureScheduleManager<DemoFeature>>().ToSingle<FeatureScheduleManager<DemoFeature>>();
}

namespace {

// A component that records the order of its calls, or throws.
class RecordingComponent : public Engyn::Object, public IFeatureComponent<DemoFeature> {
 public:
  RecordingComponent(std::string name, std::vector<std::string>& calls, bool throws = false)
      : _name(std::move(name)), _calls(calls), _throws(throws) {}
  void InitWithConfig(const AttrDic&) override {
    // Recorded before the throw, so a failing component still shows up in the list.
    _calls.push_back(_name);
    if (_throws) throw std::runtime_error("component failed");
  }

 private:
  std::string _name;
  // Refers to the fixture's list, which has to be alive at each call to InitWithConfig.
  std::vector<std::string>& _calls;
  bool _throws;
};

struct FeatureFixture {
  Dependency::DependencyContainer container;
  // The fakes are kept as members as well as bound, so a test can change the version or the level
  // after the container is built.
  std::shared_ptr<FakeAppInfo> appInfo = std::make_shared<FakeAppInfo>();
  std::shared_ptr<SpyPlayerData> player = std::make_shared<SpyPlayerData>();
  std::vector<std::string> calls;

  // With the flag the component order is schedule, first, throws, last; without it the failing one
  // is left out. The installer has to run before the recorders are bound for the schedule
  // component to lead.
  explicit FeatureFixture(bool withThrowingComponent = false) {
    container.Bind<Hardware::IAppInfo>().ToInstance(appInfo);
    container.Bind<Base::IPlayerData>().ToInstance(player);
    container.Install(std::make_shared<DemoFeatureInstaller>());
    container.Bind<IFeatureComponent<DemoFeature>>().ToInstance(
        std::make_shared<RecordingComponent>("first", calls));
    if (withThrowingComponent)
      container.Bind<IFeatureComponent<DemoFeature>>().ToInstance(
          std::make_shared<RecordingComponent>("throws", calls, true));
    container.Bind<IFeatureComponent<DemoFeature>>().ToInstance(
        std::make_shared<RecordingComponent>("last", calls));
  }
  std::shared_ptr<DemoFeature> Feature() { return container.Resolve<DemoFeature>(); }
};

// enabled and level go in as bare JSON, so "true" becomes a boolean and "10" a number, while
// version is put in quotes. The empty schedule is needed because a table without that key fails.
std::string Globals(const std::string& enabled, const std::string& level, const std::string& version) {
  return R"({"globals": [{"key": "enabled", "value": )" + enabled +
         R"(}, {"key": "minimum_level", "value": )" + level + R"(}, {"key": "minimum_version", "value": ")" +
         version + R"("}], "schedule": []})";
}

TEST(FeatureCore, WithoutItsTableAFeatureIsNeitherActiveNorUnlocked) {
  FeatureFixture f;
  auto feature = f.Feature();
  ASSERT_TRUE(feature);
  EXPECT_FALSE(feature->IsActive());
  EXPECT_FALSE(feature->IsUnlocked());
  EXPECT_TRUE(f.calls.empty()) << "no component received a table";
  // Three without a table: the components are attached when the feature is resolved, not when it
  // is configured.
  EXPECT_EQ(feature->ComponentCount(), 3u) << "the schedule component and both recorders, in binding order";
}

TEST(FeatureCore, TheFeatureAndItsPiecesGoWithTheContainer) {
  std::weak_ptr<DemoFeature> feature;
  std::weak_ptr<FeatureScheduleManager<DemoFeature>> manager;
  std::weak_ptr<DemoFeatureComponentSchedule> component;
  {
    FeatureFixture f;
    feature = f.Feature();
    manager = f.container.Resolve<FeatureScheduleManager<DemoFeature>>();
    component = f.container.Resolve<DemoFeatureComponentSchedule>();
    // The temporary from Resolve is gone by now and a weak pointer keeps nothing alive, so this
    // shows that the manager is still held while the container lives.
    ASSERT_FALSE(manager.expired());
  }
  EXPECT_TRUE(feature.expired())
      << "the schedule manager holds the feature, which holds its components weakly";
  EXPECT_TRUE(manager.expired());
  EXPECT_TRUE(component.expired());
}

TEST(FeatureCore, GatingTable) {
  struct Case {
    const char* name;
    std::string table;
    std::string appVersion;
    int32_t playerLevel;
    bool active;
    bool unlocked;
  };
  // The rows vary the table around app version 1.2.0 and player level 10. Both minimums are
  // inclusive: 1.2 counts as equal to 1.2.0, and level 10 meets 10. In the last row level 10
  // misses 11, which locks the feature but leaves it active.
  const Case cases[] = {
      {"enabled false", Globals("false", "1", "1.0"), "1.2.0", 10, false, false},
      {"version lower", Globals("true", "1", "1.3"), "1.2.0", 10, false, false},
      {"version equal (trailing zero)", Globals("true", "1", "1.2"), "1.2.0", 10, true, true},
      {"version bigger", Globals("true", "1", "1.1.9"), "1.2.0", 10, true, true},
      {"empty minimum version", Globals("true", "1", ""), "1.2.0", 10, true, true},
      {"level equal to the highest over languages", Globals("true", "10", "1.0"), "1.2.0", 10, true, true},
      {"level below", Globals("true", "11", "1.0"), "1.2.0", 10, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FeatureFixture f;
    f.appInfo->ShortVersionText = c.appVersion;
    f.player->HighestLevel = c.playerLevel;
    auto feature = f.Feature();
    feature->InitWithConfig(*Table(c.table));
    EXPECT_EQ(feature->IsActive(), c.active);
    EXPECT_EQ(feature->IsUnlocked(), c.unlocked);
  }
}

TEST(FeatureCore, ConditionsAreReadOnlyWhenTheOnesBeforeHold) {
  FeatureFixture f;
  // Level 50 is far above the minimum of 1, so no false result below can come from the level.
  f.player->HighestLevel = 50;
  auto feature = f.Feature();
  feature->InitWithConfig(*Table(Globals("false", "1", "1.0")));
  EXPECT_FALSE(feature->IsUnlocked());
  EXPECT_EQ(f.player->LevelReads, 0) << "an inactive feature never reads the level";

  feature->InitWithConfig(*Table(Globals("true", "1", "1.0")));
  feature->_isActiveCustom = false;
  EXPECT_FALSE(feature->IsUnlocked());
  EXPECT_EQ(f.player->LevelReads, 0);

  feature->_isActiveCustom = true;
  feature->_isUnlockedCustom = false;
  EXPECT_TRUE(feature->IsActive());
  EXPECT_FALSE(feature->IsUnlocked());
  // The count rises although the custom unlock flag is false, so the level is read before that
  // flag is considered.
  EXPECT_EQ(f.player->LevelReads, 1) << "read each time, never cached";
  EXPECT_FALSE(feature->IsUnlocked());
  EXPECT_EQ(f.player->LevelReads, 2);
}

TEST(FeatureCore, TheModelThenEveryComponentInBindingOrder) {
  FeatureFixture f;
  auto feature = f.Feature();
  // The globals are an object here and a list of key and value rows in Globals(); the feature
  // reads both forms.
  feature->InitWithConfig(
      *Table(R"({"globals": {"enabled": true, "minimum_level": 3, "minimum_version": "1.0",
                                                 "custom_global": 7},
                                     "custom": [{"key": "a", "value": 1}, {"key": "b", "value": 2}],
                                     "custom_data": "text",
                                     "schedule": [{"settings": {"timestamps": {"start_timestamp": 1, "end_timestamp": 2}}}]})"));
  EXPECT_EQ(feature->Model().MinLevel(), 3);
  EXPECT_EQ(feature->Model().CustomGlobal, 7);
  EXPECT_EQ(feature->Model().CustomCount, 2);
  EXPECT_EQ(feature->Model().CustomData, "text");
  auto schedules = f.container.Resolve<DemoFeatureScheduleModel>();
  EXPECT_EQ(schedules->Schedules().size(), 1u) << "the schedule component comes first";
  EXPECT_EQ(schedules->Walks, 1);
  EXPECT_EQ(f.calls, (std::vector<std::string>{"first", "last"}));
}

TEST(FeatureCore, DuplicateGlobalsRowsTheLaterWins) {
  FeatureFixture f;
  auto feature = f.Feature();
  // The two minimum_level rows differ, 2 and then 9, so the result tells which one was kept.
  feature->InitWithConfig(
      *Table(R"({"globals": [{"key": "enabled", "value": true}, {"key": "minimum_level", "value": 2},
                                                 {"key": "minimum_version", "value": "1.0"}, {"key": "minimum_level", "value": 9}],
                                     "schedule": []})"));
  EXPECT_EQ(feature->Model().MinLevel(), 9);
}

TEST(FeatureCore, AThrowingComponentStopsTheLaterOnes) {
  FeatureFixture f(true);
  auto feature = f.Feature();
  EXPECT_THROW(feature->InitWithConfig(*Table(Globals("true", "1", "1.0"))), std::runtime_error);
  // "last" is absent: the exception ends the walk over the components and reaches the caller.
  EXPECT_EQ(f.calls, (std::vector<std::string>{"first", "throws"}));
}

TEST(FeatureCore, MissingFrameworkKeysFailTheInitialisation) {
  // Each table lacks one required key, in this order: globals, enabled, minimum_level,
  // minimum_version, schedule.
  const char* tables[] = {
      R"({"schedule": []})",
      R"({"globals": {"minimum_level": 1, "minimum_version": "1.0"}, "schedule": []})",
      R"({"globals": {"enabled": true, "minimum_version": "1.0"}, "schedule": []})",
      R"({"globals": {"enabled": true, "minimum_level": 1}, "schedule": []})",
      R"({"globals": {"enabled": true, "minimum_level": 1, "minimum_version": "1.0"}})",
  };
  for (const char* table : tables) {
    SCOPED_TRACE(table);
    // A fresh fixture for each table, so no value from an earlier one can fill the gap.
    FeatureFixture f;
    EXPECT_THROW(f.Feature()->InitWithConfig(*Table(table)), Engyn::KeyNotFoundError);
  }
}

TEST(FeatureCore, TheConfigurationParseHandsTheFeatureItsTableAndReportsItsFailure) {
  FeatureFixture f;
  auto feature = f.Feature();
  auto parser =
      std::make_shared<ConfigParser>(std::make_shared<ConfigModel>(), nullptr, nullptr, nullptr, nullptr);
  // The parser gets the container's own features, so the one resolved above is the one it
  // configures.
  parser->SetFeatures(f.container.ResolveList<IFeature>());
  parser->Parse(Json(R"({"feature_demo": )" + Globals("true", "0", "1.0") + "}"));
  EXPECT_TRUE(feature->IsActive());
  parser->Parse(Json(R"({"other": {}})"));
  EXPECT_TRUE(feature->IsActive()) << "a parse without the table keeps what the one before set";
  // The table is present here but its globals are empty, so the feature's error has to pass out
  // through Parse, whereas the absent table above is no error.
  EXPECT_THROW(parser->Parse(Json(R"({"feature_demo": {"globals": {}}})")), Engyn::KeyNotFoundError);
}

}  // namespace
