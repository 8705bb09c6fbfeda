/*
 * Covers the parts of a feature around its schedule: the saved section, the text of the current
 * event and the gate in front of board changes. The storage tests read sections from JSON
 * documents and compare what is written back as text. The event and gate tests build small
 * containers and call the schedule manager's Update themselves. Small subclasses count calls, so
 * the tests can tell which step was reached as well as what came out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "game/features/FeatureActiveEvent.hpp"
#include "game/features/FeatureStorageManager.hpp"
#include "game/features/FeatureTilesModifier.hpp"
#include "game/features/KeptFeatureSection.hpp"
#include "game/features/tests/FeatureTestSupport.hpp"
#include "game/model/LevelModel.hpp"

using namespace Lanternfold;
using namespace Lanternfold::Attributes;
using namespace FeatureTest;

namespace {

// Comparing text makes key order count as well as values.
std::string Text(const AttrPtr<Attr>& node) {
  return JsonAttrSerializer().SerializeString(node);
}

// A feature keeping a counter and, to show the base keys win, its own "last_schedule_id".
class CounterStorage : public FeatureStorageManager<DemoFeature> {
 public:
  // Starts at -1, so a count of 0 proves that CustomParseData has run and read a missing key as 0.
  int32_t Count = -1;
  int Parses = 0;
  bool Throws = false;
  std::string StorageKey() const override { return "feature_demo"; }
  AttrPtr<AttrDic> CustomSerializeData() const override {
    auto data = MakeAttr<AttrDic>();
    // A value the ids in the tests never take; it would appear in the written text if the
    // feature's key won over the base's.
    data->SetValue("last_schedule_id", 999);
    data->SetValue("count", Count);
    return data;
  }
  void CustomParseData(const AttrDic& data) override {
    ++Parses;
    // Throws only when the key is there, so that the same object can still be read from an empty
    // dictionary afterwards.
    if (Throws && data.ContainsKey("count")) throw std::runtime_error("unreadable count");
    Count = data.GetValue("count")->ToInt();
  }
};

TEST(FeatureStorage, RoundTripOnAPlayerDocument) {
  struct Case {
    const char* name;
    const char* document;
    int32_t lastId;
    int32_t tutorialId;
    int32_t count;
  };
  const Case cases[] = {
      {"absent section: the defaults", R"({"other": 1})", 0, 0, 0},
      {"not a dictionary: read as an empty one", R"({"feature_demo": [1, 2]})", 0, 0, 0},
      {"missing ids read 0", R"({"feature_demo": {"count": 4}})", 0, 0, 4},
      {"a full section",
       R"({"feature_demo": {"last_schedule_id": -5, "last_schedule_tutorial_id": 6, "count": 7}})", -5, 6, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CounterStorage storage;
    // Left over from an earlier state on purpose: Read has to replace it even when the section is
    // absent.
    storage.LastScheduleHashId = 11;
    storage.Read(*Json(c.document)->AsDic());
    EXPECT_EQ(storage.Parses, 1) << "the feature reads once, an empty dictionary at worst";
    EXPECT_EQ(storage.LastScheduleHashId, c.lastId);
    EXPECT_EQ(storage.LastTutorialHashId, c.tutorialId);
    EXPECT_EQ(storage.Count, c.count);
  }

  CounterStorage storage;
  storage.Read(*Json(R"({"feature_demo": {"last_schedule_id": 3, "count": 2}})")->AsDic());
  // Holds an old section with a key the storage does not know, and a neighbour that Write has to
  // leave alone.
  auto written = Json(R"({"feature_demo": {"stale": true}, "other": 1})")->AsDic();
  storage.Write(*written);
  // last_schedule_id stands first because the feature's data put it there; the base then replaced
  // 999 with 3 in that place and added the tutorial id at the end.
  EXPECT_EQ(Text(written),
            R"({"feature_demo":{"last_schedule_id":3,"count":2,"last_schedule_tutorial_id":0},"other":1})")
      << "the storage's ids over the feature's own key of that name; the old section replaced";
  EXPECT_EQ(storage.Key(), "feature_demo");
}

// One broken section must not cost the player the rest of the save, so Read logs the exception and
// does not pass it on.
TEST(FeatureStorage, ASectionThatDoesNotReadStartsFromTheDefaultsAndTheRestOfTheSaveReads) {
  ScopedLogCapture log;
  CounterStorage storage;
  storage.Throws = true;
  EXPECT_NO_THROW(storage.Read(*Json(R"({"feature_demo": {"last_schedule_id": 3, "count": 2}})")->AsDic()));
  // The id 3 was readable, but a section is taken as a whole or not at all.
  EXPECT_EQ(storage.LastScheduleHashId, 0);
  // The counter began at -1 and only CustomParseData sets it, so the 0 comes from a further read
  // of an empty dictionary after the failed one.
  EXPECT_EQ(storage.Count, 0);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(log.Errors()[0], "The saved section feature_demo does not read: runtime_error: unreadable count");
}

// A kept section is carried from the read document to the written one without being interpreted. A
// nested null and a section that is a list, not a dictionary, therefore have to survive too.
TEST(FeatureStorage, KeptSectionsOfTheTwoFeaturesComeBackUnchanged) {
  const char* save =
      R"({"feed_wrenna": {"last_schedule_id": 12, "progress": [1, {"a": null}]}, "trivia": [3, "x"]})";
  auto document = Json(save)->AsDic();
  KeptFeatureSection wrenna("feed_wrenna");
  KeptFeatureSection trivia("trivia");
  wrenna.Read(*document);
  trivia.Read(*document);
  auto written = MakeAttr<AttrDic>();
  // Written in the order of the save, since the comparison below is on text.
  wrenna.Write(*written);
  trivia.Write(*written);
  EXPECT_EQ(Text(written), Text(Json(save)));
  KeptFeatureSection absent("trivia");
  absent.Read(*Json("{}")->AsDic());
  auto none = MakeAttr<AttrDic>();
  absent.Write(*none);
  EXPECT_EQ(none->Count(), 0) << "a section the save lacked is not invented";
}

class DemoActiveEventModel : public FeatureActiveEventModel<DemoFeature> {
 public:
  std::string Custom;

 protected:
  // Receives the whole row, so a feature can put extra keys beside the common ones and read them
  // here.
  void SetConfig(const AttrDic& row) override { Custom = row.GetValue("custom_key")->ToString(); }
};

class DemoActiveEventComponent : public FeatureComponentActiveEvent<DemoFeature> {};

TEST(FeatureActiveEvent, TheRowOfTheCurrentOccurrenceStaysAfterARestart) {
  ScopedClock clock(1767600000);
  Dependency::DependencyContainer container;
  auto events = std::make_shared<AppEvents::FakeAppEvents>();
  container.Bind<AppEvents::IAppEvents>().ToInstance(events);
  container.Install(std::make_shared<DemoFeatureInstaller>());
  container.Bind<DemoActiveEventModel>().ToSingle<DemoActiveEventModel>();
  // The lookups make one object answer to several types. The model that the component fills under
  // its base type is thus the one the test resolves as DemoActiveEventModel.
  container.Bind<FeatureActiveEventModel<DemoFeature>>().ToLookup<DemoActiveEventModel>();
  container.Bind<DemoActiveEventComponent>().ToSingle<DemoActiveEventComponent>();
  container.Bind<IFeatureComponent<DemoFeature>>().ToLookup<DemoActiveEventComponent>();
  container.Bind<IFeatureActiveEventComponent>().ToLookup<DemoActiveEventComponent>();
  container.Resolve<DemoFeature>()->InitWithConfig(*Table(
      R"({"globals": {"enabled": true, "minimum_level": 0, "minimum_version": ""},
          "schedule": [{"tid_event_title": "tid_spring", "custom_key": "blue",
                        "settings": {"timestamps": {"start_timestamp": 1767500000, "end_timestamp": 1767700000}}}]})"));
  auto model = container.Resolve<DemoActiveEventModel>();
  auto manager = container.Resolve<FeatureScheduleManager<DemoFeature>>();
  EXPECT_EQ(model->TidEventTitle(), "");
  events->TriggerGameWasLoaded();
  // Ticks the manager by hand, since the test binds no update scheduler. The row runs from
  // 1767500000 to 1767700000 and the clock stands at 1767600000, so this update starts it.
  manager->Update();
  EXPECT_EQ(model->TidEventTitle(), "tid_spring");
  EXPECT_EQ(model->Custom, "blue");
  events->TriggerGameWillRestart();
  // A title that is not empty therefore does not prove that an event is running; ask the schedule
  // manager for that.
  EXPECT_EQ(model->TidEventTitle(), "tid_spring") << "nothing clears it at a restart";
}

// The feature's own board check, counting its calls.
class DemoTilesModifier : public FeatureTilesModifier<DemoFeature> {
 public:
  bool Custom = true;
  int CustomChecks = 0;
  int Modified = 0;
  bool CanModifyTilesCustomCheck(const std::vector<TileRef>&, int32_t, BoardModel::GameType,
                                 const LevelModel&) override {
    // Counted before the answer is given, so a refusal still shows that the gate got this far.
    ++CustomChecks;
    return Custom;
  }

 protected:
  void ModifyTilesCustomImpl(const std::vector<TileRef>&, int32_t, const LevelModel&) override { ++Modified; }
};

// The gate asks in a fixed order: feature active, player level, schedule running, custom check.
// The first no ends it, and the two counters show where. An inactive feature leaves the level
// unread, and a row in preview leaves the custom check uncalled.
TEST(FeatureTilesModifier, TheGateInItsOrder) {
  struct Case {
    const char* name;
    bool enabled;
    int32_t playerLevel;
    bool withManager;
    int64_t rowStart;  // relative to now
    bool custom;
    bool modifies;
    int levelReads;
    int customChecks;
  };
  // The minimum level is 5, so level 10 passes and level 1 fails. A start of -60 is a row running
  // for a minute; 600 with a preview of 3600 seconds is a row in preview. Without a schedule
  // manager that same preview row does not block the change, because the schedule step is skipped.
  const Case cases[] = {
      {"inactive", false, 10, true, -60, true, false, 0, 0},
      {"below the level", true, 1, true, -60, true, false, 1, 0},
      {"in preview", true, 10, true, 600, true, false, 1, 0},
      {"no schedule manager", true, 10, false, 600, true, true, 1, 1},
      {"custom check false", true, 10, true, -60, false, false, 1, 1},
      {"all true", true, 10, true, -60, true, true, 1, 1},
  };
  const int64_t now = 1767600000;
  LevelModel level(*Json("{}")->AsDic(), 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedClock clock(now);
    Dependency::DependencyContainer container;
    auto player = std::make_shared<SpyPlayerData>();
    player->HighestLevel = c.playerLevel;
    container.Bind<Base::IPlayerData>().ToInstance(player);
    // Bound one by one instead of through the installer, so that a case can leave the schedule
    // manager out.
    container.Bind<DemoFeature>().ToSingle<DemoFeature>();
    container.Bind<Feature<DemoFeature>>().ToLookup<DemoFeature>();
    container.Bind<DemoFeatureModel>().ToSingle<DemoFeatureModel>();
    container.Bind<DemoFeatureScheduleModel>().ToSingle<DemoFeatureScheduleModel>();
    if (c.withManager)
      container.Bind<FeatureScheduleManager<DemoFeature>>().ToSingle<FeatureScheduleManager<DemoFeature>>();
    container.Bind<DemoTilesModifier>().ToSingle<DemoTilesModifier>();
    auto table =
        Table(R"({"globals": {"enabled": )" + std::string(c.enabled ? "true" : "false") +
              R"(, "minimum_level": 5, "minimum_version": ""}, "schedule": [{"preview_time_seconds": 3600,
                           "settings": {"start_duration": {"start_timestamp": )" +
              std::to_string(now + c.rowStart) + R"(, "duration_seconds": 7200}}}]})");
    container.Resolve<DemoFeature>()->InitWithConfig(*table);
    auto schedules = container.Resolve<DemoFeatureScheduleModel>();
    schedules->InitWithConfig(*table);
    // Resolve gives null for the case without a manager. Otherwise the manager needs both calls:
    // Start hands it the rows and Update settles the status that the gate asks for.
    if (auto manager = container.Resolve<FeatureScheduleManager<DemoFeature>>()) {
      manager->Start(schedules->Schedules());
      manager->Update();
    }
    auto modifier = container.Resolve<DemoTilesModifier>();
    modifier->Custom = c.custom;
    // An empty tile list is enough, since the gate does not depend on the board and Modified
    // counts calls, not tiles.
    modifier->ModifyTiles({}, 0, BoardModel::GameType::SAGA_MAP, level);
    EXPECT_EQ(modifier->Modified, c.modifies ? 1 : 0);
    EXPECT_EQ(player->LevelReads, c.levelReads);
    EXPECT_EQ(modifier->CustomChecks, c.customChecks);
  }
}

TEST(FeatureTilesModifier, TheBoardComponentHandsTheTableOver) {
  class RecordingModifier : public DemoTilesModifier {
   public:
    int Tables = 0;
    // Counts the call and does not pass the table on to the base class.
    void InitWithConfig(const AttrDic&) override { ++Tables; }
  };
  Dependency::DependencyContainer container;
  container.Bind<RecordingModifier>().ToSingle<RecordingModifier>();
  container.Bind<FeatureTilesModifier<DemoFeature>>().ToLookup<RecordingModifier>();
  container.Bind<FeatureComponentBoardModifier<DemoFeature>>()
      .ToSingle<FeatureComponentBoardModifier<DemoFeature>>();
  container.Resolve<FeatureComponentBoardModifier<DemoFeature>>()->InitWithConfig(*Table("{}"));
  // The component knows the modifier only by its base type; the count on the derived one shows
  // that both names lead to a single object and that the table reached it once.
  EXPECT_EQ(container.Resolve<RecordingModifier>()->Tables, 1);
}

}  // namespace
