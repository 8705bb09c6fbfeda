/*
 * Drives the import/export controller of the level editor through a real editor screen, with
 * canned web answers and no network. A fixture swaps in its own preferences, web transport and
 * worker, then initialises the controller a second time so that it picks them up. A download moves
 * in two steps: the controller posts a job to the held worker, and the test runs that job and
 * steps frames until the answer reaches the main thread. Tests then read the result from the log
 * box, the grid cells, the clipboard, the export file or the recorded requests. The log box is
 * also an input: board imports and the token login read the text placed there.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/utils/IWorkExecutor.hpp"
#include "framework/utils/TextCase.hpp"
#include "game/level-editor/DifficultyHelper.hpp"
#include "game/level-editor/tests/EditorScreenSupport.hpp"
#include "game/level-editor/ui/LevelEditorImportExportController.hpp"
#include "platform/engyn/core/Clipboard.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"

namespace {

using Engyn::FakeWebResponse;
using Engyn::Ref;
using LevelEditorTests::EditorScreen;
namespace fs = std::filesystem;

// Stored as the URL preference and also used to register the fake answers, so both sides must keep
// using this one constant.
constexpr const char* kBase = "https://store.test";

std::string Json(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& value) {
  return Lanternfold::Attributes::JsonAttrSerializer().SerializeString(value);
}

// Holds posted jobs until a test asks for them. This makes the time between asking for a download
// and receiving it something a test can stop in, and the jobs run on the test's own thread.
struct QueuedWorker : Lanternfold::Utils::IWorkExecutor {
  std::deque<std::function<void()>> queue;
  void Post(std::function<void()> work) override { queue.push_back(std::move(work)); }
  void RunAll() {
    // The queue is looked at again after each job, so work posted by a running job is run in the
    // same call. Each job is taken off the queue before it runs.
    while (!queue.empty()) {
      auto work = std::move(queue.front());
      queue.pop_front();
      work();
    }
  }
};

// The letters, board and collectibles arguments are pasted in as raw JSON, so callers pass
// complete arrays with their own quotes. The default for collectibles becomes a JSON null, not a
// string.
std::string Record(int id, const std::string& letters, const std::string& board,
                   const std::string& collectibles = "null") {
  return "{\"level_id\":" + std::to_string(id) + ",\"collectibles\":" + collectibles +
         ",\"data\":{\"letters\":" + letters + ",\"board\":" + board + "},\"difficulty\":\"easy\"}";
}

// Ten levels: "cat" in various places, level 2 with a word the dictionary lacks and a bomb.
std::string TenLevels() {
  std::string data;
  for (int id = 1; id <= 10; ++id) {
    if (id > 1) data += ',';
    // Level 2 is the one record with two words, an empty row between them and a collectible, so
    // the tests that need any of these load it.
    if (id == 2)
      data += Record(id, R"(["C","A","T","S","O","P"])", R"([["C","A","T"],["","",""],["O","P","S"]])",
                     R"([{"bomb":{"pos":[0,1],"tries":3}}])");
    else
      data += Record(id, R"(["C","A","T"])", R"([["C","A","T"]])");
  }
  return "{\"data\":[" + data +
         "],\"file\":\"language_english_v2\",\"local\":\"master\",\"project\":\"gy\","
         "\"section\":\"levels\"}";
}

// The base class has already built the screen when these members are set up, which is why the
// constructor initialises the controller again. Member order matters: the fake must exist before
// the initialiser below it hands it over as the transport.
struct ImportExport : EditorScreen {
  Engyn::Testing::ScopedPrefs prefs{std::make_shared<Engyn::Prefs>()};
  std::shared_ptr<Engyn::FakeWebTransport> fake = std::make_shared<Engyn::FakeWebTransport>();
  // Installing the fake returns the transport that was there before; the destructor puts it back
  // so that later tests don't inherit this one.
  std::shared_ptr<Engyn::IWebTransport> previous = Engyn::WebRequests::SetTransport(fake);
  std::shared_ptr<QueuedWorker> worker = std::make_shared<QueuedWorker>();
  Ref<LevelEditorImportExportController> ie;
  // The process id keeps test processes running at the same time out of each other's folders.
  fs::path out = fs::temp_directory_path() / ("mg-ie-" + std::to_string(::getpid()));

  ImportExport() {
    // Both settings have to be written before Init is called below.
    Engyn::Prefs::Current().SetString(LevelEditorImportExportController::kUrlSetting, kBase);
    Engyn::Prefs::Current().SetString(LevelEditorImportExportController::kConsoleSetting,
                                      "https://console.test");
    ie = editor->Parts._importExportController;
    // Again, now with the test's preferences and a worker that waits to be told.
    ie->Init(*editor, worker);
    ie->ChangeLanguage("English");
    ie->Writer().SetToken("tok");
    ie->SetOutputFolder(out);
    // The usual answer. A test that needs another one registers it again under the same address
    // before the request is made.
    fake->On(kBase, FakeWebResponse{200, {}, TenLevels()});
  }
  ~ImportExport() override {
    Engyn::WebRequests::SetTransport(previous);
    // With an error code remove_all reports failure without throwing, which matters in a
    // destructor. A folder that no test created is no error either.
    std::error_code error;
    fs::remove_all(out, error);
  }
  // The worker's request, then the frame that brings its answer to the main thread.
  void Arrive() {
    worker->RunAll();
    host.StepFrames(2);
  }
  // Works the same once the table is held: the queue is then empty, and Arrive just steps the
  // frames.
  void Load(int id) {
    ie->_inputBoardId->SetText(std::to_string(id));
    ie->LoadBoard();
    Arrive();
  }
  // Empty cells read as dots so that gaps count in comparisons: the three rows of level 2 join to
  // "cat...ops".
  std::string Row(int row, int columns = 3) {
    std::string text;
    for (int c = 0; c < columns; ++c) text += Cell(row, c).Text().empty() ? "." : Cell(row, c).Text();
    return text;
  }
  // Splits on newlines, so "a\nb\n" gives "a" and "b". A last line without its newline is left out
  // of the result and fails the expectation below. A missing file reads as empty text and gives no
  // lines.
  std::vector<std::string> ExportedLines() {
    std::ifstream file(out / LevelEditorImportExportController::kExportFile, std::ios::binary);
    std::stringstream all;
    all << file.rdbuf();
    std::vector<std::string> lines;
    std::string text = all.str();
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
      lines.push_back(text.substr(at, end - at));
    EXPECT_TRUE(text.empty() || text.back() == '\n');
    return lines;
  }
};

TEST_F(ImportExport, TheBranchComesFromPreferencesAndIsKept) {
  EXPECT_EQ(ie->Writer().Branch, "master");
  EXPECT_EQ(ie->_inputBranch->Text(), "master");
  // Typing in the field is not enough; SetBranch takes the text over into the preference and the
  // writer's address.
  ie->_inputBranch->SetText("v1-coins");
  ie->SetBranch();
  EXPECT_EQ(Engyn::Prefs::Current().GetString(LevelEditorImportExportController::ConfigBranch), "v1-coins");
  EXPECT_NE(ie->Writer().Url().find("/branches/v1-coins/files/language_english_v2/sections/levels"),
            std::string::npos);
}

TEST_F(ImportExport, LoadsBoardsAndWrapsAround) {
  Load(2);
  EXPECT_NE(editor->LogText().find("Levels Deserialized: 10"), std::string::npos) << editor->LogText();
  // The table holds capitals while the cells show lower case.
  EXPECT_EQ(Row(0) + Row(1) + Row(2), "cat...ops");
  EXPECT_EQ(Json(Panel().GetData()), R"([{"bomb":{"pos":[0,1],"tries":3}}])");
  EXPECT_FALSE(editor->BoardUpdateBlocked);

  // The number is typed without loading, so the step starts from the field: 10 goes on to 1, and
  // back from 1 to 10. No Arrive is needed because the table is already held.
  ie->_inputBoardId->SetText("10");
  ie->LoadNextLevel();
  EXPECT_EQ(ie->_inputBoardId->Text(), "1");
  ie->LoadPreviousLevel();
  EXPECT_EQ(ie->_inputBoardId->Text(), "10");
  EXPECT_EQ(fake->Requests().size(), 1u) << "the table is downloaded once";

  // Just below the range, just above it, and a negative. "-3" still counts as a number, so it gets
  // the range message and not the one for text.
  for (const char* id : {"0", "11", "-3"}) {
    editor->CleanLogText();
    ie->_inputBoardId->SetText(id);
    ie->LoadBoard();
    EXPECT_EQ(editor->LogText(), std::string("Board ID ") + id + " not found! Max board is 10") << id;
  }
  editor->CleanLogText();
  // Starts with a digit on purpose: reading just the leading 7 would load a board instead of
  // refusing the input.
  ie->_inputBoardId->SetText("7a");
  ie->LoadBoard();
  EXPECT_NE(editor->LogText().find("The field Board ID is not a number"), std::string::npos);
  EXPECT_EQ(Row(0), "cat") << "nothing changed";
}

TEST_F(ImportExport, BoardsThatDoNotFitTheGridAreRefused) {
  const std::string ragged = Record(1, R"(["C","A","T"])", R"([["C","A","T"],["O"]])");
  const std::string wide = Record(2, R"(["C"])", R"([["C","A","T","C","A","T","C","A","T"]])");
  // Must come before the first load, since the table is downloaded once and then kept.
  fake->On(kBase, FakeWebResponse{200, {}, "{\"data\":[" + ragged + "," + wide + "]}"});
  Load(1);
  EXPECT_NE(editor->LogText().find("Level 1 not loaded: its rows differ in length"), std::string::npos);
  Load(2);
  EXPECT_NE(editor->LogText().find(
                "Level 2 not loaded: its board of 1 x 9 is larger than the editor's grid of 8 x 8"),
            std::string::npos)
      << editor->LogText();
  // Neither refused board left letters behind in the first row.
  EXPECT_EQ(Row(0), "...");
}

// The word sits in row 2, columns 1 to 3. The saved board still starts at row 0, column 0, so the
// empty rows above and the empty column to the left are kept, while the unused space below and to
// the right is cut: 3 rows of 4.
TEST_F(ImportExport, ABoardAwayFromTheCornerIsSavedPadded) {
  Load(1);
  editor->ResetBoard();
  editor->Board().SetCellText(2, 1, "c");
  editor->Board().SetCellText(2, 2, "a");
  editor->Board().SetCellText(2, 3, "t");
  editor->Board().ValidateBoardWords(true);
  ie->UpdateLevel();
  EXPECT_NE(editor->LogText().find("Updated board 1"), std::string::npos);
  // Level 1 is the first record of the held table, which UpdateLevel changes in memory.
  const auto& board = ie->Writer().SectionData->data[0].layout->board;
  const std::vector<std::vector<std::string>> padded = {
      {"", "", "", ""}, {"", "", "", ""}, {"", "C", "A", "T"}};
  EXPECT_EQ(board, padded);
}

TEST_F(ImportExport, ExportsTheLineOfABoardAndImportsItBack) {
  Load(2);
  ie->ExportBoard();
  const std::string letters = Lanternfold::Utils::TextCase::ToUpper(editor->Board().LongestBoardWord());
  std::string expectedLetters;
  // Turns the word into the inside of a JSON array, one string per character: CAT becomes
  // "C","A","T". The expected line is built from the board's own longest word, and its length is
  // used again further on.
  for (char c : letters) expectedLetters += std::string(expectedLetters.empty() ? "" : ",") + "\"" + c + "\"";
  const std::string line = "{\"letters\":[" + expectedLetters +
                           "],\"board\":[[\"C\",\"A\",\"T\"],[\"\",\"\",\"\"],[\"O\",\"P\",\"S\"]]}"
                           "%[{\"bomb\":{\"pos\":[0,1],\"tries\":3}}]%2%" +
                           std::to_string(letters.size()) + "%OPS,%CAT,";
  EXPECT_EQ(Engyn::Clipboard::GetText(), line);
  EXPECT_EQ(editor->LogText(), line);

  // Lower-case, no "%": the same board, exported upper-case again.
  editor->ResetBoard();
  editor->CleanLogText();
  // The import reads the log box, so the text is put there first. Without a percent sign the whole
  // text is taken as the layout.
  editor->AppendLogText(R"({"letters":["c"],"board":[["c","a","t"],["","",""],["o","p","s"]]})");
  ie->ImportBoard();
  EXPECT_EQ(Row(0) + Row(1) + Row(2), "cat...ops");
  EXPECT_FALSE(editor->BoardUpdateBlocked);
  EXPECT_NE(ie->BoardExportLine().find("[[\"C\",\"A\",\"T\"],[\"\",\"\",\"\"],[\"O\",\"P\",\"S\"]]"),
            std::string::npos);
}

TEST_F(ImportExport, AnImportThatIsNoBoardChangesNothing) {
  Load(1);
  // The silent case is the one whose text lacks the word "board". The others are cut-off JSON,
  // text before the percent sign that is no JSON, and a row of nine cells for a grid eight wide.
  const struct {
    const char* text;
    bool logs;
  } cases[] = {{"just some words", false},
               {"{\"board\": [[\"c\"", true},
               {"board%{}", true},
               {"{\"board\":[[\"c\",\"a\",\"t\",\"c\",\"a\",\"t\",\"c\",\"a\",\"t\"]]}", true}};
  for (const auto& c : cases) {
    editor->CleanLogText();
    editor->AppendLogText(c.text);
    ie->ImportBoard();
    EXPECT_EQ(Row(0), "cat") << c.text;
    const std::string log = editor->LogText();
    // Newlines plus one: the pasted text alone counts as 1 line, and a message added below it
    // makes 2.
    const size_t lines = size_t(std::count(log.begin(), log.end(), '\n')) + 1;
    EXPECT_EQ(lines, c.logs ? 2u : 1u) << c.text << ": " << log;
  }
}

// The end of the range is not included: 3 to 5 writes levels 3 and 4, hence two lines.
TEST_F(ImportExport, ExportsRangesToTheFileOneFramePerLevel) {
  Load(1);
  ie->_inputFromLevel->SetText("3");
  ie->_inputToLevel->SetText("5");
  ie->ExportRangeBoards();
  host.StepFrames(6);
  auto lines = ExportedLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("{\"letters\":[\"A\",\"C\",\"T\"],\"board\":[[\"C\",\"A\",\"T\"]]}") ||
              lines[0].starts_with("{\"letters\":["))
      << lines[0];
  ie->ExportAllBoards();
  // One frame for each of the ten levels, with a few to spare.
  host.StepFrames(14);
  lines = ExportedLines();
  // Ten and not twelve, because the second export replaces the file instead of adding to it.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_NE(lines[1].find("%OPS,%CAT,"), std::string::npos) << lines[1];
}

TEST_F(ImportExport, ATokenLineNeedsEightParts) {
  editor->CleanLogText();
  // Split at the spaces this is seven parts; the token itself would be the eighth.
  editor->AppendLogText("lf-cli login --url x --env dev --token");
  ie->LoginConfigManager();
  EXPECT_EQ(editor->LogText(), "Wrong token, copy string from https://console.test/#/lf-cli/download");

  editor->CleanLogText();
  editor->AppendLogText("lf-cli login --url x --env dev --token aa.bb.cc;");
  ie->LoginConfigManager();
  EXPECT_EQ(editor->LogText(), "New token saved");
  // The token is not visible in the controller's answer, so a download is made to see it in a
  // request header. The semicolon that ended the pasted text must be gone there.
  Load(1);
  const auto requests = fake->Requests();
  ASSERT_FALSE(requests.empty());
  bool sent = false;
  for (const auto& [name, value] : requests.back().headers)
    sent |= name == "Authorization" && value == "Bearer aa.bb.cc";
  EXPECT_TRUE(sent);
  EXPECT_EQ(editor->LogText().find("aa.bb.cc"), std::string::npos);
}

TEST_F(ImportExport, FindsTheWrongWordsOfEveryLevel) {
  Load(1);
  editor->CleanLogText();
  ie->FindWrongWords();
  // The whole log is compared, so this also shows that the nine levels holding just "cat" add no
  // line, and that levels other than the loaded one are checked.
  EXPECT_EQ(editor->LogText(), "Level 2 has te invalid word 'ops'");
}

TEST_F(ImportExport, ASecondDownloadAskedDuringOneWaitsForIt) {
  ie->_inputBoardId->SetText("2");
  // The worker has not run yet when the second call comes, so the first download is still pending
  // and no second job may be queued.
  ie->LoadBoard();
  ie->LoadBoard();
  EXPECT_EQ(worker->queue.size(), 1u);
  Arrive();
  EXPECT_EQ(fake->Requests().size(), 1u);
  EXPECT_EQ(Row(2), "ops");
}

// Level 1 has 11 rows, which is still allowed, and its letters are those of CAT in another order,
// so they stay as they are. Level 2 has 12 rows, which is reported without stopping the save, and
// lacks the T, so its letters are rebuilt from the board. Level 3 has no layout at all and must
// not break the pass.
TEST_F(ImportExport, TheSavePassChecksMendsAndSends) {
  std::string eleven = "[", twelve = "[";
  for (int r = 0; r < 12; ++r) {
    const std::string row = r == 0 ? R"(["C","A","T"])" : R"(["","",""])";
    if (r < 11) eleven += (r ? "," : "") + row;
    twelve += (r ? "," : "") + row;
  }
  eleven += "]";
  twelve += "]";
  const std::string table = "{\"data\":[" + Record(1, R"(["T","A","C"])", eleven) + "," +
                            Record(2, R"(["C","A"])", twelve) + ",{\"level_id\":3}]}";
  fake->On(kBase, FakeWebResponse{200, {}, table});
  Load(1);
  // The table is already held, so from here the answer only has to suit the save.
  fake->On(kBase, FakeWebResponse{204});
  editor->CleanLogText();
  ie->StartCoroutine(ie->SaveAllLevels());
  host.StepFrames(8);
  EXPECT_EQ(editor->LogText(),
            "Validating levels before saving...\nLevel 2 has more than 11 rows\nSaving levels...\nAll Levels "
            "Saved!");
  const auto& levels = ie->Writer().SectionData->data;
  EXPECT_EQ(levels[0].layout->letters, (std::vector<std::string>{"T", "A", "C"})) << "same letters kept";
  EXPECT_EQ(levels[1].layout->letters.size(), 3u) << "mended from the board";
  EXPECT_EQ(fake->Requests().back().method, "PUT");

  // The same save again, now refused by the server: the status and the body must reach the log,
  // and the closing success line must not.
  fake->On(kBase, FakeWebResponse{500, {}, "down"});
  editor->CleanLogText();
  ie->StartCoroutine(ie->SaveAllLevels());
  host.StepFrames(8);
  EXPECT_NE(editor->LogText().find(
                "Message: The remote server returned an error: (500) Internal Server Error.\nResponse: down"),
            std::string::npos)
      << editor->LogText();
  EXPECT_EQ(editor->LogText().find("All Levels Saved!"), std::string::npos);
}

// The generation pass over the shipped screen: the loaded table is the reference, the range 3 to 5
// is generated with the fast rules, reported and saved; a seeded run gives the same table.
TEST_F(ImportExport, GeneratesARangeReportsItAndSavesTheSameTableWhenSeeded) {
  DifficultyHelper::SetWorkingDirectory(LevelEditorTests::DataDir("generation"));
  // One pass both downloads and saves at the same address, so the answer depends on the method.
  fake->On(kBase, [](const Engyn::WebRequest& request) {
    return request.Method() == "PUT" ? FakeWebResponse{204} : FakeWebResponse{200, {}, TenLevels()};
  });
  // A fixed seed is what makes the two runs below comparable.
  ie->Generation.seed = 5;
  const auto run = [&] {
    Load(1);
    ie->_inputFromLevel->SetText("3");
    ie->_inputToLevel->SetText("5");
    ie->UpdateLanguageFast();
    host.StepFrames(4);
    EXPECT_TRUE(ie->_redoGrid->ActiveSelf());
    ie->DoUpdateLanguage();
    Arrive();
    // The limit of 60 frames turns a pass that never ends into a failed expectation instead of a
    // hang. On the second run the loop steps only if the new pass has cleared the finished flag.
    for (int frame = 0; frame < 60 && !ie->Generation.finished; ++frame) host.Step();
    EXPECT_TRUE(ie->Generation.finished);
    EXPECT_TRUE(ie->Generation.saved) << editor->LogText();
    // Each level's line stays in the log box, though a board build clears it.
    EXPECT_NE(editor->LogText().find("Level 3: 3,"), std::string::npos) << editor->LogText();
    EXPECT_NE(editor->LogText().find("Level 4: 4,"), std::string::npos) << editor->LogText();
    EXPECT_FALSE(editor->BoardUpdateBlocked);
    const auto requests = fake->Requests();
    EXPECT_EQ(requests.back().method, "PUT");
    // The body of the last request is the saved table, returned whole so that two runs can be
    // compared byte for byte.
    return std::string(requests.back().body.begin(), requests.back().body.end());
  };
  const std::string first = run();
  // An assertion, not an expectation, because the path is dereferenced right after.
  ASSERT_TRUE(ie->Generation.report);
  std::ifstream file(*ie->Generation.report, std::ios::binary);
  std::stringstream report;
  report << file.rdbuf();
  const std::string text = report.str();
  EXPECT_EQ(text.rfind("3,", 0), 0u) << text;
  EXPECT_NE(text.find("\n4,"), std::string::npos) << text;
  // Two lines, for levels 3 and 4; the end of the range is left out here too.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
  EXPECT_EQ(first, run());
  DifficultyHelper::SetWorkingDirectory("");
}

TEST_F(ImportExport, GenerationNeedsAReferenceAndARange) {
  editor->CleanLogText();
  // Nothing has been loaded at this point, so there is no table to generate from.
  ie->DoUpdateLanguage();
  EXPECT_EQ(editor->LogText(), LevelGenerationPasses::kNoReference);
  Load(1);
  // An empty range, since the end is not included, and a start that is no number. Each must leave
  // exactly one line in the log.
  for (const auto& [from, to] : {std::pair{"5", "5"}, std::pair{"x", "5"}}) {
    editor->CleanLogText();
    ie->_inputFromLevel->SetText(from);
    ie->_inputToLevel->SetText(to);
    ie->DoUpdateLanguage();
    host.StepFrames(3);
    EXPECT_EQ(LogLines(), 1u) << editor->LogText();
  }
  EXPECT_EQ(fake->Requests().size(), 1u) << "nothing downloaded";
}

TEST_F(ImportExport, AClosedEditorStopsThePassBetweenLevelsUnsaved) {
  DifficultyHelper::SetWorkingDirectory(LevelEditorTests::DataDir("generation"));
  fake->On(kBase, [](const Engyn::WebRequest& request) {
    return request.Method() == "PUT" ? FakeWebResponse{204} : FakeWebResponse{200, {}, TenLevels()};
  });
  ie->Generation.seed = 5;
  Load(1);
  // The full range leaves levels still to do when the screen is destroyed below.
  ie->_inputFromLevel->SetText("1");
  ie->_inputToLevel->SetText("10");
  ie->DoUpdateLanguage();
  Arrive();
  Engyn::Destroy(screen.Get());
  // Enough frames for a pass that was still alive to go on, so a save sent after the close would
  // show up among the requests.
  host.StepFrames(30);
  for (const auto& request : fake->Requests()) EXPECT_NE(request.method, "PUT");
  DifficultyHelper::SetWorkingDirectory("");
}

}  // namespace
