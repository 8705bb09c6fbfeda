// Launching the running event: a level event's map pushed with its bundle and its queued popups,
// the end popup once the event is over (closing it leaves the event's map, never more), the
// update popup of an event for a newer app, and a tournament, which has no launcher.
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

namespace {

using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;
constexpr int64_t kNow = EventsTest::EventsWorld::kNow;

std::string Fixture() {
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
    records->SetGame(game);
    game->Player()->Sections.Register(records);
    game->Parse(EventsTest::Json(Fixture())->AsDic());
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<PlayerModel>().ToInstance(game->Player());
      c.Bind<PlayerEventsModel>().ToInstance(records);
      c.Bind<Lanternfold::Hardware::INativeUtils>().ToInstance(nativeUtils);
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
        ->SetBundlesFolder(std::string(MG_SOURCE_DIR) + "/content/Bundles");
    // The screen the event opens over.
    auto title = Engyn::SceneObject::CreateTemplate("Title");
    title->AddComponent<Engyn::RectTransform>();
    UIStackControllerExtension::InstantiateAndPushView(
        *stack, Engyn::Ref<UIViewController>(title->AddComponent<UIViewController>()));
    launcher = Engyn::SceneObject::Create("Launcher")->AddComponent<EventLaunchManager>();
    host.StepFrames(2);
    host.Log().Clear();
  }
  ~LevelEventLaunch() override {
    while (stack->Top()) stack->PopImmediate();
    host.StepFrames(2);
  }

  template <class T>
  Engyn::Ref<T> Top() const {
    auto top = stack->Top();
    return top ? Engyn::RefCast<T>(top->Controller) : Engyn::Ref<T>();
  }
  std::vector<std::string> Texts(const Engyn::Component& popup) const {
    std::vector<std::string> texts;
    for (const auto& label : popup.GetSceneObject().GetComponentsInChildren<Engyn::TextLabel>())
      if (!label->Text().empty()) texts.push_back(label->Text());
    return texts;
  }
  bool Shows(const Engyn::Component& popup, const std::string& text) const {
    for (const std::string& shown : Texts(popup))
      if (shown.find(text) != std::string::npos) return true;
    return false;
  }
  void SetNow(int64_t now) {
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + now * Engyn::Clock::TicksPerSecond);
  }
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

  std::shared_ptr<Engyn::FakeClock> clock =
      std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks + kNow * Engyn::Clock::TicksPerSecond);
  Engyn::Testing::ScopedClock scopedClock{clock};
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerEventsModel> records = std::make_shared<PlayerEventsModel>();
  std::shared_ptr<Lanternfold::Hardware::FakeNativeUtils> nativeUtils =
      std::make_shared<Lanternfold::Hardware::FakeNativeUtils>();
  Engyn::Ref<EventLaunchManager> launcher;
};

TEST_F(LevelEventLaunch, TheRunningLevelEventOpensItsMapOverTheScreensWithItsBundleAndPopups) {
  Record()->SetLevel(4);
  launcher->LaunchEvent();
  Engyn::Ref<MapViewController> map = Top<MapViewController>();
  ASSERT_TRUE(map);
  EXPECT_EQ(stack->Count(), 2);
  ASSERT_TRUE(map->Bundle());
  EXPECT_NE(dynamic_cast<EventLevelModeHandlers*>(map->Bundle().get()), nullptr);
  EXPECT_EQ(map->Bundle()->Definition().LevelProvider().NextLevel(), 5) << "the record's level + 1";
  ASSERT_TRUE(Settled(map));
  std::vector<int32_t> queued;
  for (const auto& entry : map->PopupPool().Entries()) queued.push_back(entry.first);
  EXPECT_NE(std::find(queued.begin(), queued.end(), 0), queued.end()) << "the end popup";
  EXPECT_FALSE(Top<ConfirmationPopupController>()) << "not while the event runs";
  EXPECT_EQ(records->SavedEvents().size(), 1u) << "the record made at the first launch";
}

TEST_F(LevelEventLaunch, AfterTheLastLevelTheTrophyPopupShowsOnceAndTheTrophyIsListed) {
  Record()->SetLevel(10);
  launcher->LaunchEvent();
  Engyn::Ref<MapViewController> map = Top<MapViewController>();
  ASSERT_TRUE(map);
  ASSERT_TRUE(host.StepUntil([&] { return bool(Top<EventRewardTrophyPopupController>()); }, 300));
  EXPECT_EQ(records->Trophies(), std::vector<std::string>{"tournament_big_icon"});
  EXPECT_TRUE(Record()->Rewarded);
  ASSERT_TRUE(host.StepUntil(
      [&] { return stack->CurrentAction() == Lanternfold::GUIControl::UIStackActionType::None; }, 300));
  Top<EventRewardTrophyPopupController>()->Close();
  ASSERT_TRUE(host.StepUntil([&] { return Top<MapViewController>() == map; }, 300));

  // The next visit shows nothing more.
  map->OnButtonBack();
  ASSERT_TRUE(host.StepUntil([&] { return stack->Count() == 1; }, 300));
  launcher->LaunchEvent();
  map = Top<MapViewController>();
  ASSERT_TRUE(map && Settled(map));
  host.StepFrames(30);
  EXPECT_EQ(Top<MapViewController>(), map);
  EXPECT_EQ(records->Trophies().size(), 1u);
}

TEST_F(LevelEventLaunch, TheEventEndingOnItsMapShowsTheEndPopupWhoseCloseLeavesTheMap) {
  launcher->LaunchEvent();
  Engyn::Ref<MapViewController> map = Top<MapViewController>();
  ASSERT_TRUE(map && Settled(map));
  SetNow(game->EventsModel()->Events().front()->EndTimestamp);
  host.Step();
  Engyn::Ref<ConfirmationPopupController> popup = Top<ConfirmationPopupController>();
  ASSERT_TRUE(popup) << "within a frame";
  // Tapped once it has appeared.
  ASSERT_TRUE(host.StepUntil(
      [&] { return stack->CurrentAction() == Lanternfold::GUIControl::UIStackActionType::None; }, 300));
  EXPECT_TRUE(Shows(*popup, EndEventPopupInserter::kTitle));
  EXPECT_TRUE(Shows(*popup, EndEventPopupInserter::kDescription));
  popup->Confirm();
  host.StepFrames(60);
  EXPECT_EQ(stack->Count(), 1) << "back on the screen under the event's map";
  EXPECT_FALSE(stack->IsStacked(Engyn::TypeOf<MapViewController>()));
  EXPECT_EQ(closeApp->Shows, 0);
}

TEST_F(LevelEventLaunch, TheEndPopupsCloseRemovesScreensDownToOneMapAndNothingWithoutAMap) {
  std::vector<Engyn::Ref<Engyn::SceneObject>> templates;
  auto view = [&templates](const char* name) {
    auto object = templates.emplace_back(Engyn::SceneObject::CreateTemplate(name));
    object->AddComponent<Engyn::RectTransform>();
    return Engyn::Ref<UIViewController>(object->AddComponent<UIViewController>());
  };
  Engyn::Ref<UIViewController> other =
      UIStackControllerExtension::InstantiateAndPushView(*stack, view("Other"));
  host.StepFrames(5);
  EndEventPopupInserter::PopEventMap(*stack, nullptr);
  EXPECT_EQ(stack->Count(), 2) << "no map: nothing removed";
  EXPECT_EQ(closeApp->Shows, 0);

  launcher->LaunchEvent();
  ASSERT_TRUE(Top<MapViewController>());
  UIStackControllerExtension::InstantiateAndPushView(*stack, view("Board"));
  Engyn::Ref<UIViewController> popup =
      UIStackControllerExtension::InstantiateAndPushView(*stack, view("Popup"));
  host.StepFrames(5);
  ASSERT_EQ(stack->Count(), 5);
  EndEventPopupInserter::PopEventMap(*stack, popup.Get());
  host.StepFrames(2);
  ASSERT_EQ(stack->Count(), 3) << "the board and the map removed, the popup kept";
  EXPECT_EQ(stack->Stack()[1]->Controller, other);
  EXPECT_EQ(stack->Top()->Controller, popup);
}

TEST_F(LevelEventLaunch, AnEventForANewerAppAsksForTheUpdateWhoseButtonOpensTheStore) {
  OnlyEvent(std::make_shared<EventForOtherVersion>("newer", kNow - 10, kNow + 3600));
  launcher->LaunchEvent();
  Engyn::Ref<ConfirmationPopupController> popup = Top<ConfirmationPopupController>();
  ASSERT_TRUE(popup);
  host.StepFrames(2);
  EXPECT_TRUE(Shows(*popup, "event_update_required_title"));
  EXPECT_TRUE(Shows(*popup, "event_update_required_desc"));
  popup->Confirm();
  EXPECT_EQ(nativeUtils->OpenUpgradeCalls, 1);
}

TEST_F(LevelEventLaunch, ARunningTournamentOrNoEventOpensNothing) {
  OnlyEvent(std::make_shared<TournamentEventModel>(kNow - 10, kNow + 3600));
  launcher->LaunchEvent();
  host.StepFrames(2);
  EXPECT_EQ(stack->Count(), 1);
  EXPECT_TRUE(host.Log().Messages(Engyn::LogType::Error).empty()) << "a warning, no error";

  SetNow(kNow + 7200);
  launcher->LaunchEvent();
  host.StepFrames(2);
  EXPECT_EQ(stack->Count(), 1);
}

}  // namespace
