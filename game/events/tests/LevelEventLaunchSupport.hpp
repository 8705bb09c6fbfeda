/*
 * Builds enough of the game to launch an event for real: a parsed configuration, a dependency
 * container, a screen stack and the manager that does the launching. The constructor fills the
 * game model first, then the installers and bindings, and only then starts the root, because
 * services can be resolved only from there on. A plain title screen lies at the bottom of the
 * stack, so a launched map makes the count 2. Tests move the time with SetNow, step the host's
 * frames and read the outcome from the top of the stack, the player's records and the log.
 */
#pragma once
// The fixture of the level event's launch: the fixture event parsed into a game model, the
// services the launch takes, a screen to open over and the launch manager.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/hardware/FakeNativeUtils.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/events/EventForOtherVersion.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/events/tests/EventsTestSupport.hpp"
#include "game/events/ui/EndEventPopupInserter.hpp"
#include "game/events/ui/EventLaunchManager.hpp"
#include "game/events/ui/EventLevelModeHandlers.hpp"
#include "game/events/ui/EventRewardTrophyPopupController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/LevelProvider.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace LevelEventTest {

using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;
inline constexpr int64_t kNow = EventsTest::EventsWorld::kNow;

// Reads the whole file. If it cannot be opened the result is an empty text, without an error at
// this point.
inline std::string Fixture() {
  std::ifstream file(std::string(MG_TEST_DATA_DIR) + "/level-event.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class LevelEventLaunch : public ScreenTest::ScreenFixture {
 protected:
  LevelEventLaunch() {
    using namespace Lanternfold::Attributes;
    game->Config()->Init(EventsTest::Json(R"({"event_player_minimum_level": 3})")->AsDic(),
                         MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                         MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
    game->Player()->Init(5, std::make_shared<ResourcePool>());
    game->Player()->GetLanguagesProgressionData().GetLanguageStoredData("en")->Level = 5;
    // The records get their game and are registered as a section of the player before the events
    // are parsed.
    records->SetGame(game);
    game->Player()->Sections.Register(records);
    game->Parse(EventsTest::Json(Fixture())->AsDic());
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
    // The container calls this while the root starts, so it must be set before StartRoot. It binds
    // the same objects the fixture holds, which lets a test change the model and see the launch
    // react.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<PlayerModel>().ToInstance(game->Player());
      c.Bind<PlayerEventsModel>().ToInstance(records);
      c.Bind<Lanternfold::Hardware::INativeUtils>().ToInstance(nativeUtils);
      // Evaluated when the stack is resolved, not when it is bound. The pointer shares ownership
      // with the stack's owner while pointing at the controller itself.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    // Needs the running container. Bundles are then read from the folder in the source tree.
    Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
        ->SetBundlesFolder(std::string(MG_SOURCE_DIR) + "/content/Bundles");
    // The screen the event opens over.
    auto title = Engyn::SceneObject::CreateTemplate("Title");
    title->AddComponent<Engyn::RectTransform>();
    UIStackControllerExtension::InstantiateAndPushView(
        *stack, Engyn::Ref<UIViewController>(title->AddComponent<UIViewController>()));
    launcher = Engyn::SceneObject::Create("Launcher")->AddComponent<EventLaunchManager>();
    // Lets the setup finish and clears its messages, so that the log holds only what the test
    // itself causes.
    host.StepFrames(2);
    host.Log().Clear();
  }
  // Screens are popped at once, without their animations, and two more frames run while the
  // services and the clock still exist.
  ~LevelEventLaunch() override {
    while (stack->Top()) stack->PopImmediate();
    host.StepFrames(2);
  }

  template <class T>
  Engyn::Ref<T> Top() const {
    // Gives an empty reference both for an empty stack and for a top screen of another type, so it
    // also serves to assert that a popup is not on top.
    auto top = stack->Top();
    return top ? Engyn::RefCast<T>(top->Controller) : Engyn::Ref<T>();
  }
  std::vector<std::string> Texts(const Engyn::Component& popup) const {
    std::vector<std::string> texts;
    for (const auto& label : popup.GetSceneObject().GetComponentsInChildren<Engyn::TextLabel>())
      if (!label->Text().empty()) texts.push_back(label->Text());
    return texts;
  }
  // Matches a part of a label, so a text counts as shown even when it is surrounded by others.
  bool Shows(const Engyn::Component& popup, const std::string& text) const {
    for (const std::string& shown : Texts(popup))
      if (shown.find(text) != std::string::npos) return true;
    return false;
  }
  void SetNow(int64_t now) {
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + now * Engyn::Clock::TicksPerSecond);
  }
  // The record of the first event in the model. The model must hold at least one event, since
  // front() is taken unchecked; an event with another kind of record gives null.
  std::shared_ptr<PlayerEventLevelsModel> Record() {
    return std::dynamic_pointer_cast<PlayerEventLevelsModel>(
        records->GetPlayerEventModel(*game->EventsModel()->Events().front()));
  }
  // The map's appear routine run to its end.
  bool Settled(const Engyn::Ref<MapViewController>& map) {
    host.Step();
    return host.StepUntil([&] { return !map->Blocked(); }, 300);
  }
  // Leaves only `keep` among the events.
  void OnlyEvent(const std::shared_ptr<EventModel>& keep) {
    game->Parse(EventsTest::Json(R"({"events": {"events": []}})")->AsDic());
    game->EventsModel()->AddEvent(keep);
  }

  // Above scopedClock for the same reason as any such pair: the scoped one is initialised from it.
  std::shared_ptr<Engyn::FakeClock> clock =
      std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks + kNow * Engyn::Clock::TicksPerSecond);
  Engyn::Testing::ScopedClock scopedClock{clock};
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerEventsModel> records = std::make_shared<PlayerEventsModel>();
  std::shared_ptr<Lanternfold::Hardware::FakeNativeUtils> nativeUtils =
      std::make_shared<Lanternfold::Hardware::FakeNativeUtils>();
  Engyn::Ref<EventLaunchManager> launcher;
};

}  // namespace LevelEventTest
