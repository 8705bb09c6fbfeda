// The title's side columns: four columns of four buttons built from the shipped column template
// and laid out in a frame, and one game-type button's look refreshed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/model/ButtonHudCollectionModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/tests/TitleColumnsFixture.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

// Each corner a list of four: the test title's profile, community, inbox and tournaments buttons.
constexpr const char* kFourColumns = R"([
  {"id": "a", "position": "TopLeft", "type": "ButtonList", "offset_x": 130, "position_y": 860,
   "buttonIds": ["profile", "community", "inbox_message", "tournaments"]},
  {"id": "b", "position": "TopRight", "type": "ButtonList", "offset_x": -130, "position_y": 860,
   "buttonIds": ["profile", "community", "inbox_message", "tournaments"]},
  {"id": "c", "position": "BottomLeft", "type": "ButtonList", "offset_x": 130, "position_y": -960,
   "buttonIds": ["profile", "community", "inbox_message", "tournaments"]},
  {"id": "d", "position": "BottomRight", "type": "Button", "offset_x": -130, "position_y": -960,
   "buttonIds": ["profile", "community", "inbox_message", "tournaments"]}
])";

// One iteration: the four columns cloned and built, expanded, laid out in one frame, destroyed.
void BM_FourColumnsOfFourButtonsWithTheirLayout(benchmark::State& state) {
  Engyn::HeadlessHost host;
  ScreenTest::RegisterScreenTypes();
  Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
  TitleColumns::Title title;
  auto columnTemplate =
      Engyn::Ref<Engyn::SceneObject>(&title.root->GetTransform().Find("ColumnTemplate")->GetSceneObject());
  const ButtonHudCollectionModel hud(
      Lanternfold::Attributes::JsonAttrParser().ParseString(kFourColumns)->AsList());
  std::vector<Engyn::Ref<ButtonContainerController>> columns;
  for (auto _ : state) {
    for (const auto& [id, model] : hud.ButtonHudModels()) {
      Engyn::Ref<Engyn::SceneObject> object = Engyn::Instantiate(columnTemplate, &title.root->GetTransform());
      object->SetActive(true);
      auto column = object->GetComponent<ButtonContainerController>();
      column->Init(model, {});
      column->ExpandButtonList();
      columns.push_back(column);
    }
    host.Step();
    state.PauseTiming();
    for (const auto& column : columns) Engyn::Destroy(&column->GetSceneObject());
    columns.clear();
    host.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FourColumnsOfFourButtonsWithTheirLayout)->Unit(benchmark::kMillisecond);

// A game-type button in an expanded column: argument 0, unlocked, its look set again as it is;
// 1, locked and unlocked in turn, so every iteration changes the look.
void BM_GameTypeButtonUpdateVisualState(benchmark::State& state) {
  const bool alternate = state.range(0) == 1;
  Engyn::HeadlessHost host;
  ScreenTest::RegisterScreenTypes();
  Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
  TitleColumns::Title title;
  auto& events = title.columns[1];
  auto* button = dynamic_cast<TitleColumns::FixtureGameButton*>(events->MainButtonControllers()[0].Get());
  button->owed = false;
  events->ExpandButtonList();
  host.StepFrames(30);
  GameTypeButtonVisualsController& visuals = *button->Visuals();
  for (auto _ : state) {
    if (alternate) button->unlocked = !button->unlocked;
    visuals.UpdateVisualState();
  }
  benchmark::DoNotOptimize(visuals.Button()->Interactable());
}
BENCHMARK(BM_GameTypeButtonUpdateVisualState)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
