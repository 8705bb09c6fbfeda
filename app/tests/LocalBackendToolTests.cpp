// The local-backend tool as `scripts/play --local-backend` runs it: a child with fixtures that hold
// a bundles folder, "READY <port>" its first line, and each way to end it (its standard input
// closed, SIGTERM, SIGINT, nothing coming for its idle limit) ending it with exit code 0, its accounts
// file closed.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engyn/testing/ChildProcess.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

TEST(LocalBackendTool, EndsEachWayWithinTwoSecondsWithItsAccountsClosed) {
  Engyn::Testing::TempFolder folder{"mg_local_backend_tool"};
  const auto fixtures = folder.Path() / "fixtures";
  std::filesystem::create_directories(fixtures / "bundles" / "game" / "linux" / "1");
  std::ofstream(fixtures / "bundles" / "game" / "linux" / "1" / "pack") << "bytes";
  std::ofstream(fixtures / "definitions.json") << R"({"CAT":"an animal"})";
  struct Case {
    const char* way;
    int signal;  // 0: the end of its standard input; -1: its idle limit
  };
  for (const Case& c : {Case{"standard input closed", 0}, Case{"SIGTERM", SIGTERM}, Case{"SIGINT", SIGINT},
                        Case{"idle", -1}}) {
    SCOPED_TRACE(c.way);
    const auto data = folder.Path() / (std::string("data-") + std::to_string(c.signal));
    std::filesystem::create_directories(data);
    Engyn::Testing::ChildProcess tool({MG_LOCAL_BACKEND_EXE, "--port", "0", "--fixtures", fixtures.string(),
                                       "--data", data.string(), "--idle-seconds", c.signal < 0 ? "1" : "0"});
    const std::string first = tool.ReadLine();
    EXPECT_TRUE(first.starts_with("READY ")) << first;
    if (c.signal == 0)
      tool.CloseInput();
    else if (c.signal > 0)
      tool.Signal(c.signal);
    // Idle, it ends a second after its start (its input stays open); the rest at once.
    EXPECT_EQ(tool.EndsWithin(c.signal < 0 ? 4000 : 2000), 0);
    EXPECT_TRUE(std::filesystem::exists(data / "accounts.sqlite"));
    // The last connection's close folds the write-ahead log into the file.
    EXPECT_FALSE(std::filesystem::exists(data / "accounts.sqlite-wal"));
  }
}

}  // namespace
