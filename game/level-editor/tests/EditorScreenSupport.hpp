/*
 * Brings up the level editor screen in a headless engine host and gives tests short calls to drive
 * and read it. Constructing the fixture registers the component types, creates an event system and
 * a layers controller, instantiates the screen template and steps two frames. Tests then act
 * through the fake input or the editor's own methods and read results back from cells, buttons and
 * the log. Input takes effect as frames are stepped, so the typing helpers step the host
 * themselves.
 */
#pragma once
// The editor screen from its shipped template on a headless engine, over a small dictionary.
#include <gtest/gtest.h>

#include <string>

#include "framework/gui/GuiTypes.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/level-editor/tests/TestSupport.hpp"
#include "game/level-editor/ui/BoardCellController.hpp"
#include "game/level-editor/ui/CollectibleButtonController.hpp"
#include "game/level-editor/ui/CollectiblesController.hpp"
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
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace LevelEditorTests {

using Engyn::Ref;

// The fixture constructor calls this for each test, but the function-local static makes the lambda
// run once per process. The registry is static too, so it outlives each fixture.
inline void RegisterEditorTypes() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    Engyn::RegisterUiTypes(registry);
    Engyn::RegisterAnimTypes(registry);
    Engyn::RegisterEventsTypes(registry);
    Engyn::RegisterControlsTypes(registry);
    Lanternfold::GUIControl::RegisterGuiTypes(registry);
    RegisterLevelEditorUiTypes(registry);
    return true;
  }();
  (void)done;
}

inline Engyn::HeadlessOptions LandscapeOptions() {
  Engyn::HeadlessOptions options;
  options.screen.width = 1600;
  options.screen.height = 900;
  return options;
}

struct EditorScreen : ::testing::Test {
  Engyn::HeadlessHost host{LandscapeOptions()};
  Ref<Lanternfold::GUIControl::UILayersController> layers;
  Ref<Engyn::SceneObject> screen;
  Ref<LevelEditorController> editor;

  // Order matters here: types are registered and the resource root is set before the template is
  // loaded, the layers provider is in place before the screen is instantiated, and the dictionary
  // folder is chosen before the first frames are stepped.
  EditorScreen() {
    RegisterEditorTypes();
    Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
    auto es = Engyn::SceneObject::Create("EventSystem");
    es->AddComponent<Engyn::EventSystem>();
    es->AddComponent<Engyn::StandaloneInputModule>();
    layers = Engyn::SceneObject::Create("GUI")->AddComponent<Lanternfold::GUIControl::UILayersController>();
    // The lambda holds its own copy of the Ref instead of the fixture's this pointer, because the
    // provider stays installed after this fixture is gone, until the next constructor replaces it.
    Lanternfold::GUIControl::UIViewController::LayersControllerProvider() = [l = layers] { return l; };
    screen = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("LevelEditor/LevelEditor"));
    editor = screen->GetComponent<LevelEditorController>();
    editor->Model.Dictionary.SetWorkingDirectory(DataDir("screen"));
    host.StepFrames(2);
  }

  BoardCellController& Cell(int32_t row, int32_t column) { return *editor->GetBoardCell(row, column); }
  // Row-major: with the eight columns of the starting grid, row 1, column 2 gives 1 * 8 + 2 = 10.
  int32_t Index(int32_t row, int32_t column) const { return row * editor->BoardColumns() + column; }

  // Focuses the cell and types the letters one frame each; typing moves on by itself.
  void TypeAt(int32_t row, int32_t column, const std::string& letters) {
    // Only the first cell is focused explicitly; each later letter goes to whichever cell has the
    // focus by then.
    Cell(row, column).Focus();
    host.Step();
    for (char c : letters) {
      host.Input().Type(std::string(1, c));
      host.Step();
    }
  }
  void Backspace() {
    host.Input().Key(Engyn::KeyCode::Backspace);
    host.StepFrames(2);
  }
  // The focused cell's index, or -1.
  int32_t FocusedCell() const {
    for (const auto& cell : editor->BoardCells())
      if (cell->InputField()->IsFocused()) return cell->BoardIndex();
    return -1;
  }
  CollectiblesController& Panel() { return *editor->Parts.CollectiblesController; }
  CollectibleButtonController& Button(LevelEditor::CollectibleType type) {
    for (auto& b : Panel().CollectibleButtons)
      if (b->Type() == type) return *b;
    throw std::runtime_error("no button");
  }
  Engyn::Color CellNormal(int32_t row, int32_t column) {
    return Cell(row, column).InputField()->Colors().normalColor;
  }
  // What the cell draws: its image's colour tinted by its state's colour.
  Engyn::Color CellImage(int32_t row, int32_t column) {
    return Cell(row, column).InputField()->TargetGraphic()->GetColor();
  }
  // The text field of a settings panel, by its path under the screen.
  Ref<Engyn::InputField> Field(const std::string& path) {
    // A path that is not found records a non-fatal failure naming it and yields an empty Ref.
    Ref<Engyn::Transform> t = screen->GetTransform().Find(path);
    EXPECT_TRUE(t) << path;
    return t ? t->GetSceneObject().GetComponent<Engyn::InputField>() : Ref<Engyn::InputField>();
  }
  std::vector<std::string> WordTexts() const {
    std::vector<std::string> words;
    for (const auto& b : editor->WordButtons()) words.push_back(b->Word()->Text);
    return words;
  }
  // Keeps the order of the word list, so the result is a subsequence of WordTexts.
  std::vector<std::string> SelectedWords() const {
    std::vector<std::string> words;
    for (const auto& b : editor->WordButtons())
      if (b->State() == WordButtonController::WordState::BOARD) words.push_back(b->Word()->Text);
    return words;
  }
  size_t LogLines() const {
    const std::string log = editor->LogText();
    // Counts separators plus one: two lines joined by one newline give 2. The empty log needs its
    // own case, or it would count as one line.
    return log.empty() ? 0 : size_t(std::count(log.begin(), log.end(), '\n')) + 1;
  }
};

}  // namespace LevelEditorTests
