// The calendar's month grid over the shipped cells and the shipped calendar screen, headless, and
// the recount of the month's stars over every daily puzzle on file.
#include <benchmark/benchmark.h>

#include <string>

#include "game/map/tests/DailyTestSupport.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/YearMonthDay.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/modes/daily/ui/CalendarViewFiller.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

constexpr const char* kGrid = R"({"root": {"name": "Grid",
  "components": [{"$type": "RectTransform", "sizeDelta": [1000, 900]},
                 {"$type": "CalendarViewFiller", "_calendarArea": "Area", "_dayTemplate": "Area/Day",
                  "_weekDayHeaderArea": "Header", "_weekDayTemplate": "Area/WeekDay"}],
  "children": [{"name": "Header", "components": [{"$type": "RectTransform", "sizeDelta": [1000, 100]}]},
               {"name": "Area", "components": [{"$type": "RectTransform", "sizeDelta": [1000, 800]}],
                "children": [{"template": "res:Calendar/CalendarDay", "name": "Day"},
                             {"template": "res:Calendar/WeekDay", "name": "WeekDay"}]}]}})";

struct CalendarScene : ScreenTest::ScreenFixture {
  DailyTest::DailyWorld world;
  Engyn::Ref<Engyn::SceneObject> gridTemplate;
  CalendarScene() {
    world.SetPuzzles(2026, 8, 1, 31);
    world.Model();
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) { world.Bind(c); };
    StartRoot();
    gridTemplate = Engyn::DataFiles::ReadTemplate(kGrid, "Grid.tpl.json");
  }
  void TestBody() override {}
};

// August 2026 starts on a Saturday: its 31 days reach the sixth row (37 places).
void BM_CalendarFirstDisplay(benchmark::State& state) {
  CalendarScene scene;
  for (auto _ : state) {
    state.PauseTiming();
    auto grid = Engyn::Instantiate(scene.gridTemplate)->GetComponent<CalendarViewFiller>();
    state.ResumeTiming();
    grid->DisplayMonth(8, 2026);
    state.PauseTiming();
    Engyn::Destroy(&grid->GetSceneObject());
    scene.host.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CalendarFirstDisplay)->Unit(benchmark::kMicrosecond);

void BM_CalendarRedisplay(benchmark::State& state) {
  CalendarScene scene;
  auto grid = Engyn::Instantiate(scene.gridTemplate)->GetComponent<CalendarViewFiller>();
  grid->DisplayMonth(8, 2026);
  for (auto _ : state) {
    grid->DisplayMonth(8, 2026);
    state.PauseTiming();
    scene.host.Step();  // the cells of the last display go
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CalendarRedisplay)->Unit(benchmark::kMicrosecond);

// The shipped calendar screen on 2026-12-29 with the month's puzzles and the shipped prices.
struct CalendarScreenScene : ScreenTest::ScreenFixture {
  DailyTest::DailyWorld world;
  CalendarScreenScene() {
    world.SetPuzzles(2026, 12, 1, 31);
    world.Model();
    world.player->TutorialPopupsHistory()->VisitPopup("id_calendar_tutorial_popup");
    using namespace Lanternfold::Attributes;
    world.Configure();
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) { world.Bind(c); };
    StartRoot();
    CalendarController::LoadPrefab();  // the template read once, as the game's cache keeps it
  }
  void TestBody() override {}
};

// The calendar's appearance: its copy from the template, the month, the chests and its first frame.
void BM_CalendarScreenAppearance(benchmark::State& state) {
  CalendarScreenScene scene;
  auto prefab = CalendarController::LoadPrefab();
  for (auto _ : state) {
    auto calendar = Engyn::Instantiate(prefab);
    scene.host.Step();
    benchmark::DoNotOptimize(calendar->Ready());
    state.PauseTiming();
    Engyn::Destroy(&calendar->GetSceneObject());
    scene.host.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CalendarScreenAppearance)->Unit(benchmark::kMicrosecond);

// Each frame once it is up.
void BM_CalendarScreenFrame(benchmark::State& state) {
  CalendarScreenScene scene;
  auto calendar = Engyn::Instantiate(CalendarController::LoadPrefab());
  scene.host.StepFrames(30);
  for (auto _ : state) scene.host.Step();
  benchmark::DoNotOptimize(calendar->Ready());
}
BENCHMARK(BM_CalendarScreenFrame)->Unit(benchmark::kMicrosecond);

// A record for every shipped day, 2026-12-01 to 2028-12-29, on 2027-06-15.
void BM_UpdateStarClaim(benchmark::State& state) {
  DailyTest::DailyWorld world(2027, 6, 15);
  PlayerDailyPuzzleModel::FinishedMap records;
  YearMonthDay day(2026, 12, 1);
  for (int i = 0; i < 760; ++i) {
    const std::string id = DateUtils::DateId(day.ToDateTime());
    records[id] = std::make_shared<FinishedDailyPuzzleModel>(id, 1 + i % 3, i % 4 != 0, false, true);
    day = YearMonthDay::FromDateTime(day.ToDateTime().AddDays(1));
  }
  auto model = world.Model("{}", std::move(records));
  for (auto _ : state) {
    model->UpdateStarClaim();
    benchmark::DoNotOptimize(model->FinishedDailyPuzzleData());
  }
  state.counters["stars"] = model->AmountStarClaimed();
}
BENCHMARK(BM_UpdateStarClaim)->Unit(benchmark::kMicrosecond);

}  // namespace
