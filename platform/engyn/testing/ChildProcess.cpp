/*
 * Runs a program through posix_spawn with its standard input and output joined to two pipes, and
 * keeps the parent's ends. Reads go through poll, so a silent child costs a bounded wait. Once the
 * child is reaped the pid becomes -1, which turns later signals, waits and the destructor's kill
 * into no-ops.
 */
#include "platform/engyn/testing/ChildProcess.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

extern char** environ;

namespace Engyn::Testing {

namespace {

int Status(int status) {
  // An exit code passes through unchanged; a child ended by SIGKILL (9) gives 128 + 9 = 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args) {
  if (args.empty()) throw std::runtime_error("no program to start");
  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    throw std::runtime_error("pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe ends are close-on-exec and dup2 clears that on its copies. If the child inherited
  // in[1], its input would never end.
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int rc = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  _in = in[1];
  _out = out[0];
  if (rc != 0) {
    _pid = -1;
    ::close(_in);
    ::close(_out);
    throw std::runtime_error("Could not start " + args[0]);
  }
}

ChildProcess::~ChildProcess() {
  if (_pid > 0) {
    ::kill(_pid, SIGKILL);
    ::waitpid(_pid, nullptr, 0);
  }
  if (_in >= 0) ::close(_in);
  if (_out >= 0) ::close(_out);
}

std::string ChildProcess::ReadLine(int timeoutMs) {
  std::string line;
  char c;
  for (;;) {
    pollfd p{_out, POLLIN, 0};
    // One byte per read, so nothing past the newline leaves the pipe. The time-out starts anew for
    // each byte.
    if (::poll(&p, 1, timeoutMs) <= 0 || ::read(_out, &c, 1) != 1) return "";
    if (c == '\n') return line;
    line += c;
  }
}

void ChildProcess::CloseInput() {
  if (_in < 0) return;
  ::close(_in);
  _in = -1;
}

void ChildProcess::Signal(int signal) {
  if (_pid > 0) ::kill(_pid, signal);
}

int ChildProcess::EndsWithin(int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  char buffer[4096];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
            .count();
    pollfd p{_out, POLLIN, 0};
    if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return -1;
    // The output is thrown away: emptying the pipe keeps a talkative child from blocking on a full
    // one.
    if (::read(_out, buffer, sizeof buffer) <= 0) break;
  }
  return Wait();
}

int ChildProcess::Wait() {
  if (_pid <= 0) return -1;
  int status = 0;
  ::waitpid(_pid, &status, 0);
  _pid = -1;
  return Status(status);
}

}  // namespace Engyn::Testing
