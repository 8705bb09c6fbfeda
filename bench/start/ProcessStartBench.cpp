// The whole game process on its embedded offline default, from exec to the terminal's "The game was
// loaded.": the CPU it took (user and system, every thread), its page faults and peak memory. Each
// repetition starts the executable on a fresh data folder, stops it the moment the line arrives,
// reads its counters from /proc, then lets it quit and reaps it (the whole run's rusage).
//
// MG_START_EXE=<path> measures another build of the game (scripts/play runs build/default's).
// MG_START_BASE=<path> runs that build beside it, one start of each a repetition (in turn first),
// and prints the median over repetitions of the paired ratio ours / base with its range.
// Three modes: headless, off-screen, and windowed on SDL's "dummy" video driver (no display here).
// BM_LoggedInStart starts the local back end once and pairs a start logged in to it with an offline
// one in each repetition.
// MG_START_KILL=1 kills the game at the line instead (a profile of the whole bench then shows the
// start alone: `perf record -g build/bench/bench/bench_start`); the whole run's figures are then 0.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/PairedRatios.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kLoadedLine = "The game was loaded.\n";

std::string Executable() {
  const char* given = std::getenv("MG_START_EXE");
  return given && *given ? given : MG_MOSSGLYPHS_EXE;
}

std::string BaseExecutable() {
  const char* given = std::getenv("MG_START_BASE");
  return given && *given ? given : "";
}

bool KillAtLine() {
  const char* kill = std::getenv("MG_START_KILL");
  return kill && std::strcmp(kill, "1") == 0;
}

// What /proc says of a stopped process.
struct Snapshot {
  double cpuSeconds = 0;                      // every live thread's time on a core (nanoseconds in schedstat)
  double userSeconds = 0, systemSeconds = 0;  // the whole group's, in clock ticks
  double minorFaults = 0, majorFaults = 0;
  double threads = 0, peakRssKb = 0;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Read(pid_t pid, Snapshot& out) {
  const std::string proc = "/proc/" + std::to_string(pid);
  DIR* tasks = ::opendir((proc + "/task").c_str());
  if (!tasks) return false;
  while (dirent* e = ::readdir(tasks)) {
    if (e->d_name[0] == '.') continue;
    std::istringstream s(ReadFile(proc + "/task/" + e->d_name + "/schedstat"));
    unsigned long long ns = 0;
    s >> ns;
    out.cpuSeconds += static_cast<double>(ns) * 1e-9;
  }
  ::closedir(tasks);
  // Fields after the command's closing parenthesis: state is field 3, minflt 10, majflt 12, utime
  // 14, stime 15, num_threads 20.
  const std::string stat = ReadFile(proc + "/stat");
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return false;
  std::istringstream s(stat.substr(close + 2));
  std::vector<std::string> f;
  for (std::string w; s >> w;) f.push_back(w);
  if (f.size() < 18) return false;
  const double tick = 1.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
  out.minorFaults = std::stod(f[7]);
  out.majorFaults = std::stod(f[9]);
  out.userSeconds = std::stod(f[11]) * tick;
  out.systemSeconds = std::stod(f[12]) * tick;
  out.threads = std::stod(f[17]);
  std::istringstream status(ReadFile(proc + "/status"));
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) out.peakRssKb = std::stod(line.substr(6));
  return true;
}

struct Run {
  bool ok = false;
  bool windowed = true;  // false when the game said it had no display and ran headless
  std::string error;
  Snapshot atLine;
  rusage whole{};
};

struct Mode {
  const char* flag;    // "--headless", "--offscreen", or null for a window
  const char* driver;  // SDL_VIDEODRIVER for the window, or null
};

// The local back end (app/tools/LocalBackendTool.cpp) for the logged-in starts, started at the first
// one and kept for the run: it ends when its standard input closes, which the process's exit does.
class LocalBackend {
 public:
  static const LocalBackend& Get() {
    static LocalBackend backend;
    return backend;
  }
  // "http://127.0.0.1:PORT/api/v3", or empty when it did not start.
  const std::string& Url() const { return _url; }

 private:
  LocalBackend() {
    char data[] = "/tmp/mg_bench_backend_XXXXXX";
    if (!::mkdtemp(data)) return;
    _data = data;
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    std::vector<std::string> args = {MG_LOCAL_BACKEND_EXE,      "--port", "0",  "--fixtures",
                                     MG_LOCAL_BACKEND_FIXTURES, "--data", _data};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);  // its request lines
    const int spawned = ::posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    _stdin = in[1];
    if (spawned != 0) {
      ::close(out[0]);
      return;
    }
    std::string line;
    char c = 0;
    while (line.size() < 64 && ::read(out[0], &c, 1) == 1 && c != '\n') line += c;
    if (line.rfind("READY ", 0) == 0) _url = "http://127.0.0.1:" + line.substr(6) + "/api/v3";
    // Its request lines follow on the same pipe: read and dropped, so that a full pipe never stops it.
    _drain = std::thread([fd = out[0]] {
      char buffer[4096];
      while (::read(fd, buffer, sizeof buffer) > 0) {
      }
      ::close(fd);
    });
  }
  ~LocalBackend() {
    if (_stdin >= 0) ::close(_stdin);
    // It should end with its input; it is stopped if it has not within two seconds.
    for (int i = 0; _pid > 0 && i < 20; ++i) {
      if (::waitpid(_pid, nullptr, WNOHANG) == _pid) _pid = -1;
      if (_pid > 0) ::usleep(100'000);
    }
    if (_pid > 0) ::kill(_pid, SIGKILL);
    if (_pid > 0) ::waitpid(_pid, nullptr, 0);
    if (_drain.joinable()) _drain.join();
    std::error_code ec;
    if (!_data.empty()) fs::remove_all(_data, ec);
  }
  pid_t _pid = -1;
  int _stdin = -1;
  std::thread _drain;
  std::string _data, _url;
};

// One start of `exe` on a fresh data folder; logged in to the local back end when `backend` is
// given.
Run StartOnce(const std::string& exe, const Mode& mode, const std::string& backend = "") {
  Run run;
  char pattern[] = "/tmp/mg_bench_process_XXXXXX";
  if (!::mkdtemp(pattern)) {
    run.error = "no temporary folder";
    return run;
  }
  std::vector<std::string> args = {exe};
  if (mode.flag) args.push_back(mode.flag);
  for (const char* a : {"--until-loaded", "--data-dir"}) args.push_back(a);
  args.push_back(pattern);
  if (!backend.empty()) {
    args.push_back("--backend");
    args.push_back(backend);
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // No display either way, as on a machine without one; the rest of the environment as it is.
  std::vector<char*> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0 &&
        std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0)
      env.push_back(*e);
  std::string driver = std::string("SDL_VIDEODRIVER=") + (mode.driver ? mode.driver : "");
  if (mode.driver) env.push_back(driver.data());
  env.push_back(nullptr);

  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) {
    run.error = "no pipe";
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);  // its "no display" line too
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    run.error = "cannot start " + exe + ": " + std::strerror(spawned);
    return run;
  }

  std::string seen;
  bool stopped = false;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (stopped) continue;
    seen.append(buffer, static_cast<size_t>(n));
    if (seen.find(kLoadedLine) == std::string::npos) continue;
    // Stopped at once, so what runs after the line (the quit) stays out of the figure.
    ::kill(pid, SIGSTOP);
    int status = 0;
    ::waitpid(pid, &status, WUNTRACED);
    stopped = Read(pid, run.atLine);
    ::kill(pid, KillAtLine() ? SIGKILL : SIGCONT);
    if (!stopped) run.error = "cannot read /proc of the game";
    stopped = true;
  }
  ::close(out[0]);
  int status = 0;
  while (::wait4(pid, &status, 0, &run.whole) < 0 && errno == EINTR) {
  }
  std::error_code ec;
  fs::remove_all(pattern, ec);
  run.windowed = seen.find("running headless") == std::string::npos;
  if (seen.find(kLoadedLine) == std::string::npos)
    run.error = "the game did not say it was loaded";
  else if (KillAtLine())
    run.whole = {};
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    run.error = "the game did not exit 0";
  run.ok = run.error.empty();
  return run;
}

double Seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// One process a repetition (two with a base build: the pair's order alternates); the counters
// are its figures (the case's own time is the bench program's, waiting on the children).
void BM_ProcessStartToGameWasLoaded(benchmark::State& state, Mode mode) {
  static int pairs = 0;
  for (auto _ : state) {
    const std::string base = BaseExecutable();
    const bool baseFirst = !base.empty() && (pairs++ % 2 == 1);
    Run before;
    if (baseFirst) before = StartOnce(base, mode);
    const Run run = StartOnce(Executable(), mode);
    if (!base.empty() && !baseFirst) before = StartOnce(base, mode);
    if (!run.ok) {
      state.SkipWithError(run.error.c_str());
      return;
    }
    if (mode.driver && !run.windowed) {
      state.SkipWithError("the game found no display and ran headless");
      return;
    }
    if (!base.empty() && before.ok && (!mode.driver || before.windowed)) {
      state.counters["base_cpu_ms"] = before.atLine.cpuSeconds * 1e3;
      state.counters["ratio"] = run.atLine.cpuSeconds / before.atLine.cpuSeconds;
    }
    state.counters["cpu_ms"] = run.atLine.cpuSeconds * 1e3;
    state.counters["user_ms"] = run.atLine.userSeconds * 1e3;
    state.counters["sys_ms"] = run.atLine.systemSeconds * 1e3;
    state.counters["minflt"] = run.atLine.minorFaults;
    state.counters["majflt"] = run.atLine.majorFaults;
    state.counters["threads"] = run.atLine.threads;
    state.counters["peak_rss_mb"] = run.atLine.peakRssKb / 1024.0;
    state.counters["run_user_ms"] = Seconds(run.whole.ru_utime) * 1e3;
    state.counters["run_sys_ms"] = Seconds(run.whole.ru_stime) * 1e3;
  }
}
BENCHMARK_CAPTURE(BM_ProcessStartToGameWasLoaded, headless, Mode{"--headless", nullptr})
    ->Iterations(1)
    ->Repetitions(31)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProcessStartToGameWasLoaded, offscreen, Mode{"--offscreen", nullptr})
    ->Iterations(1)
    ->Repetitions(31)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProcessStartToGameWasLoaded, windowed, Mode{nullptr, "dummy"})
    ->Iterations(1)
    ->Repetitions(31)
    ->Unit(benchmark::kMillisecond);

// A start logged in to the local back end (the login, its game data, the realtime connection it
// announces) against the offline start in the same repetition, in turn first; headless.
void BM_LoggedInStart(benchmark::State& state) {
  static int pairs = 0;
  const std::string& url = LocalBackend::Get().Url();
  if (url.empty()) return state.SkipWithError("the local back end did not start");
  const Mode mode{"--headless", nullptr};
  for (auto _ : state) {
    const bool offlineFirst = pairs++ % 2 == 0;
    Run offline;
    if (offlineFirst) offline = StartOnce(Executable(), mode);
    const Run online = StartOnce(Executable(), mode, url);
    if (!offlineFirst) offline = StartOnce(Executable(), mode);
    if (!online.ok || !offline.ok) return state.SkipWithError((online.ok ? offline : online).error.c_str());
    state.counters["cpu_ms"] = online.atLine.cpuSeconds * 1e3;
    state.counters["offline_cpu_ms"] = offline.atLine.cpuSeconds * 1e3;
    state.counters["ratio"] = online.atLine.cpuSeconds / offline.atLine.cpuSeconds;
    state.counters["threads"] = online.atLine.threads;
    state.counters["peak_rss_mb"] = online.atLine.peakRssKb / 1024.0;
    state.counters["offline_peak_rss_mb"] = offline.atLine.peakRssKb / 1024.0;
  }
}
BENCHMARK(BM_LoggedInStart)->Iterations(1)->Repetitions(21)->Unit(benchmark::kMillisecond);

// A counter's median with the lowest and highest repetition beside it.
void PrintSpread(const std::string& run, const char* counter, const char* what, const char* unit) {
  std::vector<double> v;
  for (const Bench::Repetition& r : Bench::Recorded()[run])
    if (auto it = r.counters.find(counter); it != r.counters.end()) v.push_back(it->second);
  if (v.empty()) return;
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  std::printf("  %-58s %9.3f %-3s (%zu runs, %.3f to %.3f)\n", what, Bench::MedianOf(v), unit, v.size(), *lo,
              *hi);
}

void PrintTargets() {
  std::printf("  game: %s\n", Executable().c_str());
  if (!BaseExecutable().empty()) std::printf("  base: %s\n", BaseExecutable().c_str());
  for (const char* mode : {"headless", "offscreen", "windowed"}) {
    const std::string run = std::string("BM_ProcessStartToGameWasLoaded/") + mode;
    const std::string title = std::string("exec to \"The game was loaded.\", ") + mode + " (CPU)";
    Bench::PrintTarget(title.c_str(), Bench::MedianCounter(run, "cpu_ms"), "ms", true, 40);
    PrintSpread(run, "cpu_ms", "  CPU, every run", "ms");
    PrintSpread(run, "base_cpu_ms", "  the base build's CPU, every run", "ms");
    PrintSpread(run, "ratio", "  ours / base, paired by repetition", "x");
    PrintSpread(run, "user_ms", "  user (clock ticks)", "ms");
    PrintSpread(run, "sys_ms", "  system (clock ticks)", "ms");
    PrintSpread(run, "minflt", "  page faults (minor)", "");
    PrintSpread(run, "peak_rss_mb", "  peak resident memory", "MB");
    PrintSpread(run, "threads", "  threads at the line", "");
    PrintSpread(run, "run_user_ms", "  whole run to exit: user", "ms");
    PrintSpread(run, "run_sys_ms", "  whole run to exit: system", "ms");
  }
  const std::string run = "BM_LoggedInStart";
  Bench::PrintTarget("logged-in start's CPU / the offline start's, paired",
                     Bench::MedianCounter(run, "ratio"), "x", true, 1.3);
  PrintSpread(run, "cpu_ms", "  logged in: CPU, every run", "ms");
  PrintSpread(run, "offline_cpu_ms", "  offline: CPU, every run", "ms");
  PrintSpread(run, "threads", "  logged in: threads at the line", "");
  PrintSpread(run, "peak_rss_mb", "  logged in: peak resident memory", "MB");
  PrintSpread(run, "offline_peak_rss_mb", "  offline: peak resident memory", "MB");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  return Bench::RunPaired(argc, argv, PrintTargets);
}
