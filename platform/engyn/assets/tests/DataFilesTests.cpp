/*
 * Loads templates, assets, scenes and build lists through the engine's data-file readers and
 * compares the objects, or the error text, with what is expected. Resources::Load takes a path
 * below the root folder and answers a file it cannot give with an empty reference, while DataFiles
 * and SceneFiles take text or a folder and throw SerializationError. The resource root, the log
 * and the Icon counter outlive a single call, so the tests lean on a host being built first and on
 * the fixture resetting the rest. Many checks load the same path twice and compare references,
 * which works because a loaded resource is one shared instance.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/SceneFiles.hpp"
#include "platform/engyn/assets/tests/TestTypes.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Engyn;
using namespace Lanternfold::Tests;
namespace fs = std::filesystem;

// MG_TEST_DATA_DIR has to be defined as text usable as a path. The Resources, BrokenResources and
// Scenes folders are looked up beneath it.
const fs::path kData = MG_TEST_DATA_DIR;

// GoogleTest builds a new Fixture for each test. The host is a member, so it exists before the
// constructor body registers types and sets the root. Icon::awakened is static and would otherwise
// carry its count from one test into the next. The two aliases below give this one set-up two
// suite names.
struct Fixture : testing::Test {
  HeadlessHost host;
  Fixture() {
    RegisterTestTypes();
    Resources::SetRoot(kData / "Resources");
    Icon::awakened = 0;
  }
};

using DataFiles_ = Fixture;
using ResourcesLoad = Fixture;

// Looks the same file up under several types and spellings. The type asked for decides what comes
// back: SceneObject gives the root of the tree, a component type gives that component on the root,
// and an asset type gives nothing for a template.
TEST_F(ResourcesLoad, ExactTypedPathsGiveTheSameInstanceOrNone) {
  Ref<Mover> mover = Resources::Load<Mover>("Popup");
  ASSERT_TRUE(mover);
  EXPECT_EQ(Resources::Load<Mover>("Popup"), mover) << "same instance on every load";
  Ref<SceneObject> root = Resources::Load<SceneObject>("Popup");
  EXPECT_EQ(&mover->GetSceneObject(), root.Get()) << "a template gives its root or the root's component";
  EXPECT_TRUE(root->IsTemplate());
  EXPECT_EQ(Icon::awakened, 0) << "templates are inert";

  EXPECT_FALSE(Resources::Load<Mover>("popup")) << "case-sensitive";
  EXPECT_FALSE(Resources::Load<Mover>("Popup.tpl.json")) << "without extension";
  EXPECT_FALSE(Resources::Load<Mover>("Nowhere"));
  EXPECT_FALSE(Resources::Load<GameSettings>("Popup")) << "of another kind";
  EXPECT_FALSE(Resources::Load<Icon>("Popup")) << "the root has no Icon (its children do)";
  // Covers the five failed lookups above. A path with nothing to give stays silent, unlike a file
  // that exists but cannot be read, which is logged as an exception.
  EXPECT_EQ(host.Log().Count(LogType::Error) + host.Log().Count(LogType::Exception), 0u)
      << "absent is not an error";

  Ref<TextAsset> notes = Resources::Load<TextAsset>("notes");
  ASSERT_TRUE(notes);
  EXPECT_EQ(notes->Text(), "hello\nmoss\n");
  EXPECT_EQ(notes->Name(), "notes");
  EXPECT_EQ(Resources::Load<TextAsset>("levels")->Text(), "{\"not\": \"parsed\"}") << ".json is a text asset";

  Ref<GameSettings> game = Resources::Load<GameSettings>("Settings/Game");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Name(), "Game") << "the asset name is the file stem";
  EXPECT_EQ(game->enabled, 1) << "OnEnable once, when loaded";
  // Asking by the base type reaches the same instance, so the type used in the request does not
  // make a second copy.
  EXPECT_EQ(Resources::Load<ScriptableObject>("Settings/Game"), game);
}

// Unloading runs the asset's disable hook once, before the engine lets go of its fields.
TEST(ResourcesUnload, ConfigurationAssetsAreDisabledWhenUnloaded) {
  // Keeps the C++ object alive past the block, so its counters and flags can still be read after
  // the host is gone.
  std::shared_ptr<EngineObject> kept;
  {
    // The host must die in the middle of this test, so the test does not use Fixture and repeats
    // its set-up here.
    HeadlessHost host;
    RegisterTestTypes();
    Resources::SetRoot(kData / "Resources");
    Ref<GameSettings> game = Resources::Load<GameSettings>("Settings/Game");
    ASSERT_TRUE(game->IsEnabled());
    EXPECT_EQ(game->disabled, 0);
    kept = game.Owner();
  }
  // The cast to a reference throws std::bad_cast if the object is of another type, so a wrong type
  // cannot pass unnoticed.
  auto& game = dynamic_cast<GameSettings&>(*kept);
  EXPECT_EQ(game.disabled, 1) << "the engine going unloads it";
  EXPECT_FALSE(game.IsEnabled());
  EXPECT_TRUE(game.hadFallbackWhenDisabled) << "its references were still there";
  EXPECT_FALSE(game.Fallback) << "and were cleared afterwards";
  // A second call on an already disabled asset must not run the hook again, so the count stays at
  // 1.
  ScriptableObject::Disable(game);
  EXPECT_EQ(game.disabled, 1) << "once";
}

// Checks one loaded template field by field, then a copy of it. The expected values mirror the
// Popup, Loop and Widgets/Button files, so a change to one of those has to be made here too.
TEST_F(ResourcesLoad, TemplateReferencesAndNestedTemplatesResolve) {
  Icon::awakened = 0;
  Ref<Mover> m = Resources::Load<Mover>("Popup");
  ASSERT_TRUE(m);
  SceneObject& root = m->GetSceneObject();
  // The result of Find is dereferenced at once, so Popup has to keep a child called Panel.
  Transform& panel = *root.GetTransform().Find("Panel");
  EXPECT_EQ(root.Layer(), 5);
  EXPECT_EQ(root.Tag(), "Dialog");
  EXPECT_EQ(root.GetTransform().LocalPosition(), Vector3(1, 2, 3));
  EXPECT_FALSE(panel.GetSceneObject().ActiveSelf());
  EXPECT_EQ(m->_speed, 2.5f);
  EXPECT_EQ(m->_mode, Mode::Fast);
  EXPECT_EQ(m->_self.Get(), &root) << "\"\" is the root";
  EXPECT_EQ(m->_target.Get(), &panel) << "the field's type picks the component";
  EXPECT_EQ(m->_second->_text, "second") << "\"#1\" the second match";
  EXPECT_EQ(m->_second->_color, Color(1, 0, 0, 1));
  // Comparing with a fresh Load is meaningful only because each load of a path gives the same
  // instance; the same holds for the two widget checks below.
  EXPECT_EQ(m->_settings, Resources::Load<GameSettings>("Settings/Game")) << "res: loads the asset";
  EXPECT_EQ(m->_widget, Resources::Load<SceneObject>("Widgets/Button"));
  EXPECT_EQ(m->_widgetButton, Resources::Load<Button>("Widgets/Button"));

  // The nested widget is a copy, renamed, with its "set" values over the template's.
  Ref<Transform> close = panel.Find("Close");
  ASSERT_TRUE(close);
  Ref<Button> button = close->GetComponent<Button>();
  EXPECT_EQ(m->_closeButton, button);
  EXPECT_EQ(button->_caption, "Close");
  EXPECT_EQ(button->_icon.Get(), m->_icon.Get()) << "a reference inside the copy points into the copy";
  // Compares the addresses of the scene objects, so an equally named Icon elsewhere in the tree
  // would not pass.
  EXPECT_EQ(&m->_icon->GetSceneObject(), &close->Find("Icon")->GetSceneObject());
  EXPECT_EQ(m->_icon->_text, "x");
  // Read after the copy was checked: the copy says "Close" and "x" while the template still says
  // "OK" and "o", so the "set" values did not leak back.
  Ref<Button> original = Resources::Load<Button>("Widgets/Button");
  EXPECT_EQ(original->_caption, "OK") << "the nested template is untouched";
  EXPECT_EQ(original->_icon->_text, "o");

  // A template referring to itself is fine.
  Ref<Mover> loop = Resources::Load<Mover>("Loop");
  EXPECT_EQ(loop->_widget.Get(), &loop->GetSceneObject());

  // Copies are live and wired to themselves; outside references are kept.
  Ref<Mover> copy = Instantiate(m);
  // The field pointed at the template's root before the copy was made and now points at the copy's
  // root, so references within the tree are remapped.
  EXPECT_EQ(copy->_self.Get(), &copy->GetSceneObject());
  EXPECT_EQ(copy->_settings, m->_settings);
  EXPECT_EQ(Icon::awakened, 0) << "the Panel is inactive in the copy too";
  // Activating the Panel is what wakes the Icons beneath it, so the count goes from 0 to 3 in this
  // one call.
  copy->GetTransform().Find("Panel")->GetSceneObject().SetActive(true);
  EXPECT_EQ(Icon::awakened, 3);
}

// Each case is a small text with one fault and the part of the message that must name it. The path
// in the message follows the JSON from the top, with list positions counted from 0.
TEST_F(DataFiles_, StrictLoadErrorsNameTheFileAndTheJsonPath) {
  // Wraps extra fields into a Mover on the root object. The argument starts with a comma because
  // it follows "$type": passing `, "_speed": "fast"` gives a component whose bad field is at
  // /root/components/0/_speed.
  auto component = [](std::string fields) {
    return "{\"root\": {\"name\": \"A\", \"components\": [{\"$type\": \"Mover\"" + fields + "}]}}";
  };
  std::string deep = "{\"name\": \"leaf\"}";
  // Each round puts the text inside one more object and one more list, so 200 rounds nest 400
  // levels deep. The reader has to refuse this with an error of its own.
  for (int i = 0; i < 200; ++i) deep = "{\"children\": [" + deep + "]}";
  std::vector<std::pair<std::string, std::string>> templates = {
      {component(", \"_sped\": 1"),
       "Bad.tpl.json: /root/components/0/_sped: unknown field \"_sped\" of Mover"},
      {"{\"root\": {\"components\": [{\"$type\": \"Mvoer\"}]}}",
       "Bad.tpl.json: /root/components/0/$type: unknown type \"Mvoer\""},
      {"{\"root\": {\"components\": [{\"$type\": \"GameSettings\"}]}}",
       "/root/components/0/$type: \"GameSettings\" is not a component type"},
      {"{\"root\": {\"components\": [{\"_speed\": 1}]}}",
       "/root/components/0: a component needs a \"$type\""},
      {component(", \"_target\": \"Nope\""), "/root/components/0/_target: unknown reference \"Nope\""},
      {component(", \"_icon\": \"\""), "/root/components/0/_icon: \"\" has no Icon"},
      {component(", \"_settings\": \"res:Settings/Nope\""), "unknown reference \"res:Settings/Nope\""},
      {component(", \"_settings\": \"res:notes\""),
       "/root/components/0/_settings: \"res:notes\" is not a GameSettings"},
      {component(", \"_speed\": \"fast\""), "/root/components/0/_speed: expected a number, not string"},
      {component(", \"_mode\": \"Medium\""), "unknown value \"Medium\" of Mode; expected one of Slow, Fast"},
      {component(", \"_target\": 3"), "/root/components/0/_target: expected a reference (a text) or null"},
      {"{\"root\": {\"nmae\": \"A\"}}", "Bad.tpl.json: /root/nmae: unknown key \"nmae\""},
      {"{\"root\": {\"name\": \"A\"}, \"extra\": 1}", "Bad.tpl.json: /extra: unknown key \"extra\""},
      {"{\"root\": {\"children\": [{\"name\": \"B\"}, {\"template\": \"res:Nope\"}]}}",
       "Bad.tpl.json: /root/children/1/template: unknown template \"res:Nope\""},
      {"{\"root\": {\"children\": [{\"template\": \"res:Widgets/Button\", \"set\": {\":Button._captoin\": "
       "1}}]}}",
       "/root/children/0/set/:Button._captoin: unknown field \"_captoin\" of Button"},
      {"{\"root\": {\"children\": [{\"template\": \"res:Widgets/Button\", \"set\": {\"Nope:Icon._text\": "
       "1}}]}}",
       "/root/children/0/set/Nope:Icon._text: the nested template has no object \"Nope\""},
      {"{\"root\": {\"children\": [{\"template\": \"res:Widgets/Button\", \"set\": {\"Icon:Icon._text\": "
       "1}}]}}",
       "/root/children/0/set/Icon:Icon._text: expected a text, not number"},
      {"{\"root\": ", "Bad.tpl.json: not valid JSON"},
      {"{\"root\": " + deep + "}", ": nested too deeply"},
  };
  // The expected text may match anywhere in the message, so some entries include the file name and
  // others only the path and reason.
  for (const auto& [json, error] : templates) {
    SCOPED_TRACE(json);
    try {
      DataFiles::ReadTemplate(json, "Bad.tpl.json");
      // Reached only when the faulty text loads. It records a failure without stopping, so the
      // remaining cases still run.
      ADD_FAILURE() << "loaded";
    } catch (const SerializationError& e) {
      EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
    }
  }

  // Number cases turn on how the value is written as well as its size: 1e3 equals 1000 but is not
  // in whole-number form, 4294967296 is 2 to the power 32, and -1 does not fit the unsigned Seed.
  const std::vector<std::pair<std::string, std::string>> assets = {
      {"{\"$type\": \"GameSettings\", \"Lifes\": 3}",
       "Bad.asset.json: /Lifes: unknown field \"Lifes\" of GameSettings"},
      {"{\"$type\": \"GameSettings\", \"Lives\": 1e3}", "/Lives: expected a whole number, not number"},
      {"{\"$type\": \"GameSettings\", \"Lives\": 4294967296}", "/Lives: 4294967296 is out of range"},
      {"{\"$type\": \"GameSettings\", \"Seed\": -1}", "/Seed: -1 is out of range"},
      {"{\"$type\": \"GameSettings\", \"Limits\": {\"min\": 1, \"mx\": 2}}",
       "/Limits/mx: unknown field \"mx\" of Limits"},
      {"{\"$type\": \"GameSettings\", \"Stages\": [{}, {\"min\": true}]}",
       "/Stages/1/min: expected a whole number"},
      {"{\"$type\": \"GameSettings\", \"Spawn\": [1, 2]}", "/Spawn: expected a list of 3 numbers"},
      {"{\"$type\": \"GameSettings\", \"Prefab\": \"Panel\"}",
       "/Prefab: a configuration asset refers to resources only"},
      {"{\"$type\": \"Mover\"}", "Bad.asset.json: /$type: \"Mover\" is not a configuration asset type"},
      {"{\"Lives\": 3}", "Bad.asset.json: /$type: a configuration asset names its \"$type\""},
  };
  for (const auto& [json, error] : assets) {
    SCOPED_TRACE(json);
    try {
      // The second argument is the asset's name and the third the file name; the latter is what
      // the messages begin with.
      DataFiles::ReadAsset(json, "Bad", "Bad.asset.json");
      ADD_FAILURE() << "loaded";
    } catch (const SerializationError& e) {
      EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
    }
  }
}

// A second transform would replace the first, whose fields are still to be read.
TEST_F(DataFiles_, ASecondTransformIsRefusedNamingTheFileObjectAndComponent) {
  // The lists cover two transforms of the same type, two of different types, an unrelated
  // component in between, and a first transform that has fields of its own.
  const char* lists[] = {R"([{"$type": "RectTransform"}, {"$type": "RectTransform"}])",
                         R"([{"$type": "Transform"}, {"$type": "RectTransform"}])",
                         R"([{"$type": "RectTransform"}, {"$type": "Icon"}, {"$type": "Transform"}])",
                         R"([{"$type": "Transform", "localPosition": [1, 2, 3]}, {"$type": "Transform"}])"};
  for (const char* list : lists) {
    SCOPED_TRACE(list);
    const std::string json =
        std::string(R"({"root": {"name": "Top", "children": [{"name": "Panel", "components": )") + list +
        "}]}}";
    try {
      DataFiles::ReadTemplate(json, "Double.tpl.json");
      ADD_FAILURE() << "loaded";
    } catch (const SerializationError& e) {
      const std::string what = e.what();
      // Searching backwards from position 0 can match only at the start, so this is a "begins
      // with" check. The index after components/ is left open because the second transform stands
      // at 1 in three lists and at 2 in the one with an Icon between.
      EXPECT_EQ(what.rfind("Double.tpl.json: /root/children/0/components/", 0), 0u) << what;
      EXPECT_NE(what.find("the object \"Panel\" lists a second transform, \""), std::string::npos) << what;
    } catch (const std::exception& e) {
      // An exception of another type is reported as a failure with its text, so the loop goes on
      // to the next list.
      ADD_FAILURE() << ExceptionText(e);
    }
  }
}

// A read that fails part-way destroys what it built, even where a stored call points back
// into the tree (which would otherwise keep it alive).
TEST_F(DataFiles_, AFailedReadLeavesNoObjectBehind) {
  // Each tree holds a stored call before the fault is met. The faults are an unknown field in the
  // same component, a bad value in a later sibling, a bad value beside a call aimed at a child,
  // and a second transform in a child.
  const char* templates[] = {
      R"({"root": {"name": "A", "components": [{"$type": "Clicker", "onClick": [{"target": "",
          "method": "Clicker.Ring"}], "_cuont": 1}]}})",
      R"({"root": {"name": "A", "children": [{"name": "B", "components": [{"$type": "Clicker", "onClick":
          [{"target": "", "method": "Clicker.Ring"}]}]}, {"name": "C", "components": [{"$type": "Mover",
          "_speed": "fast"}]}]}})",
      R"({"root": {"name": "A", "components": [{"$type": "Clicker", "onClick": [{"target": "B",
          "method": "Clicker.Ring"}], "_count": "x"}], "children": [{"name": "B", "components":
          [{"$type": "Clicker"}]}]}})",
      R"({"root": {"name": "A", "components": [{"$type": "Clicker", "onClick": [{"target": "",
          "method": "Clicker.Ring"}]}], "children": [{"name": "B", "components": [{"$type": "RectTransform"},
          {"$type": "RectTransform"}]}]}})",
  };
  for (const char* json : templates) {
    SCOPED_TRACE(json);
    // Weak pointers let the test watch the objects without keeping them alive itself.
    std::vector<std::weak_ptr<EngineObject>> made;
    try {
      // This form of the reader hands over each object through the callback, which is the only way
      // to reach them once the read has thrown.
      detail::ReadTemplate(json, "Partial.tpl.json",
                           [&](const std::shared_ptr<EngineObject>& o) { made.push_back(o); });
      ADD_FAILURE() << "loaded";
    } catch (const SerializationError&) {
    }
    // With an empty list the loop below would pass without having checked anything.
    ASSERT_FALSE(made.empty());
    host.Step();  // the destroyed are kept until the frame ends
    for (const auto& o : made) EXPECT_TRUE(o.expired());
  }
  // The same tree without the fault reads, and its call rings.
  Ref<SceneObject> good = DataFiles::ReadTemplate(
      R"({"root": {"name": "A", "components": [{"$type": "Clicker", "onClick": [{"target": "",
          "method": "Clicker.Ring"}]}]}})",
      "Good.tpl.json");
  ASSERT_TRUE(good);
  Ref<Clicker> clicker = good->GetComponent<Clicker>();
  clicker->onClick.Invoke();
  EXPECT_EQ(clicker->_count, 1);
  // A tree read outside a scene is the reader's to destroy; its call back into itself goes with it.
  const std::weak_ptr<EngineObject> kept = clicker.Owner();
  // Both references held by the test have to go, or they would keep the objects alive and hide
  // whether the tree's call back into itself was released.
  clicker = nullptr;
  // The tree must be destroyed while the reference still names it; clearing the reference first
  // would leave nothing to pass here.
  DestroyImmediate(good);
  good = nullptr;
  host.Step();
  EXPECT_TRUE(kept.expired());
}

TEST_F(ResourcesLoad, AFileThatDoesNotLoadIsLoggedAndGivesNone) {
  // Replaces the root the fixture set, so the paths below resolve among the broken files.
  Resources::SetRoot(kData / "BrokenResources");
  EXPECT_FALSE(Resources::Load<SceneObject>("SelfNest"));
  EXPECT_FALSE(Resources::Load<Mover>("Typo"));
  // The message starts with the full path of the file, so it is built here in the platform's own
  // form.
  const std::string selfNest = (kData / "BrokenResources" / "SelfNest.tpl.json").string();
  EXPECT_TRUE(host.Log().Contains(
      LogType::Exception,
      selfNest + ": /root/children/0/template: template \"res:SelfNest\" would contain itself"));
  EXPECT_TRUE(
      host.Log().Contains(LogType::Exception, "Typo.tpl.json: /root/components/0/_sped: unknown field"));
  // The same broken file through the throwing entry point: the error reaches the caller instead of
  // ending up as a log entry and an empty reference.
  EXPECT_THROW(Resources::LoadOrThrow("Typo", AssetKind::Template), SerializationError);
}

// Loads an asset, writes it, reads the text back and compares the two, then pins the exact written
// form and checks what cannot be written.
TEST_F(DataFiles_, ConfigurationAssetRoundTrip) {
  Ref<GameSettings> game = Resources::Load<GameSettings>("Settings/Game");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Title, "Moss \"glyphs\"");
  // The largest unsigned 64-bit value. It would be rounded if it passed through a double on the
  // way.
  EXPECT_EQ(game->Seed, 18446744073709551615u);
  EXPECT_EQ(game->Stages, (std::vector<Limits>{{0, 1}, {2, 3}}));
  EXPECT_EQ(game->Fallback->Fallback, game) << "assets referring to each other in a cycle";

  const std::string text = DataFiles::WriteAsset(*game);
  // ReadAsset gives a new object even though the text came from a loaded resource, so the
  // comparisons below are between two instances.
  Ref<GameSettings> back = RefCast<GameSettings>(DataFiles::ReadAsset(text, "Copy", "copy.asset.json"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Lives, 3);
  EXPECT_EQ(back->Speed, 0.1f);
  EXPECT_EQ(back->Title, game->Title);
  EXPECT_EQ(back->Difficulty_, Difficulty::Hard);
  EXPECT_EQ(back->Spawn, Vector3(1.5f, -2, 0));
  EXPECT_EQ(back->Tint, Color32(255, 128, 0, 255));
  EXPECT_EQ(back->Levels, game->Levels);
  EXPECT_EQ(back->Limits_, (Limits{-1, 10}));
  EXPECT_EQ(back->Stages, game->Stages);
  EXPECT_EQ(back->Seed, game->Seed);
  // References are written as resource paths, so reading them back finds the instance that is
  // already loaded instead of a copy.
  EXPECT_EQ(back->Fallback, game->Fallback);
  EXPECT_EQ(back->Prefab, game->Prefab);
  EXPECT_EQ(back->Notes, game->Notes);
  EXPECT_EQ(DataFiles::WriteAsset(*back), text) << "writing is stable";

  // The written form: the type, then the fields in declaration order, references as resources.
  Ref<GameSettings> made = ScriptableObject::Create<GameSettings>();
  // The nearest float to 0.3 is not exactly 0.3, and the text below still has to say 0.3 rather
  // than the longer digits of its double value.
  made->Speed = 0.3f;
  made->Prefab = Resources::Load<SceneObject>("Widgets/Button");
  // Passing false asks for the compact form. Fields with default values are written too, and empty
  // references appear as null.
  EXPECT_EQ(DataFiles::WriteAsset(*made, false),
            "{\"$type\":\"Lanternfold.Tests.GameSettings\",\"Lives\":1,\"Speed\":0.3,\"Title\":\"\","
            "\"Difficulty\":\"Normal\",\"Spawn\":[0.0,0.0,0.0],\"Tint\":[0,0,0,0],\"Levels\":[],"
            "\"Limits\":{\"min\":0,\"max\":0},\"Stages\":[],\"Seed\":0,\"Fallback\":null,"
            "\"Prefab\":\"res:Widgets/Button\",\"Notes\":null}");
  made->Fallback = ScriptableObject::Create<GameSettings>();  // not a resource
  try {
    DataFiles::WriteAsset(*made);
    ADD_FAILURE() << "written";
  } catch (const SerializationError& e) {
    EXPECT_NE(std::string(e.what()).find("/Fallback: refers to \"GameSettings\", which is not a resource"),
              std::string::npos)
        << e.what();
  }

  // The engine's copy of an asset: same values, its own instance, enabled.
  Ref<GameSettings> copy = Instantiate(game);
  EXPECT_NE(copy, game);
  EXPECT_EQ(copy->Name(), "Game(Clone)");
  EXPECT_EQ(copy->Levels, game->Levels);
  // The copy shares its Fallback with the original. Since that asset refers back to game,
  // following the cycle from the copy leads to the original.
  EXPECT_EQ(copy->Fallback, game->Fallback);
  // The original has already counted one OnEnable, so 1 here means the copy counts its own and
  // does not continue from the original's.
  EXPECT_EQ(copy->enabled, 1);
}

TEST_F(DataFiles_, SceneFilesBootThroughTheBuildList) {
  // The returned number is how many scenes were registered. Registering comes first because the
  // loads below name scenes by position and by name in that list.
  EXPECT_EQ(SceneFiles::RegisterBuildList(kData / "Scenes"), 2);
  SceneManager::LoadScene(0);
  host.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Loading");
  EXPECT_EQ(SceneObject::Find("Splash")->GetComponent<Icon>()->_text, "loading");
  // Additive loading keeps the scenes already open, so asking twice gives two separate instances
  // of Level.
  SceneManager::LoadScene("Level", LoadSceneMode::Additive);
  SceneManager::LoadScene("Level", LoadSceneMode::Additive);
  host.Step();
  std::vector<Ref<Mover>> boards = SceneObject::FindComponents<Mover>();
  ASSERT_EQ(boards.size(), 2u) << "two instances, built fresh";
  for (const auto& b : boards) {
    EXPECT_EQ(b->_self.Get(), &b->GetSceneObject()) << "scene paths start at a root's name";
    EXPECT_EQ(b->_target->Name(), "Close");
    // Both scenes contain the same names, so this makes sure a reference did not resolve into the
    // other instance.
    EXPECT_EQ(b->_target->GetSceneObject().GetScene(), b->GetSceneObject().GetScene());
  }
  EXPECT_NE(boards[0]->_target, boards[1]->_target);
  EXPECT_EQ(host.Log().Count(LogType::Error) + host.Log().Count(LogType::Exception), 0u);
}

// Needs no host or fixture, as reading a build list only involves a folder and its text.
TEST(SceneFilesBuildList, NamesAreCheckedBeforeTheyBecomeFileNames) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Positions count from 0, so /1 is the second entry. A fault in the document as a whole is
  // reported at the bare path "/".
  const std::vector<Case> cases = {
      {"[\"Loading\", \"../secret\"]", "/1: \"../secret\" is not a plain scene name"},
      {"[\"Loading\", \"Loading\"]", "/1: \"Loading\" is listed twice"},
      {"[\"Loading\", 3]", "/1: expected a scene name"},
      {"{\"scenes\": []}", "/: expected a list of scene names"},
  };
  Testing::TempFolder folder("engyn_scene_files");
  const fs::path& dir = folder.Path();
  // Each case overwrites the same file. The stream is a temporary that closes at the end of its
  // statement, so the whole text is on disk before it is read.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    { std::ofstream(dir / SceneFiles::BuildListFile) << c.json; }
    try {
      SceneFiles::ReadBuildList(dir);
      ADD_FAILURE() << "read";
    } catch (const SerializationError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("build.json: ") + c.error), std::string::npos)
          << e.what();
    }
  }
}

}  // namespace
