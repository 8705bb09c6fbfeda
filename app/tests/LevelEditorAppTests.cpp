// The level editor app run as a child: it starts headless on the shipped template and the
// source's dictionaries, and refuses what it must not do; its batch form generates levels into
// the local configuration store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engyn/testing/ChildProcess.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the editor and the local store as real processes and judges them from outside, by exit
// code, printed text and written files. A Store offers its address for as long as the object
// lives, so it must stay in scope while a batch runs against it. Editor commands go through the
// shell, which is why paths are put in single quotes. A file that cannot be opened reads as empty
// text, so tests that compare contents check for emptiness too.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The local back end's configuration store as a child; it ends when its input closes.
class Store {
 public:
  // Port 0 lets the system pick a free port, which the child reports: "READY 5123" leaves 5123
  // once the six-character prefix is cut. With another first line Url stays empty.
  explicit Store(const fs::path& folder)
      : _child({MG_LOCAL_BACKEND_EXE, "--port", "0", "--config-store", folder.string()}) {
    const std::string line = _child.ReadLine();
    if (line.rfind("READY ", 0) == 0) Url = "http://127.0.0.1:" + line.substr(6);
  }
  ~Store() {
    // Waiting comes last, so the process is gone when the destructor returns; the failure test
    // relies on this to get an address nobody serves.
    _child.CloseInput();
    _child.Signal(SIGTERM);
    _child.Wait();
  }
  std::string Url;

 private:
  Engyn::Testing::ChildProcess _child;
};

// The editor's exit code and what it printed.
std::pair<int, std::string> RunBatch(const std::string& arguments, const fs::path& output) {
  // The token is set for this one command only. Output is redirected to the file before errors are
  // joined to it, so both land there.
  const std::string command = std::string("MG_CONFIG_TOKEN=a.b.c '") + MG_LEVEL_EDITOR_EXE + "' " +
                              arguments + " >'" + output.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  // A run ended by a signal has no exit code; -1 matches none of the expected ones.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(output)};
}

int RunEditor(const std::string& arguments) {
  const std::string command = std::string("'") + MG_LEVEL_EDITOR_EXE + "' " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LevelEditorApp, StartsHeadlessAndRefusesBadArgumentsAndOutputsIntoTheContent) {
  Engyn::Testing::TempFolder folder{"mg_level_editor_app"};
  const std::string out = "--out '" + (folder.Path() / "out").string() + "'";
  struct Case {
    std::string arguments;
    int exitCode;
  };
  // Code 2 marks refused arguments. A seed of 7a starts with a digit yet must be refused, and
  // --frames is given without a number.
  const Case cases[] = {
      {"--headless --until-loaded --seed 7 " + out, 0},
      {"--headless --until-loaded --out '" + std::string(MG_SOURCE_DIR) + "/content/Resources/LevelEditor'",
       2},
      {"--headless --seed 7a " + out, 2},
      {"--headless --frames " + out, 2},
      {"--headless --offscreen " + out, 2},
      {"--no-such-option", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(RunEditor(c.arguments), c.exitCode) << c.arguments;
  EXPECT_TRUE(fs::is_directory(folder.Path() / "out"));
}

TEST(LevelEditorApp, ASeededBatchGeneratesTheSameLevelsIntoAFreshStoreTwice) {
  Engyn::Testing::TempFolder folder{"mg_level_editor_batch"};
  // Each name gets its own store folder and output folder, so the second run cannot pick up levels
  // from the first.
  const auto run = [&](const std::string& name) {
    Store store(folder.Path() / name);
    EXPECT_FALSE(store.Url.empty());
    const fs::path out = folder.Path() / (name + "-out");
    const auto [code, printed] = RunBatch(
        "--batch update-fast --from 3 --to 5 --seed 7 --store " + store.Url + " --out '" + out.string() + "'",
        folder.Path() / (name + ".log"));
    EXPECT_EQ(code, 0) << printed;
    EXPECT_NE(printed.find("Level 3: 3,"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Level 4: 4,"), std::string::npos) << printed;
    // The upper bound is excluded: from 3 to 5 makes levels 3 and 4, hence also the two report
    // lines counted below.
    EXPECT_EQ(printed.find("Level 5: "), std::string::npos) << printed;
    EXPECT_NE(printed.find("level-editor: report " + (out / "generation_report.txt").string()),
              std::string::npos)
        << printed;
    const std::string report = ReadFile(out / "generation_report.txt");
    EXPECT_EQ(report.rfind("3,", 0), 0u) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 2) << report;
    return ReadFile(folder.Path() / name / "gy/master/language_english_v2/levels.json");
  };
  const std::string first = run("a");
  // Without this check two missing files would compare equal and pass.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, run("b"));
}

TEST(LevelEditorApp, ABatchWithoutItsStoreOrRangeFails) {
  Engyn::Testing::TempFolder folder{"mg_level_editor_batch_fail"};
  const std::string out = " --out '" + (folder.Path() / "out").string() + "'";
  std::string closedPort;
  {
    Store store(folder.Path() / "store");
    closedPort = store.Url;
  }
  // This store stays up, so the cases that use it fail by their arguments and not for want of a
  // store.
  Store store(folder.Path() / "store2");
  struct Case {
    std::string arguments;
    // Code 1 is a well-formed batch whose store does not answer, code 2 a refused command line.
    // From 5 to 5 holds no level, as the end is excluded.
    int exitCode;
  } cases[] = {
      {"--batch update-fast --from 3 --to 5 --store " + closedPort + out, 1},
      {"--batch update-fast --from 5 --to 5 --store " + store.Url + out, 2},
      {"--batch update-fast --from x --to 5 --store " + store.Url + out, 2},
      {"--batch sideways --from 3 --to 5 --store " + store.Url + out, 2},
      {"--batch redo --from 3 --to 5" + out, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RunBatch(c.arguments, folder.Path() / "log").first, c.exitCode) << c.arguments;
}

}  // namespace
