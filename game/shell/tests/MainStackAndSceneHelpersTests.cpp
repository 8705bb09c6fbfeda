// The game's main screen stack and its back key, the audio listener kept across scene loads, the
// particle systems sharing one seed and the scene added when a component starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/AudioListener.hpp"
#include "game/shell/ui/GlyphGroveScreensController.hpp"
#include "game/shell/ui/InheritSeed.hpp"
#include "game/shell/ui/SceneAdditiveLoader.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/audio/AudioSource.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using Engyn::Ref;
using Engyn::SceneObject;

// A tutorial manager in which HasActive() is the one answer a test can change, through the public
// flag. Run() refuses and both observer calls do nothing, so a test that flips the flag sends no
// notification and the code under test has to ask again.
class FakeTutorials : public Engyn::Object, public ITutorialManager {
 public:
  bool HasActive() const override { return active; }
  bool HasCompletedTutorial(const std::string&) const override { return true; }
  bool Run(const std::string&, const std::string&) override { return false; }
  void AddObserver(std::shared_ptr<Lanternfold::Tutorial::ITutorialObserver>) override {}
  void RemoveObserver(const Lanternfold::Tutorial::ITutorialObserver*) override {}
  bool active = false;
};

// Starts the root with the fake tutorials bound, then puts the main screens controller on an
// object of its own. closeMain counts how often the stack asks to close the app, which is how the
// tests see that a back press got through.
struct MainStack : ScreenTest::ScreenFixture {
  std::shared_ptr<FakeTutorials> tutorials = std::make_shared<FakeTutorials>();
  std::shared_ptr<ScreenTest::FakeCloseAppView> closeMain = std::make_shared<ScreenTest::FakeCloseAppView>();
  Ref<GlyphGroveScreensController> main;

  MainStack() {
    // Filled in before StartRoot(), so the fake is already in place when the root starts.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<ITutorialManager>().ToInstance(tutorials);
    };
    StartRoot();
    auto object = SceneObject::Create("MainScreens");
    // The object stays inactive while the controller is added and given its view, so closeMain is
    // set by the time activation wakes it. The Step() at the end gives it one frame before a test
    // presses a key.
    object->SetActive(false);
    main = object->AddComponent<GlyphGroveScreensController>();
    main->SetCloseAppView(closeMain);
    object->SetActive(true);
    host.Step();
  }
  // The press is handed to the input first and the step that follows is the frame in which it is
  // seen.
  void Back() {
    host.Input().Key(Engyn::KeyCode::Escape);
    host.Step();
  }
};

TEST_F(MainStack, TheBackKeyRunsTheStacksBackHandlingUnlessATutorialRuns) {
  Back();
  EXPECT_EQ(closeMain->Shows, 1) << "an empty stack asks to close the app";
  host.StepFrames(3);
  EXPECT_EQ(closeMain->Shows, 1) << "only the frame the key went down";
  // The flag changes with no other setup, so the stack has to look at it on each press. The press
  // made here is dropped, not saved: after the flag falls, one more press takes the count from 1
  // to 2, not to 3.
  tutorials->active = true;
  Back();
  EXPECT_EQ(closeMain->Shows, 1);
  tutorials->active = false;
  Back();
  EXPECT_EQ(closeMain->Shows, 2);
}

// The engine's build list: two scenes with one listener each, and one with neither.
void AddScenes() {
  // The loop variable points at a string literal, so the copy each lambda captures stays valid
  // when the scene is built after the loop has ended.
  for (const char* name : {"ListenerOne", "ListenerTwo"})
    Engyn::SceneManager::AddToBuildList(name, [name] {
      return std::vector<Ref<SceneObject>>{
          Engyn::Build(std::string(name) + "Root").Add<AudioListener>().Template()};
    });
  Engyn::SceneManager::AddToBuildList(
      "Extra", [] { return std::vector<Ref<SceneObject>>{Engyn::Build("ExtraRoot").Template()}; });
}

// The host is a member, so it exists before the constructor body registers the types and scenes.
struct SceneHelpers : ::testing::Test {
  Engyn::HeadlessHost host;
  SceneHelpers() {
    ScreenTest::RegisterScreenTypes();
    AddScenes();
  }
};

TEST_F(SceneHelpers, EachSceneLoadLeavesOneListenerTheLatest) {
  Engyn::SceneManager::LoadScene("ListenerOne");
  host.Step();
  // Held across the next load on purpose: the Ref turns false once its object is destroyed, which
  // is how the test sees that the older listener went.
  Ref<AudioListener> first = AudioListener::Instance();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->GetSceneObject().GetComponent<Engyn::AudioListener>()) << "the engine's listener on it";

  Engyn::SceneManager::LoadScene("ListenerTwo");
  host.StepFrames(2);
  ASSERT_EQ(SceneObject::FindComponents<AudioListener>().size(), 1u);
  EXPECT_FALSE(first) << "the older one's object went";
  ASSERT_TRUE(AudioListener::Instance());
  EXPECT_EQ(AudioListener::Instance()->GetSceneObject().Name(), "ListenerTwoRoot");
  EXPECT_EQ(SceneObject::FindComponents<Engyn::AudioListener>().size(), 1u);

  Engyn::SceneManager::LoadScene("Extra");
  host.StepFrames(2);
  EXPECT_TRUE(AudioListener::Instance()) << "kept across a load that brings none";
  // The object is destroyed from outside and the step lets that complete, so Instance() must come
  // back empty by itself and not keep pointing at a dead component.
  Engyn::Destroy(&AudioListener::Instance()->GetSceneObject());
  host.Step();
  EXPECT_FALSE(AudioListener::Instance()) << "nothing held past its object";
}

TEST_F(SceneHelpers, AGroupOfParticleSystemsPlaysWithItsOwnSystemsSeed) {
  // The root is inactive so that nothing plays before SetActive(true). C sits below B, two levels
  // down, to show that the search goes deeper than direct children, and B brings its own seed of 7
  // to show that the root's seed replaces it.
  Ref<SceneObject> tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {
    "name": "Burst", "active": false, "components": [{"$type": "ParticleSystem"}, {"$type": "InheritSeed"}],
    "children": [{"name": "A", "components": [{"$type": "ParticleSystem"}]},
                 {"name": "B", "components": [{"$type": "ParticleSystem", "randomSeed": 7}],
                  "children": [{"name": "C", "components": [{"$type": "ParticleSystem"}]}]}]}})",
                                                        "burst.tpl.json");
  Ref<SceneObject> burst = Engyn::Instantiate(tpl);
  burst->SetActive(true);
  auto seed = burst->GetComponent<InheritSeed>();
  ASSERT_EQ(seed->ParticleSystems().size(), 4u) << "its own and every child's";
  // Read from the root's own system, as the test expects no particular number, just the same one
  // on all four.
  const uint32_t value = burst->GetComponent<Engyn::ParticleSystem>()->RandomSeed();
  for (const auto& system : seed->ParticleSystems()) {
    EXPECT_EQ(system->RandomSeed(), value) << system->GetSceneObject().Name();
    EXPECT_TRUE(system->IsPlaying());
  }
  // The next start keeps it: the group stays together.
  for (const auto& system : seed->ParticleSystems()) {
    // A system that drew a new seed on each start would differ from the value after this stop and
    // play.
    system->Stop();
    system->Play();
    EXPECT_EQ(system->RandomSeed(), value);
  }
}

TEST_F(SceneHelpers, TheNamedSceneIsAddedWhenTheLoaderStarts) {
  Ref<SceneObject> tpl = Engyn::DataFiles::ReadTemplate(
      R"({"root": {"name": "Loader", "active": false, "components": [{"$type": "SceneAdditiveLoader", "_sceneName": "Extra"}]}})",
      "loader.tpl.json");
  // Kept by reference so that the check after the load compares scene identity, not names.
  Engyn::Scene& active = Engyn::SceneManager::GetActiveScene();
  // Activation wakes the component at once, while its start waits for a frame. The scene is
  // therefore still absent on the next line and present after the steps.
  Engyn::Instantiate(tpl)->SetActive(true);
  EXPECT_EQ(Engyn::SceneManager::GetSceneByName("Extra"), nullptr) << "on its start, not its wake-up";
  host.StepFrames(2);
  ASSERT_NE(Engyn::SceneManager::GetSceneByName("Extra"), nullptr);
  EXPECT_EQ(&Engyn::SceneManager::GetActiveScene(), &active) << "added, the active scene kept";
  EXPECT_TRUE(SceneObject::Find("Loader(Clone)")) << "nothing unloaded";
}

}  // namespace
