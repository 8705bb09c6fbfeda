#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace Lanternfold::Login {

// The desktop's network ping: a TCP connection to the target's host and port (an ICMP echo needs
// privileges), on a worker thread; the outcome is collected on the main thread. One at a time.
class NetworkPing {
 public:
  NetworkPing() = default;
  ~NetworkPing();
  NetworkPing(const NetworkPing&) = delete;
  NetworkPing& operator=(const NetworkPing&) = delete;

  // The host and port of "scheme://host[:port]..." (80 for http, 443 for https when none is
  // given; "[::1]" for IPv6); none for a text that is not such a URL.
  static std::optional<std::pair<std::string, std::string>> HostAndPort(const std::string& target);

  // False when a ping is in flight or the target does not parse (a socket failure).
  bool Send(const std::string& target, int timeoutMilliseconds);
  bool InFlight() const { return _worker.joinable(); }
  // Main thread: the outcome of a finished ping (true: it connected), once; none while it runs.
  std::optional<bool> Collect();

 private:
  enum State : int { Idle, Running, Reached, Failed };
  void Run(std::string host, std::string port, int timeoutMilliseconds);

  std::atomic<int> _state{Idle};
  std::atomic<bool> _cancel{false};
  std::thread _worker;
};

}  // namespace Lanternfold::Login
