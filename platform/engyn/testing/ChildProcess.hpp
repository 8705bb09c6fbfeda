#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace Engyn::Testing {

// A program run as a child of a test or benchmark, its standard input and output on pipes (its
// errors go where ours do). Killed and reaped when this goes, unless it was waited for.
class ChildProcess {
 public:
  // Starts `args[0]` with `args`; throws std::runtime_error when it cannot be started.
  explicit ChildProcess(const std::vector<std::string>& args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line it prints, without its end, or "" when none comes within `timeoutMs`.
  std::string ReadLine(int timeoutMs = 30000);
  // Its standard input closed: a tool that ends at the end of its input ends.
  void CloseInput();
  void Signal(int signal);
  // Its exit status (128 + the signal when a signal ended it) once its output ends within `ms`,
  // reading what it prints meanwhile; -1 when it still runs then.
  int EndsWithin(int ms);
  // Its exit status once it ends, however long it takes.
  int Wait();

  pid_t Pid() const { return _pid; }
  // The read end of its output, for a caller that drains it on a thread of its own.
  int OutputFd() const { return _out; }

 private:
  pid_t _pid = -1;
  int _in = -1;
  int _out = -1;
};

}  // namespace Engyn::Testing
