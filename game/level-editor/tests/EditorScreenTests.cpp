// The editor screen on its shipped template: typing into the grid and its checks, the word list,
// shifting and rows, the collectibles panel, the settings panels and a closed screen.
#include <cmath>
#include <limits>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/tests/EditorScreenSupport.hpp"
#include "game/level-editor/ui/BasicProgressBarController.hpp"
#include "game/level-editor/ui/EditorNumbers.hpp"
#include "game/level-editor/ui/LevelEditorStatsController.hpp"
#include "game/level-editor/ui/RandomGenerationPanels.hpp"
#include "platform/engyn/core/Clipboard.hpp"
#include "platform/engyn/headless/Testkit.hpp"

namespace {

using namespace LevelEditorTests;
using LevelEditor::CollectibleType;

const Engyn::Color kGreen{129 / 255.f, 199 / 255.f, 132 / 255.f, 1.f};
const Engyn::Color kRed{229 / 255.f, 115 / 255.f, 115 / 255.f, 1.f};
const Engyn::Color kLetter{220 / 255.f, 220 / 255.f, 220 / 255.f, 1.f};

std::string Json(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& value) {
  return value ? Lanternfold::Attributes::JsonAttrSerializer().SerializeString(value) : std::string("none");
}

TEST_F(EditorScreen, StartsWithAnEmptyGridTheLanguagesAndTheDictionaryLine) {
  EXPECT_EQ(editor->BoardCells().size(), size_t(64));
  EXPECT_EQ(editor->Parts._rightWriteDirectionButton->Colors().normalColor, kGreen);
  EXPECT_EQ(editor->Parts._downWriteDirectionButton->Colors().normalColor, Engyn::Color::white());
  ASSERT_FALSE(editor->Parts._langDropdown->Options().empty());
  EXPECT_EQ(editor->Parts._langDropdown->Options()[0], WordFreqDictionary::LanguagesConfig()[0].Name);
  EXPECT_NE(editor->LogText().find("word frequency file loaded with 15 words"), std::string::npos)
      << editor->LogText();
  // Cells are laid out row-major under the grid.
  EXPECT_EQ(Cell(1, 2).BoardIndex(), 10);
}

TEST_F(EditorScreen, TypingKeepsTheLastLetterMovesOnAndChecksTheGrid) {
  struct Step {
    int32_t row, column;
    std::string letters;
  };
  struct Case {
    const char* name;
    bool down;
    std::vector<Step> steps;
    bool backspace;  // then Backspace in the focused cell's predecessor
    int32_t focusedAfter;
    std::vector<std::string> valid, invalid;
  };
  const std::vector<Case> cases = {
      {"b over a", false, {{0, 0, "a"}, {0, 0, "b"}}, false, 1, {}, {}},
      {"one letter is no word", false, {{3, 3, "c"}}, false, Index(3, 4), {}, {}},
      {"two letters are red", false, {{0, 0, "ca"}}, false, 2, {}, {"ca"}},
      {"a word twice: green, then red",
       false,
       {{0, 0, "cat"}, {2, 0, "cat"}},
       false,
       Index(2, 3),
       {"cat"},
       {"cat"}},
      {"across: a word and its crossing",
       false,
       {{0, 0, "cats"}, {1, 3, "t"}},
       false,
       Index(1, 4),
       {"cats"},
       {"st"}},
      {"down: the typing goes down", true, {{0, 2, "act"}}, false, Index(3, 2), {"act"}, {}},
      {"backspace goes back across", false, {{1, 1, "ca"}}, true, Index(1, 1), {}, {}},
      {"backspace goes back down", true, {{1, 1, "ca"}}, true, Index(1, 1), {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    editor->ResetBoard();
    if (c.down)
      editor->SetDownWriteDirection();
    else
      editor->SetRightWriteDirection();
    for (const auto& step : c.steps) TypeAt(step.row, step.column, step.letters);
    if (c.backspace) {
      // Back into the second letter's cell, then delete it.
      const int32_t second = c.down ? Index(2, 1) : Index(1, 2);
      editor->BoardCells()[size_t(second)]->Focus();
      host.Step();
      Backspace();
      EXPECT_EQ(editor->BoardCells()[size_t(second)]->Text(), "");
    }
    EXPECT_EQ(FocusedCell(), c.focusedAfter);
    std::vector<std::string> valid, invalid;
    for (const auto& w : editor->Board().CrossWords()) valid.push_back(w.Word);
    for (const auto& w : editor->Board().InvalidCrossWords()) invalid.push_back(w.Word);
    EXPECT_EQ(valid, c.valid);
    EXPECT_EQ(invalid, c.invalid);
  }
  // The last two-letter case left its first letter: cell (1, 1) holds c, unpainted by a word.
  EXPECT_EQ(Cell(1, 1).Text(), "c");
}

TEST_F(EditorScreen, PaintsValidGreenInvalidRedAndASharedCellRed) {
  TypeAt(0, 0, "cats");
  TypeAt(1, 3, "x");  // "sx" down from (0, 3): invalid, sharing the s of cats
  EXPECT_EQ(CellNormal(0, 0), kGreen);
  EXPECT_EQ(CellNormal(0, 3), kRed);
  EXPECT_EQ(CellNormal(1, 3), kRed);
  // A cell in no word keeps the colour a letter has.
  TypeAt(5, 5, "z");
  EXPECT_EQ(CellNormal(5, 5), kLetter);
}

TEST_F(EditorScreen, RowsGrowToElevenAndShrinkToOne) {
  for (int i = 0; i < 3; ++i) editor->AddLine();
  EXPECT_EQ(editor->BoardRows(), 11);
  EXPECT_EQ(editor->Board().Rows(), 11);
  EXPECT_EQ(editor->BoardCells().size(), size_t(88));
  EXPECT_EQ(editor->BoardCells().back()->BoardIndex(), 87);
  const size_t lines = LogLines();
  editor->AddLine();
  EXPECT_EQ(editor->BoardRows(), 11);
  EXPECT_EQ(LogLines(), lines + 1);
  EXPECT_NE(editor->LogText().find("11 rows"), std::string::npos);
  while (editor->BoardRows() > 1) editor->RemoveLine();
  editor->RemoveLine();
  EXPECT_EQ(editor->BoardRows(), 1);
  EXPECT_EQ(editor->Board().Rows(), 1);
  EXPECT_EQ(editor->BoardCells().size(), size_t(8));
  // A letter typed in the one row still reaches the model.
  TypeAt(0, 0, "cat");
  ASSERT_EQ(editor->Board().CrossWords().size(), size_t(1));
}

TEST_F(EditorScreen, TheWordListRunsByFrequencyWithTheWheelWordSelected) {
  editor->Parts._inputWord->SetText("stop");
  editor->OnCheckPossibleWords();
  EXPECT_EQ(WordTexts(), (std::vector<std::string>{"stop", "pots", "opt"}));
  EXPECT_EQ(SelectedWords(), (std::vector<std::string>{"stop"}));
  // The model follows a click on a button.
  editor->WordButtons()[2]->Button()->OnClick().Invoke();
  EXPECT_TRUE(editor->Board().WordButtons()[2].Selected);
  editor->WordButtons()[1]->OnButtonClicked();
  // 2, 4 and 9 with the wheel word at 9.
  auto label = [&](const char* path) {
    return screen->GetTransform()
        .Find(std::string("Tools/Stats/") + path)
        ->GetSceneObject()
        .GetComponent<Engyn::TextLabel>()
        ->Text();
  };
  EXPECT_EQ(label("Count"), "3");
  EXPECT_EQ(label("Average"), "5");
  EXPECT_EQ(label("Main"), "9");
  EXPECT_EQ(label("Lowest"), "2");
  EXPECT_EQ(editor->Parts.StatsController->ExportStats(), "%5%9%2");
  // Selected words go to the board.
  EXPECT_TRUE(editor->GenerateBoard());
  EXPECT_EQ(editor->Board().CrossWords().size(), size_t(3));
  int32_t letters = 0;
  editor->ForeachFilledCell([&](int32_t c, int32_t r) {
    ++letters;
    EXPECT_EQ(Cell(r, c).Text(), editor->Board().GetCellText(r, c));
    EXPECT_EQ(CellNormal(r, c), kGreen);
  });
  EXPECT_GE(letters, 6);
  // Nothing selected: no count, no average, the largest float.
  for (auto& b : editor->WordButtons()) b->DeselectWord();
  EXPECT_EQ(label("Count"), "0");
  EXPECT_EQ(label("Average"), EditorNumbers::FormatNumber(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(label("Lowest"), EditorNumbers::FormatNumber(std::numeric_limits<float>::max()));
  EXPECT_EQ(label("Main"), "0");
}

TEST_F(EditorScreen, SameLayoutWithoutABoardLogsItsFirstText) {
  editor->CleanLogText();
  editor->GenerateBoardKeepingLayout();
  EXPECT_EQ(editor->LogText(),
            "To generate another board keeping the layout, first we need an initial board");
  EXPECT_TRUE(editor->Board().CrossWords().empty());
}

TEST_F(EditorScreen, ShiftsMoveTheGridAndItsItemsOnlyWhenThatEdgeIsEmpty) {
  TypeAt(0, 0, "cat");
  editor->MoveBoardToLeft();  // column 0 holds c
  EXPECT_EQ(Cell(0, 0).Text(), "c");
  editor->MoveBoardToUp();  // row 0 holds the word
  EXPECT_EQ(Cell(0, 0).Text(), "c");

  // A bomb on the a, then one step right and one down.
  Panel().BoardClicked({1, 0});
  Button(CollectibleType::Bomb).OnButtonClicked();
  editor->MoveBoardToRight();
  editor->MoveBoardToDown();
  EXPECT_EQ(Cell(0, 0).Text(), "");
  EXPECT_EQ(Cell(1, 1).Text(), "c");
  EXPECT_EQ(Cell(1, 2).Text(), "a");
  EXPECT_EQ(Json(Panel().GetData()), R"([{"bomb":{"pos":[1,2],"tries":0}}])");
  EXPECT_EQ(CellImage(1, 2), LevelEditor::CollectibleFactory::For(CollectibleType::Bomb)({})->GridColor());
  EXPECT_EQ(CellImage(0, 1), Engyn::Color::white());
  ASSERT_EQ(editor->Board().CrossWords().size(), size_t(1));
  EXPECT_EQ(editor->Board().CrossWords()[0].Position, Engyn::Vector2Int(1, 1));
  EXPECT_FALSE(editor->BoardUpdateBlocked);
}

TEST_F(EditorScreen, APyramidNeedsFiveRowsAndSevenColumns) {
  Field("Tools/MasterWord/Freq")->SetText("0");
  for (int i = 0; i < 4; ++i) editor->RemoveLine();
  editor->CleanLogText();
  editor->GeneratePyramid(true);
  EXPECT_EQ(LogLines(), size_t(1));
  EXPECT_NE(editor->LogText().find("5 rows and 7 columns"), std::string::npos);
  int32_t filled = 0;
  editor->ForeachFilledCell([&](int32_t, int32_t) { ++filled; });
  EXPECT_EQ(filled, 0);

  editor->AddLine();
  editor->GeneratePyramid(true);
  // strange, garnet, grant, rant, ant from the bottom row up, left-aligned and green.
  const std::vector<std::string> rows = {"ant", "rant", "grant", "garnet", "strange"};
  for (int32_t r = 0; r < 5; ++r) {
    std::string text;
    for (int32_t c = 0; c < editor->BoardColumns(); ++c) text += Cell(r, c).Text();
    EXPECT_EQ(text, rows[size_t(r)]) << r;
    EXPECT_EQ(CellNormal(r, 0), kGreen);
  }
  EXPECT_FALSE(editor->BoardUpdateBlocked);
}

TEST_F(EditorScreen, ClickingALetterOffersItsPlaceToTheCollectibles) {
  TypeAt(2, 5, "c");
  host.Input().TapAt(
      Engyn::testkit::ScreenPointOf(*Cell(2, 5).GetSceneObject().GetComponent<Engyn::RectTransform>()));
  host.StepFrames(3);
  ASSERT_TRUE(Button(CollectibleType::Bomb).Position());
  EXPECT_EQ(*Button(CollectibleType::Bomb).Position(), Engyn::Vector2Int(5, 2));
  Button(CollectibleType::Bomb).OnButtonClicked();
  EXPECT_EQ(Json(Panel().GetData()), R"([{"bomb":{"pos":[2,5],"tries":0}}])");

  // An empty cell's click changes nothing.
  host.Input().TapAt(
      Engyn::testkit::ScreenPointOf(*Cell(6, 6).GetSceneObject().GetComponent<Engyn::RectTransform>()));
  host.StepFrames(3);
  EXPECT_EQ(*Button(CollectibleType::Bomb).Position(), Engyn::Vector2Int(5, 2));
}

TEST_F(EditorScreen, CollectiblesAreSetReplacedTunedAndDeleted) {
  TypeAt(0, 0, "cat");
  auto& bomb = Button(CollectibleType::Bomb);
  auto& bag = Button(CollectibleType::Bag);
  Panel().BoardClicked({1, 0});
  EXPECT_FALSE(bomb.IsEnabled());
  // A bag with 4 tries and 50 gold.
  bag.OnButtonClicked();
  EXPECT_TRUE(bag.IsEnabled());
  EXPECT_EQ(Panel().ActiveButton().Get(), &bag);
  Field("Tools/Collectibles/Tries/Input")->SetText("4");
  Field("Tools/Collectibles/Tries/Input")->OnValueChanged().Invoke("4");
  Field("Tools/Collectibles/Reward/Quantity")->OnValueChanged().Invoke("50");
  screen->GetTransform()
      .Find("Tools/Collectibles/Reward/Type")
      ->GetSceneObject()
      .GetComponent<Engyn::Dropdown>()
      ->SetValue(1);
  EXPECT_EQ(Json(Panel().GetData()), R"([{"bag":{"pos":[0,1],"tries":4,"reward":{"Gold":50}}}])");
  // A text that is not a whole number changes nothing.
  Field("Tools/Collectibles/Reward/Quantity")->OnValueChanged().Invoke("5x");
  EXPECT_EQ(bag.RewardQuantity(), 50);
  EXPECT_EQ(CellImage(0, 1), LevelEditor::CollectibleFactory::For(CollectibleType::Bag)({})->GridColor());
  EXPECT_EQ(CellNormal(0, 1), Engyn::Color::white());

  // A bomb over the bag replaces it; the bag's button turns off.
  bomb.OnButtonClicked();
  EXPECT_EQ(Json(Panel().GetData()), R"([{"bomb":{"pos":[0,1],"tries":0}}])");
  EXPECT_TRUE(bomb.IsEnabled());
  EXPECT_FALSE(bag.IsEnabled());
  // Delete: the image is white again, so the cell shows the word's green.
  bomb.RemoveCollectible();
  EXPECT_EQ(Json(Panel().GetData()), "none");
  EXPECT_EQ(CellNormal(0, 1), kGreen);
  EXPECT_EQ(CellImage(0, 1), kGreen);
  // The button stays on: set does nothing until the grid is clicked again.
  bomb.OnButtonClicked();
  EXPECT_EQ(Json(Panel().GetData()), "none");
}

TEST_F(EditorScreen, ProgressBarReadsValueOfMaximum) {
  auto& bar = *editor->Parts.ProgressBar;
  bar.SetMinMaxValues(0, 9);
  auto message = [&] {
    return screen->GetTransform()
        .Find("Progress/Message")
        ->GetSceneObject()
        .GetComponent<Engyn::TextLabel>()
        ->Text();
  };
  EXPECT_EQ(message(), "0 of 9");
  bar.SetValue(4);
  EXPECT_EQ(message(), "4 of 9");
}

TEST_F(EditorScreen, ASettingsFieldThatIsNoNumberStopsItsOperationWithOneLine) {
  struct Case {
    const char* field;
    const char* text;
    std::function<void(LevelEditorController&)> run;
  };
  const std::vector<Case> cases = {
      {"Tools/MasterWord/Letters", "7a", [](LevelEditorController& e) { e.GenerateRandomBoard(); }},
      {"Tools/MasterWord/Freq", "0,5", [](LevelEditorController& e) { e.GenerateRandomBoard(); }},
      {"Tools/SelectedWords/Count", "six", [](LevelEditorController& e) { e.AddRandomWordsToBoard(); }},
      {"Tools/SelectedWords/Freq", "", [](LevelEditorController& e) { e.AddRandomWordsToBoard(); }},
      {"Tools/MasterWord/Freq", "1e", [](LevelEditorController& e) { e.GeneratePyramid(true); }},
      {"Tools/MasterWord/Freq", "x", [](LevelEditorController& e) { e.GenerateMoles(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field + std::string(" ") + c.text);
    Field("Tools/MasterWord/Letters")->SetText("4");
    Field("Tools/MasterWord/Freq")->SetText("0");
    Field("Tools/SelectedWords/Count")->SetText("2");
    Field("Tools/SelectedWords/Freq")->SetText("0");
    editor->ResetBoard();
    TypeAt(0, 0, "cat");
    Field(c.field)->SetText(c.text);
    editor->CleanLogText();
    c.run(*editor);
    EXPECT_EQ(LogLines(), size_t(1)) << editor->LogText();
    EXPECT_NE(editor->LogText().find("is not a number"), std::string::npos);
    // What was there stays.
    EXPECT_EQ(Cell(0, 1).Text(), "a");
    EXPECT_FALSE(editor->BoardUpdateBlocked);
  }
  // "." is the decimal point.
  Field("Tools/MasterWord/Freq")->SetText("0.5");
  EXPECT_FLOAT_EQ(*editor->Parts._randomMasterWordController->MinFreq(), 0.5f);
}

// The centre of a rectangle of the screen, in screen pixels (the canvas is an overlay).
Engyn::Vector2 Centre(const Engyn::Transform& t) {
  const auto corners = t.GetSceneObject().GetComponent<Engyn::RectTransform>()->GetWorldCorners();
  return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

TEST_F(EditorScreen, TheLanguageListOpensOverTheScreenAndAChoiceLoadsThatLanguage) {
  Engyn::Dropdown& languages = *editor->Parts._langDropdown;
  host.Input().TapAt(Centre(languages.GetTransform()));
  host.StepFrames(2);
  ASSERT_TRUE(languages.IsExpanded());
  Ref<Engyn::Transform> spanish = languages.ListObject()->GetTransform().Find("List/Item 1");
  ASSERT_TRUE(spanish);
  host.Input().TapAt(Centre(*spanish));
  host.StepFrames(2);
  EXPECT_FALSE(languages.IsExpanded());
  EXPECT_EQ(languages.Value(), 1);
  EXPECT_EQ(languages.CaptionText()->Text(), "Spanish");
  // The test lists hold English only: the missing file is named in the log.
  EXPECT_NE(editor->LogText().rfind("es_"), std::string::npos) << editor->LogText();
  // Escape closes it again without a choice.
  host.Input().TapAt(Centre(languages.GetTransform()));
  host.StepFrames(2);
  ASSERT_TRUE(languages.IsExpanded());
  host.Input().Key(Engyn::KeyCode::Escape);
  host.StepFrames(2);
  EXPECT_FALSE(languages.IsExpanded());
  EXPECT_EQ(languages.Value(), 1);
}

TEST_F(EditorScreen, TheLogBoxShowsEveryLineScrolledToTheEndAndTakesWhatIsPastedIntoIt) {
  Engyn::InputField& log = *editor->Parts._logText;
  EXPECT_TRUE(log.IsMultiLine());
  editor->CleanLogText();
  for (int i = 1; i <= 30; ++i) editor->AppendLogText("line " + std::to_string(i));
  EXPECT_EQ(log.Text(), editor->LogText());
  EXPECT_EQ(LogLines(), size_t(30));
  host.Step();  // the scroll waits for the frame's end
  EXPECT_GT(log.VerticalScrollOffset(), 0.f);
  const float end = log.VerticalScrollOffset();
  log.SetVerticalScrollPosition(1.f);
  EXPECT_FLOAT_EQ(log.VerticalScrollOffset(), end);
  // A token pasted in at the end is the log the model reads.
  Engyn::Clipboard::SetText("Bearer abc.def");
  log.ActivateInputField();
  host.Step();
  host.Input().Key(Engyn::KeyCode::Return);
  host.Step();
  host.Input().KeyDown(Engyn::KeyCode::LeftControl);
  host.Input().Key(Engyn::KeyCode::V);
  host.Step();
  host.Input().KeyUp(Engyn::KeyCode::LeftControl);
  host.Step();
  Engyn::Clipboard::SetText("");
  EXPECT_TRUE(editor->Model.Board->LogText().ends_with("line 30\nBearer abc.def")) << editor->LogText();
  EXPECT_EQ(editor->LogText(), editor->Model.Board->LogText());
  EXPECT_EQ(LogLines(), size_t(31));
}

TEST_F(EditorScreen, AClosedScreenIsNotReachedByItsWidgetsOrItsLog) {
  editor->Parts._inputWord->SetText("stop");
  editor->OnCheckPossibleWords();
  Ref<WordButtonController> word = editor->WordButtons()[1];
  Guarded<LevelEditorController> guarded(*editor);
  editor->AppendLogText("one more line");  // its scrolling waits for the frame's end
  Engyn::DestroyImmediate(screen.Get());
  EXPECT_EQ(guarded.Get(), nullptr);
  host.StepFrames(2);
  // The list's buttons lived outside the screen's tree only while it lived.
  if (word) word->OnButtonClicked();
  SUCCEED();
}

}  // namespace
