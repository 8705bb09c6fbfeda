/*
 * Builds a running tutorial from a short JSON text, so that a test can look at the overlay it
 * spawns. A test passes a trigger and steps through OneTutorial to the fixture's Tutorial, which
 * reads the configuration, points the manager at it and starts it. After that, time moves only as
 * the test asks, and the overlay is reached through its controller's Instance. The completed
 * tutorials are kept in a model held apart from the manager, so a new manager still sees them
 * until a test replaces the model as well.
 */
#pragma once
// The tutorial overlay's world: the screen fixture's stack bound as the services' stack, the
// GUI root's tutorial slot, a player, the configuration, a game model, fake app events, and the
// real tutorial manager over a configuration read with the game's types.
#include <memory>
#include <string>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/tutorial/TutorialFactory.hpp"
#include "framework/tutorial/TutorialManager.hpp"
#include "framework/tutorial/TutorialManagerModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/tutorials/GlyphGroveTutorialManagerConfig.hpp"
#include "game/tutorials/ui/GUITutorialController.hpp"
#include "game/tutorials/ui/GameTutorialComponents.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace TutorialOverlayTest {

using Lanternfold::GUIControl::UIStackController;

// Serves the manager as both of its sources. The configuration is null until the fixture's
// Tutorial fills it, while the model exists from the start.
struct Tutorials : Lanternfold::Tutorial::ITutorialManagerConfigSource,
                   Lanternfold::Tutorial::ITutorialManagerModelSource {
  std::shared_ptr<Lanternfold::Tutorial::ITutorialManagerConfig> TutorialManagerConfig() const override {
    return config;
  }
  std::shared_ptr<Lanternfold::Tutorial::ITutorialManagerModel> TutorialManagerModel() const override {
    return model;
  }
  std::shared_ptr<GlyphGroveTutorialManagerConfig> config;
  std::shared_ptr<Lanternfold::Tutorial::TutorialManagerModel> model =
      std::make_shared<Lanternfold::Tutorial::TutorialManagerModel>();
};

// One tutorial of the game's types, observed by the overlay's spawner.
inline std::string OneTutorial(const std::string& trigger, const std::string& steps) {
  // Both arguments are pasted in as raw JSON: the trigger must be one object and the steps an
  // array. The tutorial is always named "t" and does not repeat, so once the model has it as
  // completed, running it again needs a new model.
  return R"({"$type":"GlyphGroveTutorialManagerConfig","_tutorials":[{"_name":"t","_repeatable":false,"_trigger":)" +
         trigger + R"(,"_steps":)" + steps +
         R"(,"_observers":[{"_observer":{"$type":"GUITutorialSpawner"}}]}]})";
}

// Waits on a text with its button: the overlay stays until the button or a tap.
inline const std::string kWaitingStep =
    R"([{"_name":"s","_action":{"$type":"TexWithButtonTutorialComponent","_tutorialButtonData":{"HideOnClick":true,"Key":"node_map_tutorial"}}}])";

// The members are ready before the constructor's body runs, so a test can change them in its own
// setup, provided it does so before calling Tutorial.
struct OverlayFixture : ScreenTest::ScreenFixture {
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<ConfigModel> config = std::make_shared<ConfigModel>();
  // Empty unless a test parses a configuration into it (a title's side columns).
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  Tutorials tutorials;
  std::shared_ptr<Lanternfold::Tutorial::TutorialManager> manager =
      std::make_shared<Lanternfold::Tutorial::TutorialManager>();
  std::shared_ptr<LevelManager> levels = TenLevels();
  Engyn::Ref<Engyn::SceneObject> guiRoot;

  // A campaign of ten levels.
  static std::shared_ptr<LevelManager> TenLevels() {
    // The text grows as {"1":{...},"2":{...}}, with a comma before every entry except the first;
    // the closing brace is added when it is parsed.
    std::string tab = "{";
    for (int n = 1; n <= 10; ++n)
      tab += (n > 1 ? "," : "") + std::string("\"") + std::to_string(n) + R"(":{"level_id":)" +
             std::to_string(n) + R"(,"data":{"letters":["c","a","t"],"board":[["c","a","t"]]}})";
    auto manager = std::make_shared<LevelManager>();
    manager->HandleTab(LevelManager::LevelType::STANDARD,
                       *Lanternfold::Attributes::JsonAttrParser().ParseString(tab + "}")->AsDic());
    return manager;
  }

  OverlayFixture() {
    playerModel->SetCampaignLanguage("en");
    playerModel->SetHighestLevelNotCompleted(1);
    // Assigned ahead of StartRoot. The lambda keeps the fixture's address and reads the members
    // when it runs, not when it is assigned.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<ConfigModel>().ToInstance(config);
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<LevelManager>().ToInstance(levels);
      c.Bind<Lanternfold::AppEvents::IAppEvents>().ToInstance(appEvents);
      c.Bind<Lanternfold::Tutorial::ITutorialManager>().ToInstance(manager);
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        // The stack is a scene component and not a shared object of its own, so the pointer shares
        // the owner's lifetime while pointing at the component. Using a method puts off reading
        // the stack until it is asked for.
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    guiRoot = Engyn::SceneObject::Create("GUI_Root_Glyph_Grove(Clone)");
    guiRoot->AddComponent<Engyn::RectTransform>();
    // The overlay is expected under a child of this name; the overlay tests check its parent and
    // count its children.
    Engyn::SceneObject::Create("TutorialRoot", guiRoot->GetTransform())->AddComponent<Engyn::RectTransform>();
    // Errors() should report what the test caused, not what starting the root logged.
    host.Log().Clear();
  }
  ~OverlayFixture() override {
    manager->Dispose();
    // Instance() is static, so an overlay left behind could still be found by the next test. The
    // manager is disposed first and may already have taken the overlay down, hence the check.
    if (auto overlay = GUITutorialController::Instance()) overlay->DestroyGUITutorial();
  }

  // May be called again in the same test, which replaces the configuration. The sources, the
  // factory and the app events are in place before Start, because Start begins to use them.
  void Tutorial(const std::string& json) {
    tutorials.config = ReadGlyphGroveTutorialManagerConfig(json, AddTutorialUiTypes);
    // Shared pointers with no owner behind them: they point at a member of the fixture and never
    // delete it, so they are valid only as long as the fixture is.
    manager->_configSource = std::shared_ptr<Lanternfold::Tutorial::ITutorialManagerConfigSource>(
        std::shared_ptr<void>(), &tutorials);
    manager->_modelSource = std::shared_ptr<Lanternfold::Tutorial::ITutorialManagerModelSource>(
        std::shared_ptr<void>(), &tutorials);
    manager->_tutorialFactory = std::make_shared<Lanternfold::Tutorial::TutorialFactory>();
    manager->SetAppEvents(appEvents);
    manager->Start();
  }
  // Frames with the manager's update in each, as its scheduler gives it.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The manager goes first, so whatever its update creates or destroys is handled by the scene
      // step of the same frame.
      manager->Update(1.f / 60.f);
      host.Step();
    }
  }
  // The tutorials table of the configuration.
  void TutorialGlobals(const std::string& json) {
    auto read = [](const std::string& t) {
      return Lanternfold::Attributes::JsonAttrParser().ParseString(t)->AsDic();
    };
    using Lanternfold::Attributes::AttrDic;
    using Lanternfold::Attributes::MakeAttr;
    // Only the third argument carries the given table; the other tables are empty and the
    // remaining arguments null.
    config->Init(read("{}"), MakeAttr<AttrDic>(), read(json), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                 MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  // A screen object with a button at the middle of three siblings, under a canvas.
  Engyn::Ref<Engyn::SceneObject> Screen(const std::string& buttonName) {
    auto screen = Engyn::SceneObject::Create("TestScreen");
    screen->AddComponent<Engyn::RectTransform>();
    screen->AddComponent<Engyn::Canvas>();
    auto row = Engyn::SceneObject::Create("Row", screen->GetTransform());
    row->AddComponent<Engyn::RectTransform>();
    // The named button gets sibling index 1, so a move away and back can be told from landing at
    // either end. Its siblings have no button component, and one test depends on that. The name
    // passed in must differ from "Before" and "After".
    for (const std::string& name : {std::string("Before"), buttonName, std::string("After")}) {
      auto child = Engyn::SceneObject::Create(name, row->GetTransform());
      auto rect = child->AddComponent<Engyn::RectTransform>();
      rect->SetAnchoredPosition({40.f, -120.f});
      if (name == buttonName) {
        child->AddComponent<Engyn::Image>();
        child->AddComponent<Engyn::Button>();
      }
    }
    return screen;
  }
  std::vector<std::string> Errors() { return host.Log().Messages(Engyn::LogType::Error); }
};

}  // namespace TutorialOverlayTest
