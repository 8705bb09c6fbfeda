// The editor screen on its shipped template, headless, with the committed English lists: one
// keystroke in a filled 8 x 8 grid (the model's cell, the grid check and the repaint), and the
// rebuild of the possible-word list for a seven-letter wheel.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>

#include "framework/gui/GuiTypes.hpp"
#include "framework/gui/UILayersController.hpp"
#include "game/level-editor/ui/LevelEditorController.hpp"
#include "game/level-editor/ui/LevelEditorUiTypes.hpp"
#include "game/level-editor/ui/WordButtonController.hpp"
#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using Engyn::Ref;

// The host comes first so that it is there before the screen is loaded and outlives the reference
// to it.
struct Editor {
  Engyn::HeadlessHost host;
  Ref<LevelEditorController> screen;

  Editor() {
    // An Editor is built for every run of a benchmark, repetitions included, but the types are
    // registered once, on the first.
    static Engyn::TypeRegistry registry;
    static bool registered = [] {
      Engyn::RegisterUiTypes(registry);
      Engyn::RegisterAnimTypes(registry);
      Engyn::RegisterEventsTypes(registry);
      Engyn::RegisterControlsTypes(registry);
      Lanternfold::GUIControl::RegisterGuiTypes(registry);
      RegisterLevelEditorUiTypes(registry);
      return true;
    }();
    (void)registered;
    // Has to precede the Load below, which finds the template under this root. The absolute source
    // path makes the benchmark independent of the directory it is started from.
    Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
    auto events = Engyn::SceneObject::Create("EventSystem");
    events->AddComponent<Engyn::EventSystem>();
    events->AddComponent<Engyn::StandaloneInputModule>();
    auto layers =
        Engyn::SceneObject::Create("GUI")->AddComponent<Lanternfold::GUIControl::UILayersController>();
    // Set before the template is instantiated, so the screen's controllers can already reach the
    // layers. The capture is by value, so the reference stays valid after this constructor
    // returns.
    Lanternfold::GUIControl::UIViewController::LayersControllerProvider() = [layers] { return layers; };
    auto object = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("LevelEditor/LevelEditor"));
    screen = object->GetComponent<LevelEditorController>();
    // Points the dictionary at the word lists before the first frames run and before a benchmark
    // asks for words.
    screen->Model.Dictionary.SetWorkingDirectory(std::string(MG_SOURCE_DIR) + "/content-src");
    host.StepFrames(2);
  }
};

void BM_KeystrokeCheckAndRepaint8x8(benchmark::State& state) {
  Editor editor;
  auto& screen = *editor.screen;
  screen.Parts._inputWord->SetText("garden");
  // Fills the word buttons from the input letters; the loop below has nothing to pick from until
  // this has run.
  screen.OnCheckPossibleWords();
  const std::set<std::string> words{"garden", "danger", "range", "anger", "grade", "dear"};
  for (const auto& button : screen.WordButtons())
    if (words.count(button->Word()->Text)) button->SelectWordToBoard();
  screen.GenerateBoard();
  // A letter typed and taken away in an empty corner cell, each time the whole grid checked.
  const int32_t corner = 63;
  bool letter = false;
  for (auto _ : state) {
    letter = !letter;
    // Cell 63 is the last of the 64, counted from 0. Typing and clearing alternate, so the
    // reported time is the average of the two edits.
    screen.CellEdited(corner, letter ? "e" : "", false);
  }
  state.counters["board_words"] = static_cast<double>(screen.Board().CrossWords().size());
}
// Three repetitions, each with a fresh Editor, and only their aggregates such as mean and median
// are reported.
BENCHMARK(BM_KeystrokeCheckAndRepaint8x8)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_WordListRebuildPainter(benchmark::State& state) {
  Editor editor;
  auto& screen = *editor.screen;
  screen.Parts._inputWord->SetText("painter");
  // The letters are set once outside the loop, so an iteration is the whole rebuild of the list
  // for the same seven letters.
  for (auto _ : state) screen.OnCheckPossibleWords();
  // Shows how many buttons the time was spent on, since the cost depends on what the word lists
  // contain.
  state.counters["buttons"] = static_cast<double>(screen.WordButtons().size());
}
BENCHMARK(BM_WordListRebuildPainter)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
