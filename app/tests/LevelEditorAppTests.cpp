// The level editor app run as a child: it starts headless on the shipped template and the
// source's dictionaries, and refuses what it must not do.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engyn/testing/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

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

}  // namespace
