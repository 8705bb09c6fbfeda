// The editor screen drawn off-screen for a person to look at: a seeded generated board with one
// bomb and a red word typed beside it; the language list open over a long log; the generation
// row with the level run's button shown. The files go
// to the test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/level-editor/tests/EditorScreenSupport.hpp"
#include "game/level-editor/ui/LevelEditorImportExportController.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace LevelEditorTests;

struct EditorFrames : EditorScreen {
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1600, 900)};
};

TEST_F(EditorFrames, ASeededBoardWithABombAndARedWord) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  host.StepFrames(2);
  editor->Parts._inputWord->SetText("stop");
  editor->OnCheckPossibleWords();
  for (auto& button : editor->WordButtons())
    if (button->State() != WordButtonController::WordState::BOARD) button->OnButtonClicked();
  ASSERT_TRUE(editor->GenerateBoard());
  // A bomb on the first letter of the first word, and a word the dictionary lacks.
  const auto first = editor->Board().CrossWords().front().Position;
  editor->CellClicked(Index(first.y, first.x));
  Button(LevelEditor::CollectibleType::Bomb).OnButtonClicked();
  TypeAt(7, 0, "xyz");
  // The designer reloads the language: its line shows in the log.
  editor->OnLanguageChanged(0);
  ASSERT_EQ(editor->Board().InvalidCrossWords().size(), size_t(1));
  host.StepFrames(3);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "level-editor");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST_F(EditorFrames, TheLanguageListOpenOverALongLog) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  host.StepFrames(2);
  for (int i = 1; i <= 24; ++i)
    editor->AppendLogText("Update level " + std::to_string(i) +
                          (i % 5 == 0 ? " after a long line that wraps" : ""));
  Engyn::Dropdown& languages = *editor->Parts._langDropdown;
  languages.Show();
  ASSERT_TRUE(languages.IsExpanded());
  host.StepFrames(3);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "level-editor-lists");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST_F(EditorFrames, TheGenerationRowWithTheLevelRunShown) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  host.StepFrames(2);
  editor->Parts._importExportController->_redoGrid->SetActive(true);
  host.StepFrames(3);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "level-editor-generation");
  ASSERT_FALSE(file.empty());
}

}  // namespace
