// The toast queue's check, run after every pop of the screen stack and every finished toast: with
// nothing queued, and with a message held back by the store on top; and the map's queueing of the
// game-type reminders with the daily-puzzle and duel reminders due (no event runs in this build).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/installers/InGameNotificationInstaller.hpp"
#include "game/map/LivesModel.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/map/ui/GameTypeReminderPopupManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameTypeReminderModel.hpp"
#include "game/model/PlayerGameTypeReminderModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/progression/AchievementModel.hpp"
#include "game/shell/AchievementGameNotificationMessage.hpp"
#include "game/shell/ui/InGameNotificationManager.hpp"
#include "game/shell/ui/PopupPool.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using Lanternfold::GUIControl::UIStackController;

// A screen test fixture used as a plain local object: the constructor does the whole setup, so a
// case only has to declare one.
struct ToastScene : ScreenTest::ScreenFixture {
  std::shared_ptr<InGameNotificationManager> manager;
  ToastScene() {
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        // The pointer shares ownership with the stack's owner but points at the fixture's stack,
        // so whoever resolves the controller gets that same stack and not a second one.
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("GUI_Root_Glyph_Grove"));
    // The manager is given the stack that the binding hands out too, so a view pushed on
    // scene.stack is what it finds on top.
    manager =
        std::make_shared<InGameNotificationManager>(InGameNotificationInstaller::SpawnToastView(), stack);
    host.Step();
  }
  // The fixture base wants a test body before the class can be instantiated; nothing here runs it.
  void TestBody() override {}
};

void BM_CheckShowMessageEmptyQueue(benchmark::State& state) {
  ToastScene scene;
  for (auto _ : state) scene.manager->CheckShowMessage();
}
BENCHMARK(BM_CheckShowMessageEmptyQueue);

void BM_CheckShowMessageUnderTheStore(benchmark::State& state) {
  ToastScene scene;
  // The store is pushed and settled before the message is queued, so the message never meets a
  // stack without it.
  UIStackControllerExtension::InstantiateAndPushView(*scene.stack, StorePopupController::LoadPrefab());
  scene.Settle();
  scene.manager->AddMessage(std::make_shared<AchievementGameNotificationMessage>(
      std::make_shared<AchievementModel>("achievement_words", Tid("tid_achievement_words"), 0)));
  for (auto _ : state) scene.manager->CheckShowMessage();
  // One message left proves that none of the timed calls took it. A queue of zero would mean that
  // the loop had mostly timed the empty case.
  if (scene.manager->MessageQueue().size() != 1) state.SkipWithError("the message was shown");
}
BENCHMARK(BM_CheckShowMessageUnderTheStore);

// Answers yes to the availability question whatever the game and player hold, so the duel reminder
// doesn't depend on multiplayer setup.
class DuelsOnManager : public GameTypeReminderPopupManager {
  ENGYN_TYPE(DuelsOnManager, (GameTypeReminderPopupManager))
 protected:
  bool IsMultiplayerAvailable(const GameModel&, PlayerModel&) const override { return true; }
};

struct ReminderScene : ScreenTest::ScreenFixture {
  DailyTest::DailyWorld world;
  Engyn::Ref<GameTypeReminderPopupManager> manager;
  ReminderScene() {
    // The library may call a benchmark function several times while it settles the iteration
    // count, and each call builds a new scene. The static registers the type once per process,
    // before AddComponent below needs it.
    static Engyn::TypeRegistry registry;
    static bool registered = (Engyn::RegisterComponent<DuelsOnManager>(registry, 0, "bench"), true);
    (void)registered;
    world.SetPuzzles(2026, 12, {29});
    using namespace Lanternfold::Attributes;
    // The six dictionaries are empty; the reminder settings are the part that matters here:
    // enabled, with 3600 between reminders.
    world.game->Config()->Init(MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                               MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr,
                               nullptr,
                               std::make_shared<GameTypeReminderModel>(JsonAttrParser().ParseString(
                                   R"([{"key": "game_type_reminder_enabled", "value": true},
                {"key": "game_type_reminder_time_between", "value": 3600}])")),
                               nullptr, nullptr);
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.LivesModel = std::make_shared<LivesModel>();
    data.CampaignLanguage = "en";
    data.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{});
    data.PlayerDailyPuzzleModel = std::make_shared<PlayerDailyPuzzleModel>(
        *DailyTest::Json("{}"), nullptr, PlayerDailyPuzzleModel::FinishedMap{}, world.collection);
    data.TutorialPopupsHistory = std::make_shared<TutorialPopupsHistoryModel>();
    world.player->Init(std::move(data));
    world.player->Sections.Register(std::make_shared<PlayerGameTypeReminderModel>());
    world.player->SetHighestLevelNotCompleted(30);
    // The clock goes back, the types are stamped as played, and the clock returns. Each was then
    // last played 7200 ago, twice the 3600 interval, so the wait is over without any real waiting.
    world.clock->AdvanceWall(-7200);
    for (GameType type : {GameType::EVENT, GameType::DAILY_PUZZLE, GameType::MULTIPLAYER})
      world.player->Features.SetLastPlayedGameTypeTimeStamp(type);
    world.clock->AdvanceWall(7200);
    // Set before StartRoot, so the root starts with the player and game prepared above.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(world.player);
      c.Bind<GameModel>().ToInstance(world.game);
    };
    StartRoot();
    auto object = Engyn::SceneObject::Create("Reminders");
    object->AddComponent<Engyn::RectTransform>();
    // Held through the base type; the availability override still applies, as it is virtual.
    manager = object->AddComponent<DuelsOnManager>();
  }
  void TestBody() override {}
};

void BM_QueueAllPopupsTwoDue(benchmark::State& state) {
  ReminderScene scene;
  PopupPool pool;
  for (auto _ : state) {
    // Without the clear, entries from earlier rounds could pile up and spoil the count below. Its
    // cost is part of the measured time.
    pool.Clear();
    scene.manager->QueueAllPopups(pool);
  }
  // The pool still holds what the last round queued. Three game types were stamped as played, so
  // an event reminder turning up as a third entry would fail the case too.
  if (pool.Entries().size() != 2) state.SkipWithError("not the two reminders");
}
BENCHMARK(BM_QueueAllPopupsTwoDue)->Unit(benchmark::kMicrosecond);

}  // namespace
