#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "game/level-editor/LevelEditorBoard.hpp"
#include "game/level-editor/MoleEditor.hpp"
#include "game/level-editor/PyramidEditor.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/level-editor/tests/TestSupport.hpp"
#include "platform/engyn/core/Random.hpp"

using namespace LevelEditorTests;

namespace {

struct ModeEditorsTest : ::testing::Test {
  WordFreqDictionary dictionary;
  std::unique_ptr<LevelEditorBoard> board;
  std::unique_ptr<MoleEditor> moles;
  PyramidEditor pyramid;

  void SetUp() override { Use("editor"); }
  void Use(const std::string& fixture) {
    dictionary = WordFreqDictionary();
    LoadFixture(dictionary, fixture);
    board = std::make_unique<LevelEditorBoard>(dictionary, 8, 6);
    moles = std::make_unique<MoleEditor>(*board);
    moles->SetWordFreq(&dictionary);
    pyramid.SetWordFreq(&dictionary);
    Engyn::Random::InitState(3);
  }
  void Row(int32_t row, const std::string& text) {
    for (size_t c = 0; c < text.size(); ++c) board->SetCellText(row, int32_t(c), std::string(1, text[c]));
  }
  std::string ReadRow(int32_t row) const {
    std::string text;
    for (int32_t c = 0; c < board->Columns() && !board->GetCellText(row, c).empty(); ++c)
      text += board->GetCellText(row, c);
    return text;
  }
  // The form: 3 moles, garnet, then the given rows.
  void Form(const std::vector<std::string>& rows) {
    board->SetCellText(0, 0, "3");
    Row(1, "garnet");
    for (size_t i = 0; i < rows.size(); ++i) Row(int32_t(i) + 2, rows[i]);
  }
};

TEST_F(ModeEditorsTest, MolesCompleteMarkedRowsWithFrequentDistinctWordsOfTheBase) {
  Form({"XXXX", "XXXX", "rant"});
  const std::string result = moles->Generate(2.f, 8);
  const std::string w1 = ReadRow(2), w2 = ReadRow(3);
  ASSERT_EQ(w1.size(), 4u);
  ASSERT_EQ(w2.size(), 4u);
  EXPECT_NE(w1, w2);
  for (const auto& w : {w1, w2}) {
    EXPECT_TRUE(WordFreqExtensions::CanBeGeneratedBy(WordFreq(w, 0), WordFreq("garnet", 0))) << w;
    // rate (frequency 1) is below the minimum; rant is already a row.
    EXPECT_GT(dictionary.WordToFrequencies().at(w)->Frequency, 2.f) << w;
    EXPECT_NE(w, "rant");
  }
  EXPECT_EQ(ReadRow(4), "rant");
  EXPECT_EQ(result,
            "{\"letters\":[\"g\",\"a\",\"r\",\"n\",\"e\",\"t\"]}\t{\"mode\":\"whack_a_mole\",\"moles\":3,"
            "\"words\":[\"garnet\",\"" +
                w1 + "\",\"" + w2 + "\",\"rant\"]}");
  EXPECT_EQ(board->InputWord(), "garnet");
}

TEST_F(ModeEditorsTest, MolesFailOnAMissingCountBaseOrWord) {
  struct Case {
    std::string count, base;
    std::vector<std::string> rows;
    std::string markedRow;  // what row 2 reads afterwards
  };
  const std::vector<Case> cases{
      {"x3", "garnet", {"XXXX"}, "XXXX"},       // not a number: nothing generated
      {"", "garnet", {"XXXX"}, "XXXX"},         // no count
      {"3", "", {}, ""},                        // no base word
      {"3", "garnet", {"XXXXXXX"}, "XXXXXXX"},  // no seven-letter word from garnet
      {"3", "garnet", {"XX"}, "XX"},            // no word of two letters at all
  };
  for (const auto& c : cases) {
    ScopedConsoleCapture capture;
    board->EmptyBoard();
    board->SetCellText(0, 0, c.count);
    Row(1, c.base);
    for (size_t i = 0; i < c.rows.size(); ++i) Row(int32_t(i) + 2, c.rows[i]);
    EXPECT_EQ(moles->Generate(0.f, 8), "failed") << c.count << c.base;
    EXPECT_EQ(ReadRow(2), c.markedRow);
    EXPECT_EQ(capture.log->Warnings.size(), 1u) << c.count << c.base;
  }
}

TEST_F(ModeEditorsTest, MoleImportPutsTheExportBackAndRefusesOtherData) {
  Form({"XXXX", "XXXX"});
  const std::string exported = moles->Generate(2.f, 8);
  const std::vector<std::string> rows{ReadRow(1), ReadRow(2), ReadRow(3)};
  LevelEditorBoard other(dictionary, 8, 6);
  MoleEditor importer(other);
  ASSERT_TRUE(importer.Import(exported));
  EXPECT_EQ(other.GetCellText(0, 0), "3");
  for (int32_t r = 0; r < 3; ++r) {
    std::string text;
    for (int32_t c = 0; c < 8 && !other.GetCellText(r + 1, c).empty(); ++c)
      text += other.GetCellText(r + 1, c);
    EXPECT_EQ(text, rows[size_t(r)]);
  }
  EXPECT_EQ(other.InputWord(), "garnet");

  LevelEditorBoard untouched(dictionary, 8, 6);
  MoleEditor refuser(untouched);
  for (const std::string text :
       {"{\"mode\":\"whack_a_mole\",\"moles\":3,\"words\":[\"a\"]}",
        "{\"letters\":[]}\t{\"mode\":\"pyramid\"}", "{}\t{\"mode\":\"whack_a_mole\",\"moles\":3,\"words\":[",
        "{}\t{\"mode\":\"whack_a_mole\",\"moles\":\"3\",\"words\":[\"ab\"]}",
        "{}\t{\"mode\":\"whack_a_mole\",\"moles\":3,\"words\":[]}",
        "{}\t{\"mode\":\"whack_a_mole\",\"moles\":3,\"words\":[\"ab\",4]}"}) {
    EXPECT_FALSE(refuser.Import(text)) << text;
  }
  for (int32_t r = 0; r < untouched.Rows(); ++r)
    for (int32_t c = 0; c < untouched.Columns(); ++c) EXPECT_EQ(untouched.GetCellText(r, c), "");
}

TEST_F(ModeEditorsTest, PyramidChainsFiveShorterWordsUnderAnEightLetterWheel) {
  const std::string exported = pyramid.Generate(0.f);
  const auto& chain = pyramid.LastWords();
  ASSERT_EQ(chain.size(), 5u) << exported;
  for (size_t i = 0; i < chain.size(); ++i) {
    EXPECT_EQ(chain[i]->Text.size(), 7 - i);
    if (i > 0) {
      EXPECT_TRUE(WordFreqExtensions::CanBeGeneratedBy(*chain[i], *chain[i - 1]));
    }
  }
  // {"letters":[8],"board":[5 rows of 7]} TAB {"mode":"pyramid"}
  ASSERT_EQ(exported.rfind("{\"letters\":[", 0), 0u) << exported;
  const std::string tail = "]}\t{\"mode\":\"pyramid\"}";
  ASSERT_EQ(exported.substr(exported.size() - tail.size()), tail);
  const size_t board = exported.find("],\"board\":[");
  ASSERT_NE(board, std::string::npos);
  const std::string letters = exported.substr(12, board - 12);
  ASSERT_EQ(letters.size(), 8u * 4 - 1);
  const char eighth = letters[7 * 4 + 1];
  EXPECT_EQ(chain[0]->Text.find(char(eighth - 'A' + 'a')), std::string::npos);
  const std::string rows = exported.substr(board + 11, exported.size() - tail.size() - board - 11);
  std::vector<std::string> rowTexts;
  for (size_t start = 0; start < rows.size();) {
    const size_t end = rows.find(']', start);
    rowTexts.push_back(rows.substr(start + 1, end - start - 1));
    start = end + 2;
  }
  ASSERT_EQ(rowTexts.size(), 5u);
  for (size_t r = 0; r < 5; ++r) {
    EXPECT_EQ(std::count(rowTexts[r].begin(), rowTexts[r].end(), ','), 6) << rowTexts[r];
    EXPECT_EQ(rowTexts[r], PyramidEditor::GenerateLetterList(chain[4 - r]->Text, 7));
  }
  EXPECT_EQ(PyramidEditor::GenerateLetterList("ant", 7), "\"A\",\"N\",\"T\",\"\",\"\",\"\",\"\"");
}

TEST_F(ModeEditorsTest, PyramidWarnsOfPluralsAndAddsAMissingLetter) {
  auto w = [](const char* t) { return std::make_shared<WordFreq>(t, 0.f); };
  EXPECT_EQ(PyramidEditor::CheckPlurals({w("streams"), w("master"), w("teams"), w("team"), w("tea")}),
            "PLURAL WARNING \n\n");
  EXPECT_EQ(PyramidEditor::CheckPlurals({w("teams"), w("meat")}), "");
  EXPECT_EQ(PyramidEditor::CreateExportString({w("teams"), w("team")}, *w("teamsxyz"))
                .rfind("PLURAL WARNING \n\n{", 0),
            0u);
  for (int32_t i = 0; i < 50; ++i) {
    // abcdefghijklmnopqrstuvwxy leaves z only.
    EXPECT_EQ(pyramid.CreateBaseWord(WordFreq("abcdefghijklmnopqrstuvwxy", 0))->Text.back(), 'z');
    const auto base = pyramid.CreateBaseWord(WordFreq("strange", 0));
    ASSERT_EQ(base->Text.size(), 8u);
    EXPECT_EQ(std::string("strange").find(base->Text.back()), std::string::npos);
  }
  EXPECT_TRUE(PyramidEditor::IsPickable(WordFreq("x", 2.f), 2.f));
  EXPECT_FALSE(PyramidEditor::IsPickable(WordFreq("x", 1.9f), 2.f));
}

TEST_F(ModeEditorsTest, PyramidWithoutAChainFailsAfterItsBound) {
  // The tiny list's seven-letter words start no chain of five.
  Use("tiny");
  {
    ScopedConsoleCapture capture;
    EXPECT_EQ(pyramid.Generate(0.f), "failed");
    EXPECT_EQ(capture.log->Warnings, (std::vector<std::string>{"No pyramid chain found"}));
  }
  EXPECT_TRUE(pyramid.LastWords().empty());
  // No seven-letter word reaches the minimum frequency.
  Use("editor");
  ScopedConsoleCapture capture;
  EXPECT_EQ(pyramid.Generate(9.f), "failed");
  EXPECT_EQ(capture.log->Warnings.size(), 1u);
}

// A seeded run's exports, left in the build folder for a look.
TEST_F(ModeEditorsTest, WritesASeededRunsExports) {
  Form({"XXXX", "XXX", "XXXXX"});
  const std::string mole = moles->Generate(2.f, 8);
  const std::string pyramidText = pyramid.Generate(0.f);
  ASSERT_NE(mole, "failed");
  ASSERT_NE(pyramidText, "failed");
  const auto path = std::filesystem::current_path() / "level_editor_mode_exports.txt";
  std::ofstream(path) << mole << "\n" << pyramidText << "\n";
  std::cout << "mole and pyramid exports: " << path.string() << "\n";
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
