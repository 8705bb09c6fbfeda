/*
 * Checks the data side of the tutorials without a scene: the saved player model, the override
 * rows, the funnel events and the reader of the manager configuration. Saved state and event data
 * are compared as serialized text, so key order and spacing count as part of the expected result.
 * The override tests share one configuration object between the test and the manager, build the
 * manager for its effect, then look at the changed list. The reader tests go from JSON text to
 * typed objects and, for a bad type tag, to the exception's message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/tutorial/EventTrackerTutorialObserver.hpp"
#include "framework/tutorial/ITutorialStep.hpp"
#include "framework/tutorial/TutorialConfig.hpp"
#include "framework/tutorial/TutorialPlayerModel.hpp"
#include "game/tutorials/GlyphGroveTutorialManagerConfig.hpp"
#include "game/tutorials/TutorialAdditionalDataSource.hpp"
#include "game/tutorials/TutorialOverrideManager.hpp"
#include "game/tutorials/ui/GameTutorialComponents.hpp"
#include "game/tutorials/ui/GameTutorialObservers.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Attributes;
using Lanternfold::Tutorial::TutorialPlayerModel;

AttrPtr<Attr> Json(std::string_view text) {
  return JsonAttrParser().ParseString(text);
}
std::string Text(const AttrPtr<Attr>& attr) {
  return JsonAttrSerializer().SerializeString(attr);
}

TEST(TutorialSave, ReadsTheNewAndTheOldFormAndWritesTheNewOne) {
  struct Case {
    const char* saved;
    const char* written;
  };
  // Case two is the old form: "active_tutorial":"t" and "last_checkpoint":"s2" become the single
  // entry {"t":"s2"}. An empty object is read the same way, and its two missing names give an
  // entry with an empty key and an empty value. A checkpoint section that is present but of the
  // wrong kind gives an empty table instead.
  const std::vector<Case> cases = {
      {R"({"finished_tutorials":["a","b"],"tutorial_checkpoints":{"animal_collection_intro":"2_ANIMAL_COLLECTION_2ND_MESSAGE"}})",
       R"({"finished_tutorials":["a","b"],"tutorial_checkpoints":{"animal_collection_intro":"2_ANIMAL_COLLECTION_2ND_MESSAGE"}})"},
      {R"({"finished_tutorials":["a"],"active_tutorial":"t","last_checkpoint":"s2"})",
       R"({"finished_tutorials":["a"],"tutorial_checkpoints":{"t":"s2"}})"},
      {R"({})", R"({"finished_tutorials":[],"tutorial_checkpoints":{"":""}})"},
      // Of the wrong kind: read as empty, the rest kept.
      {R"({"finished_tutorials":{"x":1},"tutorial_checkpoints":{"t":"s"}})",
       R"({"finished_tutorials":[],"tutorial_checkpoints":{"t":"s"}})"},
      {R"({"finished_tutorials":["a",{"x":1},"b"],"tutorial_checkpoints":["t"]})",
       R"({"finished_tutorials":["a","b"],"tutorial_checkpoints":{}})"},
      {R"({"tutorial_checkpoints":{"t":{"deep":1},"u":"s"}})",
       R"({"finished_tutorials":[],"tutorial_checkpoints":{"u":"s"}})"},
  };
  for (const Case& c : cases) {
    TutorialPlayerModel model;
    model.Deserialize(Json(c.saved));
    EXPECT_EQ(Text(model.Serialize()), c.written) << c.saved;
    // A second model reads what the first one wrote, so the written form has to be stable,
    // including the entry whose key and value are both empty.
    TutorialPlayerModel again;
    again.Deserialize(model.Serialize());
    EXPECT_EQ(Text(again.Serialize()), c.written) << "round trip of " << c.saved;
  }
  // A list where an object belongs reads like the empty object: no exception, and the same entry
  // with the empty key.
  TutorialPlayerModel listed;
  listed.Deserialize(Json(R"(["not","a","section"])"));
  EXPECT_EQ(Text(listed.Serialize()), R"({"finished_tutorials":[],"tutorial_checkpoints":{"":""}})");
}

TEST(TutorialSave, TheModelKeepsNamesOnceAndOneCheckpointPerTutorial) {
  TutorialPlayerModel model;
  model.AddCompletedTutorial("a");
  model.AddCompletedTutorial("a");
  // The second call for "t" replaces "s1", so the model remembers the latest checkpoint and no
  // history.
  model.SetTutorialCheckpoint("t", "s1");
  model.SetTutorialCheckpoint("t", "s2");
  EXPECT_EQ(model.CompletedTutorials(), std::vector<std::string>{"a"});
  EXPECT_EQ(model.GetTutorialCheckpoint("t"), "s2");
  EXPECT_EQ(model.GetTutorialCheckpoint("none"), "");
  EXPECT_TRUE(model.RemoveCompletedTutorial("a"));
  // The result tells whether a name was really removed: the first call finds "a", the second finds
  // nothing.
  EXPECT_FALSE(model.RemoveCompletedTutorial("a"));
  // Reset leaves the checkpoint table with no entries, unlike reading {}, which leaves one with an
  // empty key.
  model.Reset();
  EXPECT_EQ(Text(model.Serialize()), R"({"finished_tutorials":[],"tutorial_checkpoints":{}})");
}

// Hands out the same configuration object the test holds, so changes made through the interface
// show up in the test's own pointer.
struct Source : Tutorial::ITutorialManagerConfigSource {
  std::shared_ptr<Tutorial::ITutorialManagerConfig> TutorialManagerConfig() const override { return config; }
  std::shared_ptr<GlyphGroveTutorialManagerConfig> config =
      std::make_shared<GlyphGroveTutorialManagerConfig>();
};

AttrPtr<AttrList> Rows(std::string_view json) {
  return Json(json)->AsList();
}

TEST(TutorialOverrides, RowsApplyInsideTheirVersionRangeAndOnlyToPlainFields) {
  auto source = std::make_shared<Source>();
  // The order of the names fixes the indices used below: "below" is 0, "trigger" is 4 and
  // "animal_collection_intro" is 6. Add new names at the end or renumber the checks.
  for (const char* name :
       {"below", "equal", "above", "open", "trigger", "badversion", "animal_collection_intro"}) {
    auto t = std::make_shared<Tutorial::TutorialConfig>();
    t->_name = name;
    source->config->_tutorials.push_back(t);
  }
  // Taken before the rows apply, so the pointer comparison further down shows whether the trigger
  // was replaced.
  const auto trigger = source->config->_tutorials[4]->_trigger;
  // The constructor does the work, so a temporary is enough. Each row's value is JSON text inside
  // a JSON string, hence the escaped quotes. Against version 1.2.0 a minimum of 1.3 and a maximum
  // of 1.1.9 both leave the row out, while a row with no limits applies.
  TutorialOverrideManager(Rows(R"([
    {"key":"below","value":"{\"_enabled\":false}","min_version":"1.3"},
    {"key":"equal","value":"{\"_enabled\":false}","min_version":"1.2"},
    {"key":"above","value":"{\"_enabled\":false}","max_version":"1.1.9"},
    {"key":"open","value":"{\"_enabled\":false,\"_repeatable\":false,\"_disableStateSyncing\":true}"},
    {"key":"trigger","value":"{\"_enabled\":false,\"_trigger\":{\"$type\":\"AlertTutorialComponent\"}}"},
    {"key":"badversion","value":"{\"_enabled\":false}","min_version":"1.x"},
    "not a row",
    {"key":"animal_collection_intro","value":"not json"},
    {"key":"animal_collection_intro","value":"{\"_enabled\":false}"},
    {"key":"fresh","value":"{\"_name\":\"fresh\",\"_repeatable\":false}"},
    {"key":"","value":"{\"_enabled\":false}"}
  ])"),
                          source, "1.2.0");
  auto& tutorials = source->config->_tutorials;
  auto enabled = [&](size_t i) { return tutorials[i]->_enabled; };
  EXPECT_TRUE(enabled(0)) << "below its minimum";
  EXPECT_FALSE(enabled(1)) << "equal to its minimum, trailing zero ignored";
  EXPECT_TRUE(enabled(2)) << "above its maximum";
  EXPECT_FALSE(enabled(3));
  EXPECT_FALSE(tutorials[3]->_repeatable);
  EXPECT_TRUE(tutorials[3]->_disableStateSyncing);
  // "_enabled":false stands in the same row as the trigger, so its staying true proves that the
  // row is not applied in part.
  EXPECT_TRUE(enabled(4)) << "a row naming the trigger is skipped whole";
  EXPECT_EQ(tutorials[4]->_trigger, trigger);
  EXPECT_TRUE(enabled(5)) << "a version that is not numeric";
  // Two rows carry this key. The first value does not parse, and that must not stop the second
  // from switching the tutorial off.
  EXPECT_FALSE(enabled(6)) << "the row after a bad one is taken";
  // Seven seeded tutorials plus "fresh". The bare string and the row with an empty key add
  // nothing. The assertion is fatal because index 7 is read next.
  ASSERT_EQ(tutorials.size(), 8u);
  EXPECT_EQ(tutorials[7]->_name, "fresh") << "a new name is appended";
  EXPECT_FALSE(tutorials[7]->_repeatable);
}

TEST(TutorialOverrides, UnnamedNewRowsAreNamedNewTutorial) {
  auto source = std::make_shared<Source>();
  // Neither key matches a tutorial, so both rows add one. The name comes from the value's "_name"
  // and not from the key, which is why "a" and "b" appear nowhere in the result.
  TutorialOverrideManager(Rows(R"([{"key":"a","value":"{\"_enabled\":true}"},{"key":"b","value":"{}"}])"),
                          source, "1.2.0");
  ASSERT_EQ(source->config->_tutorials.size(), 2u);
  EXPECT_EQ(source->config->_tutorials[0]->_name, "New tutorial");
  EXPECT_EQ(source->config->_tutorials[1]->_name, "New tutorial")
      << "the manager's start refuses the duplicate";
  // With a null source there is nothing to inspect afterwards; the check is that construction
  // returns without throwing or crashing.
  TutorialOverrideManager(Rows(R"([{"key":"a","value":"{}"}])"), nullptr,
                          "1.2.0");  // no configuration: logged
}

TEST(TutorialFunnel, TheGameSourceFormatsStepNamesAndCarriesTheLevel) {
  Tutorial::TutorialAdditionalDataSource source;
  // Just this one text is changed, so the other events below show their defaults.
  source._onStepStarted.Step = "started {0}";
  source._forceSystemEvent = true;
  // The least step the source can be asked about: its name fills {0}, and its action stays null.
  struct Step : Tutorial::ITutorialStep {
    const std::string& Name() const override { return name; }
    bool IsCheckpoint() const override { return true; }
    const std::shared_ptr<Tutorial::ITutorialComponent>& Action() const override { return action; }
    void Start() override {}
    bool Completed() const override { return true; }
    void Reset() override {}
    void Update(float) override {}
    std::string name = "intro_1";
    std::shared_ptr<Tutorial::ITutorialComponent> action;
  } step;
  // The tutorial argument is null here and in the calls below, so the source has to build its
  // events without one.
  auto started = source.OnStepStarted(nullptr, &step);
  ASSERT_TRUE(started);
  EXPECT_EQ(started->Step, "started intro_1");
  EXPECT_EQ(started->Type, "tutorial");
  EXPECT_TRUE(started->System);
  // The level sits under game, then basic, and is written as 0 when there is no player, so the key
  // is present either way.
  EXPECT_EQ(Text(started->AdditionalData), R"({"game":{"basic":{"level":0}}})") << "no player: level 0";
  auto ended = source.OnStepCompleted(nullptr, &step);
  EXPECT_EQ(ended->Step, "step_completed") << "the default text has no placeholder";
  EXPECT_EQ(source.OnCheckpointReached(nullptr, "intro_1")->Step, "checkpoint_reached");
  EXPECT_EQ(source.OnTriggered(nullptr)->Step, "tutorial_triggered");
}

TEST(TutorialConfigFile, TheShippedConfigurationReadsAndAnUnknownTagIsNamed) {
  // The path comes from a macro set by the build, so the test reads the source tree's copy. A file
  // that does not open leaves the text empty, and the failure then shows in the read or in the
  // assertions after it.
  std::ifstream file(std::string(MG_SOURCE_DIR) +
                     "/content/Resources/Tutorials/GlyphGroveTutorialManagerConfig.json");
  std::stringstream text;
  text << file.rdbuf();
  auto config = ReadGlyphGroveTutorialManagerConfig(text.str(), AddTutorialUiTypes);
  ASSERT_TRUE(config);
  ASSERT_EQ(config->_tutorials.size(), 1u);
  EXPECT_EQ(config->_tutorials[0]->_name, "node_map_tutorial");
  ASSERT_EQ(config->_observers.size(), 1u);
  // The configuration holds a wrapper whose Observer() gives the real object. The two casts check
  // that the type tags produced the concrete tracker and, inside it, the game's own data source.
  auto tracker = std::dynamic_pointer_cast<FHEventTrackerTutorialObserver>(config->_observers[0]->Observer());
  ASSERT_TRUE(tracker);
  EXPECT_TRUE(
      std::dynamic_pointer_cast<Tutorial::TutorialAdditionalDataSource>(tracker->AdditionalDataSource()));

  try {
    (void)ReadGlyphGroveTutorialManagerConfig(
        R"({"$type":"GlyphGroveTutorialManagerConfig","_tutorials":[{"_name":"t","_trigger":{"$type":"NoSuchComponent"}}]})");
    // Reached only when the read does not throw; without it a reader that accepted the tag would
    // pass unnoticed.
    ADD_FAILURE() << "an unknown tag reads";
  } catch (const Engyn::SerializationError& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchComponent"), std::string::npos) << e.what();
    // The message must also give the place as a path through the document: first tutorial, index
    // 0, then its trigger.
    EXPECT_NE(std::string(e.what()).find("/_tutorials/0/_trigger"), std::string::npos) << e.what();
  }
  // Type tags may be short or carry the namespace, as the sequence component's does, and may nest.
  // No callback for the UI types is passed, and these components are read without it.
  auto read = ReadGlyphGroveTutorialManagerConfig(
      R"({"$type":"GlyphGroveTutorialManagerConfig","_tutorials":[{"_name":"t","_repeatable":false,
          "_trigger":{"$type":"WaitTutorialComponent","_time":2},
          "_steps":[{"_name":"s","_checkpoint":false,"_action":{"$type":"Lanternfold.Tutorial.SequenceTutorialComponent",
            "_components":[{"$type":"NoConditionTutorialComponent"}]}}]}]})");
  ASSERT_EQ(read->_tutorials.size(), 1u);
  EXPECT_FALSE(read->_tutorials[0]->_repeatable);
  EXPECT_FALSE(read->_tutorials[0]->_steps[0]->IsCheckpoint());
}

}  // namespace
