// The local-backend tool as `scripts/play --local-backend` runs it: a child with fixtures that hold
// a bundles folder, "READY <port>" its first line, and each way to end it (its standard input
// closed, SIGTERM, SIGINT) ending it with exit code 0, its accounts file closed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engyn/testing/TempFolder.hpp"

extern char** environ;

namespace {

class Tool {
 public:
  Tool(const std::filesystem::path& fixtures, const std::filesystem::path& data) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<std::string> args = {MG_LOCAL_BACKEND_EXE, "--port", "0",          "--fixtures",
                                     fixtures.string(),    "--data", data.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&_pid, MG_LOCAL_BACKEND_EXE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    _in = in[1];
    _out = out[0];
    if (rc != 0) throw std::runtime_error("posix_spawn");
  }
  ~Tool() {
    if (_pid > 0) {
      ::kill(_pid, SIGKILL);
      ::waitpid(_pid, nullptr, 0);
    }
    if (_in >= 0) ::close(_in);
    ::close(_out);
  }

  // The first line it prints, or "" when none comes within 30 s.
  std::string FirstLine() {
    std::string line;
    char c;
    while (line.find('\n') == std::string::npos) {
      pollfd p{_out, POLLIN, 0};
      if (::poll(&p, 1, 30000) <= 0 || ::read(_out, &c, 1) != 1) return "";
      line += c;
    }
    return line.substr(0, line.size() - 1);
  }
  void CloseInput() {
    ::close(_in);
    _in = -1;
  }
  void Signal(int signal) { ::kill(_pid, signal); }
  // Its exit status once its output ends within `ms`; -1 when it is still running then.
  int EndsWithin(int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    char buffer[4096];
    for (;;) {
      const int left = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
              .count());
      pollfd p{_out, POLLIN, 0};
      if (left <= 0 || ::poll(&p, 1, left) <= 0) return -1;
      if (::read(_out, buffer, sizeof buffer) <= 0) break;
    }
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t _pid = -1;
  int _in = -1;
  int _out = -1;
};

TEST(LocalBackendTool, EndsEachWayWithinTwoSecondsWithItsAccountsClosed) {
  Engyn::Testing::TempFolder folder{"mg_local_backend_tool"};
  const auto fixtures = folder.Path() / "fixtures";
  std::filesystem::create_directories(fixtures / "bundles" / "game" / "linux" / "1");
  std::ofstream(fixtures / "bundles" / "game" / "linux" / "1" / "pack") << "bytes";
  std::ofstream(fixtures / "definitions.json") << R"({"CAT":"an animal"})";
  struct Case {
    const char* way;
    int signal;  // 0: the end of its standard input
  };
  for (const Case& c : {Case{"standard input closed", 0}, Case{"SIGTERM", SIGTERM}, Case{"SIGINT", SIGINT}}) {
    SCOPED_TRACE(c.way);
    const auto data = folder.Path() / (std::string("data-") + std::to_string(c.signal));
    std::filesystem::create_directories(data);
    Tool tool(fixtures, data);
    const std::string first = tool.FirstLine();
    EXPECT_TRUE(first.starts_with("READY ")) << first;
    if (c.signal == 0)
      tool.CloseInput();
    else
      tool.Signal(c.signal);
    EXPECT_EQ(tool.EndsWithin(2000), 0);
    EXPECT_TRUE(std::filesystem::exists(data / "accounts.sqlite"));
    // The last connection's close folds the write-ahead log into the file.
    EXPECT_FALSE(std::filesystem::exists(data / "accounts.sqlite-wal"));
  }
}

}  // namespace
