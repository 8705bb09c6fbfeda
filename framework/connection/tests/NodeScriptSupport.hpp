#pragma once
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// The tests' node peers (scripts/wamp-router, scripts/ws-peer): found only where node 20 or later
// and their packages are installed, and run as children whose standard input is ours to close.
namespace ConnectionTests {

// Whether node 20 or later answers and `neededPath` (a package folder of the peer) exists.
inline bool NodeAvailable(const std::string& neededPath) {
  FILE* p = ::popen("node -p 'process.versions.node.split(\".\")[0]' 2>/dev/null", "r");
  if (!p) return false;
  char buffer[32] = {};
  const bool read = std::fgets(buffer, sizeof buffer, p) != nullptr;
  ::pclose(p);
  return read && std::atoi(buffer) >= 20 && ::access(neededPath.c_str(), F_OK) == 0;
}

struct NodeScriptChild {
  pid_t Pid = -1;
  int Stdin = -1;  // the child ends when this closes
  int Stdout = -1;
};

// Starts `script` (a bash script of the repository) with `args`, its standard input and output
// piped to us.
inline NodeScriptChild StartNodeScript(const std::string& script, const std::vector<std::string>& args) {
  NodeScriptChild child;
  int in[2], out[2];
  if (::pipe(in) != 0) return child;
  if (::pipe(out) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return child;
  }
  child.Pid = ::fork();
  if (child.Pid == 0) {
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::close(in[1]);
    ::close(out[0]);
    std::vector<char*> argv{const_cast<char*>("bash"), const_cast<char*>(script.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv("/bin/bash", argv.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  child.Stdin = in[1];
  child.Stdout = out[0];
  return child;
}

}  // namespace ConnectionTests
